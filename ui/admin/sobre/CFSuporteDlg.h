#pragma once

#include <QLabel>

#include "ui/framework/controles/CFHyperLink.h"
#include "ui/framework/dialogo/CFDialogEx.h"

// The maker's support contacts, with a web link and an e-mail link.
class CCFSuporteDlg : public CCFDialogEx {
public:
    CCFSuporteDlg();

protected:
    bool OnInitDialog() override;

private:
    QLabel m_imagem, m_contato;
    CCFHyperLink m_site, m_email;
};
