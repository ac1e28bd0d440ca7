// Waiting for the manager's status and response files, and reading them.

#include <set>

#include "base/Codigos.h"
#include "base/Trace.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "base/text/CFArquivoTexto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/cupom/CFDadosCupomTEF.h"
#include "platform/FileSystem.h"
#include "tef/ArquivosTEF.h"
#include "tef/CFGeradorTEF.h"
#include "tef/LeiauteTEF.h"
#include "tef/MsgTEF.h"

namespace {

using Linhas = std::vector<std::string>;

// Between 29 looks lie 28 pauses of 250 ms, so a file that stays unusable is given up after about
// seven seconds.
constexpr int kTentativasLeitura = 29;
// A CPF with its punctuation has 14 characters: eleven digits, two dots and a hyphen. AplicaCheque
// tells a person from a company by this length alone.
constexpr size_t kTamanhoCpfFormatado = 14;

// What the lines of one response say, gathered as they are read.
class Resposta {
public:
    // Writes straight into the caller's records, which must outlive this object. With a null
    // cheque the holder's name and document are ignored.
    Resposta(CCFDadosCupomTEF& transacao, CCFDadosCupomCheque* cheque) : m_transacao(transacao), m_cheque(cheque) {}

    // Lines must come in file order. When a plain field repeats, the later value replaces the
    // earlier one, while receipt lines add up.
    void Aplica(const LinhaTEF& linha) {
        // The identification line says whose file this is; a later one can only be damage.
        const bool primeira = m_campos.insert(linha.campo).second;
        if (primeira || linha.campo != CampoTEF::Identificacao)
            AplicaValor(linha.campo, linha.valor);
        AplicaComprovante(linha);
        if (m_cheque != nullptr)
            AplicaCheque(linha.campo, linha.valor);
    }

    // The first field that an approved card payment needs and does not have.
    std::optional<uint16_t> GetCampoFaltante() const {
        const uint8_t tipo = m_transacao.GetTipoTransacao();
        // The order of the rows decides which gap is reported: a payment lacking both NSU and date
        // is reported for the NSU. An hour of zero may be midnight, so the hour only has to be
        // present, whereas a date of zero counts as missing.
        const std::pair<uint16_t, bool> exigidos[] = {
            {CampoTEF::RedeAdquirente, !m_transacao.GetRedeAdquirente().empty()},
            {CampoTEF::TipoTransacao,
             tipo != TipoTransacaoTEF::Administrativa && tipo != TipoTransacaoTEF::NaoDefinido},
            {CampoTEF::NSU, !m_transacao.GetNSU().empty()},
            {CampoTEF::DataComprovante, m_transacao.GetDataComprovante() != 0},
            {CampoTEF::HoraComprovante, true},
            {CampoTEF::CodigoControle, !m_transacao.GetCodigoControle().empty()},
            {CampoTEF::QuantidadeLinhas, m_linhasCliente != 0 || m_transacao.GetQuantidadeViaUnica() != 0},
        };
        for (const auto& [campo, preenchido] : exigidos) {
            // Both tests are needed: a receipt in a single copy has its lines in the record, yet
            // the line count field must still have come with the response.
            if (!preenchido || !m_campos.contains(campo))
                return campo;
        }
        return std::nullopt;
    }

    // Can only go from true to false: after one status other than "0", a later "0" does not
    // restore it.
    bool aprovada = true;
    std::optional<std::string> mensagemOperador;

private:
    // The codes are kept in one byte, so a value must lie between 0 and 255 to come through
    // unchanged.
    static uint8_t Numero(std::string_view valor) {
        return static_cast<uint8_t>(CCFGeradorArquivo::RecuperaNumero(valor));
    }
    static CURRENCY Centavos(std::string_view valor) { return CCFGeradorArquivo::RecuperaValor(valor, false, 2); }
    static uint32_t Data(std::string_view valor) {
        CCFDataEx data;
        data.SetData(valor);
        return data.GetData();
    }
    static uint32_t Hora(std::string_view valor) {
        CCFDataEx hora;
        hora.SetHora(valor);
        return hora.GetHora();
    }

    // A field without a case here passes without effect. The command is one of these; LeCabecalho
    // and ValidarArquivo set it themselves.
    void AplicaValor(uint16_t campo, const std::string& valor) {
        CCFDadosCupomTEF& t = m_transacao;
        switch (campo) {
            case CampoTEF::Identificacao: return t.SetNumeroIdentificacao(CCFGeradorArquivo::RecuperaNumero(valor));
            case CampoTEF::ValorTotal: return t.SetValorTotal(Centavos(valor));
            case CampoTEF::RedeAdquirente: return t.SetRedeAdquirente(valor);
            case CampoTEF::TipoTransacao: return t.SetTipoTransacao(Numero(valor));
            case CampoTEF::NSU: return t.SetNSU(valor);
            case CampoTEF::CodigoAutorizacao: return t.SetCodigoAutorizacao(valor);
            case CampoTEF::TipoFinanciamento: return t.SetTipoFinanciamento(Numero(valor));
            case CampoTEF::QuantidadeParcelas: return t.SetQuantidadeParcelas(Numero(valor));
            case CampoTEF::DataComprovante: return t.SetDataComprovante(Data(valor));
            case CampoTEF::HoraComprovante: return t.SetHoraComprovante(Hora(valor));
            case CampoTEF::DataPreDatado: return t.SetDataPreDatado(Data(valor));
            case CampoTEF::CodigoControle: return t.SetCodigoControle(valor);
            case CampoTEF::CodigoAutenticacao: return t.SetCodigoAutenticacao(valor);
            case CampoTEF::NomeAdministradora: return t.SetNomeCartaoAdministradora(valor);
            case CampoTEF::ValorOriginal: return t.SetValorOriginal(Centavos(valor));
            case CampoTEF::ValorTroco: return t.SetValorTroco(Centavos(valor));
            case CampoTEF::ValorDesconto: return t.SetValorDesconto(Centavos(valor));
            case CampoTEF::StatusConfirmacao: return t.SetStatusConfirmacao(Numero(valor));
            case CampoTEF::TipoOperacao: return t.SetTipoOperacaoPayGo(Numero(valor));
            case CampoTEF::TipoCartao: return t.SetTipoCartaoPayGo(Numero(valor));
            case CampoTEF::TipoFinanciamentoGerenciador: return t.SetTipoFinanciamentoPayGo(Numero(valor));
            case CampoTEF::ViasComprovante: return t.SetViasComprovante(Numero(valor));
            case CampoTEF::Status: aprovada = aprovada && valor == "0"; break;
            case CampoTEF::MensagemOperador: mensagemOperador = valor; break;
        }
    }

    // Each line is placed as it is read and not moved later, so the line count has to come before
    // the lines that it divides.
    void AplicaComprovante(const LinhaTEF& linha) {
        switch (linha.campo) {
            case CampoTEF::QuantidadeLinhas:
                if (linha.sequencia == 1)
                    m_linhasCliente = CCFGeradorArquivo::RecuperaNumero(linha.valor);
                break;
            case CampoTEF::LinhaComprovante:
                if (m_linhasCliente == 0)
                    m_transacao.AdicionaViaUnica(linha.valor);
                else if (linha.sequencia <= m_linhasCliente)
                    m_transacao.AdicionaViaCliente(linha.valor);
                else
                    m_transacao.AdicionaViaEstabelecimento(linha.valor);
                break;
            case CampoTEF::LinhaCupomReduzido: return m_transacao.AdicionaCupomReduzido(linha.valor);
            case CampoTEF::LinhaViaCliente: return m_transacao.AdicionaViaCliente(linha.valor);
            case CampoTEF::LinhaViaEstabelecimento: return m_transacao.AdicionaViaEstabelecimento(linha.valor);
        }
    }

    void AplicaCheque(uint16_t campo, const std::string& valor) {
        if (campo == CampoTEF::Pessoa) {
            m_cheque->SetNomeTitular(valor);
        } else if (campo == CampoTEF::CpfCnpj && !valor.empty()) {
            // An empty document does not get this far, so it changes neither the number nor the
            // kind of person.
            m_cheque->SetTipoPessoa(valor.size() == kTamanhoCpfFormatado ? TipoPessoa::Fisica : TipoPessoa::Juridica);
            m_cheque->SetCpfCnpj(valor);
        }
    }

    CCFDadosCupomTEF& m_transacao;
    CCFDadosCupomCheque* m_cheque;
    // Fields seen so far, whatever their values; GetCampoFaltante needs this to tell an absent
    // field from one that holds zero.
    std::set<uint16_t> m_campos;
    int64_t m_linhasCliente = 0;  // how many of the receipt's lines are the customer's; 0 for a single copy
};

// Reads just enough to identify a file. The fields go through the same Resposta as in a full
// reading, so the first identification wins here too. Without lines the result is a fresh record.
CCFDadosCupomTEF LeCabecalho(const Linhas& linhas) {
    CCFDadosCupomTEF cabecalho;
    Resposta resposta(cabecalho, nullptr);
    for (const std::string& texto : linhas) {
        const LinhaTEF linha = InterpretarLinha(texto);
        switch (linha.campo) {
            case CampoTEF::Comando: cabecalho.SetComando(GetComandoTEF(linha.valor)); break;
            case CampoTEF::Identificacao:
            case CampoTEF::ValorTotal:
            case CampoTEF::RedeAdquirente:
            case CampoTEF::NSU:
            case CampoTEF::CodigoControle:
            case CampoTEF::StatusConfirmacao: resposta.Aplica(linha);
        }
    }
    return cabecalho;
}

// Compares the number's value; EhConsistente later demands its exact text as well.
bool TemNumero(const Linhas& linhas, int32_t esperado) {
    const int64_t numero = LeCabecalho(linhas).GetNumeroIdentificacao();
    if (numero != esperado)
        GravaTrace("ID inconsistente [%i != %i]...\n", numero, esperado);
    return numero == esperado;
}

// Looks for a file every 250 ms, at most `tentativas` times, until it can be read and `serve` takes its lines.
// The path is asked for at each look, since a name's case is known only once the file is there.
std::optional<Linhas> LerArquivo(const std::function<std::string()>& path, int64_t tentativas,
                                 const std::function<bool(const Linhas&)>& serve) {
    GravaTrace("Ler arquivo [%s]...\n", path());
    // The count starts at 1 and is compared for equality, so `tentativas` has to be at least 1.
    for (int64_t tentativa = 1;; ++tentativa) {
        GravaTrace("Tentativa (%02i)\n", tentativa);
        CCFArquivoTexto arquivo;
        // `serve` runs only on a file that could be read, which matters because
        // LerArquivoResposta's check removes the file or backs it up. A refusal by `serve` counts
        // as a failed look.
        if (arquivo.LeArquivo(path()) && serve(arquivo.GetLinhas())) {
            GravaTrace("Arquivo lido com sucesso.\n");
            return arquivo.GetLinhas();
        }
        // Tested before the pause, so no time is spent waiting after the last look.
        if (tentativa == tentativas) {
            GravaTrace("Falha na leitura do arquivo.\n");
            return std::nullopt;
        }
        platform::Sleep(kPausaTEF);
    }
}

// Field 12 with sequence 0 is shown as <012-000>. ValidarArquivo uses sequence 0 for a field that
// is missing altogether.
std::string TextoInconsistencia(uint16_t campo, uint16_t sequencia, std::string_view arquivo) {
    return Formata("Inconsistência no campo <%03i-%03i> do arquivo <%s> gerado pelo TEF.", campo, sequencia, arquivo);
}

std::string TextoDesconto(const std::string& mensagem, const CCFDadosCupomTEF& transacao) {
    return Formata("%s\nDI: R$ %s\nValor Original: R$ %s\nValor com Desconto: R$ %s", mensagem,
                   FormataValorMonetario(transacao.GetValorDesconto()),
                   FormataValorMonetario(transacao.GetValorOriginal()),
                   FormataValorMonetario(transacao.GetValorTotal()));
}

}  // namespace

// Accepts a readable file whatever its number, leaving the comparison to the caller. A file that
// cannot be read costs the full wait.
bool CCFGeradorTEF::GetIdentificacaoFromArquivoResposta(const std::string& path, CCFDadosCupomTEF* cabecalho) {
    const auto linhas = LerArquivo([&] { return path; }, kTentativasLeitura, [](const Linhas&) { return true; });
    *cabecalho = LeCabecalho(linhas.value_or(Linhas()));
    return linhas.has_value();
}

// Returns an empty path when no file holds the transaction. The transaction's module stays in
// m_modulo after the call.
std::string CCFGeradorTEF::GetNomeArquivoFromIdentificacao(const CCFDadosCupomTEF& transacao) {
    m_modulo = transacao.GetFlagModuloTef();
    std::vector<std::string> candidatos = GetPathsBackup();
    // The current response goes in front of the backups, so it is preferred to its own copy.
    if (const std::string resposta = GetPathResposta(); platform::FileExists(resposta))
        candidatos.insert(candidatos.begin(), resposta);

    for (const std::string& path : candidatos) {
        CCFDadosCupomTEF cabecalho;
        // A transaction with command 0 is matched by number alone; otherwise a file with the same
        // number but another command is passed over.
        if (GetIdentificacaoFromArquivoResposta(path, &cabecalho) &&
            cabecalho.GetNumeroIdentificacao() == transacao.GetNumeroIdentificacao() &&
            (transacao.GetComando() == 0 || transacao.GetComando() == cabecalho.GetComando()))
            return path;
    }
    return {};
}

// A file with another number stays where it is and is looked at again until the tries run out.
std::optional<Linhas> CCFGeradorTEF::LerArquivoDaTroca(const std::string& path) const {
    return LerArquivo([&] { return path; }, kTentativasLeitura,
                      [this](const Linhas& linhas) { return TemNumero(linhas, m_numeroIdentificacao); });
}

std::optional<Linhas> CCFGeradorTEF::LerArquivoStatus() const {
    GravaTrace("Le arquivo de status...\n");
    return LerArquivo([this] { return GetPathStatus(); }, kTentativasLeitura,
                      [this](const Linhas& linhas) { return TemNumero(linhas, m_numeroIdentificacao); });
}

Linhas CCFGeradorTEF::LerArquivoResposta() {
    GravaTrace("Le arquivo de resposta...");
    const auto ehDestaTroca = [this](const Linhas& linhas) {
        // A response with another number has to go, or each look would find it again. The outcome
        // of the removal is not needed, since the next look examines whatever is there.
        if (!TemNumero(linhas, m_numeroIdentificacao)) {
            RemoveArquivoResposta();
            return false;
        }
        // The copy is made before the content is judged, so refused and inconsistent responses are
        // backed up as well.
        EfetuaBackupArquivoResposta();
        return true;
    };
    // So many looks amount to waiting without end, which is why the result is taken without a
    // test. The call blocks until a response with the current number can be read.
    return *LerArquivo([this] { return GetPathResposta(); }, INT64_MAX, ehDestaTroca);
}

// Sees one line at a time, so it finds a wrong value but not an absent field.
bool CCFGeradorTEF::EhConsistente(const LeiauteTEF& leiaute, const LinhaTEF& linha) const {
    switch (linha.campo) {
        case CampoTEF::Comando: return linha.valor == leiaute.comando;
        case CampoTEF::Identificacao: return linha.valor == FormataIdentificacao(m_numeroIdentificacao);
        case CampoTEF::Moeda:
        case CampoTEF::Fim: return linha.valor == "0";
        default: return true;
    }
}

bool CCFGeradorTEF::ValidarArquivoStatus(const LeiauteTEF& leiaute) {
    const std::optional<Linhas> linhas = LerArquivoStatus();
    if (!linhas)
        return Avisa(Msg::GerenciadorTEFNaoResponde);
    for (const std::string& texto : *linhas) {
        const LinhaTEF linha = InterpretarLinha(texto);
        // The currency is let through with any value here, unlike in a response.
        if (linha.campo != CampoTEF::Moeda && !EhConsistente(leiaute, linha))
            return AvisaTexto(TextoInconsistencia(linha.campo, linha.sequencia, kNomeArquivoStatus));
    }
    return true;
}

// True means that the response was read and judged, not that it was approved: a refusal returns
// true with m_sucesso false. An empty path waits for the manager's response; any other path reads
// that file.
bool CCFGeradorTEF::ValidarArquivo(const LeiauteTEF& leiaute, const std::string& path, CCFDadosCupomTEF* transacao,
                                   CCFDadosCupomCheque* cheque) {
    m_aprovacaoInconsistente = false;
    transacao->Limpar();
    transacao->SetFlagModuloTef(GetFlagModuloTef());
    // Set before reading, because a field absent from the file leaves the record untouched. A
    // missing number of copies can thus be told from a given one.
    transacao->SetViasComprovante(kViasComprovanteNaoInformadas);
    const std::optional<Linhas> linhas = path.empty() ? LerArquivoResposta() : LerArquivoDaTroca(path);
    if (!linhas)
        return Avisa(Msg::RespostaTEFNaoLida);
    transacao->SetComando(leiaute.comandoRegistro);

    const std::string arquivo = path.empty() ? std::string(kNomeArquivoResposta) : ExtraiNomeArquivo(path);
    // Layouts are told apart by address, so callers have to pass the shared constants and not
    // copies of them.
    const bool ehPagamento = &leiaute == &kLeiauteCRT;
    Resposta resposta(*transacao, cheque);
    std::string inconsistencia;
    for (const std::string& texto : *linhas) {
        const LinhaTEF linha = InterpretarLinha(texto);
        // Dropped before the consistency test, so a currency line in an ADM response cannot make
        // it fail.
        if (!RespostaTemCampo(leiaute, linha.campo))
            continue;
        resposta.Aplica(linha);
        if (inconsistencia.empty() && !EhConsistente(leiaute, linha))
            inconsistencia = TextoInconsistencia(linha.campo, linha.sequencia, arquivo);
        // A card payment is read to its end all the same: undoing it takes its control code.
        if (!inconsistencia.empty() && !ehPagamento)
            return AvisaTexto(inconsistencia);
    }

    // Without a message in the response, the former text stays.
    m_mensagemOperador = resposta.mensagemOperador.value_or(m_mensagemOperador);
    m_sucesso = resposta.aprovada;
    // Other commands are finished here, as an inconsistency would have returned inside the loop. A
    // refused payment is not searched for missing fields.
    if (!ehPagamento || !m_sucesso)
        return true;

    // A wrong value found among the lines takes precedence over a missing field.
    if (const std::optional<uint16_t> faltante = resposta.GetCampoFaltante(); faltante && inconsistencia.empty())
        inconsistencia = TextoInconsistencia(*faltante, 0, arquivo);
    // Keeps an approval with a faulty response apart from a plain refusal, since m_sucesso is
    // false in both cases.
    m_aprovacaoInconsistente = !inconsistencia.empty();
    m_sucesso = !m_aprovacaoInconsistente;
    if (m_aprovacaoInconsistente)
        m_mensagemOperador = inconsistencia;
    else if (transacao->GetValorDesconto() != 0)
        m_mensagemOperador = TextoDesconto(m_mensagemOperador, *transacao);
    return true;
}
