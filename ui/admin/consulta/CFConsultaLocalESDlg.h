#pragma once

#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "ui/admin/consulta/CFConsultaCadastroDlg.h"

// The lot balances of a product by stock location, whose quantities show as many decimals as the product's unit. The
// whole balance chosen is the answer.
class CCFConsultaLocalESDlg : public CCFConsultaCadastroDlg<CCFDadosSaldoLoteEstoque> {
public:
    void SetPonteiroProduto(uint32_t produto) { m_produto = produto; }
    // Empty after Cancel, or without a row.
    CCFDadosSaldoLoteEstoque GetSaldoLote() const { return GetRegistro(); }

protected:
    bool OnInitDialog() override;

private:
    uint32_t m_produto = 0;
};
