#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <array>

#include "ui/admin/filial/CFPaginaFilial.h"
#include "ui/framework/controles/CFComboBox.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/controles/edicao/CFEditValor.h"

// The page "Configuração" of a branch's settings: its PAF-ECF configuration. The state, the profile of requirements
// that the state has adopted, how the terminals work and what issues DAVs, the card-change limit, and one switch of
// three states for each requirement that a state may demand. "Definição Padrão" proposes the typed state's defaults.
class CCFPropriedadesFilialTabConfiguracaoDlg : public CCFPaginaFilial {
public:
    static constexpr size_t kQuantidadeExigencias = 34;

    CCFPropriedadesFilialTabConfiguracaoDlg();

    void OnClickedBtnDefinicaoPadrao();

protected:
    bool OnInitDialog() override;

private:
    CCFEdit m_uf{2};
    CCFComboBox m_perfil;
    QRadioButton m_standAlone{ParaQt("Stand Alone")};
    QRadioButton m_onLine{ParaQt("On-line")};
    QButtonGroup m_rede;
    QRadioButton m_ecf{ParaQt("ECF")};
    QRadioButton m_naoFiscal{ParaQt("Imp. Não Fiscal")};
    QButtonGroup m_emissorDAV;
    std::array<QCheckBox, kQuantidadeExigencias> m_exigencias;
    CCFEditValor m_limiteTrocoCartao{2, 9};
};
