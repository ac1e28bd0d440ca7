/*
 * Holds one sold item of a coupon in two forms: fixed-size records and classes that give named
 * access to the same fields. An item points to the stock batches it was taken from and to a
 * complement text. Blocos pairs each of these pointers with the field that gives its size, and
 * membros ties each pointer to the object member with the same data. A further child block
 * therefore needs a count and a pointer in the record, an entry in Blocos, a member in the class
 * and an entry in membros.
 */
#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/cadastro/TipoAliquota.h"

#pragma pack(push, 4)

// A stock batch from which an item was taken. The ulPonteiro fields are the ERP's keys.
struct _REG_CF_CUPOM_ITEM_LOTEPS {
    CURRENCY vPIUnitario;  // unit value of the imported share
    uint32_t ulPonteiroTalvoControleFCI;
    uint32_t ulPonteiroLocalArmazenagem;
    uint32_t ulPonteiroLoteES;
    uint32_t ulPonteiroVolumeES;
    uint32_t ulPonteiroForLote;
    uint8_t cTipoProducao;
    uint8_t ucConteudoImportado;
    // Reserve that brings the record to 48 bytes: 8 for the CURRENCY, 20 for the five keys, 2 for
    // the single bytes and these 18. A new field takes its room from here. A uint32_t placed
    // before it would start at offset 32, not 30, because of its alignment, and would leave 12.
    char cFiller[18];
};
static_assert(sizeof(_REG_CF_CUPOM_ITEM_LOTEPS) == 48);

// One line sold on a coupon.
struct _REG_CF_CUPOM_ITEMPS {
    // CURRENCY is a 64-bit integer scaled by 10,000, so a quantity has four decimals: 1.2345 is
    // stored as 12345, and a fifth decimal has no room.
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrAcrescimoUnitario;
    CURRENCY vVlrTotalItem;  // quantity x unit price, to the cent
    CURRENCY vVlrTotalIPI;
    CURRENCY vVlrTotalDesconto;
    CURRENCY vVlrTotalAcrescimo;
    CURRENCY vVlrTotalAproxTributos;
    CURRENCY vVlrAproxTributosFederais;
    CURRENCY vVlrAproxTributosRegionais;
    CURRENCY vVlrDescontoRateioKit;
    CURRENCY vVlrDescontoRateioCondicao;
    CURRENCY vVlrDescontoRateioEspecial;
    CURRENCY vVlrDescontoRateio;
    CURRENCY vVlrAcrescimoRateio;
    CURRENCY vVlrFinalItem;  // after discounts and surcharges; their apportioned shares count from the closing on
    // The number alone is ambiguous: 5 is either 5.00 of money or 5 per cent. Read and write it
    // together with cTipoDescontoDigitado.
    CURRENCY vDescontoUnitarioDigitado;  // money or per cent, as cTipoDescontoDigitado says
    // Same scale as the money fields: a rate of 18 per cent is stored as 180000, so an amount
    // times this rate still has to be divided by 100.
    CURRENCY vAliquota;                  // per cent: ICMS for a product, ISS for a service
    CURRENCY vVlrAliquota;
    CURRENCY vVlrIPI;
    CURRENCY vVlrPis;
    CURRENCY vVlrCofins;
    CURRENCY vFatorIncidenciaPis;
    CURRENCY vFatorIncidenciaCofins;
    CURRENCY vFatorIncidenciaDiferidaPis;
    CURRENCY vFatorIncidenciaDiferidaCofins;
    uint32_t ulNumeroItem;  // from 1
    // A 32-bit key, as are the other ulPonteiro fields, and not a memory address. The addresses in
    // this record are pLote and pComplemento.
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroKit;  // the kit that the item was expanded from; 0 for none
    uint32_t ulQuantBytesComplemento;
    uint32_t ulPonteiroTalvoNaturezaReceita;
    uint32_t ulPonteiroTalvoContaContabilSPED;
    uint32_t ulPonteiroTabelaPreco;  // 0 for an item taken over from a pre-sale or DAV
    uint16_t usCodigoTipoItem;
    uint16_t usPonteiroTalvoCFOP;
    uint16_t usCSTPIS;
    uint16_t usCstDiferidaPis;
    uint16_t usCSTCOFINS;
    uint16_t usCstDiferidaCofins;
    char szCodigoAliquota[6];  // the printer's code of the rate
    char szCodigoSituacaoTributaria[4];
    char szCodigoCSOSN[4];
    char szCodigoTributacaoSaidaIPI[4];
    char szCodigoCFOP[8];
    uint8_t cTipoAliquota;  // TipoAliquota
    uint8_t cSituacaoItem;
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoProdutoServico;  // 'P' or 'S'
    uint8_t cCasasDecimaisValorUnitario;
    // The two ways can differ by a cent: 0.335 x 9.99 is 3.34665, which gives 3.35 when rounded
    // and 3.34 when truncated.
    uint8_t cIndicadorIAT;        // rounding or truncation, passed on to the printer
    // Has to agree with cTipoProdutoServico: a service has 'S' in both fields, and its vAliquota
    // is then ISS. The 'P' of a product has no counterpart here.
    uint8_t cSituacaoTributaria;  // the letter sent to the printer: 'T', 'F', 'I', 'N', or 'S' for a service
    // The number of records at pLote, although it reads like a flag: 3 means three batches, or 144
    // bytes. Being one byte, it cannot count beyond 255.
    uint8_t cPossuiLote;          // a count
    uint8_t cIntegradoEstoque;
    uint8_t cPonteiroTalvoSituacaoTributaria;
    uint8_t cPonteiroTalvoCSOSN;
    // Fills offsets 301 to 375, so that the pointers start at 376, a multiple of 8. Shrink it by
    // as much as a new field and its alignment take.
    char cFiller[75];
    _REG_CF_CUPOM_ITEM_LOTEPS* pLote;
    char* pComplemento;
};
// 376 bytes of data and two pointers of 8 bytes each. The sum holds only where pointers have 64
// bits, so a 32-bit build stops here.
static_assert(sizeof(_REG_CF_CUPOM_ITEMPS) == 392);

#pragma pack(pop)

// Names the child blocks of an item, each with its size field. An explicit specialisation has to
// be declared before its first use would instantiate the template, so it stands ahead of the
// classes.
template <>
struct Blocos<_REG_CF_CUPOM_ITEMPS> {
    using R = _REG_CF_CUPOM_ITEMPS;
    static constexpr std::tuple lista{Filhos{&R::cPossuiLote, &R::pLote},
                                      Texto{&R::ulQuantBytesComplemento, &R::pComplemento}};
};

// A batch has no pointers of its own, so the plain record base is enough and there is neither a
// Blocos entry nor membros.
class CCFDadosCupomItemLote : public CCFDadosReg<_REG_CF_CUPOM_ITEM_LOTEPS> {
public:
    CF_CAMPO(PIUnitario, vPIUnitario)
    CF_CAMPO(PonteiroTalvoControleFCI, ulPonteiroTalvoControleFCI)
    CF_CAMPO(PonteiroLocalArmazenagem, ulPonteiroLocalArmazenagem)
    CF_CAMPO(PonteiroLoteES, ulPonteiroLoteES)
    CF_CAMPO(PonteiroVolumeES, ulPonteiroVolumeES)
    CF_CAMPO(PonteiroForLote, ulPonteiroForLote)
    CF_CAMPO(TipoProducao, cTipoProducao)
    CF_CAMPO(ConteudoImportado, ucConteudoImportado)
};

// cPossuiLote and ulQuantBytesComplemento get no accessor here, since they only give the sizes of
// Lote and Complemento.
class CCFDadosCupomItem : public CCFDadosComBlocos<CCFDadosCupomItem, _REG_CF_CUPOM_ITEMPS> {
public:
    // Accessor names mostly repeat the field name without its type prefix. CstPis and CstCofins
    // differ in case from usCSTPIS and usCSTCOFINS, so search for both spellings.
    CF_OBJETO(CCFDadosCupomItem)
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(VlrUnitario, vVlrUnitario)
    CF_CAMPO(VlrUnitarioIPI, vVlrUnitarioIPI)
    CF_CAMPO(VlrDescontoUnitario, vVlrDescontoUnitario)
    CF_CAMPO(VlrAcrescimoUnitario, vVlrAcrescimoUnitario)
    CF_CAMPO(VlrTotalItem, vVlrTotalItem)
    CF_CAMPO(VlrTotalIPI, vVlrTotalIPI)
    CF_CAMPO(VlrTotalDesconto, vVlrTotalDesconto)
    CF_CAMPO(VlrTotalAcrescimo, vVlrTotalAcrescimo)
    CF_CAMPO(VlrTotalAproxTributos, vVlrTotalAproxTributos)
    CF_CAMPO(VlrAproxTributosFederais, vVlrAproxTributosFederais)
    CF_CAMPO(VlrAproxTributosRegionais, vVlrAproxTributosRegionais)
    CF_CAMPO(VlrDescontoRateioKit, vVlrDescontoRateioKit)
    CF_CAMPO(VlrDescontoRateioCondicao, vVlrDescontoRateioCondicao)
    CF_CAMPO(VlrDescontoRateioEspecial, vVlrDescontoRateioEspecial)
    CF_CAMPO(VlrDescontoRateio, vVlrDescontoRateio)
    CF_CAMPO(VlrAcrescimoRateio, vVlrAcrescimoRateio)
    CF_CAMPO(VlrFinalItem, vVlrFinalItem)
    CF_CAMPO(DescontoUnitarioDigitado, vDescontoUnitarioDigitado)
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO(VlrAliquota, vVlrAliquota)
    CF_CAMPO(VlrIPI, vVlrIPI)
    CF_CAMPO(VlrPis, vVlrPis)
    CF_CAMPO(VlrCofins, vVlrCofins)
    CF_CAMPO(FatorIncidenciaPis, vFatorIncidenciaPis)
    CF_CAMPO(FatorIncidenciaCofins, vFatorIncidenciaCofins)
    CF_CAMPO(FatorIncidenciaDiferidaPis, vFatorIncidenciaDiferidaPis)
    CF_CAMPO(FatorIncidenciaDiferidaCofins, vFatorIncidenciaDiferidaCofins)
    CF_CAMPO(NumeroItem, ulNumeroItem)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(PonteiroKit, ulPonteiroKit)
    CF_CAMPO(PonteiroTalvoNaturezaReceita, ulPonteiroTalvoNaturezaReceita)
    CF_CAMPO(PonteiroTalvoContaContabilSPED, ulPonteiroTalvoContaContabilSPED)
    CF_CAMPO(PonteiroTabelaPreco, ulPonteiroTabelaPreco)
    CF_CAMPO(CodigoTipoItem, usCodigoTipoItem)
    CF_CAMPO(PonteiroTalvoCFOP, usPonteiroTalvoCFOP)
    CF_CAMPO(CstPis, usCSTPIS)
    CF_CAMPO(CstDiferidaPis, usCstDiferidaPis)
    CF_CAMPO(CstCofins, usCSTCOFINS)
    CF_CAMPO(CstDiferidaCofins, usCstDiferidaCofins)
    CF_CAMPO_TEXTO(CodigoAliquota, szCodigoAliquota)
    CF_CAMPO_TEXTO(CodigoSituacaoTributaria, szCodigoSituacaoTributaria)
    CF_CAMPO_TEXTO(CodigoCSOSN, szCodigoCSOSN)
    CF_CAMPO_TEXTO(CodigoTributacaoSaidaIPI, szCodigoTributacaoSaidaIPI)
    CF_CAMPO_TEXTO(CodigoCFOP, szCodigoCFOP)
    CF_CAMPO(TipoAliquota, cTipoAliquota)
    CF_CAMPO(SituacaoItem, cSituacaoItem)
    CF_CAMPO(TipoDescontoDigitado, cTipoDescontoDigitado)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
    CF_CAMPO(CasasDecimaisValorUnitario, cCasasDecimaisValorUnitario)
    CF_CAMPO(IndicadorIAT, cIndicadorIAT)
    CF_CAMPO(SituacaoTributaria, cSituacaoTributaria)
    CF_CAMPO(IntegradoEstoque, cIntegradoEstoque)
    CF_CAMPO(PonteiroTalvoSituacaoTributaria, cPonteiroTalvoSituacaoTributaria)
    CF_CAMPO(PonteiroTalvoCSOSN, cPonteiroTalvoCSOSN)
    CF_LISTA(Lote, CCFDadosCupomItemLote)
    CF_TEXTO(Complemento)

    static constexpr std::tuple membros{Membro{&Dados::m_Lote, &Registro::pLote},
                                        Membro{&Dados::m_Complemento, &Registro::pComplemento}};
};
