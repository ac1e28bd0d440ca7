#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using ResumoMD5 = std::array<uint8_t, 16>;

// MD5 digests, record seals and EAD signatures. Thread-safe. Every operation gives false when it fails, and then
// changes nothing.
class CCFGeradorMD5 {
public:
    // A seal ends its record: the digest of all the bytes before it, in lowercase hexadecimal, with no terminator.
    static constexpr size_t kTamanhoSelo = 32;

    static bool GravaMD5Registro(void* registro, size_t tamanho);
    static bool ValidaMD5Registro(const void* registro, size_t tamanho);

    static bool CalculaMD5(std::span<const uint8_t> bytes, ResumoMD5& resumo);
    // Keyed: of the text followed by the installation's key block (ChavesInstalacao.h).
    static bool GeraMD5Texto(std::string_view texto, ResumoMD5& resumo);
    static bool GeraMD5Arquivo(std::string_view nome, std::string& hexadecimal);

    // A failure leaves the bytes empty.
    static bool LeArquivo(std::string_view nome, std::vector<uint8_t>& bytes);
    static std::string ConverteHexadecimal(std::span<const uint8_t> bytes);

    // The line that closes a signed file, with its line end: "EAD" and, in hexadecimal, the RSA signature of the digest
    // of what precedes it. The key is the installation's (ChaveEAD.h).
    static bool GeraLinhaEAD(const ResumoMD5& resumo, std::string& linha);
    // An EAD line that already ends the file is not signed. In place, the new line replaces it.
    static bool AssinaArquivoEAD(std::string_view nome);
    static bool AssinaArquivoEADSeparado(std::string_view nome, std::string_view nomeAssinatura);
};

// The digest of content that comes in pieces.
class CCFResumoParcial {
public:
    CCFResumoParcial();

    void Acrescenta(std::string_view pedaco);
    // False when any step failed. Call it once.
    bool Conclui(ResumoMD5& resumo);

private:
    std::unique_ptr<struct evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_contexto;  // null after a failure
};
