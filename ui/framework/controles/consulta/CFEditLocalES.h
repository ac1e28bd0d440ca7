#pragma once

#include "data/records/CFArray.h"
#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "ui/framework/controles/consulta/CFEditConsulta.h"

// The box for the stock location of a product's lot, by the location's code. A location may hold several lots, so the
// box keeps the balance chosen, and lets the user pick among the lots of the location typed. A failed read is fatal.
class CCFEditLocalES : public CCFEditConsulta {
public:
    // A change of either clears the box and its choice.
    void SetPonteiroFilial(uint32_t filial);
    void SetPonteiroProduto(uint32_t produto);

    // Null clears the box; a balance without a location changes nothing.
    void SetPosicao(const CCFDadosSaldoLoteEstoque* saldo);
    // Whether the box names a balance, once its code was checked; `saldo` gets it, or an empty one.
    bool GetPosicao(CCFDadosSaldoLoteEstoque* saldo) const;

    virtual void OnCancel();

protected:
    bool Existe(const std::string& texto) override;
    std::string GetStaticText() override;
    void MandaMensagem() override;
    void OnConsulta() override;

private:
    void CarregaLista();
    void Limpa();

    CCFArray<CCFDadosSaldoLoteEstoque> m_saldos;
    CCFDadosSaldoLoteEstoque m_escolhido;
    uint32_t m_filial = 0;
    uint32_t m_produto = 0;
    bool m_selecionarAoAchar = true;
};
