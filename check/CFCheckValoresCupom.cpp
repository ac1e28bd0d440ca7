// The run of a month of coupon files and the day's files that the record rules follow.

#include "check/CFCheckValoresCupom.h"

#include <cstring>
#include <optional>
#include <utility>

#include "check/TabelasCupom.h"
#include "check/TextosVerificacao.h"
#include "data/access/CFBufferDados.h"
#include "data/files/Catalogo.h"
#include "data/files/Tabelas.h"
#include "fiscal/paf/ConferenciaCupom.h"

using namespace Verificacao;
namespace T = TextoVerificacao;

HRESULT CCFCheckValoresCupom::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    if (filtro.ucCupom == 0)
        return S_OK;
    return VerificaCupons();
}

HRESULT CCFCheckValoresCupom::VerificaCupons() {
    const int64_t antes = m_ListaMensagens->GetSize();
    const std::string mes = m_DataPeriodo.GetMesAno("/");
    const uint32_t anoMes = m_DataPeriodo.GetData() / 100;
    ListaArquivos(anoMes == 0 ? "CFCX*.DAT" : FormataMensagem("CFCX??%06u*.DAT", anoMes));
    for (const ArquivoCupom& arquivo : ArquivosCupom()) {
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivosMes, arquivo.rotulo, mes));
        (void)VerificaArquivosPeriodo(*arquivo.descricao, *arquivo.regras, anoMes);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivosMes, arquivo.rotulo, mes));
    }
    // A month with no day file and no fault says nothing at all.
    const auto semArquivos = static_cast<int64_t>(2 * ArquivosCupom().size());
    if (m_ListaMensagens->GetSize() - antes == semArquivos)
        while (m_ListaMensagens->GetSize() > antes)
            m_ListaMensagens->RemoveAt(m_ListaMensagens->GetSize() - 1);
    ConfereMovimento();
    return S_OK;
}

// A replica's days are its own terminal's, and what it holds of the printer's log is not yet the server's.
void CCFCheckValoresCupom::ConfereMovimento() {
    CCFBufferDados* dados = GetBaseLocal() ? nullptr : GetConexoes();
    if (dados == nullptr)
        return;
    // The whole month, so that a day whose coupons are all gone is examined too. A month without a coupon, a COO log or
    // a daily summary has nothing to hold against anything.
    if (const uint32_t anoMes = m_DataPeriodo.GetData() / 100; anoMes != 0) {
        if (m_conferencia.SemCupons() && !PodeTerArquivoNoMes(Catalogo::ControleCOO, anoMes) &&
            !PodeTerArquivoNoMes(Catalogo::MapaResumo, anoMes))
            return;
        m_conferencia.DefinePeriodo(anoMes * 100 + 1, anoMes * 100 + 31);
    }
    if (m_conferencia.Vazia())
        return;
    std::vector<DivergenciaMovimento> divergencias;
    if (!m_conferencia.ConfereDias(*dados, divergencias, m_TravaConexao)) {
        // The read that failed names its day and files where it can.
        const std::string motivo = dados->GetUltimoErro()->GetMensagemErro();
        AdicionaMensagem(TipoMensagem::Erro, motivo.empty() ? std::string(T::FalhaInicializacao) : motivo);
        return;
    }
    for (const DivergenciaMovimento& divergencia : divergencias)
        AdicionaMensagem(divergencia.dano ? TipoMensagem::Erro : TipoMensagem::Aviso, divergencia.texto);
}

// ---- The day's group

#define CF_ARQUIVO_DO_DIA(Nome, membro)                                        \
    CCFArqEx* CCFCheckValoresCupom::Arquivo##Nome() {                          \
        m_tabelaDoDia = TabelaDoPeriodo<&CCFCheckBuffer::GetArqBufferCupom>(); \
        return m_tabelaDoDia == nullptr ? nullptr : &m_tabelaDoDia->membro;    \
    }
CF_ARQUIVO_DO_DIA(Itens, itens)
CF_ARQUIVO_DO_DIA(Lotes, lotes)
CF_ARQUIVO_DO_DIA(Pagamentos, pagamentos)
CF_ARQUIVO_DO_DIA(Parcelas, parcelas)
CF_ARQUIVO_DO_DIA(FormasPagto, formasPagto)
CF_ARQUIVO_DO_DIA(IndicesParcela, indicesParcela)
CF_ARQUIVO_DO_DIA(TEF, transacoesTEF)
CF_ARQUIVO_DO_DIA(Cheques, cheques)
CF_ARQUIVO_DO_DIA(DadosCliente, dadosCliente)
CF_ARQUIVO_DO_DIA(NotasFiscais, notasFiscais)
CF_ARQUIVO_DO_DIA(Espelhos, espelhos)
#undef CF_ARQUIVO_DO_DIA

CCFArqDyn* CCFCheckValoresCupom::ArquivoTextos() {
    m_tabelaDoDia = TabelaDoPeriodo<&CCFCheckBuffer::GetArqBufferCupom>();
    return m_tabelaDoDia == nullptr ? nullptr : &m_tabelaDoDia->textos;
}

namespace {

// A coupon's items to its printer's figures, held with its payments against itself; false when a block of them cannot
// be read.
bool SomaCupomDoDia(CCFArqBufferCupom& tabela, const REG_CF_CUPOM& cupom, FigurasMovimento& figuras) {
    std::vector<REG_CF_CUPOM_ITEM> itens;
    if (cupom.ulPosicaoItens != 0 && cupom.ulQuantItens != 0 &&
        Failed(tabela.itens.LeLista(cupom.ulPosicaoItens, cupom.ulQuantItens, itens)))
        return false;
    std::vector<REG_CF_CUPOM_PAGAMENTO> pagamentos;
    if (cupom.ulPosicaoPagamentos != 0 && cupom.ulQuantPagamentos != 0 &&
        Failed(tabela.pagamentos.LeLista(cupom.ulPosicaoPagamentos, cupom.ulQuantPagamentos, pagamentos)))
        return false;
    std::vector<std::vector<REG_CF_CUPOM_FORMA_PAGAMENTO>> formas(pagamentos.size());
    std::vector<PagamentoGravado> gravados;
    for (size_t i = 0; i < pagamentos.size(); ++i) {
        const REG_CF_CUPOM_PAGAMENTO& pagamento = pagamentos[i];
        if (pagamento.ulPosicaoFormaPagamento != 0 && pagamento.ulQuantFormaPagamento != 0 &&
            Failed(tabela.formasPagto.LeLista(pagamento.ulPosicaoFormaPagamento, pagamento.ulQuantFormaPagamento,
                                              formas[i])))
            return false;
        gravados.push_back({&pagamento, formas[i]});
    }
    SomaItensCupom(figuras, cupom.ulNumeroCOO, cupom.cSituacao, itens);
    figuras.Confere(cupom.ulNumeroCOO, QuebrasDoCupom(cupom, itens, gravados));
    return true;
}

}  // namespace

// The coupons of a day that its own file holds are all there is of that day, once every record of the file was read.
// Their items are read from the group that the item rule opened for the file, as a search of the day reads them; a
// block that cannot be read leaves the figures of its printer's day unheld, as it leaves such a search failed.
void CCFCheckValoresCupom::PeriodoPercorrido(const DescricaoArquivo& arquivo, uint32_t periodo, bool todos) {
    if (arquivo.nome != Catalogo::CupomCupom.nome)
        return;
    std::vector<CupomDoDia> cupons = std::exchange(m_cuponsDoDia, {});
    CCFArqBufferCupom* tabela = std::exchange(m_tabelaDoDia, nullptr);
    // A replica's days are not held against anything (ConfereMovimento).
    if (!todos || GetBaseLocal())
        return;
    std::map<uint32_t, std::optional<FigurasMovimento>> porECF;
    for (const CupomDoDia& cupom : cupons) {
        const REG_CF_CUPOM& reg = cupom.registro;
        std::optional<FigurasMovimento>& figuras =
            porECF.try_emplace(reg.ulPonteiroEmissorECF, FigurasMovimento{}).first->second;
        if (!figuras || !cupom.contado)
            continue;
        if (tabela == nullptr || !SomaCupomDoDia(*tabela, reg, *figuras))
            figuras.reset();
    }
    m_conferencia.DefineFigurasDoDia(periodo, std::move(porECF));
}

// ---- Rules that depend on another field

void CCFCheckValoresCupom::VerificaTotaisCupom(const uint8_t* registro) {
    REG_CF_CUPOM cupom;
    std::memcpy(&cupom, registro, sizeof cupom);
    if (cupom.cSituacao != SituacaoCupom::Cancelado)
        AplicaRegras(registro, kCupomTotais);
}

void CCFCheckValoresCupom::VerificaCOORepetido(const uint8_t* registro) {
    REG_CF_CUPOM cupom;
    std::memcpy(&cupom, registro, sizeof cupom);
    const auto numero = NumeroCOODe(cupom.cTipoOrigem, cupom.ulPonteiroEmissorECF, cupom.ulNumeroCOO);
    if (cupom.ucExcluido)
        return;
    if (cupom.ulPonteiroEmissorECF != 0 && cupom.ulDataMovimentacao == m_PeriodoArquivo)
        m_cuponsDoDia.push_back(
            {.registro = cupom, .contado = numero && !numero->notaManual && cupom.ulDataMovimentacao != 0});
    if (!numero)
        return;
    m_conferencia.AdicionaCupom(cupom.ulPonteiroEmissorECF, cupom.ulDataMovimentacao, cupom.cTipoOrigem,
                                cupom.ulNumeroCOO, cupom.ulNumeroCCF, cupom.ulNumeroGNF, cupom.ulPonteiroFilial);
    if (const auto primeiro = m_numeros.Registra(m_PeriodoArquivo, *numero, m_PosicaoRegistro))
        AdicionaMensagem(TipoMensagem::Erro,
                         FormataMensagem(T::COORepetido, m_PosicaoRegistro, cupom.ulNumeroCOO,
                                         cupom.ulPonteiroEmissorECF, *primeiro, GetNomeArquivoPeriodo()));
}

void CCFCheckValoresCupom::VerificaRetiradaCheque(const uint8_t* registro) {
    REG_CF_CUPOM_CHEQUE cheque;
    std::memcpy(&cheque, registro, sizeof cheque);
    if (cheque.ulPonteiroUsuario != 0 || cheque.ulDataRetirada != 0 || cheque.ulHoraRetirada != 0)
        AplicaRegras(registro, kCupomChequeRetirada);
}
