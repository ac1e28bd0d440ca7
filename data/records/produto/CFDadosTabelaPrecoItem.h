#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// One price of a table: of a variant or, when it names none, of an ERP product and as much of its grade as is given.
struct _REG_CF_TABELA_PRECO_ITEMPS {
    CURRENCY vPrecoVenda;
    CURRENCY vDescontoMaximo;  // an amount per unit; 0: no limit
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroTalvoProdutoServico;
    uint16_t ulPonteiroTalvoItemGrade1;  // 0: any item of that dimension
    uint16_t ulPonteiroTalvoItemGrade2;
    uint16_t ulPonteiroTalvoItemGrade3;
    uint8_t cTipoProdutoServico;  // TipoProdutoServico
    char cFiller[25];
};
static_assert(sizeof(_REG_CF_TABELA_PRECO_ITEMPS) == 56);

#pragma pack(pop)

class CCFDadosTabelaPrecoItem : public CCFDadosReg<_REG_CF_TABELA_PRECO_ITEMPS> {
public:
    CF_CAMPO(PrecoVenda, vPrecoVenda)
    CF_CAMPO(DescontoMaximo, vDescontoMaximo)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
};
