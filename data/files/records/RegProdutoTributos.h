/*
 * Lays out the fixed-size records behind a product's tax rates, fiscal references and extra data.
 * None of them names its product: the link runs one way, from the first record and count held in
 * REG_CF_PRODUTO_SERVICO, so a record read on its own cannot be traced back. The records of a list
 * must therefore stay side by side in their file. The assertions pin sizes and offsets, because a
 * moved field would make records already on disk read wrongly.
 */
#pragma once

// The companion lists of a product. An import appends each list anew and leaves the old one unreferenced.

#include "data/files/records/RegistroGravado.h"

// CFPSICMS.DAT: per branch and state.
struct REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS {
    CURRENCY vAliquotaICMS;
    CURRENCY vAliquotaICMSST;
    CURRENCY vPercentualReducaoBC;
    // The branch is given twice: by its number in the ERP, then by ulPonteiroFilial, its position
    // in the local branch file.
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoEstado;
    char szSiglaUF[4];
    char szCodigoSituacaoTributaria[4];
    char szCodigoCSOSN[4];
    uint8_t cSituacaoTributaria;
    uint8_t cPonteiroTalvoSituacaoTributaria;
    uint8_t cPonteiroTalvoCSOSN;
    // Fills bytes 51 to 55, so that the record ends at 56, a multiple of 8. A new one-byte field
    // has to take its room from here.
    uint8_t cReservado[5];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS, 56>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS, szSiglaUF) == 36);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMS, cPonteiroTalvoCSOSN) == 50);

// CFPSAISS.DAT: per municipality.
struct REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS {
    CURRENCY vAliquotaISS;
    uint32_t ulPonteiroTalvoMunicipio;
    uint8_t cReservado[4];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS, 16>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISS, ulPonteiroTalvoMunicipio) == 8);

// CFPSAIPI.DAT.
struct REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI {
    CURRENCY vAliquotaValorIPI;
    CURRENCY vPercentualReducaoBCIPI;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroFilial;
    uint32_t ulDataValidadeReducaoBCIPI;
    uint8_t cTipoIPI;
    uint8_t cImunidadeIsencaoNaoTributadaIPI;
    uint8_t cSuspensaoOuAliquotaZeroIPI;
    uint8_t cCodigoPeriodoApuracaoIPI;
    // Text in spite of its prefix, unlike the one-byte codes above it.
    char cCodigoTributacaoSaidaIPI[4];
    uint8_t cReservado[4];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI, 40>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPI, cCodigoTributacaoSaidaIPI) == 32);

// CFPSPCOF.DAT. Only the product's two lists tell a PIS record from a COFINS one.
struct REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS {
    CURRENCY vFatorIncidencia;
    CURRENCY vAliquotaDiferenciada;
    CURRENCY vAliquota;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroFilial;
    uint32_t ulDataInicioVigencia;
    uint32_t ulDataFinalVigencia;
    // Held as a number, so a code written 01 is stored as 1 and needs its leading zero back when
    // printed. The ICMS codes are kept as text.
    uint16_t usCST;
    uint16_t usCSTDiferenciada;
    uint8_t cReservado[4];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, 48>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS, usCSTDiferenciada) == 42);

// CFPSINFI.DAT: approximate tax burden and SPED references.
struct REG_CF_PRODUTO_SERVICO_INFO_FISCAL {
    CURRENCY vAproximadoTributosFederais;
    CURRENCY vAproximadoTributosRegionais;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroTalvoContaContabilSPED;
    uint32_t ulPonteiroTalvoNaturezaReceita;
    uint16_t usCodigoTipoItem;
    uint8_t ucAproximadoTributosFederaisEmValor;  // the burden is an amount, not a percentage
    // Set apart from the federal flag, so one record can hold a federal percentage beside a
    // regional amount.
    uint8_t ucAproximadoTributosRegionaisEmValor;
    uint8_t cReservado[20];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_INFO_FISCAL, 56>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_INFO_FISCAL, ucAproximadoTributosRegionaisEmValor) == 35);

// CFPSINEX.DAT.
struct REG_CF_PRODUTO_SERVICO_INFO_EXTRA {
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroCategoria1;
    uint32_t ulPonteiroCategoria2;
    uint32_t ulPonteiroCategoria3;
    uint32_t ulPonteiroTalvoCategoria1;
    uint32_t ulPonteiroTalvoCategoria2;
    uint32_t ulPonteiroTalvoCategoria3;
    uint8_t ucUtilizaBalancaVenda;  // sold by weight
    uint8_t cReservado[23];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_INFO_EXTRA, 56>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_INFO_EXTRA, ucUtilizaBalancaVenda) == 32);
