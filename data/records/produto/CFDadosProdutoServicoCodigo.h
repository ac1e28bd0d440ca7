#pragma once

#include "base/CFDadosReg.h"

// The kinds of code by which a product is found, as a set of bits.
namespace TipoCodigoProduto {
enum : uint8_t { Padrao = 1, Referencia = 2, Barras = 4, GTIN = 8 };
}

#pragma pack(push, 4)

// The codes of a product, one of each kind.
struct _REG_CF_PRODUTO_SERVICO_CODIGOPS {
    char szCodigoPadrao[16];
    char szCodigoReferencia[18];
    char szCodigoBarras[16];
    char szCodigoGTIN[16];
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICO_CODIGOPS) == 88);

#pragma pack(pop)

class CCFDadosProdutoServicoCodigo : public CCFDadosReg<_REG_CF_PRODUTO_SERVICO_CODIGOPS> {
public:
    CF_CAMPO_TEXTO(CodigoPadrao, szCodigoPadrao)
    CF_CAMPO_TEXTO(CodigoReferencia, szCodigoReferencia)
    CF_CAMPO_TEXTO(CodigoBarras, szCodigoBarras)
    CF_CAMPO_TEXTO(CodigoGTIN, szCodigoGTIN)
};
