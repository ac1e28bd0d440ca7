#pragma once

#include <QLabel>
#include <functional>
#include <string>
#include <string_view>

// A text that opens its address on the desktop when it is clicked. Without a text of its own it shows the address, and
// without an address it opens its text.
class CCFHyperLink : public QLabel {
public:
    enum class Sublinhado { SobOMouse = -1, Nunca = 0, Sempre = 1 };

    CCFHyperLink() : CCFHyperLink("") {}
    explicit CCFHyperLink(std::string_view endereco, std::string_view texto = {});

    void SetURL(std::string_view endereco);
    std::string GetURL() const;

    void SetColours(QColor link, QColor visitado);
    QColor GetLinkColour() const { return m_corLink; }
    QColor GetVisitedColour() const { return m_corVisitado; }
    QColor GetHoverColour() const { return m_visitado ? m_corVisitado : m_corLink; }
    void SetVisited(bool visitado);
    bool GetVisited() const { return m_visitado; }
    void SetUnderline(Sublinhado sublinhado);
    Sublinhado GetUnderline() const { return m_sublinhado; }
    // On at first: only the text can be clicked, not the room beside it.
    void SetAutoSize(bool ajustar);
    bool GetAutoSize() const { return sizePolicy().horizontalPolicy() == QSizePolicy::Fixed; }

    // With false a click opens nothing and runs the action instead.
    void SetTratarClick(bool tratar) { m_tratarClick = tratar; }
    void AoClicar(std::function<void()> acao) { m_aoClicar = std::move(acao); }

protected:
    virtual void OnOpenLink();
    bool event(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void AtualizaAparencia();

    std::string m_endereco;
    std::function<void()> m_aoClicar;
    QColor m_corLink{0, 0, 238};
    QColor m_corVisitado{128, 0, 128};
    Sublinhado m_sublinhado = Sublinhado::SobOMouse;
    bool m_visitado = false;
    bool m_tratarClick = true;
};
