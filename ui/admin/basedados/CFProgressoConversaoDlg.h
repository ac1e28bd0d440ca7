#pragma once

#include <QLabel>
#include <optional>

#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/util/Espera.h"

// The notice that stays on screen, with the wait cursor, while the data files are converted on this thread. It is
// painted when it appears and when it is restored, since nothing else runs the window system meanwhile.
class CCFProgressoConversaoDlg : public CCFDialogEx {
public:
    // Shows it at once.
    explicit CCFProgressoConversaoDlg(QWidget* pai = nullptr);
    ~CCFProgressoConversaoDlg() override;

    // For a caller that must take it off the screen meanwhile, to ask the user something.
    void Restaura();
    void Esconde();

private:
    QLabel m_aviso;
    std::optional<CCFCursorEspera> m_espera;
};
