#pragma once

#include <QCheckBox>

#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/controles/edicao/CFEditData.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"

// The page "Integração Intranet" of the general properties: the folder, the first day and the automatic switch of
// the export of sales to the intranet. It edits the parameters that SetDados gives it.
class CCFPropriedadesTabIntegracaoZafirela : public CCFTabDialog {
public:
    CCFPropriedadesTabIntegracaoZafirela();

    void SetDados(CCFDadosParametrosIntegracaoZafirela* parametros);
    void GetDados();

    CCFEdit& GetDiretorio() { return m_diretorio; }

private:
    QCheckBox m_automatica{ParaQt("Habilitar integração automática")};
    CCFEdit m_diretorio{255};
    CCFEditData m_inicio;
    CCFVinculoPagina<_REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS> m_vinculo;
    CCFDadosParametrosIntegracaoZafirela* m_parametros = nullptr;
};
