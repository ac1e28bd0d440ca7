#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "data/records/mestre/CFDadosMestre.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"

// The page "Cupom Fiscal" of the general properties: the withdrawal limit, the footer and promissory-note messages,
// the payment of automatically cancelled pre-sales, the questions and checks of the coupon screen and where the
// payment screen starts. It edits the master record that SetDados gives it, and is started with its dialog's company
// and connection before its OnInitDialog.
class CCFPropriedadesTabCupomFiscalDlg : public CCFTabDialog {
public:
    CCFPropriedadesTabCupomFiscalDlg();

    void SetDados(CCFDadosMestre* mestre);
    void GetDados();

    CCFEditCondicaoPagto& GetCondicaoCancelamentoPV() { return m_condicaoCancelamento; }
    CCFEditFormaPagto& GetFormaCancelamentoPV() { return m_formaCancelamento; }

protected:
    bool OnInitDialog() override;

private:
    // A name is asked for only where a CPF/CNPJ is.
    void AplicaRegraCpfCnpj();
    void AplicaRegraEstoque();

    CCFEditValor m_limiteSangria;
    CCFEditMensagem m_mensagemRodape;
    CCFEditMensagem m_mensagemPromissoria;
    CCFEditCondicaoPagto m_condicaoCancelamento;
    CCFEditFormaPagto m_formaCancelamento;
    QCheckBox m_confirmarAbertura{ParaQt("Solicitar confirmação na abertura de um novo cupom fiscal")};
    QCheckBox m_informarCliente{ParaQt("Sempre solicitar um cliente cadastrado")};
    QCheckBox m_informarVendedor{ParaQt("Sempre solicitar um vendedor cadastrado")};
    QCheckBox m_avisarSaldo{ParaQt("Alertar para estoque insuficiente")};
    QCheckBox m_solicitarCpfCnpj{ParaQt("Solicitar CPF/CNPJ quando não for informado um cliente cadastrado")};
    QCheckBox m_bloquearEstoque{ParaQt("Bloquear venda para estoque insuficiente")};
    QCheckBox m_exigirNome{ParaQt("Exigir nome quando informado CPF/CNPJ")};
    QCheckBox m_descontoUnitario{ParaQt("Habilitar campo de desconto unitário")};
    QCheckBox m_venderAoInformar{ParaQt("Efetuar venda do item ao informar campo \"Código\"")};
    QCheckBox m_focoQuantidade{ParaQt("Iniciar com cursor no campo quantidade")};
    QCheckBox m_localLote{ParaQt("Utilizar local/lote")};
    QCheckBox m_confirmarPagamentos{ParaQt("Confirmar antes de finalizar pagamentos")};
    QCheckBox m_vendedorUsuario{ParaQt("Sugerir vendedor do usuário")};
    QRadioButton m_focoDesconto{ParaQt("Desconto Especial")};
    QRadioButton m_focoCondicao{ParaQt("Condição de Pagamento")};
    QRadioButton m_focoForma{ParaQt("Forma de Pagamento")};
    QRadioButton m_focoRecebimento{ParaQt("Recebimento")};
    CCFVinculoPagina<_REG_CF_MESTREPS> m_vinculo;
    CCFDadosMestre* m_mestre = nullptr;
};
