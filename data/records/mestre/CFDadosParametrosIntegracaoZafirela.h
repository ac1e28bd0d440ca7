#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The settings of the export of sales to the intranet.
struct _REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS {
    uint32_t ulDataInicioIntegracao;  // first day of sales to export
    char szDiretorioGravacao[256];
    uint8_t ucHabilitarIntegracaoAutomatica;
    char cFiller[251];
};
static_assert(sizeof(_REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS) == 512);

#pragma pack(pop)

class CCFDadosParametrosIntegracaoZafirela : public CCFDadosReg<_REG_CF_PARAMETROS_INTEGRACAO_ZAFIRELAPS> {
public:
    CF_CAMPO(DataInicioIntegracao, ulDataInicioIntegracao)
    CF_CAMPO_TEXTO(DiretorioGravacao, szDiretorioGravacao)
    CF_CAMPO(HabilitarIntegracaoAutomatica, ucHabilitarIntegracaoAutomatica)
};
