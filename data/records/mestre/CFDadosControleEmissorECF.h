#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// An entry of the log of fiscal-printer operations, with the printer's counters at that moment.
struct _REG_CF_CTRL_EMISSOR_ECFPS {
    CURRENCY vGrandeTotal;
    CURRENCY vVendaBrutaAtual;
    CURRENCY vVendaBrutaUltimaRedZ;
    uint32_t ulPosicao;  // in the file of its day; 0 in a new entry
    uint32_t ulPonteiroECF;
    uint32_t ulNumeroCOO;
    uint32_t ulNumeroCCF;
    uint32_t ulNumeroGNF;
    uint32_t ulNumeroCDC;
    uint32_t ulNumeroCRO;
    uint32_t ulNumeroGRG;
    uint32_t ulNumeroCRZ;
    uint32_t ulDataMovimentacao;  // the business day, which chooses the file
    uint32_t ulDataRegistro;
    uint32_t ulHoraRegistro;
    uint16_t usTipoOperacao;  // TipoOperacao
    uint8_t cIntegradoBaseCentral;
    uint8_t cOrigemBaseCentral;  // recorded through a connection to the server
    char szNumeroSerial[30];
    char cFiller[22];
};
static_assert(sizeof(_REG_CF_CTRL_EMISSOR_ECFPS) == 128);

// Zero or empty does not restrict. The dates are movement days.
struct _REG_CF_FILTRO_LOG_COOPS {
    uint32_t ulDataInicio;  // 0: from January 2012
    uint32_t ulDataFinal;   // 0: no upper limit
    uint32_t ulCOOInicio;
    uint32_t ulCOOFinal;
    uint16_t usTipoOperacao;     // TipoOperacao
    char szNumeroSerial[30];     // equal, ignoring case
    uint8_t ucUsaDataUltimoLog;  // in place of the dates, the day of the printer's last entry
    uint8_t cApenasBaseLocal;    // only what the central base still lacks
    uint8_t cOrdemGravacao;      // oldest first; otherwise newest first
    char cFiller[21];
};
static_assert(sizeof(_REG_CF_FILTRO_LOG_COOPS) == 72);

struct _REG_CF_LISTA_CTRL_EMISSOR_ECFPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_CTRL_EMISSOR_ECFPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_CTRL_EMISSOR_ECFPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_CTRL_EMISSOR_ECFPS> : BlocosDeLista<_REG_CF_LISTA_CTRL_EMISSOR_ECFPS> {};

class CCFDadosControleEmissorECF : public CCFDadosReg<_REG_CF_CTRL_EMISSOR_ECFPS> {
public:
    CF_CAMPO(GrandeTotal, vGrandeTotal)
    CF_CAMPO(VendaBrutaAtual, vVendaBrutaAtual)
    CF_CAMPO(VendaBrutaUltimaRedZ, vVendaBrutaUltimaRedZ)
    CF_CAMPO(Posicao, ulPosicao)
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(NumeroCOO, ulNumeroCOO)
    CF_CAMPO(NumeroCCF, ulNumeroCCF)
    CF_CAMPO(NumeroGNF, ulNumeroGNF)
    CF_CAMPO(NumeroCDC, ulNumeroCDC)
    CF_CAMPO(NumeroCRO, ulNumeroCRO)
    CF_CAMPO(NumeroGRG, ulNumeroGRG)
    CF_CAMPO(NumeroCRZ, ulNumeroCRZ)
    CF_CAMPO(DataMovimentacao, ulDataMovimentacao)
    CF_CAMPO(DataRegistro, ulDataRegistro)
    CF_CAMPO(HoraRegistro, ulHoraRegistro)
    CF_CAMPO(TipoOperacao, usTipoOperacao)
    CF_CAMPO(IntegradoBaseCentral, cIntegradoBaseCentral)
    CF_CAMPO(OrigemBaseCentral, cOrigemBaseCentral)
    CF_CAMPO_TEXTO(NumeroSerial, szNumeroSerial)
};
