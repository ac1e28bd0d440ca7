#pragma once

#include <QLineEdit>
#include <QToolButton>

// The look-up button, inside the right edge of its box. As the box's child it moves, hides and is disabled with it. It
// never takes the focus, so pressing it is no leave.
class CCFBotaoConsulta : public QToolButton {
public:
    explicit CCFBotaoConsulta(QLineEdit& buddy);

    // While it is not on show, the text has its room.
    void Exibe(bool exibir);
    void AtualizaPosicao();

private:
    int GetBtnWidth() const;

    QLineEdit& m_buddy;
};
