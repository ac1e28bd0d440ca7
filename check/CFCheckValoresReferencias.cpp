// The checks of the pointers from one record to another.

#include <vector>

#include "base/text/Mensagens.h"
#include "check/CFCheckBuffer.h"
#include "check/CFCheckValores.h"
#include "check/TextosVerificacao.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFGeradorMD5.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/mestre/ContadoresECF.h"

using namespace Verificacao;
namespace T = TextoVerificacao;

// One row's worth of facts about a target table. VerificaPonteiro reads them after it has found
// the row, so a new table needs data here and no new branch.
struct CCFCheckValores::Referida {
    std::string_view rotulo;
    // Decides what a zero pointer means: Reportado makes it a fault whatever the caller says,
    // SeObrigatorio only when the caller passes obrigatorio, and Aceito lets it pass even then.
    Zero zero;
    bool soNoServidor;  // not tested on an in-process connection
};

namespace {

constexpr std::string_view kRotuloFilial = "Filial";

}  // namespace

// The main file of a table: the member `membro` of the buffer's table `Nome`.
#define CF_PRINCIPAL(Nome, membro)                                                                      \
    [](CCFCheckValores& check) {                                                                        \
        return check.ArquivoDaTabela(&CCFCheckBuffer::GetArqBuffer##Nome, &CCFArqBuffer##Nome::membro); \
    }

// Judges a pointer by size alone: it is valid when it does not exceed the number of records in the
// target table, and the target record itself is not read. The count is kept per table in
// m_quantidades, so a run over many records asks a table for its size only when a pointer goes
// beyond what is known.
void CCFCheckValores::VerificaPonteiro(Tabela tabela, uint32_t ponteiro, bool obrigatorio) {
    static constexpr struct {
        Tabela tabela;
        Referida referida;
        // Called only when the remembered count is too small, so a table whose pointers are all
        // zero is never fetched through this row.
        CCFArqEx* (*arquivo)(CCFCheckValores&);
    } kReferidas[] = {
        {Tabela::Filial, {kRotuloFilial, Zero::SeObrigatorio, false}, CF_PRINCIPAL(Filial, filiais)},
        {Tabela::TabelaPreco, {"Tabela de Preço", Zero::SeObrigatorio, false}, CF_PRINCIPAL(TabPreco, tabelas)},
        {Tabela::CondicaoPagto,
         {"Condição de Pagamento", Zero::SeObrigatorio, false},
         CF_PRINCIPAL(CondicaoPagto, condicoes)},
        {Tabela::FormaPagto, {"Forma de Pagamento", Zero::SeObrigatorio, false}, CF_PRINCIPAL(FormaPagto, formas)},
        {Tabela::MarcaModelo, {"Marca/Modelo", Zero::Reportado, true}, CF_PRINCIPAL(MarcaModelo, marcasModelos)},
        {Tabela::ProdutoServicoChave,
         {"Produto Serviço Chave", Zero::SeObrigatorio, false},
         CF_PRINCIPAL(ProdutoServico, chaves)},
        {Tabela::ECF, {"ECF", Zero::SeObrigatorio, false}, CF_PRINCIPAL(ECF, emissores)},
        {Tabela::Equipamento, {"Equipamento", Zero::Aceito, false}, CF_PRINCIPAL(Equipamento, equipamentos)},
        {Tabela::UnidadeMedida, {"Unidade Medida", Zero::Reportado, false}, CF_PRINCIPAL(UnidadeMedida, unidades)},
        {Tabela::Usuario, {"Usuário", Zero::SeObrigatorio, false}, CF_PRINCIPAL(Usuario, usuarios)},
        {Tabela::Vendedor, {"Vendedor", Zero::Aceito, false}, CF_PRINCIPAL(Vendedor, vendedores)},
        {Tabela::Mensagem, {"Mensagem", Zero::Aceito, false}, CF_PRINCIPAL(Mensagem, mensagens)},
        {Tabela::Categoria, {"Categoria", Zero::SeObrigatorio, true}, CF_PRINCIPAL(Categoria, categorias)},
        {Tabela::Cliente, {"Cliente", Zero::Aceito, false}, CF_PRINCIPAL(Cliente, clientes)},
    };
#undef CF_PRINCIPAL
    // CupomFiscal, LogCOO and PosicaoLogCOO have no row, because they need a day as well as a
    // number; VerificaReferencia sends them to their own methods. Passed here they would return
    // without a message.
    const auto* linha = std::ranges::find(kReferidas, tabela, [](const auto& l) { return l.tabela; });
    if (linha == std::end(kReferidas))
        return;
    const Referida& referida = linha->referida;

    // Zero is settled before the connection is looked at, so a zero Marca/Modelo is reported on an
    // in-process connection too. A zero Categoria is reported only with obrigatorio set.
    if (ponteiro == 0) {
        if (referida.zero == Zero::Reportado || (referida.zero == Zero::SeObrigatorio && obrigatorio))
            Reporta(m_NivelTexto, T::CampoZerado, referida.rotulo);
        return;
    }
    if (referida.soNoServidor && GetConexoes()->EhConexaoLocal())
        return;

    // A pointer below the records counted last time names one; only a larger one makes the table be counted again,
    // since it may have grown.
    auto& conhecidos = m_quantidades[tabela];
    // The limit is inclusive. With 40 records known, pointer 40 passes at once and 41 forces a
    // recount; if the table now holds 45, 41 passes and so do later pointers up to 45 without
    // counting again.
    if (ponteiro <= conhecidos)
        return;

    CCFArqEx* arquivo = linha->arquivo(*this);
    // The remembered count is left as it was, so the next pointer beyond it tries to get the file
    // again.
    if (arquivo == nullptr)
        return;
    // Writes through the reference into m_quantidades. A negative count is stored as 0, so the
    // nonzero pointer is reported and the next one makes the table be counted again.
    conhecidos = std::max<int64_t>(arquivo->GetQuantidadeRegistros(), 0);
    if (ponteiro > conhecidos)
        AdicionaMensagem(m_NivelTexto, FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, referida.rotulo, ponteiro));
}

// Entry point for the Referencia rows: takes the pointer and its companion day out of the raw
// record and picks the check by table. The required flag goes only to the checks that use it, so a
// zero coupon position always passes and a zero LogCOO position is always reported.
void CCFCheckValores::VerificaReferencia(const uint8_t* registro, const Regra& regra) {
    uint32_t valor = 0, outro = 0;
    // Copied bytewise because a field may lie at any offset. At most four bytes are taken, and a
    // narrower field leaves the remaining bytes at zero.
    std::memcpy(&valor, registro + regra.campo.inicio, std::min<size_t>(regra.campo.largura, sizeof valor));
    // A row that gives no second field has width 0 there, so nothing is copied and the day stays
    // 0.
    std::memcpy(&outro, registro + regra.outro.inicio, std::min<size_t>(regra.outro.largura, sizeof outro));
    switch (regra.tabela) {
        case Tabela::CupomFiscal: VerificaPonteiroCupomFiscal(valor, outro); break;
        case Tabela::LogCOO: VerificaPonteiroLogCOO(valor, outro); break;
        case Tabela::PosicaoLogCOO: VerificaPosicaoLogCOO(valor, outro, regra.obrigatorio); break;
        default: VerificaPonteiro(regra.tabela, valor, regra.obrigatorio); break;
    }
}

// For the tables whose row above says SeObrigatorio. Nome is both the method's suffix and the
// Tabela enumerator, so the two must be spelled alike.
#define CF_PONTEIRO_COM_FLAG(Nome)                                                      \
    void CCFCheckValores::VerificaPonteiro##Nome(uint32_t ponteiro, bool obrigatorio) { \
        VerificaPonteiro(Tabela::Nome, ponteiro, obrigatorio);                          \
    }
// For tables whose zero rule is Reportado or Aceito, where the flag has no effect and false is as
// good as true. A table moved to SeObrigatorio must use the other macro, or its zero would never
// be reported.
#define CF_PONTEIRO(Nome)                                             \
    void CCFCheckValores::VerificaPonteiro##Nome(uint32_t ponteiro) { \
        VerificaPonteiro(Tabela::Nome, ponteiro, false);              \
    }
CF_PONTEIRO_COM_FLAG(Filial)
CF_PONTEIRO_COM_FLAG(TabelaPreco)
CF_PONTEIRO_COM_FLAG(CondicaoPagto)
CF_PONTEIRO_COM_FLAG(FormaPagto)
CF_PONTEIRO_COM_FLAG(ProdutoServicoChave)
CF_PONTEIRO_COM_FLAG(ECF)
CF_PONTEIRO_COM_FLAG(Usuario)
CF_PONTEIRO_COM_FLAG(Categoria)
CF_PONTEIRO(MarcaModelo)
CF_PONTEIRO(UnidadeMedida)
CF_PONTEIRO(Equipamento)
CF_PONTEIRO(Vendedor)
CF_PONTEIRO(Cliente)
CF_PONTEIRO(Mensagem)

void CCFCheckValores::VerificaPonteiroCupomFiscal(uint32_t posicao, uint32_t dataPosicao) {
    // Both parts are needed to find a coupon, so a position without its day is not judged here.
    if (posicao == 0 || dataPosicao == 0)
        return;
    _REG_CF_POSICAO_CUPOMPS pedido{};
    pedido.ulDataPosicao = dataPosicao;
    pedido.ulPosicao = posicao;
    CCFArray<CCFDadosCupom> cupons;
    HRESULT hr = S_OK;
    {
        // Stays empty when there is no mutex to share. Otherwise the lock covers just the read and
        // is released at the end of this block, before a message is put together.
        std::unique_lock<std::mutex> trava;
        if (m_TravaConexao != nullptr)
            trava = std::unique_lock(*m_TravaConexao);
        hr = GetConexoes()->LePonteirosCupomFiscal(std::span(&pedido, 1), &cupons, UINT32_MAX);
    }
    // A day without coupons gives its place in the list back empty, with no position: no coupon was found.
    if (Failed(hr) || cupons.IsEmpty() || cupons[0].GetDados().ulPosicao == 0)
        AdicionaMensagem(m_NivelTexto, FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, "Cupom Fiscal", posicao));
}

// Follows a position in the log of one day, whereas VerificaPosicaoLogCOO looks for a COO number
// anywhere in that log. Its faults are errors, not reports at m_NivelTexto.
void CCFCheckValores::VerificaPonteiroLogCOO(uint32_t posicao, uint32_t dia) {
    if (posicao == 0) {
        Reporta(TipoMensagem::Erro, T::CampoZerado, "Log COO");
        return;
    }
    // Without a usable day there is no log to choose. The day itself is not reported here.
    if (dia == 0 || !CCFDataEx(dia).EhDataValida())
        return;
    CCFArqBufferCOO* log = nullptr;
    if (Failed(m_Buffer->GetArqBufferCOO(&log))) {
        AdicionaMensagem(TipoMensagem::Erro, T::FalhaInicializacao);
        return;
    }
    // A day without a log has no entry to point to. Opening it would leave an empty log of that day in the shop's
    // folder, and the check writes nothing.
    if (!log->ExisteArquivo(dia)) {
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, posicao));
        return;
    }
    // The day must be opened before the read below, since a position has a meaning only inside the
    // log of its day.
    if (const HRESULT hr = log->Abrir(dia, ModoArquivo::Leitura); Failed(hr)) {
        ReportaFalhaAbertura(*log, hr);
        return;
    }
    REG_CF_LOG_COO entrada{};
    if (Failed(log->log.Le(posicao, entrada))) {
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, posicao));
        return;
    }
    // The position could be read, but an entry with COO number zero names no operation, so the
    // pointer counts as invalid.
    if (entrada.ulNumeroCOO == 0)
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, "Log COO", posicao));
}

// Reads a whole day's log once and keeps the result in m_numerosCOO, to which the returned pointer
// refers. Null means that the log could not be obtained or opened, with the reason in falha; that
// outcome is not kept, so a later call tries again. A day read only in part is kept, with the
// failed position in its falha field.
const CCFCheckValores::LogDia* CCFCheckValores::LeLogDia(uint32_t dia, std::string& falha) {
    if (const auto lido = m_numerosCOO.find(dia); lido != m_numerosCOO.end())
        return &lido->second;
    CCFArqBufferCOO* log = nullptr;
    if (Failed(m_Buffer->GetArqBufferCOO(&log))) {
        falha = std::string(T::FalhaInicializacao);
        return nullptr;
    }
    // A day without a log holds no number; it is not opened, which would leave an empty log behind.
    if (!log->ExisteArquivo(dia))
        return &m_numerosCOO.emplace(dia, LogDia{}).first->second;
    if (const HRESULT hr = log->Abrir(dia, ModoArquivo::Leitura); Failed(hr)) {
        falha = FormataMensagem(T::FalhaAberturaDoArquivo, log->GetArquivoNaoAberto(), TextoDaFalha(hr));
        return nullptr;
    }
    LogDia lendo;
    const int64_t quantidade = log->log.GetQuantidadeRegistros();
    // The upper limit is included: a count of 3 reads positions 0, 1, 2 and 3. The loop ends at
    // the first failed read; if that is position 2, falha becomes 2 and what positions 0 and 1
    // gave is retained.
    for (int64_t i = 0; i <= quantidade && lendo.falha < 0; ++i) {
        REG_CF_LOG_COO entrada{};
        if (Failed(log->log.Le(static_cast<uint32_t>(i), entrada))) {
            lendo.falha = i;
            continue;
        }
        // An entry without its seal names no operation: junk of any size in the file is not kept.
        if (i > 0 && !CCFGeradorMD5::ValidaMD5Registro(&entrada, sizeof entrada))
            continue;
        // The number of record 0 is entered without a seal test, but that record takes no part in
        // the last COO of an ECF below.
        lendo.numeros.insert(entrada.ulNumeroCOO);
        if (i > 0) {
            // An ECF seen for the first time starts from 0. ContadorUltimo then chooses between
            // the kept number and this one, so the result does not rest on the last entry in the
            // file being the latest.
            uint32_t& ultimo = lendo.ultimoCOO[entrada.ulPonteiroECF];
            ultimo = ContadorUltimo(ContadorECF::COO, ultimo, entrada.ulNumeroCOO);
        }
    }
    return &m_numerosCOO.emplace(dia, std::move(lendo)).first->second;
}

// LeLogDia with its failure reported. LogCOOPassou calls LeLogDia directly instead, because there
// a failure only leads on to this check, which tells it.
const CCFCheckValores::LogDia* CCFCheckValores::NumerosCOO(uint32_t dia) {
    std::string falha;
    const LogDia* lido = LeLogDia(dia, falha);
    if (lido == nullptr)
        AdicionaMensagem(TipoMensagem::Erro, falha);
    return lido;
}

// Looks for the COO number in the set of the day's numbers, so no position in the log is needed.
// Zero is a fault only when required, unlike in VerificaPonteiroLogCOO.
void CCFCheckValores::VerificaPosicaoLogCOO(uint32_t numeroCOO, uint32_t dia, bool obrigatorio) {
    if (numeroCOO == 0) {
        if (obrigatorio)
            Reporta(TipoMensagem::Erro, T::CampoZerado, "Log COO");
        return;
    }
    if (dia == 0 || !CCFDataEx(dia).EhDataValida())
        return;
    // A null log has already been reported by NumerosCOO, so nothing is added for it.
    const LogDia* log = NumerosCOO(dia);
    if (log == nullptr || log->numeros.contains(numeroCOO))
        return;
    // A number found before the record that could not be read is there; any other may lie beyond it.
    if (log->falha >= 0)
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeitura, log->falha));
    else
        AdicionaMensagem(TipoMensagem::Erro,
                         FormataMensagem(T::CampoInvalido, m_PosicaoRegistro, "Log COO", numeroCOO));
}

// Accepts a COO that the log has not reached yet. Only when LogCOOPassou says that the ECF has
// moved beyond it must the number be found. A zero number or an unusable day skips that question
// and goes straight to the ordinary check, where zero is reported.
void CCFCheckValores::VerificaPosicaoLogCOOAdiantada(uint32_t ecf, uint32_t numeroCOO, uint32_t dia) {
    if (numeroCOO != 0 && dia != 0 && CCFDataEx(dia).EhDataValida() && !LogCOOPassou(ecf, numeroCOO, dia))
        return;
    VerificaPosicaoLogCOO(numeroCOO, dia, /*obrigatorio=*/true);
}

// A log that cannot be read counts as come past, so that the COO is judged and the failure told.
bool CCFCheckValores::LogCOOPassou(uint32_t ecf, uint32_t numeroCOO, uint32_t dia) {
    std::string falha;
    const LogDia* doDia = LeLogDia(dia, falha);
    if (doDia == nullptr || doDia->falha >= 0)
        return true;
    // For example, with 120 as the ECF's last COO of the day, 118 should already be in the log,
    // while 125 may still be to come. Each ECF is compared only with its own entries.
    if (const auto ultimo = doDia->ultimoCOO.find(ecf);
        ultimo != doDia->ultimoCOO.end() && ContadorPosterior(ContadorECF::COO, ultimo->second, numeroCOO))
        return true;
    CCFArqBufferCOO* log = nullptr;
    std::vector<uint32_t> seguintes;
    // The list starts after the day itself, which was judged above. If the later days cannot be
    // listed, the COO is judged as well.
    if (Failed(m_Buffer->GetArqBufferCOO(&log)) || Failed(log->ListaPeriodos(seguintes, dia + 1)))
        return true;
    // One entry of the same ECF on a later day is enough to show that it has gone on, whatever its
    // number. The search stops at the first such day, so the logs after it are not read.
    return std::ranges::any_of(seguintes, [&](uint32_t seguinte) {
        const LogDia* lido = LeLogDia(seguinte, falha);
        return lido == nullptr || lido->ultimoCOO.contains(ecf);
    });
}

// Zero means that there is no text. Otherwise the text must have a size and be readable; its
// content is read only to prove this and is then dropped.
void CCFCheckValores::VerificaPonteiroTexto(int64_t ponteiro, CCFArqDyn& arquivo) {
    if (ponteiro == 0)
        return;
    std::string texto;
    // A text is named by its place in the file, which no sign can precede: junk there reads as the place it names.
    if (arquivo.GetTamanhoRegistro(ponteiro) == 0 || Failed(arquivo.Le(ponteiro, texto)))
        AdicionaMensagem(TipoMensagem::Erro, FormataMensagem(T::FalhaLeituraTexto, static_cast<uint64_t>(ponteiro)));
}
