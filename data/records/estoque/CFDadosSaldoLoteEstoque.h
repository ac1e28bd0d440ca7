#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// The balance of one batch of a product in a branch, as the ERP holds it.
struct _REG_CF_SALDO_LOTE_ESTOQUEPS {
    CURRENCY vPIUnitario;  // unit value of the imported portion
    CURRENCY vQuantidade;
    CURRENCY vCustoMedio;
    uint32_t ulPonteiroTalvoControleFCI;  // the import-content control
    uint32_t ulChaveProduto;
    uint32_t ulPonteiroTalvoLocal;
    uint32_t ulPonteiroTalvoLote;
    uint32_t ulPonteiroTalvoVolume;
    uint32_t ulPonteiroTalvoForLote;  // the supplier's batch
    uint32_t ulLoteDataFabricacao;
    uint32_t ulLoteDataValidade;
    uint32_t ulLoteDataEntrada;
    uint16_t usLoteNumeroDias;
    char szNomeLocal[52];
    char szCodigoTalvoLocal[12];
    char szNumeroLote[36];
    char szNomeVolume[36];
    char szNomeForLote[52];
    char szCodigoForLote[32];
    char szNumeroFCI[36];
    uint8_t cTipoProducaoTalvo;
    uint8_t ucConteudoImportado;
    char cFiller[88];
};
static_assert(sizeof(_REG_CF_SALDO_LOTE_ESTOQUEPS) == 408);

// Both positions are required.
struct _REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS {
    uint32_t ulPonteiroProduto;
    uint32_t ulPonteiroFilial;
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS) == 32);

struct _REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_SALDO_LOTE_ESTOQUEPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS> : BlocosDeLista<_REG_CF_LISTA_SALDO_LOTE_ESTOQUEPS> {};

class CCFDadosSaldoLoteEstoque : public CCFDadosReg<_REG_CF_SALDO_LOTE_ESTOQUEPS> {
public:
    CF_CAMPO(PIUnitario, vPIUnitario)
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(CustoMedio, vCustoMedio)
    CF_CAMPO(PonteiroTalvoControleFCI, ulPonteiroTalvoControleFCI)
    CF_CAMPO(ChaveProduto, ulChaveProduto)
    CF_CAMPO(PonteiroTalvoLocal, ulPonteiroTalvoLocal)
    CF_CAMPO(PonteiroTalvoLote, ulPonteiroTalvoLote)
    CF_CAMPO(PonteiroTalvoVolume, ulPonteiroTalvoVolume)
    CF_CAMPO(PonteiroTalvoForLote, ulPonteiroTalvoForLote)
    CF_CAMPO(LoteDataFabricacao, ulLoteDataFabricacao)
    CF_CAMPO(LoteDataValidade, ulLoteDataValidade)
    CF_CAMPO(LoteDataEntrada, ulLoteDataEntrada)
    CF_CAMPO(LoteNumeroDias, usLoteNumeroDias)
    CF_CAMPO_TEXTO(NomeLocal, szNomeLocal)
    CF_CAMPO_TEXTO(CodigoTalvoLocal, szCodigoTalvoLocal)
    CF_CAMPO_TEXTO(NumeroLote, szNumeroLote)
    CF_CAMPO_TEXTO(NomeVolume, szNomeVolume)
    CF_CAMPO_TEXTO(NomeForLote, szNomeForLote)
    CF_CAMPO_TEXTO(CodigoForLote, szCodigoForLote)
    CF_CAMPO_TEXTO(NumeroFCI, szNumeroFCI)
    CF_CAMPO(TipoProducao, cTipoProducaoTalvo)
    CF_CAMPO(ConteudoImportado, ucConteudoImportado)
};
