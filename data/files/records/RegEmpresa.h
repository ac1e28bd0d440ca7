#pragma once

// The company and its branches, as imported from the ERP.

#include "data/files/records/RegistroGravado.h"

// CFEMPRES.DAT, record 0.
struct REG_CF_EMPRESA {
    uint8_t cReservado1[12];  // carried as the ERP delivers it
    uint16_t usVersaoTalvo;   // of the ERP that delivered the data
    char szRazaoSocial[150];
    uint8_t cReservado2[17];  // carried as the ERP delivers it
    uint8_t cReservado3[299];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_EMPRESA, 512>);
static_assert(offsetof(REG_CF_EMPRESA, usVersaoTalvo) == 12);
static_assert(offsetof(REG_CF_EMPRESA, cReservado3) == 181);

// CFFILIAL.DAT.
struct REG_CF_FILIAL {
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroTalvoUF;
    uint32_t ulPonteiroTalvoMunicipio;
    uint32_t ulCodigoMunicipioIBGE;
    uint32_t ulPonteiroTalvoClienteIntegracao;
    uint32_t ulPonteiroClienteIntegracao;  // the customer that stands for the branch
    uint16_t usPonteiroTalvoCFOPProduto;
    uint16_t usPonteiroTalvoCFOPMercadoria;
    uint16_t usPonteiroTalvoCFOPSubstTributaria;
    uint16_t usPonteiroTalvoCFOPServico;
    char szCodigo[6];
    char szRazaoSocial[150];
    char szIdentificacao[40];
    char szNomeFantasia[80];
    char szCnpjCpf[20];
    char szInscricaoEstadual[20];
    char szInscricaoMunicipal[20];
    char szEndereco[60];
    char szNumero[6];
    char szBairro[40];
    char szComplementoEndereco[40];
    char szCidade[42];
    char szEstado[4];
    char szCEP[10];
    char szDDD[6];
    char szTelefone[10];
    char szFax[10];
    char szTitular[60];
    char szEmail[60];
    char szCodigoCFOPProduto[8];
    char szCodigoCFOPMercadoria[8];
    char szCodigoCFOPSubstTributaria[8];
    char szCodigoCFOPServico[8];
    uint8_t cTipoPessoa;
    uint8_t cContribuinteIPI;
    uint8_t cOptanteSimples;
    uint8_t cUtilizaNFeZQ;
    uint8_t ucExcluido;
    uint8_t cIncProgConcessaoCreditosLei415908;
    uint8_t cExerceComercioAtacadistaVarejista;
    uint8_t cReservado[45];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_FILIAL, 832>);
static_assert(offsetof(REG_CF_FILIAL, szCodigo) == 32);
static_assert(offsetof(REG_CF_FILIAL, cExerceComercioAtacadistaVarejista) == 754);
