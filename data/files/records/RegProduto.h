#pragma once

// Products and services, as imported from the ERP. A product is stored once and each sellable combination of its grade
// items as a key. Every other table refers to the key (ulPonteiroProdutoServicoChave), never to the product.

#include "data/files/records/RegistroGravado.h"

// CFPROSRV.DAT. Each companion list is a first record (ulPonteiroAliquotas..., ulPonteiroInfo...) and a count; a count
// of 0 means no list, whatever the first record says.
struct REG_CF_PRODUTO_SERVICO {
    CURRENCY vValorUnitario;
    CURRENCY vDescontoSugerido;
    uint32_t ulPonteiroTalvoProdutoServico;
    uint32_t ulPonteiroTalvoGrade1;
    uint32_t ulPonteiroTalvoGrade2;
    uint32_t ulPonteiroTalvoGrade3;
    uint32_t ulPonteiroTalvoUnidadeMedida;
    uint32_t ulPonteiroUnidadeMedida;
    uint32_t ulPonteiroAliquotasICMS;
    uint32_t ulPonteiroAliquotasISS;
    uint32_t ulPonteiroAliquotasIPI;
    uint32_t ulPonteiroAliquotasPIS;
    uint32_t ulPonteiroAliquotasCOFINS;
    uint8_t cReservado1[4];
    uint32_t ulPonteiroInfoFiscal;
    uint32_t ulPonteiroInfoExtra;
    uint32_t ulCodigoServicoLei116;
    uint32_t ulPonteiroTalvoClassificacao;
    uint32_t ulPonteiroClassificacao;
    uint32_t ulQtdAliquotasICMS;
    uint32_t ulQtdAliquotasISS;
    uint32_t ulQtdAliquotasIPI;
    uint32_t ulQtdAliquotasPIS;
    uint32_t ulQtdAliquotasCOFINS;
    uint8_t cReservado2[4];
    uint32_t ulQtdInfoFiscal;
    uint16_t usQtdInfoExtra;
    uint16_t usCodigoTIPI;
    char szCodigoProdutoServicoTalvo[16];
    char szReferenciaPrincipal[18];
    char szNomeProdutoServico[120];  // without the descriptions of the grade items
    char szCodigoNCM[18];
    char szCodigoExImpostoImportacao[4];
    char szClassificacao[30];
    uint8_t cTipoProdutoServico;
    uint8_t cCasasDecimaisValorUnitario;
    uint8_t cIndicadorPPT;
    uint8_t cIndicadorIAT;
    uint8_t cEhKitProduto;
    char szCodigoCEST[12];
    uint8_t cReservado3[13];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO, 384>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO, ulPonteiroInfoFiscal) == 64);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO, ulQtdInfoFiscal) == 108);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO, szCodigoProdutoServicoTalvo) == 116);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO, szCodigoCEST) == 327);

// CFPSCHAV.DAT. A product without grades has one key, whose grade items are 0.
struct REG_CF_PRODUTO_SERVICO_CHAVE {
    uint32_t ulPonteiroProdutoServico;
    uint32_t ulPonteiroTalvoProdutoServico;
    uint32_t ulPonteiroComposicao;  // first of a run in CFPSCOMP.DAT
    uint32_t ulQtdComposicao;
    uint16_t usPonteiroTalvoItemGrade1;
    uint16_t usPonteiroTalvoItemGrade2;
    uint16_t usPonteiroTalvoItemGrade3;
    uint8_t cTipoProdutoServico;
    uint8_t ucExcluido;
    uint8_t cReservado[16];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_CHAVE, 40>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_CHAVE, ucExcluido) == 23);

// CFPSCODI.DAT. A later record of the same key and kind replaces an earlier one.
struct REG_CF_PRODUTO_SERVICO_CODIGO {
    uint32_t ulPonteiroProdutoServicoChave;
    char szCodigo[18];  // at most 16 characters
    uint8_t ucTipoCodigo;
    uint8_t cReservado[1];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_CODIGO, 24>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_CODIGO, szCodigo) == 4);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_CODIGO, ucTipoCodigo) == 22);

// CFPRGRAD.DAT: a dimension of products, such as size or colour.
struct REG_CF_PRODUTO_GRADE {
    uint32_t ulPonteiroItens;  // first of a run in CFPRGRIT.DAT
    uint16_t usPonteiroTalvoGrade;
    uint16_t usQuantidadeItens;
    uint8_t ucExcluido;
    uint8_t cReservado[7];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_GRADE, 48>);
static_assert(offsetof(REG_CF_PRODUTO_GRADE, ucExcluido) == 8);

// CFPRGRIT.DAT.
struct REG_CF_PRODUTO_GRADE_ITEM {
    uint16_t usPonteiroTalvoItemGrade;
    char szCodigoItemGrade[6];
    char szDescricaoItemGrade[52];
    uint8_t ucExcluido;
    uint8_t cReservado[3];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_GRADE_ITEM, 64>);
static_assert(offsetof(REG_CF_PRODUTO_GRADE_ITEM, szCodigoItemGrade) == 2);
static_assert(offsetof(REG_CF_PRODUTO_GRADE_ITEM, ucExcluido) == 60);

// CFPSCLAS.DAT: a node of the tree of products or of the tree of services.
struct REG_CF_PRODUTO_SERVICO_CLASSIFICACAO {
    uint32_t ulPonteiroTalvoClassificacao;
    uint32_t ulPonteiroTalvoPai;
    uint32_t ulPonteiroPai;  // 0 at a root
    char szCodigoClassificacaoTalvo[16];
    char szNomeClassificacao[120];
    char szClassificacao[30];
    uint8_t cTipoProdutoServico;
    uint8_t cInativo;  // also set when the ERP no longer lists the node
    uint8_t cReservado[28];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_CLASSIFICACAO, 208>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_CLASSIFICACAO, szCodigoClassificacaoTalvo) == 12);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_CLASSIFICACAO, cInativo) == 179);

// CFPSCOMP.DAT: one component of a key's kit.
struct REG_CF_PRODUTO_SERVICO_COMPOSICAO {
    CURRENCY vQuantidade;  // in one kit
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroTalvoProdutoComposicao;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroProdutoServicoChave;
    uint16_t usPonteiroTalvoComposicaoItemGrade1;
    uint16_t usPonteiroTalvoComposicaoItemGrade2;
    uint16_t usPonteiroTalvoComposicaoItemGrade3;
    uint8_t cTipoProdutoServico;
    uint8_t cReservado[1];
};
static_assert(RegistroGravado<REG_CF_PRODUTO_SERVICO_COMPOSICAO, 32>);
static_assert(offsetof(REG_CF_PRODUTO_SERVICO_COMPOSICAO, cTipoProdutoServico) == 30);
