#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace Ancora {
enum : uint32_t { Topo = 1, Esquerda = 2, Base = 4, Direita = 8, Todas = 15 };
}

// Says which edges of its place a control holds on to when the window is resized: with two opposite ones it stretches,
// with one it keeps its size and follows that edge. The layouts do the moving.
class CCFDlgAnchors {
public:
    explicit CCFDlgAnchors(QWidget* pai = nullptr) : m_pai(pai) {}

    void SetParent(QWidget* pai) { m_pai = pai; }
    QWidget* GetParent() const { return m_pai; }

    // Does nothing for a control that has not been placed in the parent.
    void SetAnchor(QWidget& controle, uint32_t ancoras) const;

private:
    QPointer<QWidget> m_pai;
};
