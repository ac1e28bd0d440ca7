#pragma once

#include "data/records/CFDadosComBlocos.h"

// Bits of the state of an item. One that was never stored holds 0; a stored cancelled one holds all three.
namespace SituacaoItemPVDAV {
enum : uint8_t {
    Gravado = 1,
    Cancelado = 2,
    CancelamentoGravado = 4,  // and its stock was given back
};
}

#pragma pack(push, 4)

// The stock batch of an item or of a kit component, in the ERP's terms.
struct _REG_CF_PVDAV_ITEM_LOTEPS {
    CURRENCY vPIUnitario;  // unit value of the imported share
    uint32_t ulPonteiroTalvoControleFCI;
    uint32_t ulPonteiroLocalArmazenagem;
    uint32_t ulPonteiroLoteES;
    uint32_t ulPonteiroVolumeES;
    uint32_t ulPonteiroForLote;
    uint8_t cTipoProducao;  // 1 for internal production, else external
    uint8_t ucConteudoImportado;
    char cFiller[26];
};
static_assert(sizeof(_REG_CF_PVDAV_ITEM_LOTEPS) == 56);

// A component of a kit item, with its share of the item's values.
struct _REG_CF_PVDAV_ITEM_COMPOSICAOPS {
    CURRENCY vQuantidade;  // in one kit
    CURRENCY vVlrUnitario;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrRateadoDescontoEmRazaoDoKit;
    CURRENCY vVlrRateadoDescontoUnitarioNoKit;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vVlrTotalItem;
    CURRENCY vVlrTotalDesconto;
    CURRENCY vVlrTotalIPI;
    CURRENCY vVlrFinalItem;
    CURRENCY vAliquota;
    uint32_t ulPonteiroProdutoServicoChave;
    uint8_t cTipoProdutoServico;
    uint8_t cPossuiLote;  // a count
    uint8_t cSituacaoTributaria;
    char cFiller[25];
    _REG_CF_PVDAV_ITEM_LOTEPS* pregItemLote;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_PVDAV_ITEM_COMPOSICAOPS) == 136);

// One line of a pre-sale or DAV.
struct _REG_CF_PVDAV_ITEMPS {
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vVlrTotalItem;  // before the discount
    CURRENCY vVlrTotalDesconto;
    CURRENCY vVlrTotalIPI;
    CURRENCY vVlrFinalItem;
    CURRENCY vDescontoUnitarioDigitado;  // money or per cent, as cTipoDescontoDigitado says
    CURRENCY vAliquota;                  // ICMS for a product, ISS for a service
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulQuantItemComposicao;
    uint32_t ulDataInclusao;  // when it was first stored
    uint32_t ulPonteiroTabelaPreco;
    uint16_t usQtdBytesComplemento;
    uint8_t cPossuiLote;    // a count
    uint8_t cSituacaoItem;  // SituacaoItemPVDAV
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoProdutoServico;  // TipoProdutoServico
    uint8_t cSituacaoTributaria;  // SituacaoTributaria
    char cFiller[33];
    _REG_CF_PVDAV_ITEM_LOTEPS* pregItemLote;
    char* pregComplemento;
    _REG_CF_PVDAV_ITEM_COMPOSICAOPS* pregComposicao;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_PVDAV_ITEMPS) == 168);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_PVDAV_ITEM_COMPOSICAOPS> {
    using R = _REG_CF_PVDAV_ITEM_COMPOSICAOPS;
    static constexpr std::tuple lista{Filhos{&R::cPossuiLote, &R::pregItemLote}};
};

template <>
struct Blocos<_REG_CF_PVDAV_ITEMPS> {
    using R = _REG_CF_PVDAV_ITEMPS;
    static constexpr std::tuple lista{Filhos{&R::cPossuiLote, &R::pregItemLote},
                                      Filhos{&R::ulQuantItemComposicao, &R::pregComposicao},
                                      Texto{&R::usQtdBytesComplemento, &R::pregComplemento}};
};

class CCFDadosPVDAVItemLote : public CCFDadosReg<_REG_CF_PVDAV_ITEM_LOTEPS> {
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

// PossuiLote is the bare count field: it does not follow the list, and CopiarPara writes the size of the list over it.
class CCFDadosPVDAVItemComposicao
    : public CCFDadosComBlocos<CCFDadosPVDAVItemComposicao, _REG_CF_PVDAV_ITEM_COMPOSICAOPS> {
public:
    CF_OBJETO(CCFDadosPVDAVItemComposicao)
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(VlrUnitario, vVlrUnitario)
    CF_CAMPO(VlrDescontoUnitario, vVlrDescontoUnitario)
    CF_CAMPO(VlrRateadoDescontoEmRazaoDoKit, vVlrRateadoDescontoEmRazaoDoKit)
    CF_CAMPO(VlrRateadoDescontoUnitarioNoKit, vVlrRateadoDescontoUnitarioNoKit)
    CF_CAMPO(VlrUnitarioIPI, vVlrUnitarioIPI)
    CF_CAMPO(VlrTotalItem, vVlrTotalItem)
    CF_CAMPO(VlrTotalDesconto, vVlrTotalDesconto)
    CF_CAMPO(VlrTotalIPI, vVlrTotalIPI)
    CF_CAMPO(VlrFinalItem, vVlrFinalItem)
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
    CF_CAMPO(PossuiLote, cPossuiLote)
    CF_CAMPO(SituacaoTributaria, cSituacaoTributaria)
    CF_LISTA(Lote, CCFDadosPVDAVItemLote)

    static constexpr std::tuple membros{Membro{&Dados::m_Lote, &Registro::pregItemLote}};
};

class CCFDadosPVDAVItem : public CCFDadosComBlocos<CCFDadosPVDAVItem, _REG_CF_PVDAV_ITEMPS> {
public:
    CF_OBJETO(CCFDadosPVDAVItem)
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(VlrUnitario, vVlrUnitario)
    CF_CAMPO(VlrDescontoUnitario, vVlrDescontoUnitario)
    CF_CAMPO(VlrUnitarioIPI, vVlrUnitarioIPI)
    CF_CAMPO(VlrTotalItem, vVlrTotalItem)
    CF_CAMPO(VlrTotalDesconto, vVlrTotalDesconto)
    CF_CAMPO(VlrTotalIPI, vVlrTotalIPI)
    CF_CAMPO(VlrFinalItem, vVlrFinalItem)
    CF_CAMPO(DescontoUnitarioDigitado, vDescontoUnitarioDigitado)
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(DataInclusao, ulDataInclusao)
    CF_CAMPO(PonteiroTabelaPreco, ulPonteiroTabelaPreco)
    CF_CAMPO(SituacaoItem, cSituacaoItem)
    CF_CAMPO(TipoDescontoDigitado, cTipoDescontoDigitado)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
    CF_CAMPO(SituacaoTributaria, cSituacaoTributaria)
    CF_LISTA(Lote, CCFDadosPVDAVItemLote)
    CF_LISTA(Composicao, CCFDadosPVDAVItemComposicao)
    CF_TEXTO(Complemento)

    static constexpr std::tuple membros{Membro{&Dados::m_Lote, &Registro::pregItemLote},
                                        Membro{&Dados::m_Composicao, &Registro::pregComposicao},
                                        Membro{&Dados::m_Complemento, &Registro::pregComplemento}};
};
