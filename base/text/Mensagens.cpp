#include "base/text/Mensagens.h"

#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "base/ResultadosConexao.h"
#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/Formata.h"
#include "base/text/MsgBase.h"
#include "base/text/Texto.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kLarguraNumero = 7;
constexpr int kSaidaErroFatal = 3;

std::mutex mutexExibidor;
ExibidorMensagens exibidorAtual;

// A backslash is dropped, and turns the next letter n into a line break. Only blanks are trimmed in front, so a text
// may begin with a line break.
std::string DecodificaTexto(std::string_view bruto) {
    std::string texto;
    bool quebraPendente = false;
    for (const char c : bruto) {
        if (c == '\\')
            quebraPendente = true;
        else
            texto += c == 'n' && std::exchange(quebraPendente, false) ? '\n' : c;
    }
    return AparaEsquerda(texto, " ");
}

// The LF of the line before counts in the number's field, which leaves six characters; without it there are seven.
std::optional<std::string> TextoDaLinha(std::string_view linha, NumeroMensagem numero) {
    const bool campoInteiro = linha.size() >= kLarguraNumero && EhDigito(linha[kLarguraNumero - 1]);
    const size_t largura = campoInteiro ? kLarguraNumero : kLarguraNumero - 1;
    const std::string campo = AparaEsquerda(linha.substr(0, largura));
    NumeroMensagem lido = 0;
    if (std::from_chars(campo.data(), campo.data() + campo.size(), lido).ec != std::errc() || lido != numero)
        return std::nullopt;
    return DecodificaTexto(linha.substr(std::min(largura + 1, linha.size())));
}

std::optional<std::string> ProcuraTexto(std::string_view conteudo, NumeroMensagem numero) {
    for (size_t inicio = 0; inicio < conteudo.size();) {
        const size_t fim =
            std::find_if(conteudo.begin() + inicio, conteudo.end(), [](char c) { return c == '\r' || c == '\n'; }) -
            conteudo.begin();
        if (auto texto = TextoDaLinha(conteudo.substr(inicio, fim - inicio), numero))
            return texto;
        inicio = fim + 1;
    }
    return std::nullopt;
}

struct Marca {
    std::string_view largura;  // with its flag: "-10", "06"
    size_t tamanho = 0;        // 0 when the percent sign begins no mark
};

Marca LeMarca(std::string_view texto) {
    constexpr size_t kMaiorLargura = 3;
    size_t fim = std::min(texto.find_first_not_of("0123456789", texto.starts_with("%-") ? 2 : 1), texto.size());
    const std::string_view largura = texto.substr(1, fim - 1);
    for (const std::string_view modificador : {"I64", "ll", "l", "h"}) {
        if (texto.substr(fim).starts_with(modificador))
            fim += modificador.size();
    }
    if (largura.size() > kMaiorLargura || fim == texto.size() || std::string_view("sdiu").find(texto[fim]) == npos)
        return {};
    return {largura, fim + 1};
}

// Codes that carry no message number, from the system or the road to the host.
struct CodigoConhecido {
    HRESULT hr;
    NumeroMensagem mensagem;
};
constexpr CodigoConhecido kCodigosConhecidos[] = {
    {RPC_S_SERVER_UNAVAILABLE, Msg::HostNaoResponde},
    {CO_E_SERVER_EXEC_FAILURE, Msg::HostNaoIniciou},
    {RPC_E_DISCONNECTED, Msg::HostDescartouServico},
    {RPC_X_BAD_STUB_DATA, Msg::RespostaDoHostInvalida},
    {RPC_S_PROCNUM_OUT_OF_RANGE, Msg::RespostaDoHostInvalida},
    {E_FAIL, Msg::FalhaSemCausa},
    {RPC_S_SERVER_TOO_BUSY, Msg::HostOcupado},
    {E_UNEXPECTED, Msg::FalhaInesperada},
    {E_OUTOFMEMORY, Msg::MemoriaInsuficiente},
    {RPC_S_CALL_FAILED, Msg::ChamadaInterrompida},
};

// The message files as last read, so that a process that runs short of descriptors, as a host beside a crowd of idle
// connections does, still tells each failure in words: a file is read again only when its size or time has changed,
// and its last text serves while it is there and cannot be opened.
struct ArquivoLido {
    uint64_t tamanho = 0;
    platform::Time modificado;
    std::shared_ptr<const std::string> conteudo;
};
std::mutex mutexLidos;
std::map<std::string, ArquivoLido, std::less<>> lidos;

// With `estado`, only as it was read in that state of the file.
std::shared_ptr<const std::string> ConteudoGuardado(const std::string& path,
                                                    const std::optional<platform::FileInfo>* estado) {
    const bool atual = estado != nullptr;
    const std::lock_guard guarda(mutexLidos);
    const auto lido = lidos.find(path);
    if (lido == lidos.end() || (atual && (!*estado || (*estado)->size != lido->second.tamanho ||
                                          (*estado)->modified != lido->second.modificado)))
        return nullptr;
    return lido->second.conteudo;
}

// Stamped with the state that the file had before it was opened, so that a change made while it was read shows.
void GuardaConteudo(const std::string& path, const std::optional<platform::FileInfo>& estado, std::string conteudo) {
    if (!estado)
        return;
    const std::lock_guard guarda(mutexLidos);
    lidos[path] = {estado->size, estado->modified, std::make_shared<const std::string>(std::move(conteudo))};
}

// The folder of the message files as last read from the settings, for a lookup that finds the settings unreadable
// while this process has changed none of them since.
struct PastaLida {
    std::string pasta;
    uint64_t geracao = 0;
};
std::optional<PastaLida> pastaLida;

std::string PastaMensagens() {
    std::string pasta = GetPathMensagens();
    const uint64_t geracao = GetGeracaoConfiguracoes();
    const std::lock_guard guarda(mutexLidos);
    if (!pasta.empty())
        pastaLida = PastaLida{pasta, geracao};
    else if (pastaLida && pastaLida->geracao == geracao)
        pasta = pastaLida->pasta;
    return pasta;
}

std::string DataDoPrograma() {
    constexpr const char* kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto programa = platform::GetFileInfo(platform::ExecutablePath());
    if (!programa)
        return {};
    const platform::LocalTime data = platform::ToLocalTime(programa->modified);
    return Formata("%s %2d %d %02d:%02d:%02d", kMeses[data.month - 1], data.day, data.year, data.hour, data.minute,
                   data.second);
}

// Why the message file could not be read, in words that cannot come from it.
std::string CausaEmPalavras(platform::SystemError erro) {
    using enum platform::SystemError;
    switch (erro) {
        case TooManyOpenFiles: return "há arquivos demais abertos";
        case DeviceFailure: return "o disco falhou";
        case AccessDenied:
        case WriteProtected: return "acesso negado";
        case FileNotFound:
        case PathNotFound: return "arquivo não encontrado";
        case NotAFile: return "não é um arquivo";
        case OutOfMemory: return "memória insuficiente";
        default: return Formata("erro %u do sistema", static_cast<uint32_t>(erro));
    }
}

// Whether the file may be there and whole though it could not be read now, as when the process has no descriptor left.
bool PodeEstarInteiro(platform::SystemError erro) {
    using enum platform::SystemError;
    return erro != FileNotFound && erro != PathNotFound && erro != NotAFile && erro != InvalidName &&
           erro != NameTooLong;
}

}  // namespace

std::string LeTextoMensagem(NumeroMensagem numero, bool& erro, std::string_view arquivo) {
    erro = true;
    const std::string path = PathDentroDe(PastaMensagens(), arquivo);
    if (path.empty())
        return "Não foi possível ler do registry o diretório de mensagens";

    const std::optional<platform::FileInfo> estado = platform::GetFileInfo(path);
    std::shared_ptr<const std::string> conteudo = ConteudoGuardado(path, &estado);
    if (conteudo == nullptr) {
        platform::File aberto;
        std::string lido;
        bool abriu = false;
        const platform::SystemError falha = platform::ErrorOf([&] {
            aberto = platform::File(path, platform::OpenMode::Read);
            abriu = true;
            lido = aberto.ReadAll();
        });
        if (falha == platform::SystemError::None) {
            GuardaConteudo(path, estado, lido);
            conteudo = std::make_shared<const std::string>(std::move(lido));
        } else if (PodeEstarInteiro(falha)) {
            // A file that is there and cannot be opened or read now, for want of a descriptor say, is told by its
            // last text.
            conteudo = ConteudoGuardado(path, nullptr);
        }
        if (conteudo == nullptr && !abriu)
            return Formata(
                "Não foi possível abrir o arquivo texto de Mensagens %s (%s) para ler a mensagem %d. Caso o caminho "
                "esteja correto, atualize o arquivo em questão.",
                path, CausaEmPalavras(falha), numero);
        if (conteudo == nullptr)
            return Formata(
                "Não foi possível ler o arquivo texto de Mensagens %s (%s) para ler a mensagem %d. Atualize o arquivo "
                "em questão.",
                path, CausaEmPalavras(falha), numero);
    }

    const auto texto = ProcuraTexto(*conteudo, numero);
    if (!texto)
        return Formata("Não foi possível encontrar a mensagem %d. Atualize o arquivo %s ", numero, path);
    erro = false;
    return *texto;
}

std::string LeTextoMensagem(NumeroMensagem numero) {
    bool erro = false;
    return LeTextoMensagem(numero, erro);
}

bool EhFalhaConhecida(HRESULT hr) {
    return std::ranges::find(kCodigosConhecidos, hr, &CodigoConhecido::hr) != std::end(kCodigosConhecidos);
}

std::string TextoDaFalha(HRESULT hr) {
    if (const NumeroMensagem numero = MensagemDaFalha(hr); numero != 0)
        return LeTextoMensagem(numero);
    const auto conhecida = std::ranges::find(kCodigosConhecidos, hr, &CodigoConhecido::hr);
    if (conhecida == std::end(kCodigosConhecidos))
        return Formata("Erro 0x%08X.", static_cast<uint32_t>(hr));
    return TextoComCodigo(conhecida->mensagem, hr);
}

std::string TextoComCodigo(NumeroMensagem numero, HRESULT hr) {
    const std::string codigo = Formata("0x%08X", static_cast<uint32_t>(hr));
    // The message file may be the very cause, as when the host could not start without it: its own failure says so.
    bool erro = false;
    const std::string texto = LeTextoMensagem(numero, erro);
    return erro ? Formata("%s (erro %s)", texto, codigo) : PreencheMensagem(texto, codigo);
}

std::string PreencheMarcas(std::string_view texto, std::span<const std::string> valores) {
    std::string preenchido;
    while (!texto.empty()) {
        const Marca marca = texto.front() == '%' && !valores.empty() ? LeMarca(texto) : Marca{};
        if (marca.tamanho > 0) {
            preenchido += Formata("%" + std::string(marca.largura) + "s", valores.front());
            valores = valores.subspan(1);
            texto.remove_prefix(marca.tamanho);
        } else {
            preenchido += texto.front();
            texto.remove_prefix(texto.starts_with("%%") ? 2 : 1);
        }
    }
    return preenchido;
}

Resposta ExibeMensagem(NumeroMensagem numero, EstiloCaixa estilo) {
    bool erro = false;
    const std::string texto = LeTextoMensagem(numero, erro);
    if (erro)
        ExibeMensagemTexto(TipoCaixa::Aviso, texto);
    return erro || texto.empty() ? Resposta::Nenhuma : ExibeMensagemTexto(estilo, texto);
}

Resposta ExibeMensagemTexto(TipoCaixa tipo, std::string_view texto) {
    switch (tipo) {
        case TipoCaixa::Pergunta: return ExibeMensagemTexto(kCaixaPergunta, texto);
        case TipoCaixa::Erro: return ExibeMensagemTexto(kCaixaErro, texto);
        case TipoCaixa::Informacao: return ExibeMensagemTexto(kCaixaInformacao, texto);
        default: return ExibeMensagemTexto(kCaixaAviso, texto);
    }
}

Resposta ExibeMensagemTexto(EstiloCaixa estilo, std::string_view texto) {
    const CaixaMensagem caixa{GetNomeSistema(TipoSistema::ZQECF), std::string(texto), estilo};
    // A box stays open for as long as the user likes, so it runs outside the lock.
    std::unique_lock trava(mutexExibidor);
    const ExibidorMensagens exibidor = exibidorAtual;
    trava.unlock();
    if (exibidor)
        return exibidor(caixa);
    platform::PrintErrorLine(caixa.titulo + ": " + caixa.texto);
    return RespostaDeRecusa(estilo.botoes);
}

ExibidorMensagens SetExibidorMensagens(ExibidorMensagens exibidor) {
    const std::lock_guard trava(mutexExibidor);
    return std::exchange(exibidorAtual, std::move(exibidor));
}

Resposta RespostaDeRecusa(BotoesCaixa botoes) {
    switch (botoes) {
        case BotoesCaixa::Ok: return Resposta::Ok;
        case BotoesCaixa::SimNao:
        case BotoesCaixa::SimNaoCancelar: return Resposta::Nao;
        default: return Resposta::Cancelar;
    }
}

void ErroFatal(HRESULT hr, int32_t local, int32_t componente, std::string_view fonte, int32_t linha,
               std::string_view compilacao) {
    const int32_t facility = (hr >> 16) & 0x1FFF;
    const int32_t codigo = hr & 0xFFFF;
    ExibeMensagemTexto(TipoCaixa::Erro, Formata("Informações para a identificação da causa do erro:\n"
                                                "HR: %i - Facility: %i - Code: %i\n"
                                                "Nro.: %i\n"
                                                "Componente: %i\n"
                                                "Fonte: %s\n"
                                                "Linha: %i\n"
                                                "Compilação: %s",
                                                hr, facility, codigo, local, componente, fonte, linha, compilacao));
    platform::ExitImmediately(kSaidaErroFatal);
}

void ErroFatal(HRESULT hr, int32_t local, int32_t componente, std::source_location origem) {
    const std::string arquivo = ExtraiNomeArquivo(origem.file_name());
    ErroFatal(hr, local, componente, arquivo.substr(0, arquivo.rfind('.')), static_cast<int32_t>(origem.line()),
              DataDoPrograma());
}

void ErroFatal(HRESULT hr, int32_t local, int32_t componente, std::string_view fonte, std::source_location origem) {
    ErroFatal(hr, local, componente, fonte, static_cast<int32_t>(origem.line()), DataDoPrograma());
}
