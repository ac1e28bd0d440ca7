#pragma once

// Keyboard shortcuts.

#include "data/files/records/RegistroGravado.h"

// CFATALHO.DAT.
struct REG_CF_ATALHO {
    uint32_t ulTela;
    uint32_t ulComando;
    uint8_t ucTecla;  // virtual-key code
    uint8_t ucModificador;
    uint8_t ucSemTecla;  // last saved with ucTecla 0; the search skips it
    uint8_t ucMostraAtalho;
    uint8_t cReservado[12];
};
static_assert(RegistroGravado<REG_CF_ATALHO, 24>);
static_assert(offsetof(REG_CF_ATALHO, ucMostraAtalho) == 11);
