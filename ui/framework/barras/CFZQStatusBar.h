#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <cstdint>
#include <string>
#include <string_view>

class QMainWindow;

namespace PainelStatus {
enum : uint32_t {
    CapsLock = 1,
    NumLock = 2,
    ScrollLock = 4,
    TextoAplicacao = 8,
    Semaforo = 16,
    Texto = 32,
    Filtro = 64,
    Usuario = 128,
};
}

enum class CorSemaforo : uint16_t { Verde = 0, Amarelo = 1, Vermelho = 2 };

// The status bar of a main window. The static operations go to the bar that was created last, do nothing without one,
// and may be called from any thread.
class CCFZQStatusBar : public QStatusBar {
public:
    ~CCFZQStatusBar() override;

    // PainelStatus bits, to be set before Cria.
    void SetMostrarFlags(uint32_t flags) { m_mostrarFlags = flags; }
    uint32_t GetMostrarFlags() const { return m_mostrarFlags; }
    void Cria(QMainWindow& pai);

    void SetUsuarioBase(std::string_view usuario, std::string_view empresa);
    void SetTextoPainel(std::string_view texto);
    CorSemaforo GetCorSemaforo() const { return m_corSemaforo; }
    int FiltroAtivado() const { return m_filtroAtivado; }

    // Red announces a long operation, so on the window's thread it is on screen when this returns.
    static void SetCorSemaforo(CorSemaforo cor);
    static void AtivaFiltro(int indice);
    // Understands [B], [I], [U] and [Crrggbb], each with its [/x], and [[ and ]] for the brackets themselves.
    static void SetTextoAplicacao(std::string_view texto);

private:
    void MostraSemaforo(CorSemaforo cor);
    void MostraFiltro(int indice);
    void MostraTravas();

    QLabel m_textoAplicacao, m_texto, m_usuario, m_filtro, m_capsLock, m_numLock, m_scrollLock, m_semaforo;
    QTimer m_relogioTravas;
    uint32_t m_mostrarFlags =
        PainelStatus::CapsLock | PainelStatus::NumLock | PainelStatus::ScrollLock | PainelStatus::Semaforo;
    CorSemaforo m_corSemaforo = CorSemaforo::Verde;
    int m_filtroAtivado = 0;
};

// The application text as Qt's rich text. A tag that is not understood is shown as it is.
QString FormataTextoAplicacao(std::string_view texto);
