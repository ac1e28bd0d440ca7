#pragma once

#include <QCheckBox>

#include "data/records/mestre/CFDadosMestre.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"

// The page "Pré-Venda/DAV" of the general properties: the rules of the pre-sale and DAV screens. It edits the master
// record that SetDados gives it, which stays the caller's; it reads and writes nothing itself.
class CCFPropriedadesTabPreVendaDlg : public CCFTabDialog {
public:
    CCFPropriedadesTabPreVendaDlg();

    void SetDados(CCFDadosMestre* mestre);
    // An empty header is stored as the default one. Nothing without SetDados.
    void GetDados();

private:
    // Warning of a shortfall is pointless where the sale is blocked for it.
    void AplicaRegraEstoque();

    QCheckBox m_informarCliente{ParaQt("Cliente")};
    QCheckBox m_informarVendedor{ParaQt("Vendedor")};
    QCheckBox m_avisarSaldo{ParaQt("Alertar para estoque insuficiente")};
    QCheckBox m_bloquearEstoque{ParaQt("Bloquear venda para estoque insuficiente")};
    QCheckBox m_localLote{ParaQt("Utilizar local/lote")};
    QCheckBox m_venderAoInformar{ParaQt("Efetuar venda do item ao informar o campo \"Código\"")};
    QCheckBox m_fichaCaixa{ParaQt("Utilizar ficha de controle para o caixa")};
    QCheckBox m_davCliente{ParaQt("Cliente cadastrado")};
    QCheckBox m_davVendedor{ParaQt("Vendedor")};
    // The stored field keeps 11 characters.
    CCFEdit m_cabecalhoDAV{11};
    CCFVinculoPagina<_REG_CF_MESTREPS> m_vinculo;
    CCFDadosMestre* m_mestre = nullptr;
};
