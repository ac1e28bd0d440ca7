#pragma once

#include <cstdint>

#include "ui/framework/controles/edicao/CFEditMascara.h"

enum class CCFTipoData { Dia = 0, MesAno = 1 };

// A box for a date, whose number is yyyymmdd, or for a month, yyyymm. All zeros is the number 0, and is valid unless
// the period has a lower bound. It can't be left with anything else that is not in the calendar and in the period.
class CCFEditData : public CCFEditMascara {
public:
    CCFEditData() : CCFEditData(CCFTipoData::Dia) {}
    explicit CCFEditData(CCFTipoData tipo) { SetTipoData(tipo); }

    void SetTipoData(CCFTipoData tipo);
    CCFTipoData GetTipoData() const { return m_tipo; }

    uint32_t GetDataComoNumero() const;
    void SetData(uint32_t data);
    void SetHoje();
    // Inclusive; 0 is no bound.
    void SetPeriodo(uint32_t inicio, uint32_t fim);

    // In the calendar and in the period.
    bool ValidaTexto() override;
    // Nothing, or a day (a month) that the calendar has.
    bool EhDoCalendario() const;
    // Tells why the text is refused: a day or month that the calendar lacks, named with the box's label, or one
    // outside the period.
    void ExibeRecusa() const;

protected:
    bool OnKillFocus(QWidget& /*destino*/, Qt::FocusReason /*motivo*/) override { return ValidaTexto(); }
    void OnSaidaRecusada(bool oculto) override;

private:
    // A month stands for its first day.
    uint32_t ComoDia(uint32_t numero) const;

    CCFTipoData m_tipo = CCFTipoData::Dia;
    uint32_t m_inicio = 0;
    uint32_t m_fim = 0;
};
