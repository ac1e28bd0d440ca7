#include "data/files/CFArqDyn.h"

#include "data/files/MsgArquivos.h"

namespace {

constexpr std::string_view kAssinatura = "ZQ";
constexpr int64_t kPrimeiroPonteiro = kAssinatura.size();
constexpr int64_t kBytesTamanho = sizeof(uint16_t);

}  // namespace

HRESULT CCFArqDyn::Abrir(const std::string& nome, ModoArquivo modo, Criacao criacao) {
    CF_RETORNA_SE_FALHA(Aponta(nome, modo, criacao));
    return AbrirArquivo();
}

std::string CCFArqDyn::GetCabecalho() const {
    return std::string(kAssinatura);
}

HRESULT CCFArqDyn::OnAberto() {
    // Decided by the size, which a writer took under its lock: its appends go where that size says. The magic is there
    // before any operation appends, so a reader takes it from the file as it is.
    uint64_t tamanho = 0;
    CF_RETORNA_SE_FALHA(Mede(tamanho, true));
    if (tamanho < kAssinatura.size())
        return Assina();
    char inicio[kAssinatura.size()];
    CF_RETORNA_SE_FALHA(LeExato(0, inicio, sizeof inicio, true));
    return std::string_view(inicio, sizeof inicio) == kAssinatura ? S_OK : Falha(Msg::ArquivoInvalido);
}

HRESULT CCFArqDyn::Assina() {
    // Without truncating: whoever got here first has the same two bytes there, and a writer its records after them.
    // A writer writes through its own descriptor, so that the size it keeps counts them and its sync covers them.
    if (GetModo() != ModoArquivo::Leitura)
        return GravaBytes(0, platform::AsBytes(kAssinatura));
    const auto assina = [&] {
        platform::File(GetNome(), platform::OpenMode::ReadWrite).WriteAt(0, platform::AsBytes(kAssinatura));
    };
    return Traduz(platform::ErrorOf(assina), Operacao::Abrir);
}

HRESULT CCFArqDyn::Traduz(platform::SystemError erro, Operacao) const {
    return ComNome(FalhaDaCausa(erro));
}

HRESULT CCFArqDyn::LeExato(int64_t inicio, void* destino, size_t tamanho, bool inteiro) {
    size_t lidos = 0;
    CF_RETORNA_SE_FALHA(LeBytes(inicio, {static_cast<uint8_t*>(destino), tamanho}, lidos, inteiro));
    return lidos == tamanho ? S_OK : Falha(Msg::FimDeArquivo);
}

HRESULT CCFArqDyn::LeTamanho(int64_t ponteiro, uint16_t& tamanho) {
    if (ponteiro < kPrimeiroPonteiro)
        return Falha(Msg::PosicaoInvalidaNoArquivo);
    if (ponteiro > INT64_MAX - kBytesTamanho)
        return Falha(Msg::FimDeArquivo);
    return LeExato(ponteiro, &tamanho, sizeof tamanho);
}

uint16_t CCFArqDyn::GetTamanhoRegistro(int64_t ponteiro) {
    uint16_t tamanho = 0;
    return Failed(LeTamanho(ponteiro, tamanho)) ? 0 : tamanho;
}

HRESULT CCFArqDyn::Le(int64_t ponteiro, std::string& texto) {
    texto.clear();
    if (ponteiro == 0)
        return S_OK;
    uint16_t tamanho = 0;
    CF_RETORNA_SE_FALHA(LeTamanho(ponteiro, tamanho));
    std::string lido(tamanho, '\0');
    CF_RETORNA_SE_FALHA(LeExato(ponteiro + kBytesTamanho, lido.data(), tamanho));
    texto = std::move(lido);
    return S_OK;
}

HRESULT CCFArqDyn::Le(int64_t ponteiro, void* area, size_t tamanhoArea) {
    uint16_t tamanho = 0;
    CF_RETORNA_SE_FALHA(LeTamanho(ponteiro, tamanho));
    if (tamanho > tamanhoArea)
        return Falha(Msg::PosicaoInvalidaNoArquivo);
    return LeExato(ponteiro + kBytesTamanho, area, tamanho);
}

HRESULT CCFArqDyn::Grava(int64_t& ponteiro, std::string_view texto) {
    uint64_t fim = 0;
    CF_RETORNA_SE_FALHA(Mede(fim));
    const bool ponteiroValido = ponteiro == 0 || (ponteiro >= kPrimeiroPonteiro && std::cmp_less(ponteiro, fim));
    if (!ponteiroValido || texto.size() > kTamanhoMaximoRegistro)
        return Falha(Msg::PosicaoInvalidaNoArquivo);

    std::string registro{static_cast<char>(texto.size() & 0xFF), static_cast<char>(texto.size() >> 8)};
    registro += texto;
    if (ponteiro != 0 && texto.size() <= GetTamanhoRegistro(ponteiro))
        return RegravaBytes(ponteiro, platform::AsBytes(registro));

    CF_RETORNA_SE_FALHA(Estende(fim, fim, platform::AsBytes(registro)));
    ponteiro = static_cast<int64_t>(fim);
    return S_OK;
}
