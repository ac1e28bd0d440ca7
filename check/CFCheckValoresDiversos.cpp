// The daily summaries, the integration register and the replica's control files, with their rule tables.

#include "check/CFCheckValoresDiversos.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "check/TextosVerificacao.h"
#include "data/files/CFArqEx.h"
#include "data/files/Tabelas.h"
#include "data/files/records/RegReplicacao.h"
#include "data/records/mestre/ContadoresECF.h"
#include "platform/FileSystem.h"

namespace T = TextoVerificacao;

namespace Verificacao {
namespace {

using R = CCFCheckValoresMapaResumo;

// ---- CFMRCAB, CFMRTOT, CFMRCON and CFMRIMP. A summary has no integration key until it has been integrated.

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_MAPA_RESUMO, campo)
// The tables in this file are data: each rule names a field and a check, and the Executa methods
// further down hand the tables to the walk that applies them to the records. CodigoDe and Bloco
// take a method of the class as a template argument, so such a rule reaches the day's state, such
// as m_PeriodoArquivo and m_PosicaoRegistro, that a plain field rule does not name. The COOs of
// the reduction and of the day's end are plain references to the log of the movement date; the
// first COO goes through VerificaCOOInicial, which accepts one case that the log itself lacks.
constexpr Regra kRegrasMapaResumo[] = {
    CodigoDe<&R::VerificaTotalizadorGeral>(),
    ChaveOpcional(C(ulChaveCompostaIntegracao)),
    Bloco<&R::ArquivoTotalizadores>("Totalizador ICMS", C(ulPosicaoTotalizadoresICMS), C(usQtdTotalizadoresICMS)),
    Bloco<&R::ArquivoTotalizadores>("Totalizador ISS", C(ulPosicaoTotalizadoresISSQN), C(usQtdTotalizadoresISSQN)),
    Bloco<&R::ArquivoTotalizadores>("Totalizador NF", C(ulPosicaoTotalizadoresNF), C(usQtdTotalizadoresNF)),
    Bloco<&R::ArquivoContadores>("Contador", C(ulPosicaoContadores), C(usQtdContadores)),
    Referencia(Tabela::ECF, C(ulPonteiroECF), true),
    CodigoDe<&R::VerificaMapaRepetido>(),
    Referencia(Tabela::Filial, C(ulPonteiroFilial), true),
    DataObrigatoria("Data Movimentação", C(ulDataMovimentacao)),
    DataObrigatoria("Data Emissão", C(ulDataEmissao)),
    HoraObrigatoria("Hora Emissão", C(ulHoraEmissao)),
    Faixa("CRZ", C(ulCRZ), 1, UINT32_MAX),
    Referencia(Tabela::PosicaoLogCOO, C(ulCOOReducaoZ), true, C(ulDataMovimentacao)),
    CodigoDe<&R::VerificaCOOInicial>(),
    Referencia(Tabela::PosicaoLogCOO, C(ulCOOFinal), true, C(ulDataMovimentacao)),
    Sinalizador("Modo Redução", C(cModoReducao)),
    Sinalizador("Origem", C(cOrigem)),
    Sinalizador("Integrado Base Central", C(cIntegradoBaseCentral)),
    Sinalizador("Integrado Fiscal", C(cIntegradoFiscal)),
    Sinalizador("Integrado Contábil", C(cIntegradoContabil)),
    Sinalizador("Integrado Financeiro", C(cIntegradoFinanceiro)),
    Sinalizador("Integrado Estoque", C(cIntegradoEstoque)),
    Reservado(C(cReservado)),
    Selo(C(szMD5)),
};
#undef C
constexpr TabelaRegras kMapaResumo = RegrasDe<REG_CF_MAPA_RESUMO>(kRegrasMapaResumo);

// C is defined anew before each table, so that a bare field name is looked up in that table's
// record. The #undef after each table is needed: a second #define with another body is an error
// while the first still stands.
#define C(campo) CF_CAMPO_GRAVADO(REG_CF_MAPA_RESUMO_TOTALIZADOR, campo)
// The summary's ICMS, ISS and NF blocks all point into this one file, so a single table serves the
// three and the range of types has to admit the records of each.
constexpr Regra kRegrasTotalizador[] = {
    FaixaSemSinal("Alíquota", C(vAliquota), 0, 1'000'000),
    Conjunto("Tipo", C(ucTipo), Entre(1, 19)),
    Texto("Descrição", C(szDescricao)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kTotalizador = RegrasDe<REG_CF_MAPA_RESUMO_TOTALIZADOR>(kRegrasTotalizador);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_MAPA_RESUMO_CONTADOR, campo)
constexpr Regra kRegrasContador[] = {
    Conjunto("Tipo", C(ucTipo), Entre(1, 11)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kContador = RegrasDe<REG_CF_MAPA_RESUMO_CONTADOR>(kRegrasContador);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_MAPA_RESUMO_IMPRESSAO, campo)
constexpr Regra kRegrasImpressao[] = {
    Referencia(Tabela::Filial, C(ulPonteiroFilial), true),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kImpressao = RegrasDe<REG_CF_MAPA_RESUMO_IMPRESSAO>(kRegrasImpressao);

// ---- CFITGyyyymm.DAT

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_INTEGRACAO_TALVO, campo)
// The key is obligatory here, whereas the summary's own key is optional: a record enters this
// register by being integrated, while a summary exists before that.
constexpr Regra kRegrasIntegracao[] = {
    Chave(C(ulChaveCompostaECF)),
    DataObrigatoria("Data Integração", C(ulDataIntegracao)),
    HoraObrigatoria("Hora Integração", C(ulHoraIntegracao)),
    Sinalizador("Excluído", C(ucExcluido)),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kIntegracao = RegrasDe<REG_CF_INTEGRACAO_TALVO>(kRegrasIntegracao);

// ---- CFCTRREP.DAT and CFCTRTRF.BLQ. The reserved ranges of the replication record are reported one by one.

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CONTROLE_REPLICADO, campo)
// The start of operation is checked with Data and Hora, not with the obligatory forms that the
// transfer record uses for the same two fields.
constexpr Regra kRegrasControleReplicado[] = {
    Referencia(Tabela::Usuario, C(ulPonteiroUsuario), true),
    Referencia(Tabela::Filial, C(ulPonteiroFilial), true),
    Data("Data Início Operação", C(ulDataInicioOperacao)),
    Hora("Hora Início Operação", C(ulHoraInicioOperacao)),
    TextoObrigatorio("Empresa", C(szEmpresa)),
    TextoObrigatorio("Número Serial", C(szNumeroSerial)),
    Sinalizador("Chaveado Conexão Local", C(ucChaveadoConexaoLocal)),
    Data("Data Sessão Atual", C(ulDataSessaoAtual)),
    Reservado(C(cReservado1)),
    Reservado(C(cReservado2)),
};
#undef C
// VerificaArquivoControle opens the file with the record size that this table carries, so the
// record type named here must be the one that the file is written in.
constexpr TabelaRegras kControleReplicado = RegrasDe<REG_CF_CONTROLE_REPLICADO>(kRegrasControleReplicado);

#define C(campo) CF_CAMPO_GRAVADO(REG_CF_CONTROLE_TRANSFERENCIA, campo)
// A status of 0, as a record filled with zeros would have, is below the range and is reported
// along with the empty obligatory fields.
constexpr Regra kRegrasControleTransferencia[] = {
    DataObrigatoria("Data Ínicio Operação", C(ulDataInicioOperacao)),
    HoraObrigatoria("Hora Ínicio Operação", C(ulHoraInicioOperacao)),
    TextoObrigatorio("Número Serial", C(szNumeroSerial)),
    Faixa("Status", C(ucStatus), 1, 5),
    Reservado(C(cReservado)),
};
#undef C
constexpr TabelaRegras kControleTransferencia = RegrasDe<REG_CF_CONTROLE_TRANSFERENCIA>(kRegrasControleTransferencia);

}  // namespace
}  // namespace Verificacao

using namespace Verificacao;

// ---- The daily summaries

HRESULT CCFCheckValoresMapaResumo::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    constexpr std::string_view kSecao = "MAPA RESUMO";
    // The return comes before the heading, so a section that was not asked for leaves no trace in
    // the list and counts as success.
    if (filtro.ucMapaResumo == 0)
        return S_OK;
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::InicioSecao, kSecao));
    // The summary is walked first although its block rules look into the totaliser and counter
    // files. They get those files through the buffer, by period, so the two need not have been
    // walked before it.
    const struct {
        std::string_view rotulo;
        const DescricaoArquivo& arquivo;
        const TabelaRegras& regras;
    } kArquivos[] = {
        {"mapa resumo", Catalogo::MapaResumo, kMapaResumo},
        {"totalizador", Catalogo::MapaResumoTotalizador, kTotalizador},
        {"contador", Catalogo::MapaResumoContador, kContador},
        {"impressão", Catalogo::MapaResumoImpressao, kImpressao},
    };
    // The result of each walk is dropped on purpose: a kind that fails still gets its closing
    // message, the next kind is still walked, and the section returns S_OK with its faults in the
    // message list. The 0 passed as the month sets no limit, where the coupon check passes year
    // and month.
    for (const auto& arquivo : kArquivos) {
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, arquivo.rotulo));
        (void)VerificaArquivosPeriodo(arquivo.arquivo, arquivo.regras, 0);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, arquivo.rotulo));
    }
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::FimSecao, kSecao));
    return S_OK;
}

// Gives the block rules the totaliser file of the day being walked. The pointer leads into the
// buffer's group, so the caller must not delete it. The null test has to come first, because the
// address of a member of a null group would not itself be a usable null.
CCFArqEx* CCFCheckValoresMapaResumo::ArquivoTotalizadores() {
    CCFArqBufferMapaResumo* tabela = TabelaDoPeriodo<&CCFCheckBuffer::GetArqBufferMapaResumo>();
    return tabela == nullptr ? nullptr : &tabela->totalizadores;
}

// Asks for the same group as ArquivoTotalizadores, so the blocks of one summary are looked for in
// files of the same day.
CCFArqEx* CCFCheckValoresMapaResumo::ArquivoContadores() {
    CCFArqBufferMapaResumo* tabela = TabelaDoPeriodo<&CCFCheckBuffer::GetArqBufferMapaResumo>();
    return tabela == nullptr ? nullptr : &tabela->contadores;
}

// ---- The integration register, one file a month

HRESULT CCFCheckValoresIntegracao::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    constexpr std::string_view kSecao = "INTEGRAÇÃO";
    constexpr std::string_view kRotulo = "integração";
    if (filtro.ucIntegracao == 0)
        return S_OK;
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::InicioSecao, kSecao));
    CCFArqBufferIntegracao* tabela = nullptr;
    // A failure returns before the closing heading, so a section that opens in the list and does
    // not close was cut short.
    if (const HRESULT hr = m_Buffer->GetArqBufferIntegracao(&tabela); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    std::vector<uint32_t> meses;
    (void)CCFArquivos::ListaPeriodos(m_Arquivos.GetDiretorio(GetBaseLocal()), Catalogo::Integracao, meses,
                                     /*comPastas=*/true);
    // The months are listed only to decide on the file messages. With no monthly file the section
    // shows its two headings and nothing between them.
    if (!meses.empty()) {
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, kRotulo));
        (void)VerificaArquivosPeriodo(Catalogo::Integracao, kIntegracao, 0);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, kRotulo));
    }
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::FimSecao, kSecao));
    return S_OK;
}

// ---- The replica's control files

HRESULT CCFCheckValoresReplicado::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    constexpr std::string_view kSecao = "REPLICADO";
    if (filtro.ucReplicado == 0)
        return S_OK;
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::InicioSecao, kSecao));
    // The two files lie in different folders and are checked in turn. A failure in this one ends
    // the section, leaving the transfer file unchecked and the closing heading unwritten.
    CF_RETORNA_SE_FALHA(
        VerificaArquivoControle(GetPathReplicado() + "/CFCTRREP.DAT", "controle replicado", kControleReplicado));
    CF_RETORNA_SE_FALHA(VerificaArquivoControle(GetPathTransferencia() + "/CFCTRTRF.BLQ", "controle transferência",
                                                kControleTransferencia));
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::FimSecao, kSecao));
    return S_OK;
}

// Works from a full path instead of a group of the buffer: test, open, apply the rules, close.
// Only an opening that fails gives a failing result.
HRESULT CCFCheckValoresReplicado::VerificaArquivoControle(const std::string& nome, std::string_view rotulo,
                                                          const TabelaRegras& regras) {
    // Tested apart from the opening, because Abrir with Criacao::Nunca could not be told here from
    // a real failure, and absence has to end in S_OK.
    if (!platform::FileExists(nome))
        return S_OK;
    // It has to be a named object made before the opening. It then lives until the method returns
    // and spans both a failed opening and the record messages; a temporary would be gone at the
    // end of this statement.
    const ArquivoEmVerificacao emVerificacao(*this, nome);
    CCFArqEx arquivo(regras.tamanhoRegistro);
    // Reading mode and Criacao::Nunca keep the check from making the very file it examines, should
    // the file vanish after the test above.
    if (const HRESULT hr = arquivo.Abrir(nome, ModoArquivo::Leitura, regras.tamanhoRegistro, Criacao::Nunca);
        Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, rotulo));
    VerificaRegistrosUnico(arquivo, regras);
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, rotulo));
    (void)arquivo.Fechar();
    // Faults in the record do not change the result. They are in the message list, and the caller
    // goes on to the next file.
    return S_OK;
}

// Registra keeps the first position of each printer in the current day file and gives it back when
// the printer comes again. With printer 3 at records 2 and 5, the call for record 2 returns
// nothing and the one for record 5 returns 2, so the message names record 5, printer 3 and record
// 2.
void CCFCheckValoresMapaResumo::VerificaMapaRepetido(const uint8_t* registro) {
    REG_CF_MAPA_RESUMO mapa;
    // The record arrives as raw bytes with no promise of alignment, so it is copied into a local
    // structure before its fields are read. The other rules here do the same.
    std::memcpy(&mapa, registro, sizeof mapa);
    // A zero pointer is left to the obligatory ECF reference in the table. Registered here,
    // several such records would be reported as repeats of a printer 0.
    if (mapa.ulPonteiroECF == 0)
        return;
    if (const auto primeiro = m_ECFs.Registra(m_PeriodoArquivo, mapa.ulPonteiroECF, m_PosicaoRegistro))
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::MapaRepetido, m_PosicaoRegistro, mapa.ulPonteiroECF,
                                                             *primeiro, GetNomeArquivoPeriodo()));
}

// A printer's grand total holds every gross sale that it counted, so it is above 0 but on a printer that has sold
// nothing yet, whose first days may be reduced without a sale. How it follows the day before is the chain's.
void CCFCheckValoresMapaResumo::VerificaTotalizadorGeral(const uint8_t* registro) {
    REG_CF_MAPA_RESUMO mapa;
    std::memcpy(&mapa, registro, sizeof mapa);
    // With a gross sale of 0 a grand total of 0 passes. With a gross sale of 500 the least
    // accepted is 1, so a total of 0 is reported.
    const int64_t minimo = mapa.vVendaBruta == 0 ? 0 : 1;
    if (mapa.vTotalizadorGeral < minimo)
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::ForaDaFaixa64, m_PosicaoRegistro, "Totalizador Geral",
                                                             mapa.vTotalizadorGeral, minimo, Verificacao::kMaximo64));
}

// The day's opening prints its cash-in and its reading in one command and is logged once, under its last COO, and the
// summary takes the COO before the opening's as the day's first; so that first COO may be the one just before an
// opening that the log holds, and no other COO that the log lacks.
void CCFCheckValoresMapaResumo::VerificaCOOInicial(const uint8_t* registro) {
    constexpr std::string_view kRotulo = "Log COO";
    REG_CF_MAPA_RESUMO mapa;
    std::memcpy(&mapa, registro, sizeof mapa);
    // Zero must end the rule here. Further on it would pass as the COO before an opening logged
    // under COO 1.
    if (mapa.ulCOOInicial == 0) {
        Reporta(TipoMensagem::Erro, T::CampoZerado, kRotulo);
        return;
    }
    // A summary without a movement date names no day's log, and opening the log of day 0 would make its files.
    if (mapa.ulDataMovimentacao == 0 || !CCFDataEx(mapa.ulDataMovimentacao).EhDataValida())
        return;
    CCFArqBufferCOO* tabela = nullptr;
    if (Failed(m_Buffer->GetArqBufferCOO(&tabela))) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return;
    }
    // Nor is a missing log opened, which would leave an empty one of that day behind: it holds no COO.
    const bool existe = tabela->ExisteArquivo(mapa.ulDataMovimentacao);
    // For a missing log the result is set to S_OK, so control goes on with a count of 0 and ends
    // at the error at the bottom, as it does for an empty log.
    if (const HRESULT hr = existe ? tabela->Abrir(mapa.ulDataMovimentacao, ModoArquivo::Leitura) : S_OK; Failed(hr)) {
        ReportaFalhaAbertura(*tabela, hr);
        return;
    }
    // A negative count is taken as an empty log, so the loop below does not run.
    const int64_t quantidade = existe ? std::max<int64_t>(tabela->log.GetQuantidadeRegistros(), 0) : 0;
    // Records are numbered from 1 and read until one fits. If the summary's first COO is 119, an
    // entry with COO 119 is accepted whatever its operation, and so is a day's opening logged as
    // 120, since 119 advanced by 1 gives 120. A first COO of 118 is not helped by that opening. A
    // COO above the counter's last value is not advanced at all and can only match directly.
    for (int64_t i = 1; i <= quantidade; ++i) {
        REG_CF_LOG_COO entrada{};
        // An unreadable entry might be the one sought, so the search stops with the read failure
        // and does not claim that the COO is missing.
        if (Failed(tabela->log.Le(static_cast<uint32_t>(i), entrada))) {
            AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, i));
            return;
        }
        // The COO after the first, as the printer counts it: 1 after the round's last.
        const bool abertura = entrada.usTipoOperacao == TipoOperacao::AberturaDia &&
                              mapa.ulCOOInicial <= UltimoDoContador(ContadorECF::COO) &&
                              entrada.ulNumeroCOO == ContadorAdiante(ContadorECF::COO, mapa.ulCOOInicial, 1);
        if (entrada.ulNumeroCOO == mapa.ulCOOInicial || abertura)
            return;
    }
    // Reached when there is no log for the day, when the log is empty, or when no entry fitted.
    AdicionaMensagem(TipoMensagem::Erro,
                     FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, kRotulo, mapa.ulCOOInicial));
}
