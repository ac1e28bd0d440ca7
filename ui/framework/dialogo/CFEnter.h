#pragma once

#include <functional>
#include <set>

#include "ui/framework/dialogo/Teclado.h"

class CCFTabCtrl;

// Gives a form that is no CCFDialog the same way of moving: Enter goes to the next control or presses a button, the
// last control of a page leads to the next page, and Ctrl with Tab or a page key turns the pages round. The form calls
// InterceptaMensagem from its PreTrataTecla.
class CCFEnter {
public:
    using AvisoMudouPasta = std::function<void(QWidget& formulario, bool anterior)>;

    // The form must outlive this object.
    void Inicializa(QWidget& formulario) { m_formulario = &formulario; }

    void Habilita(bool habilita) { m_habilitado = habilita; }
    bool TaHabilitado() const { return m_habilitado; }
    // Whether Tab, too, leads on to the next page.
    void SetPodeMudarTabNoTab(bool pode) { m_podeMudarTabNoTab = pode; }
    // After a page is turned, either the focus is put into it or the function is called.
    void SetSetarFocoAutomatico(bool setar) { m_setarFocoAutomatico = setar; }
    void SetPodeMudarTabFunc(AvisoMudouPasta funcao) { m_mudouPasta = std::move(funcao); }
    // Enter is left to this control.
    void IgnoraItem(const QWidget& controle) { m_ignorados.insert(&controle); }

    // True when it consumed the key.
    bool InterceptaMensagem(const MensagemTecla& mensagem);

private:
    bool TrocaPasta(bool anterior, bool circular);
    bool AlteraPasta(CCFTabCtrl& pastas, bool anterior, bool circular);
    void SaiDoTab(CCFTabCtrl& pastas, bool anterior);

    QWidget* m_formulario = nullptr;
    AvisoMudouPasta m_mudouPasta;
    std::set<const QWidget*> m_ignorados;
    bool m_habilitado = false;
    bool m_podeMudarTabNoTab = false;
    bool m_setarFocoAutomatico = false;
};
