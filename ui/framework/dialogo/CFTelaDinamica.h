#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

// Switches a screen between two arrangements by hiding one set of controls and showing another. The layouts move the
// remaining controls into the room that is freed.
class CCFTelaDinamica {
public:
    // An inverse control is shown while the others are hidden.
    void SetControleEsconder(QWidget& controle, bool inverso);
    void RemoveControleEsconder(const QWidget& controle);
    void Reset() { *this = {}; }

    bool GetEsconderControles() const { return m_esconderControles; }
    // Does nothing when the screen is in that state already.
    void Aplica(bool esconder);
    void Aplica() { Aplica(!m_esconderControles); }

private:
    struct Alternado {
        QPointer<QWidget> controle;
        bool inverso;
    };

    std::vector<Alternado> m_controles;
    bool m_esconderControles = false;
};
