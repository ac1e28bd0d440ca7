#pragma once

#include <QIcon>
#include <QLabel>
#include <string>
#include <string_view>

#include "ui/framework/dialogo/CFDialogEx.h"

// What the program is: its name, the product's version and the date of its file, the maker's rights, and the way to
// the support contacts. It reads nothing from the data.
class CCFAboutBoxDlg : public CCFDialogEx {
public:
    // The program's name as shown, and its icon.
    CCFAboutBoxDlg(std::string_view programa, const QIcon& icone);

    // The day on which the running program's file was last changed, dd/mm/yyyy; empty when it can't be told.
    static std::string GetDataExecutavel();

protected:
    bool OnInitDialog() override;

private:
    void OnBnClickedSuporte();

    std::string m_programa;
    QIcon m_icone;
    QLabel m_imagem, m_versao, m_direitos;
};
