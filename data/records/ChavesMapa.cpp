/*
 * Compares the composite keys of CCFMapa field by field and packs them into 32-bit hashes,
 * ignoring the filler bytes in both. Different keys may share a hash, so equality settles
 * identity. The hash also ranks the entries in a walk, so changing a formula reorders them.
 */
#include "data/records/ChavesMapa.h"

#include "base/text/CampoTexto.h"

bool _REG_CF_KEY_PERIODO_POSICAOPS::operator==(const _REG_CF_KEY_PERIODO_POSICAOPS& outra) const {
    return ulPeriodo == outra.ulPeriodo && ulPosicao == outra.ulPosicao && usValor == outra.usValor;
}

bool _REG_CF_KEY_REGISTRO_ANALITICOPS::operator==(const _REG_CF_KEY_REGISTRO_ANALITICOPS& outra) const {
    return vAliquota == outra.vAliquota && ulNumero == outra.ulNumero && VeCampo(szTexto) == VeCampo(outra.szTexto);
}

bool _REG_CF_KEY_ALIQUOTAPS::operator==(const _REG_CF_KEY_ALIQUOTAPS& outra) const {
    return vAliquota == outra.vAliquota && cSituacaoTributaria == outra.cSituacaoTributaria;
}

uint32_t HashChave(const _REG_CF_KEY_PERIODO_POSICAOPS& chave) {
    return chave.ulPeriodo << 12 | (chave.ulPosicao & 0xFFF);
}

uint32_t HashChave(const _REG_CF_KEY_REGISTRO_ANALITICOPS& chave) {
    // Eight bits hold the running value, so each step wraps modulo 256: "5102" gives 5, 51, 254
    // and 238.
    uint8_t digitos = 0;
    for (const char letra : VeCampo(chave.szTexto)) {
        if (letra >= '0' && letra <= '9')
            digitos = static_cast<uint8_t>(digitos * 10 + (letra - '0'));
    }
    const auto decimosPorCento = static_cast<uint8_t>(chave.vAliquota / 1000);
    return chave.ulNumero << 16 | decimosPorCento << 8 | digitos;
}

uint32_t HashChave(const _REG_CF_KEY_ALIQUOTAPS& chave) {
    return static_cast<uint32_t>(chave.vAliquota) << 8 | chave.cSituacaoTributaria;
}
