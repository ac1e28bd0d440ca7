#include "ui/framework/controles/edicao/CFEditChave.h"

#include <QKeyEvent>

#include "base/text/Texto.h"

namespace {

constexpr std::string_view kMascaraSeis = "######-######";
constexpr std::string_view kMascaraOito = "########-######";

}  // namespace

CCFEditChave::CCFEditChave() : CCFEditMascara(kMascaraSeis), CCFCampoConsulta(static_cast<CCFEdit&>(*this)) {}

CCFEditChave::~CCFEditChave() {
    Finaliza();
}

HRESULT CCFEditChave::OnInicializa() {
    m_chaveAtual = 0;
    m_usaBarras = false;
    SetModoAtual(ModoChave::SeisDigitos);
    return S_OK;
}

void CCFEditChave::SetModoAtual(ModoChave modo) {
    m_modo = modo;
    if (modo != ModoChave::Barras)
        SetMascaraEx(modo == ModoChave::SeisDigitos ? kMascaraSeis : kMascaraOito);
    Mostra(GetTextoDefault(), 0);
}

std::string CCFEditChave::GetTextoDefault() const {
    return m_modo == ModoChave::SeisDigitos ? GetMascaraVazia() : "";
}

// In every mode, clearing the box leaves the zeros of the mask.
bool CCFEditChave::EstaVazio() const {
    const std::string texto = GetText();
    return texto.empty() || texto == GetMascaraVazia() || IgualSemCaixa(texto, GetTextoDefault());
}

void CCFEditChave::SetText(std::string_view texto) {
    CCFEditMascara::SetText(texto);
    SetEstado(EstadoConsulta::Alterado);
    SetStaticText();
}

// The box's own keys act first; every key then takes the route of any other, so the parent hears of it too.
void CCFEditChave::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F11 && m_usaBarras && !isReadOnly()) {
        SetChave(0);
        SetModoAtual(m_modo == ModoChave::SeisDigitos ? ModoChave::Barras : ModoChave::SeisDigitos);
    } else if (evento->key() == Qt::Key_F4 && !(evento->modifiers() & Qt::AltModifier)) {
        FazConsulta();
    }
    CCFEditMascara::keyPressEvent(evento);
}

// After the look-up the click is handled as in any box: it selects the word under the pointer.
void CCFEditChave::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton)
        FazConsulta();
    CCFEditMascara::mouseDoubleClickEvent(evento);
}
