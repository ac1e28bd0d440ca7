#pragma once

#include "base/CFDadosReg.h"

#pragma pack(push, 4)

// The company that a session works for. The reserved fields are the ERP's and are carried unchanged.
struct _REG_CF_EMPRESAPS {
    uint32_t ulReservado[3];
    uint16_t usVersaoTalvo;  // version of the ERP that holds the company
    char szRazaoSocial[150];
    uint8_t ucReservado[17];
    char cFiller[51];
};
static_assert(sizeof(_REG_CF_EMPRESAPS) == 232);

#pragma pack(pop)

class CCFDadosEmpresa : public CCFDadosReg<_REG_CF_EMPRESAPS> {
public:
    CF_CAMPO(VersaoTalvo, usVersaoTalvo)
    CF_CAMPO_TEXTO(RazaoSocial, szRazaoSocial)
};
