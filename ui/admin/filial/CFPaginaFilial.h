#pragma once

#include <QWidget>

#include "data/records/mestre/CFDadosMestreFilial.h"
#include "ui/framework/dialogo/CFTabDialog.h"
#include "ui/framework/dialogo/CFVinculoPagina.h"

// What the pages of a branch's settings share: each edits the settings object that the dialog owns and lends it with
// SetDados, through the one binding of its controls. Neither reads nor writes by itself.
class CCFPaginaFilial : public CCFTabDialog {
public:
    // Shows the object's fields; the object must outlive the page or the next SetDados.
    virtual void SetDados(CCFDadosMestreFilial* configuracao);
    // Copies the controls into the object lent last; does nothing before the first. Returns the control whose value
    // was refused, nullptr when all were stored.
    virtual QWidget* GetDados();

protected:
    virtual void OnSetDados() {}

    CCFDadosMestreFilial* m_configuracao = nullptr;
    CCFVinculoPagina<_REG_CF_MESTRE_FILIALPS> m_vinculo;
};
