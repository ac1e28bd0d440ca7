#pragma once

#include "data/records/notafiscal/CFDadosNotaFiscal.h"

#pragma pack(push, 4)

// Passed on to the ERP's search of invoices.
struct _REG_CF_FILTRO_NOTA_FISCALPS {
    uint64_t ulChaveCompostaIntegracao;  // not 0: the invoice made for this integration record
    uint32_t ulPonteiroFilial;
    uint32_t ulDataInicial;  // of issue
    uint32_t ulDataFinal;
    uint8_t cApenasNFsComProduto;
    uint8_t cApenasNFsComServico;
    uint8_t cBuscarNFDiferenteVenda;  // include operations other than sales
    uint8_t cBuscarMensagensNFe;
    uint8_t cBuscarDANFE;
    uint8_t cIgnorarErros;       // succeed with the invoices that precede one that cannot be converted
    uint8_t cIgnorarDadosCupom;  // leave the positions of customer, products and payment forms 0
    uint8_t cTipoMovimento;      // the ERP's code
    char cFiller[28];
};
static_assert(sizeof(_REG_CF_FILTRO_NOTA_FISCALPS) == 56);

struct _REG_CF_LISTA_NOTA_FISCALPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_NOTA_FISCALPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_NOTA_FISCALPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_NOTA_FISCALPS> : BlocosDeLista<_REG_CF_LISTA_NOTA_FISCALPS> {};
