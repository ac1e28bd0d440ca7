// The run of the master family and the rules of its version and master records.

#include "check/CFCheckValoresMestre.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "check/CFCheckBuffer.h"
#include "check/TabelasMestre.h"
#include "check/TextosVerificacao.h"
#include "rules/CFRotinasAuxiliares.h"

using namespace Verificacao;
namespace T = TextoVerificacao;

namespace {

// Runs the master family as five steps in a fixed order and supplies the rules and child files
// that its tables call for. Files with a single name are tested for existence through their group
// and then checked by path with VerificaArquivo; files kept one a day go through
// VerificaArquivosDiarios. That walk sets m_PeriodoArquivo before it applies the rules, and
// ArquivoPagamentosTrocaOperador relies on it to open the matching day. Faults in records go to
// the message list, while a failing HRESULT means that a group of files could not be had.
constexpr std::string_view kSecao = "MESTRE";

}  // namespace

HRESULT CCFCheckValoresMestre::Executa(const _REG_CF_FILTRO_CHECKPS& filtro) {
    if (filtro.ucMestre == 0)
        return S_OK;
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::InicioSecao, kSecao));
    HRESULT hr = S_OK;
    // The steps share one signature so that they can be called through member pointers. The first
    // that fails ends the run, without the later steps and without the closing heading.
    for (HRESULT (CCFCheckValoresMestre::*passo)() :
         {&CCFCheckValoresMestre::VerificaArquivosMestre, &CCFCheckValoresMestre::VerificaControleCOO,
          &CCFCheckValoresMestre::VerificaMonitoramentoSincronizacao, &CCFCheckValoresMestre::VerificaTrocaOperador,
          &CCFCheckValoresMestre::VerificaExportacao}) {
        hr = (this->*passo)();
        if (Failed(hr))
            return hr;
    }
    AdicionaMensagem(TipoMensagem::Cabecalho, FormataMensagem(T::FimSecao, kSecao));
    return hr;
}

HRESULT CCFCheckValoresMestre::VerificaArquivosMestre() {
    CCFArqBufferMestre* tabela = nullptr;
    if (const HRESULT hr = m_Buffer->GetArqBufferMestre(&tabela, false); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    const bool local = GetBaseLocal();
    for (const ArquivoMestre& arquivo : kArquivosMestre) {
        // The group's member serves only the existence test. The check itself opens the file by
        // the name that the catalogue gives for the same base, local or not.
        const CCFArqBase& membro = arquivo.membro(*tabela);
        if (!tabela->ExisteArquivo(membro)) {
            // A missing master file is an error, unlike a missing synchronisation or export file,
            // which is passed over in silence. The loop still goes on to the remaining files.
            AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::ArquivoInexistente, arquivo.rotulo));
            continue;
        }
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, arquivo.rotulo));
        const std::string nome = m_Arquivos.GetArq(*arquivo.descricao, local);
        VerificaArquivo(nome, *arquivo.regras, arquivo.unico);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, arquivo.rotulo));
    }
    return S_OK;
}

// ---- Step 2: the COO log, one file a day

bool CCFCheckValoresMestre::VerificaArquivosDiarios(const DescricaoArquivo& arquivo, const TabelaRegras& regras) {
    // The undated name, from which MontaArquivoDMA makes the name of each day's file.
    const std::string raiz = m_Arquivos.GetArq(arquivo, GetBaseLocal());
    std::vector<uint32_t> dias;
    (void)CCFArquivos::ListaPeriodos(m_Arquivos.GetDiretorio(GetBaseLocal()), arquivo, dias, /*comPastas=*/true);
    // Dividing by 100 drops the day: 20240315 gives 202403. The file of 20240402 gives 202404 and
    // is skipped below. A period of 0 sets no limit, and every dated file is checked.
    const uint32_t mes = m_DataPeriodo.GetData() / 100;
    for (const uint32_t dia : dias) {
        if (dia == 0 || (mes != 0 && dia / 100 != mes))
            continue;
        // Must be set before the rules run, since rules that look into the day's other files open
        // them by this value. A stale one would send them to another day.
        m_PeriodoArquivo = dia;
        CCFArqEx diario(regras.tamanhoRegistro);
        // A day that cannot be opened ends the walk, and the days after it in the list are not
        // examined.
        if (!AbreArquivo(diario, CCFArquivos::MontaArquivoDMA(raiz, dia), regras.tamanhoRegistro))
            return false;
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::MovimentosDia, dia));
        VerificaRegistroZero(diario);
        VerificaRegistros(diario, regras);
        (void)diario.Fechar();
    }
    return true;
}

// Succeeds even when the walk stopped early, so the later steps still run. Its two messages are
// written even if there is no log at all.
HRESULT CCFCheckValoresMestre::VerificaControleCOO() {
    constexpr std::string_view kRotulo = "COO";
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, kRotulo));
    (void)VerificaArquivosDiarios(Catalogo::ControleCOO, kLogCOO);
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, kRotulo));
    return S_OK;
}

// ---- Step 3: the synchronisation monitor

HRESULT CCFCheckValoresMestre::VerificaMonitoramentoSincronizacao() {
    constexpr std::string_view kRotulo = "monitoramento sincronização";
    CCFArqBufferSincronizacao* tabela = nullptr;
    if (const HRESULT hr = m_Buffer->GetArqBufferSincronizacao(&tabela); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    // Without the file the step succeeds and writes nothing, not even the start message.
    if (!tabela->ExisteArquivo(tabela->sincronizacoes))
        return S_OK;
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, kRotulo));
    VerificaArquivo(m_Arquivos.GetArqSincronizacao(GetBaseLocal()), kSincronizacao, /*unico=*/false);
    AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, kRotulo));
    return S_OK;
}

// ---- Step 4: the operator changes, one pair of files a day

HRESULT CCFCheckValoresMestre::VerificaTrocaOperador() {
    // The group is closed only after both kinds have been walked, because
    // ArquivoPagamentosTrocaOperador opens it by day while the rules run.
    CCFArqBufferTrocaOperador* tabela = nullptr;
    if (const HRESULT hr = m_Buffer->GetArqBufferTrocaOperador(&tabela); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    const struct {
        std::string_view rotulo;
        const DescricaoArquivo& arquivo;
        const TabelaRegras& regras;
    } kArquivos[] = {
        {"troca operador", Catalogo::TrocaOperador, kTrocaOperador},
        {"troca operador pagamento", Catalogo::TrocaOperadorPagto, kTrocaOperadorPagto},
    };
    for (const auto& arquivo : kArquivos) {
        std::vector<uint32_t> dias;
        (void)CCFArquivos::ListaPeriodos(m_Arquivos.GetDiretorio(GetBaseLocal()), arquivo.arquivo, dias,
                                         /*comPastas=*/true);
        // The list only decides whether the kind is mentioned; VerificaArquivosDiarios makes its
        // own and applies the month. If every day lies outside the month, the start and end
        // messages still appear with nothing between them.
        if (dias.empty())
            continue;
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, arquivo.rotulo));
        (void)VerificaArquivosDiarios(arquivo.arquivo, arquivo.regras);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, arquivo.rotulo));
    }
    (void)tabela->Fechar();
    return S_OK;
}

// Valid only while a day file is being walked, as the day comes from m_PeriodoArquivo. The file
// returned belongs to the group, and null means that the reason has already been reported.
CCFArqEx* CCFCheckValoresMestre::ArquivoPagamentosTrocaOperador() {
    CCFArqBufferTrocaOperador* tabela = nullptr;
    if (Failed(m_Buffer->GetArqBufferTrocaOperador(&tabela))) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return nullptr;
    }
    if (const HRESULT hr = tabela->Abrir(m_PeriodoArquivo, ModoArquivo::Leitura); Failed(hr)) {
        ReportaFalhaAbertura(*tabela, hr);
        return nullptr;
    }
    return &tabela->pagamentos;
}

// ---- Step 5: the export layouts

HRESULT CCFCheckValoresMestre::VerificaExportacao() {
    CCFArqBufferExportacao* tabela = nullptr;
    if (const HRESULT hr = m_Buffer->GetArqBufferExportacao(&tabela, false); Failed(hr)) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return hr;
    }
    const bool local = GetBaseLocal();
    // Each entry pairs the group's member, for the existence test, with the path that
    // VerificaArquivo opens, so both must name the same file.
    const struct {
        std::string_view rotulo;
        const CCFArqBase& membro;
        std::string nome;
        const TabelaRegras& regras;
    } kArquivos[] = {
        {"exportação", tabela->exportacoes, m_Arquivos.GetArqExportacao(local), kExportacao},
        {"exportação campo", tabela->campos, m_Arquivos.GetArqExportacaoCampo(local), kExportacaoCampo},
        {"exportação categoria", tabela->categorias, m_Arquivos.GetArqExportacaoCategoria(local), kExportacaoCategoria},
    };
    for (const auto& arquivo : kArquivos) {
        if (!tabela->ExisteArquivo(arquivo.membro))
            continue;
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::InicioArquivo, arquivo.rotulo));
        VerificaArquivo(arquivo.nome, arquivo.regras, /*unico=*/false);
        AdicionaMensagem(TipoMensagem::Informacao, FormataMensagem(T::FimArquivo, arquivo.rotulo));
    }
    return S_OK;
}

// Export files are not kept by day, so the getter and the member are enough here and no period is
// passed, unlike the operator change payments.
CCFArqEx* CCFCheckValoresMestre::ArquivoCamposExportacao() {
    return ArquivoDaTabela(&CCFCheckBuffer::GetArqBufferExportacao, &CCFArqBufferExportacao::campos);
}

CCFArqEx* CCFCheckValoresMestre::ArquivoCategoriasExportacao() {
    return ArquivoDaTabela(&CCFCheckBuffer::GetArqBufferExportacao, &CCFArqBufferExportacao::categorias);
}

// The limits belong to the master group, not to the export group that the two methods above use.
CCFArqEx* CCFCheckValoresMestre::ArquivoLimitesDesconto() {
    return ArquivoDaTabela(&CCFCheckBuffer::GetArqBufferMestre, &CCFArqBufferMestre::limitesDesconto);
}

// ---- Shortcuts: the screen and the command must be among those the system offers.

void CCFCheckValoresMestre::VerificaAtalho(const uint8_t* registro) {
    REG_CF_ATALHO atalho;
    std::memcpy(&atalho, registro, sizeof atalho);
    CCFArray<uint32_t> telas;
    CCFRotinasAuxiliares::GetListaTelas(&telas);
    // An unknown screen is only a warning and does not end the rule, so one shortcut can give two
    // warnings.
    if (std::ranges::find(telas, atalho.ulTela) == telas.end())
        AdicionaMensagem(TipoMensagem::Aviso, FormataMensagem(T::TelaInvalida, m_PosicaoRegistro, atalho.ulTela));
    CCFArray<uint32_t> comandos;
    // The commands are those of the shortcut's own screen, so a command that exists only on
    // another screen is reported too.
    CCFRotinasAuxiliares::GetListaComandos(atalho.ulTela, &comandos);
    if (std::ranges::find(comandos, atalho.ulComando) == comandos.end())
        AdicionaMensagem(TipoMensagem::Aviso, FormataMensagem(T::ComandoInvalido, m_PosicaoRegistro, atalho.ulComando));
}
