#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// The balance of one product in one branch.
struct _REG_CF_SALDO_ESTOQUEPS {
    CURRENCY vQuantidadeInicial;  // at the last daily update from the ERP
    CURRENCY vQuantidadeAtual;
    CURRENCY vQuantidadeDisponivel;
    CURRENCY vQuantidadeBaixada;          // written off since then
    CURRENCY vQuantidadePreBaixada;       // reserved by pre-sales and DAVs
    CURRENCY vQuantidadePreBaixadaTalvo;  // reserved in the ERP
    CURRENCY vCustoMedio;
    uint32_t ulPonteiroSaldoEstoque;  // in the branch's balance file; set by the service on reading
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroTalvoProduto;
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_SALDO_ESTOQUEPS) == 96);

// Zero does not restrict.
struct _REG_CF_FILTRO_SALDO_ESTOQUEPS {
    uint32_t ulPonteiroCtrlEstoque;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroTalvoProdutoServico;  // not applied by the search
    uint8_t cAgruparProdutoTalvo;            // add up the balances of each ERP product
    char cFiller[23];
};
static_assert(sizeof(_REG_CF_FILTRO_SALDO_ESTOQUEPS) == 40);

struct _REG_CF_LISTA_SALDO_ESTOQUEPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_SALDO_ESTOQUEPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_SALDO_ESTOQUEPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_SALDO_ESTOQUEPS> : BlocosDeLista<_REG_CF_LISTA_SALDO_ESTOQUEPS> {};

class CCFDadosSaldoEstoque : public CCFDadosReg<_REG_CF_SALDO_ESTOQUEPS> {
public:
    CF_CAMPO(QuantidadeInicial, vQuantidadeInicial)
    CF_CAMPO(QuantidadeAtual, vQuantidadeAtual)
    CF_CAMPO(QuantidadeDisponivel, vQuantidadeDisponivel)
    CF_CAMPO(QuantidadeBaixada, vQuantidadeBaixada)
    CF_CAMPO(QuantidadePreBaixada, vQuantidadePreBaixada)
    CF_CAMPO(QuantidadePreBaixadaTalvo, vQuantidadePreBaixadaTalvo)
    CF_CAMPO(CustoMedio, vCustoMedio)
    CF_CAMPO(PonteiroSaldoEstoque, ulPonteiroSaldoEstoque)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(PonteiroTalvoProduto, ulPonteiroTalvoProduto)
};
