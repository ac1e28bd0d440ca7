/*
 * Computes MD5 digests of records, texts and files, and signs text files with a closing EAD line.
 * The one-shot paths meet in CalculaMD5; a record keeps its digest as hexadecimal text in its own
 * last bytes, while a signature goes through GeraLinhaEAD. Signing first drops an EAD line already
 * at the end, so the digest covers the same content each time. CCFResumoParcial hashes data that
 * arrives in pieces, with a context of its own, and reports a failure of any stage only when it
 * concludes.
 */
#include "data/files/CFGeradorMD5.h"

#include <openssl/evp.h>

#include "data/files/ChaveEAD.h"
#include "data/files/ChavesInstalacao.h"
#include "platform/FileSystem.h"

namespace {

// Writes two lowercase digits per byte, high half first, and no terminator: 0xA7 becomes "a7". The
// caller provides twice as many characters as there are bytes.
void EscreveHexadecimal(std::span<const uint8_t> bytes, char* destino) {
    constexpr char kDigitos[] = "0123456789abcdef";
    for (const uint8_t byte : bytes) {
        *destino++ = kDigitos[byte >> 4];
        *destino++ = kDigitos[byte & 0xF];
    }
}

bool CalculaSelo(const void* registro, size_t tamanho, char* selo) {
    constexpr size_t kSelo = CCFGeradorMD5::kTamanhoSelo;
    ResumoMD5 resumo;
    // The seal's own bytes stay out of the digest, so sealing a record again gives the same
    // result. A record with nothing besides the seal is refused, which also keeps the subtraction
    // from wrapping.
    if (tamanho <= kSelo ||
        !CCFGeradorMD5::CalculaMD5({static_cast<const uint8_t*>(registro), tamanho - kSelo}, resumo))
        return false;
    EscreveHexadecimal(resumo, selo);
    return true;
}

constexpr std::string_view kRegistroEAD = "EAD";

// Gives the content up to its last line when that line starts with EAD, else all of it. In
// "AB\r\nEAD12\r\n", 11 bytes long, the search starts at index 8 and finds the break at 3, so the
// first 4 bytes remain. Without an earlier break the whole content counts as the last line.
std::string_view SemLinhaEAD(std::string_view conteudo) {
    // The search passes over the two bytes that end the last line.
    const size_t quebra = conteudo.size() > 3 ? conteudo.rfind('\n', conteudo.size() - 3) : std::string_view::npos;
    const size_t ultimaLinha = quebra == std::string_view::npos ? 0 : quebra + 1;
    return conteudo.substr(ultimaLinha).starts_with(kRegistroEAD) ? conteudo.substr(0, ultimaLinha) : conteudo;
}

bool LeParaAssinar(std::string_view nome, std::string& conteudo, std::string& linhaEAD) {
    if (!platform::Attempt([&] { conteudo = platform::ReadFile(nome); }))
        return false;
    // The view is always a prefix of the content, so cutting to its length is enough.
    conteudo.resize(SemLinhaEAD(conteudo).size());
    ResumoMD5 resumo;
    return CCFGeradorMD5::CalculaMD5(platform::AsBytes(conteudo), resumo) &&
           CCFGeradorMD5::GeraLinhaEAD(resumo, linhaEAD);
}

}  // namespace

bool CCFGeradorMD5::CalculaMD5(std::span<const uint8_t> bytes, ResumoMD5& resumo) {
    // Looking the algorithm up and making a context cost as much as hashing a record, so both are kept.
    static const EVP_MD* const algoritmo = EVP_MD_fetch(nullptr, "MD5", nullptr);
    // A context holds the state of a running hash, so each thread has its own; the init below
    // restarts it for every call.
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> dono(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_MD_CTX* const contexto = dono.get();
    return algoritmo && contexto && EVP_DigestInit_ex2(contexto, algoritmo, nullptr) &&
           EVP_DigestUpdate(contexto, bytes.data(), bytes.size()) &&
           EVP_DigestFinal_ex(contexto, resumo.data(), nullptr);
}

// Has to be the last change to a record, as any byte altered before the seal afterwards makes
// ValidaMD5Registro fail.
bool CCFGeradorMD5::GravaMD5Registro(void* registro, size_t tamanho) {
    return tamanho > kTamanhoSelo &&
           CalculaSelo(registro, tamanho, static_cast<char*>(registro) + tamanho - kTamanhoSelo);
}

bool CCFGeradorMD5::ValidaMD5Registro(const void* registro, size_t tamanho) {
    char selo[kTamanhoSelo];
    // The comparison runs only once the seal was computed, which proves that the record is long
    // enough for the pointer to stay inside it.
    return CalculaSelo(registro, tamanho, selo) &&
           std::memcmp(selo, static_cast<const char*>(registro) + tamanho - kTamanhoSelo, kTamanhoSelo) == 0;
}

bool CCFGeradorMD5::GeraMD5Texto(std::string_view texto, ResumoMD5& resumo) {
    // The digest covers the text followed by the block, so it can only be compared with one made
    // the same way. The joined string lives until the call returns, which the view of its bytes
    // needs.
    return CalculaMD5(platform::AsBytes(std::string(texto) + GetBlocoResumo()), resumo);
}

bool CCFGeradorMD5::GeraMD5Arquivo(std::string_view nome, std::string& hexadecimal) {
    std::vector<uint8_t> bytes;
    ResumoMD5 resumo;
    if (!LeArquivo(nome, bytes) || !CalculaMD5(bytes, resumo))
        return false;
    hexadecimal = ConverteHexadecimal(resumo);
    return true;
}

bool CCFGeradorMD5::LeArquivo(std::string_view nome, std::vector<uint8_t>& bytes) {
    // Cleared first, so that a failed read does not leave the bytes of an earlier file.
    bytes.clear();
    return platform::Attempt([&] {
        const std::string conteudo = platform::ReadFile(nome);
        bytes.assign(conteudo.begin(), conteudo.end());
    });
}

std::string CCFGeradorMD5::ConverteHexadecimal(std::span<const uint8_t> bytes) {
    std::string texto(2 * bytes.size(), '\0');
    EscreveHexadecimal(bytes, texto.data());
    return texto;
}

// The closing "\r\n" is what SemLinhaEAD steps over when the file is signed again. When no
// signature is made, `linha` keeps its former value.
bool CCFGeradorMD5::GeraLinhaEAD(const ResumoMD5& resumo, std::string& linha) {
    // The tax office's own padding: the digest's length, the digest, and zeros.
    BlocoEAD bloco{static_cast<uint8_t>(resumo.size())};
    std::ranges::copy(resumo, bloco.begin() + 1);
    const std::optional<BlocoEAD> assinatura = AssinaBlocoEAD(bloco);
    if (assinatura)
        linha = std::string(kRegistroEAD) + ConverteHexadecimal(*assinatura) + "\r\n";
    return assinatura.has_value();
}

bool CCFGeradorMD5::AssinaArquivoEAD(std::string_view nome) {
    std::string conteudo, linha;
    return LeParaAssinar(nome, conteudo, linha) &&
           platform::Attempt([&] { platform::ReplaceFile(nome, conteudo.append(linha)); });
}

bool CCFGeradorMD5::AssinaArquivoEADSeparado(std::string_view nome, std::string_view nomeAssinatura) {
    std::string conteudo, linha;
    // Equal names are refused because the signature line would replace the very file it signs. The
    // names are compared as text.
    return nome != nomeAssinatura && LeParaAssinar(nome, conteudo, linha) &&
           platform::Attempt([&] { platform::ReplaceFile(nomeAssinatura, linha); });
}

// A null context is the mark of failure: once a stage resets it, later pieces are ignored and
// Conclui answers false.
CCFResumoParcial::CCFResumoParcial() : m_contexto(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (m_contexto && !EVP_DigestInit_ex2(m_contexto.get(), EVP_md5(), nullptr))
        m_contexto.reset();
}

void CCFResumoParcial::Acrescenta(std::string_view pedaco) {
    if (m_contexto && !EVP_DigestUpdate(m_contexto.get(), pedaco.data(), pedaco.size()))
        m_contexto.reset();
}

// Finishes the hash for good: nothing starts the context again, so an object serves for one
// digest.
bool CCFResumoParcial::Conclui(ResumoMD5& resumo) {
    return m_contexto && EVP_DigestFinal_ex(m_contexto.get(), resumo.data(), nullptr);
}
