#pragma once

#include "base/CFDadosReg.h"

// What a movement does to a balance, as a set of bits. A bit together with its own reversal is refused.
namespace TipoMovimentoEstoque {
enum : uint8_t { Baixa = 0x1, EstornoBaixa = 0x2, PreBaixa = 0x4, EstornoPreBaixa = 0x8 };
}

#pragma pack(push, 4)

// One change of a stock balance.
struct _REG_CF_MOVIMENTACAO_ESTOQUEPS {
    CURRENCY vQuantidade;  // above zero
    uint32_t ulPonteiroProdutoServicoChave;
    uint8_t cTipoMovimento;  // TipoMovimentoEstoque bits
    char cFiller[19];
};
static_assert(sizeof(_REG_CF_MOVIMENTACAO_ESTOQUEPS) == 32);

#pragma pack(pop)

class CCFDadosMovimentacaoEstoque : public CCFDadosReg<_REG_CF_MOVIMENTACAO_ESTOQUEPS> {
public:
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(TipoMovimento, cTipoMovimento)
};

inline CCFDadosMovimentacaoEstoque NovaMovimentacaoEstoque(CURRENCY quantidade, uint32_t produto, uint8_t tipo) {
    CCFDadosMovimentacaoEstoque movimento;
    movimento.GetDados() = {quantidade, produto, tipo};
    return movimento;
}
