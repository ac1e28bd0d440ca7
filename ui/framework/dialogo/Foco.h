#pragma once

#include <QWidget>

// The order in which the keyboard visits the controls of a container. A tab control is one stop, whatever its pages
// hold.

struct ParadaFoco {
    QWidget* controle = nullptr;  // null when the container has no stop
    bool deuVolta = false;        // it was reached by passing the container's end
};

// The stop after, or before, a control. From null, or from outside the container, that is the first or the last one.
ParadaFoco GetProximaParada(QWidget& recipiente, QWidget* atual, bool anterior);

// Gives a stop the focus as the Tab key would. A tab control is entered at the first stop of its first enabled page,
// or going backward at the last stop of its last one.
void AplicarFocus(QWidget* controle, bool anterior);

// The nearest parent of that class inside the same window, or null.
template <class T>
T* GetAncestral(const QWidget& controle) {
    for (const QWidget* filho = &controle; !filho->isWindow(); filho = filho->parentWidget())
        if (T* achado = dynamic_cast<T*>(filho->parentWidget()))
            return achado;
    return nullptr;
}
