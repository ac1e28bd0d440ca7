#pragma once

#include "base/Tipos.h"

// The tax-rate columns of the report when usQtdAliquotas is 0, or as many as the rates sold at when they are more.
inline constexpr uint16_t kQtdAliquotasMapaResumoPadrao = 5;

#pragma pack(push, 4)

// The printing of one branch's summaries of one movement day.
struct _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS {
    uint32_t ulData;
    uint32_t ulNrMapa;  // the number printed on the report
    uint32_t ulPonteiroFilial;
    uint16_t usQtdAliquotas;
    uint8_t cListarECFsNaoAutorizados;  // 0 adds an empty row for each printer that has no summary
    char cFiller[17];
};
static_assert(sizeof(_REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS) == 32);

// What the ERP answers when it has printed a summary or a DAV.
struct _REG_CF_RETORNO_IMPRESSAOPS {
    char szNomeArquivoPDF[260];
    char cFiller[28];
};
static_assert(sizeof(_REG_CF_RETORNO_IMPRESSAOPS) == 288);

#pragma pack(pop)
