#pragma once

#include <cstdint>

#include "ui/framework/controles/edicao/CFEditMascara.h"

// A box for a time of day, whose number is hhmmss. It can't be left with one that no clock shows.
class CCFEditHora : public CCFEditMascara {
public:
    CCFEditHora() : CCFEditMascara("##:##:##") {}

    uint32_t GetHoraComoNumero() const;
    void SetHora(uint32_t hora);

    bool ValidaTexto() override;

protected:
    bool OnKillFocus(QWidget& /*destino*/, Qt::FocusReason /*motivo*/) override { return ValidaTexto(); }
    void OnSaidaRecusada(bool oculto) override;
};
