#pragma once

#include <QCheckBox>

#include "ui/admin/filial/CFPaginaFilial.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditValor.h"

// The page "Cupom Fiscal" of a branch's settings: the minutes between the terminals' synchronisations, the automatic
// update of their local bases, and, when the branch differs from the company, its own cash-withdrawal limit, footer
// message and coupon options.
class CCFPropriedadesFilialTabCupomFiscalDlg : public CCFPaginaFilial {
public:
    CCFPropriedadesFilialTabCupomFiscalDlg();

protected:
    bool OnInitDialog() override;
    void OnSetDados() override;

private:
    // Empties the branch's own values, and enables them when `ligado`.
    void HabilitaParametrosDiferenciados(bool ligado);
    void OnClickedChkSolicitarCpfCnpj();
    void OnClickedChkAtualizacao();
    // Blocking a sale and warning of it exclude each other.
    void AjustaParEstoque();

    CCFEditValor m_minutosSincronizacao{0, 4};
    QCheckBox m_habilitarAtualizacao{ParaQt("Habilitar atualização automática")};
    CCFEditValor m_minutosAtualizacao{0, 4};
    QCheckBox m_parametrosDiferenciados{ParaQt("Utiliza configuração diferenciada na filial")};
    CCFEditValor m_limiteSangria{2, 9};
    CCFEditMensagem m_mensagemRodape;
    QCheckBox m_confirmarAbertura{ParaQt("Solicitar confirmação na abertura de um novo cupom fiscal")};
    QCheckBox m_venderAoInformar{ParaQt("Efetuar venda do item ao informar campo \"Código\"")};
    QCheckBox m_informarVendedor{ParaQt("Sempre solicitar um vendedor cadastrado")};
    QCheckBox m_informarCliente{ParaQt("Sempre solicitar um cliente cadastrado")};
    QCheckBox m_solicitarCpfCnpj{ParaQt("Solicitar CPF/CNPJ quando não for informado um cliente cadastrado")};
    QCheckBox m_avisarSaldoNegativo{ParaQt("Alertar para estoque insuficiente")};
    QCheckBox m_exigirNome{ParaQt("Exigir nome quando informado CPF/CNPJ")};
    QCheckBox m_bloquearEstoque{ParaQt("Bloquear venda para estoque insuficiente")};
    QCheckBox m_focoQuantidade{ParaQt("Iniciar com cursor no campo quantidade")};
    QCheckBox m_descontoUnitario{ParaQt("Habilitar campo de desconto unitário")};
    QCheckBox m_confirmarFinalizacao{ParaQt("Confirmar antes de finalizar pagamentos")};
    QCheckBox m_usoLocalEstoque{ParaQt("Utilizar local/lote")};
    QCheckBox m_sugerirVendedor{ParaQt("Sugerir vendedor do usuário")};
};
