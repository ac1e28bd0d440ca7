#pragma once

#include "ui/framework/controles/consulta/CFBotaoConsulta.h"
#include "ui/framework/controles/consulta/CFCampoConsulta.h"
#include "ui/framework/controles/edicao/CFEdit.h"

// A box for the code of a record. It can't be left with an unknown code, and opens its look-up on F4, on a double click
// and by its button. A screen places it with ComDescricao and starts it with InicializaCom.
//
// A descendant supplies the hooks of CCFCampoConsulta, and calls LimitText in its constructor.
class CCFEditConsulta : public CCFEdit, public CCFCampoConsulta {
public:
    CCFEditConsulta();
    ~CCFEditConsulta() override;
    using CCFEdit::operator=;

    // Marks the text as changed and refreshes the description, which checks it.
    void SetText(std::string_view texto) override;
    void SetCriaBotao(bool criar) { m_botao.Exibe(criar); }

protected:
    // Shows the code of a record that is known to exist, without looking for it again. An empty one clears the box.
    void MostraCodigo(std::string_view codigo);

    HRESULT OnInicializa() override;
    bool OnKillFocus(QWidget& destino, Qt::FocusReason motivo) override;
    void OnSaidaRecusada(bool oculto) override;

    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    CCFBotaoConsulta m_botao{*this};
    bool m_entrouPeloMouse = false;
};
