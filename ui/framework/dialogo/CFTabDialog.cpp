#include "ui/framework/dialogo/CFTabDialog.h"

#include "ui/framework/dialogo/CFTabCtrl.h"
#include "ui/framework/dialogo/Foco.h"

bool CCFTabDialog::PreTrataTecla(const MensagemTecla& mensagem) {
    switch (const ClasseTecla classe = ClassificaTecla(mensagem)) {
        case ClasseTecla::ProximaPasta:
        case ClasseTecla::PastaAnterior: MudaPasta(classe == ClasseTecla::PastaAnterior, true); return true;
        case ClasseTecla::Escape: return RepassaMensagem(mensagem);
        case ClasseTecla::Atalho: return AcionaComando(mensagem) || RepassaMensagem(mensagem);
        default: return CCFDialog::PreTrataTecla(mensagem);
    }
}

bool CCFTabDialog::MudaPasta(bool anterior, bool circular) {
    auto* pastas = GetAncestral<CCFTabCtrl>(*this);
    return pastas && pastas->MudaPasta(anterior, circular);
}

void CCFTabDialog::TrocarFoco(bool anterior) {
    const ParadaFoco parada = GetProximaParada(*this, window()->focusWidget(), anterior);
    auto* pastas = GetAncestral<CCFTabCtrl>(*this);
    if (!parada.deuVolta || !pastas)
        AplicarFocus(parada.controle, anterior);
    else if (MudaPasta(anterior, false))
        pastas->FocaPastaSelecionada(anterior);
    else if (auto* dono = GetAncestral<CCFDialog>(*pastas))
        dono->TrocarFoco(anterior);
}
