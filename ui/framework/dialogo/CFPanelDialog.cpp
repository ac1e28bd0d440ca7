#include "ui/framework/dialogo/CFPanelDialog.h"

#include <QLayout>

#include "ui/framework/dialogo/Foco.h"

CCFPanelDialog::CCFPanelDialog() {
    TornaEmbutido();
    layout()->setContentsMargins(0, 0, 0, 0);
    // Whether the fiscal menu is offered is for the dialog around the panel to say.
    SetPodeAcessarMenuFiscal(false);
}

bool CCFPanelDialog::PreTrataTecla(const MensagemTecla& mensagem) {
    switch (const ClasseTecla classe = ClassificaTecla(mensagem)) {
        case ClasseTecla::ProximoControle:
        case ClasseTecla::ControleAnterior:
            TrocarFocoPainel(classe == ClasseTecla::ControleAnterior, mensagem);
            return true;
        case ClasseTecla::Botao: return CCFDialogEx::PreTrataTecla(mensagem);
        case ClasseTecla::Atalho: return AcionaComando(mensagem) || RepassaMensagemAoPai(mensagem);
        default: return RepassaMensagemAoPai(mensagem);
    }
}

void CCFPanelDialog::TrocarFocoPainel(bool anterior, const MensagemTecla& mensagem) {
    const ParadaFoco parada = GetProximaParada(*this, mensagem.controle, anterior);
    if (!parada.deuVolta || !RepassaMensagemAoPai(mensagem))
        AplicarFocus(parada.controle, anterior);
}
