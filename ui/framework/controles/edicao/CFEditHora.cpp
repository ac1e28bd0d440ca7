#include "ui/framework/controles/edicao/CFEditHora.h"

#include "base/dates/CFDataEx.h"
#include "base/text/Mensagens.h"
#include "ui/framework/util/MsgTela.h"

uint32_t CCFEditHora::GetHoraComoNumero() const {
    CCFDataEx hora;
    hora.SetHora(GetText());
    return hora.GetHora();
}

void CCFEditHora::SetHora(uint32_t hora) {
    SetText(CCFDataEx(0, hora).GetHora(":"));
}

bool CCFEditHora::ValidaTexto() {
    const CCFDataEx hora(0, GetHoraComoNumero());
    return hora.GetHoras() <= 23 && hora.GetMinutos() <= 59 && hora.GetSegundos() <= 59;
}

void CCFEditHora::OnSaidaRecusada(bool /*oculto*/) {
    ExibeMensagem(Msg::HoraDigitadaInvalida, kCaixaAviso);
}
