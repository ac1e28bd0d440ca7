/*
 * Carries one stock balance between the ERP's library and this system. The record is flat: keys,
 * texts and amounts lie inside it and nothing hangs on it, so it needs no block description and
 * its object has no list. The accessors cover the fields but not the reserved bytes. The only
 * computed value, the quantity set aside, is worked out from the two stock quantities at each call
 * and not stored.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// The stock of an item in a branch, or of one lot of it in one place.
struct REG_DFCF_SALDO_ESTOQUE_V10 {
    CURRENCY PIUnitario;  // unit value
    CURRENCY QuantidadeEstoque;
    // With 10 in stock and 7 available, GetQuantidadePreBaixadaTalvo gives 3; with 7 in stock and
    // 10 available it gives -3.
    CURRENCY QuantidadeDisponivel;
    CURRENCY CustoMedio;
    uint32_t PonteiroTalvoControleFCI;
    uint32_t PonteiroProduto;
    uint32_t PonteiroFornecedor;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    // The three 16-bit grid keys end at offset 50; these two bytes bring PonteiroLocal to 52, a
    // multiple of 4.
    char Reservado1[2];
    uint32_t PonteiroLocal;
    uint32_t PonteiroLote;
    uint32_t PonteiroVolume;
    uint16_t PonteiroFilial;
    char Reservado2[2];
    uint32_t LoteDataFabricacao;
    uint32_t LoteDataValidade;
    uint32_t LoteDataEntrada;
    uint16_t LoteNumeroDias;
    char NomeLocal[52];
    char CodigoLocal[12];
    char NumeroLote[36];
    char NomeVolume[36];
    char NomeForLote[52];
    char CodigoForLote[32];
    char NumeroFCI[36];
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    uint8_t IndicadorPropriedade;
    char Reservado3[27];
};
static_assert(sizeof(REG_DFCF_SALDO_ESTOQUE_V10) == 368);

class CCFDFDadosSaldoEstoque : public CCFDadosReg<REG_DFCF_SALDO_ESTOQUE_V10> {
public:
    DF_CAMPO(PIUnitario)
    DF_CAMPO(QuantidadeEstoque)
    DF_CAMPO(QuantidadeDisponivel)
    DF_CAMPO(CustoMedio)
    DF_CAMPO(PonteiroTalvoControleFCI)
    DF_CAMPO(PonteiroProduto)
    DF_CAMPO(PonteiroFornecedor)
    DF_CAMPO(PonteiroItemGrade1)
    DF_CAMPO(PonteiroItemGrade2)
    DF_CAMPO(PonteiroItemGrade3)
    DF_CAMPO(PonteiroLocal)
    DF_CAMPO(PonteiroLote)
    DF_CAMPO(PonteiroVolume)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(LoteDataFabricacao)
    DF_CAMPO(LoteDataValidade)
    DF_CAMPO(LoteDataEntrada)
    DF_CAMPO(LoteNumeroDias)
    DF_CAMPO_TEXTO(NomeLocal)
    DF_CAMPO_TEXTO(CodigoLocal)
    DF_CAMPO_TEXTO(NumeroLote)
    DF_CAMPO_TEXTO(NomeVolume)
    DF_CAMPO_TEXTO(NomeForLote)
    DF_CAMPO_TEXTO(CodigoForLote)
    DF_CAMPO_TEXTO(NumeroFCI)
    DF_CAMPO(TipoProducao)
    DF_CAMPO(ConteudoImportado)
    DF_CAMPO(IndicadorPropriedade)

    // What the ERP has set aside for orders. May be negative.
    CURRENCY GetQuantidadePreBaixadaTalvo() const { return m_reg.QuantidadeEstoque - m_reg.QuantidadeDisponivel; }
};
