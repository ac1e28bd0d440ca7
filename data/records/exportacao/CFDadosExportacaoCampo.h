#pragma once

#include "base/CFDadosReg.h"
#include "data/records/exportacao/CodigosExportacao.h"

#pragma pack(push, 4)

// One field of an export layout.
struct _REG_CF_EXPORTACAO_CAMPOPS {
    uint32_t ulCampo;    // CampoExportacaoProduto or CampoExportacaoCupom, by the layout's kind
    uint16_t usTamanho;  // width, in a fixed-width layout only
    uint16_t usDecimais;
    uint8_t ucVirgula;          // a value shows its decimal comma; otherwise the decimals are implied
    uint8_t ucFormatoDataHora;  // FormatoDataHoraExportacao
    char cSeparadorDataHora;    // 0: none
    char cFiller[21];
};
static_assert(sizeof(_REG_CF_EXPORTACAO_CAMPOPS) == 32);

#pragma pack(pop)

class CCFDadosExportacaoCampo : public CCFDadosReg<_REG_CF_EXPORTACAO_CAMPOPS> {
public:
    CF_CAMPO(Campo, ulCampo)
    CF_CAMPO(Tamanho, usTamanho)
    CF_CAMPO(Decimais, usDecimais)
    CF_CAMPO(Virgula, ucVirgula)
    CF_CAMPO(FormatoDataHora, ucFormatoDataHora)
    CF_CAMPO(SeparadorDataHora, cSeparadorDataHora)
};
