#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "ui/admin/filial/CFPaginaFilial.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditValor.h"

// The page "Geral" of a branch's settings: the groups in which the branch has values of its own instead of the
// company's (price tables, payment, discount, quantity), daylight saving, the sale of services and the number of the
// last daily summary printed.
class CCFPropriedadesFilialTabGeralDlg : public CCFPaginaFilial {
public:
    CCFPropriedadesFilialTabGeralDlg();

protected:
    bool OnInitDialog() override;

private:
    void OnClickedChkTabPreco();
    void OnClickedChkPagamento();
    void OnClickedChkDesconto();
    void OnClickedChkQuantidade();
    void OnClickedChkTrocaTabPreco();

    QCheckBox m_adereHorarioVerao{ParaQt("A&dere ao horário de verão")};
    QCheckBox m_permiteVendaServicos{ParaQt("Permite vendas de serviços")};
    QCheckBox m_tabPrecoDiferenciada{ParaQt("Utiliza definição diferenciada na filial")};
    CCFEditTabelaPreco m_tabPrecoProduto;
    CCFEditTabelaPreco m_tabPrecoServico;
    QCheckBox m_permiteTrocaTabPreco{ParaQt("Permitir a troca da tabela de preço padrão")};
    QCheckBox m_permiteMultiplasTabelas{ParaQt("Permitir múltiplas tabelas de preço na mesma venda")};
    QCheckBox m_pagamentoDiferenciado{ParaQt("Utiliza definição diferenciada na filial")};
    CCFEditCondicaoPagto m_condicaoPagto;
    CCFEditFormaPagto m_formaPagto;
    QCheckBox m_descontoDiferenciado{ParaQt("Utiliza definição diferenciada na filial")};
    CCFEditValor m_limiteDesconto{2, 9};
    QRadioButton m_percentual{ParaQt("Percentual")};
    QRadioButton m_valor{ParaQt("Valor")};
    QCheckBox m_descontoItemServico{ParaQt("Impressoras fiscais permitem desconto nos itens de serviço")};
    CCFEditValor m_numeroUltimoMapa{0, 9};
    QCheckBox m_quantidadeDiferenciada{ParaQt("Utiliza definição diferenciada na filial")};
    CCFEditValor m_limiteQuantidade{0, 4};
};
