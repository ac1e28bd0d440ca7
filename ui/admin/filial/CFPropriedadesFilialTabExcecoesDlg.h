#pragma once

#include <QPushButton>
#include <QRadioButton>

#include "ui/admin/filial/CFGridUsuarioLimiteDesconto.h"
#include "ui/framework/controles/consulta/CFEditUsuario.h"
#include "ui/framework/controles/edicao/CFEditValor.h"
#include "ui/framework/dialogo/CFTabDialog.h"

class CCFDadosMestreFilial;
class CCFTrataDadosMestreFilial;

// The page "Exceções" of a branch's settings: the discount limits that the branch grants chosen users instead of its
// own. It edits the limit list of the dialog's settings object at once; the dialog writes it when it applies.
class CCFPropriedadesFilialTabExcecoesDlg : public CCFTabDialog {
public:
    CCFPropriedadesFilialTabExcecoesDlg();

    // Both stay the dialog's, and are given before the page is created.
    void SetConfiguracao(CCFDadosMestreFilial* configuracao) { m_configuracao = configuracao; }
    void SetRegras(CCFTrataDadosMestreFilial* regras) { m_regras = regras; }
    void SetPonteiroFilial(uint32_t filial) { m_filial = filial; }

    // Empties the editor and shows the list again.
    void LimpaEdicao();

    void OnLinhaSelecionadaGrid(uint32_t grade, int32_t linha) override;

protected:
    bool OnInitDialog() override;

private:
    void MontaLimiteDesconto(CCFDadosLimiteDesconto& limite);
    void MostraErroLimiteDesconto();
    // Verifies the editor's limit; false when it was refused, which has been told.
    bool VerificaLimite(CCFDadosLimiteDesconto& limite);
    // The index of another element than `exceto` that names that user; -1 when none does.
    int64_t ProcuraUsuario(uint32_t usuario, int64_t exceto) const;

    void OnClickedBtnAdicionar();
    void OnClickedBtnAlterar();
    void OnClickedBtnRemover();

    CCFGridUsuarioLimiteDesconto m_grade;
    CCFEditUsuario m_usuario;
    CCFEditValor m_limite{2, 9};
    QRadioButton m_percentual{ParaQt("Percentual")};
    QRadioButton m_valor{ParaQt("Valor")};
    CCFDadosMestreFilial* m_configuracao = nullptr;
    CCFTrataDadosMestreFilial* m_regras = nullptr;
    uint32_t m_filial = 0;
};
