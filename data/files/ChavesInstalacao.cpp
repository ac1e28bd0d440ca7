#include "data/files/ChavesInstalacao.h"

#include "base/settings/Registro.h"
#include "base/text/Texto.h"

namespace {

constexpr size_t kTamanhoBlocoResumo = 1158;
constexpr std::string_view kChaveResumoPadrao = "r7Kq2xVd9LmZ4tHb8WcN3yFs6GjP5eUa1RkX0oTi";
constexpr uint8_t kMascaraSenhaPadrao = 0xA7;
constexpr uint8_t kMascaraNumeroSeriePadrao = 0x95;

std::string LeChave(std::string_view nome) {
    return LeValorRegistro(GetChaveSistema(TipoSistema::ZQECF), nome);
}

void AplicaMascara(std::span<char> texto, std::string_view nome, uint8_t padrao) {
    const int32_t valor = InteiroInicial(LeChave(nome));
    // A mask of 0 would hide nothing.
    const int32_t mascara = valor >= 1 && valor <= UINT8_MAX ? valor : padrao;
    for (char& c : texto)
        c = static_cast<char>(c ^ mascara);
}

}  // namespace

std::string GetBlocoResumo() {
    std::string chave = LeChave(kValorChaveResumo);
    if (chave.empty())
        chave = kChaveResumoPadrao;
    std::string bloco;
    while (bloco.size() < kTamanhoBlocoResumo)
        bloco += chave;
    bloco.resize(kTamanhoBlocoResumo);
    return bloco;
}

void AplicaMascaraSenha(std::span<char> campo) {
    AplicaMascara(campo, kValorMascaraSenha, kMascaraSenhaPadrao);
}

void AplicaMascaraNumeroSerie(std::span<char> texto) {
    AplicaMascara(texto, kValorMascaraNumeroSerie, kMascaraNumeroSeriePadrao);
}
