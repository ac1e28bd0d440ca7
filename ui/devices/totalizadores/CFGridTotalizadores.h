#pragma once

#include "base/Tipos.h"
#include "ui/framework/grades/CFGridConsulta.h"

// One row of the totalisers: a payment form or a kind of cash movement with its total.
struct REG_PXTELA_TOTALIZADOR {
    CURRENCY vValorAcumulado;
    char szDescricao[52];
    int32_t lSubtrai;  // 1 when the row lowers the grand total
};
static_assert(sizeof(REG_PXTELA_TOTALIZADOR) == 64);

// The rows that lower the total are red. It owns its rows.
class CCFGridTotalizadores : public CCFGridLista<REG_PXTELA_TOTALIZADOR> {
public:
    CCFGridTotalizadores();

    CCFArray<REG_PXTELA_TOTALIZADOR>& GetLista() { return m_lista; }

protected:
    QColor GetCorTexto(int32_t registro) override;

private:
    CCFArray<REG_PXTELA_TOTALIZADOR> m_lista;
};
