#include "ui/admin/basedados/CFProgressoConversaoDlg.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

// Bounds the wait for the window system, which answers a showing within a round trip.
constexpr int kRodadasExposicao = 20;
constexpr int kEsperaRodada_ms = 10;
constexpr int kColunas = 60;
constexpr int kLinhas = 4;

}  // namespace

CCFProgressoConversaoDlg::CCFProgressoConversaoDlg(QWidget* pai) : CCFDialogEx("Convertendo", pai) {
    m_espera.emplace();
    SetPodeAcessarMenuFiscal(false);
    m_aviso.setText(ParaQt("Convertendo base de dados... Por favor aguarde."));
    m_aviso.setAlignment(Qt::AlignCenter);
    Monta(Coluna({Controle(m_aviso, "aviso")}));
    SetTamanhoInicial(kColunas, kLinhas);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setModal(false);
    Cria();
    Restaura();
}

CCFProgressoConversaoDlg::~CCFProgressoConversaoDlg() {
    m_espera.reset();
}

void CCFProgressoConversaoDlg::Restaura() {
    show();
    // The window is mapped and painted through events, which nothing else runs while the caller converts; the user's
    // keys and clicks wait.
    for (int i = 0; i < kRodadasExposicao && !(windowHandle() && windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kEsperaRodada_ms);
    m_aviso.repaint();
}

void CCFProgressoConversaoDlg::Esconde() {
    hide();
}
