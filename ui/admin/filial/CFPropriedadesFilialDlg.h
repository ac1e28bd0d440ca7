#pragma once

#include <QWidget>

#include "data/records/CFArray.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/configuracao/CFTrataDadosMestreFilial.h"
#include "ui/admin/filial/CFPropriedadesFilialTabConfiguracaoDlg.h"
#include "ui/admin/filial/CFPropriedadesFilialTabCupomFiscalDlg.h"
#include "ui/admin/filial/CFPropriedadesFilialTabExcecoesDlg.h"
#include "ui/admin/filial/CFPropriedadesFilialTabGeralDlg.h"
#include "ui/framework/controles/consulta/EditsCadastro.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/dialogo/CFTabCtrl.h"
#include "ui/framework/grades/CFGridsCadastro.h"

// The settings that each branch holds apart from the company's: the user picks a branch in the grid or types its code,
// edits its settings on the pages, and Aplicar verifies them with the branch rules and writes them. Another branch
// drops what was not applied. A failed read or write of the settings is fatal.
class CCFPropriedadesFilialDlg : public CCFDialogEx {
public:
    CCFPropriedadesFilialDlg();

    // True shows the PAF-ECF configuration page alone. Before the dialog is shown.
    void MostraTabConfiguracao(bool mostra) { m_mostraConfiguracao = mostra; }

    void OnOK() override;
    void OnLinhaSelecionadaGrid(uint32_t grade, int32_t linha) override;

protected:
    HRESULT OnInicializa() override;
    bool OnInitDialog() override;

private:
    void OnClickedBtnAplicar();
    void OnKillfocusEdtFilial();
    void AtualizaDadosFilial(uint32_t filial);
    void SetDados();
    // The control whose value was refused; nullptr when all were taken.
    QWidget* GetDados();
    void MostraErro();

    CCFEditFilial m_filial;
    CCFTabCtrl m_pastas;
    CCFGridFilial m_grade;
    CCFArray<CCFDadosFilial> m_filiais;
    CCFDadosMestreFilial m_configuracao;
    CCFTrataDadosMestreFilial m_regras;
    CCFPropriedadesFilialTabGeralDlg m_geral;
    CCFPropriedadesFilialTabCupomFiscalDlg m_cupomFiscal;
    CCFPropriedadesFilialTabExcecoesDlg m_excecoes;
    CCFPropriedadesFilialTabConfiguracaoDlg m_pafEcf;
    bool m_erro = false;
    // The loaded branch's settings could not be read, so there is nothing to save.
    bool m_leituraFalhou = false;
    bool m_mostraConfiguracao = false;
    uint32_t m_filialCarregada = 0;
};
