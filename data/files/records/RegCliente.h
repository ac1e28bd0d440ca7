#pragma once

// Customers and sellers, as imported from the ERP.

#include "data/files/records/RegistroGravado.h"

// CFCLIENT.DAT.
struct REG_CF_CLIENTE {
    CURRENCY vDescontoSugerido;  // never negative; cTipoDescontoSugerido gives the direction
    uint32_t ulPonteiroTalvoCliente;
    uint32_t ulPonteiroTalvoTabPrecoProduto;
    uint32_t ulPonteiroTalvoTabPrecoServico;
    uint32_t ulPonteiroTalvoMunicipio;
    uint32_t ulPonteiroTabPrecoProduto;
    uint32_t ulPonteiroTabPrecoServico;
    uint32_t ulNumero;  // of the address
    uint32_t ulCodigoMunicipioIBGE;
    uint32_t ulPonteiroTalvoFormaPagamento;
    uint32_t ulPonteiroTalvoCondicaoPagamento;
    uint32_t ulPonteiroFormaPagamento;
    uint32_t ulPonteiroCondicaoPagamento;
    char szCnpjCpf[20];
    char szCodigo[12];
    char szNome[52];
    char szEndereco[42];
    char szBairro[22];
    char szComplemento[22];
    char szNomeCidade[42];
    char szSiglaEstado[4];
    char szInscricaoEstadual[22];
    char szInscricaoSuframa[10];
    char szCEP[18];
    char szInscricaoMunicipal[22];
    char szCEI[14];
    char szInscricaoEstadualSub[20];
    char szFone1[12];
    char szFax[12];
    char szEmail[66];
    uint8_t cVendaBloqueada;
    uint8_t ucExcluido;
    uint8_t cTipoPessoa;
    uint8_t cBrasil;
    uint8_t cSemNumero;
    uint8_t cTipoDescontoSugerido;
    uint8_t cReservado[22];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CLIENTE, 528>);
static_assert(offsetof(REG_CF_CLIENTE, szCnpjCpf) == 56);
static_assert(offsetof(REG_CF_CLIENTE, cTipoDescontoSugerido) == 473);

// CFVENDED.DAT.
struct REG_CF_VENDEDOR {
    uint32_t ulPonteiroFilial;  // 0 for a seller of every branch
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroTalvoVendedor;
    char szCodigo[12];
    char szNome[50];
    uint8_t ucExcluido;
    uint8_t cReservado[5];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_VENDEDOR, 112>);
static_assert(offsetof(REG_CF_VENDEDOR, szCodigo) == 12);
static_assert(offsetof(REG_CF_VENDEDOR, ucExcluido) == 74);
