#pragma once

// The older layouts of the pre-sale and DAV month files, as far as the conversion reads them. Layout 3 is that of
// data/files/records/RegPVDAV.h. Bytes that no field names are reserved and are not carried.

#include "data/files/records/RegPVDAV.h"

#pragma pack(push, 1)

// CFPV, layout 1: the fields of the current layout up to its byte 192.
struct REG_CF_PVDAV_V1 {
    uint8_t cDocumento[193];
    uint8_t cReservado[15];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_PVDAV_V1, 240>);

// CFPI, layout 1: the fields of layout 2 up to its byte 111.
struct REG_CF_PVDAV_ITEM_V1 {
    uint8_t cItem[112];
    uint8_t cReservado[16];
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM_V1, 128>);

// CFPI, layout 2: the current layout without the price table.
struct REG_CF_PVDAV_ITEM_V2 {
    uint8_t cValores[100];  // vQuantidade ... ulPosicaoLote, as in the current layout
    uint32_t ulQuantItemComposicao;
    uint32_t ulDataInclusao;
    uint8_t cSituacaoItem;
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoProdutoServico;
    uint8_t cSituacaoTributaria;
    uint8_t cReservado[24];
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM_V2, 136>);
static_assert(offsetof(REG_CF_PVDAV_ITEM, ulPonteiroTabelaPreco) == sizeof(REG_CF_PVDAV_ITEM_V2::cValores));

// CFPC, layout 1: the fields of the current layout up to its byte 97.
struct REG_CF_PVDAV_ITEM_COMPOSICAO_V1 {
    uint8_t cComposicao[98];
    uint8_t cReservado[6];
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM_COMPOSICAO_V1, 104>);
static_assert(offsetof(REG_CF_PVDAV_ITEM_COMPOSICAO, cSituacaoTributaria) + 1 ==
              sizeof(REG_CF_PVDAV_ITEM_COMPOSICAO_V1::cComposicao));

// CFPL, layout 1.
struct REG_CF_PVDAV_ITEM_LOTE_V1 {
    uint32_t ulPonteiroLocalArmazenagem;
    uint32_t ulPonteiroLoteES;
    uint32_t ulPonteiroVolumeES;
    uint32_t ulPonteiroForLote;
    uint8_t cTipoProducao;
    uint8_t cReservado[3];
    uint32_t ulPosicaoComplemento;  // in the month's CFPF file; 0 for none
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM_LOTE_V1, 24>);

// CFPF, layout 1 only: what the batches of a month kept apart.
struct REG_CF_PVDAV_ITEM_LOTE_COMPLEMENTO_V1 {
    CURRENCY vPIUnitario;
    uint32_t ulPonteiroTalvoControleFCI;
    uint8_t ucConteudoImportado;
    uint8_t cReservado[19];
};
static_assert(RegistroGravado<REG_CF_PVDAV_ITEM_LOTE_COMPLEMENTO_V1, 32>);

// CFPP, layout 1: the instalment's value, due date and number.
struct REG_CF_PVDAV_PARCELA_V1 {
    uint8_t cParcela[16];
};
static_assert(RegistroGravado<REG_CF_PVDAV_PARCELA_V1, 16>);
static_assert(offsetof(REG_CF_PVDAV_PARCELA, ulNroParcela) + 4 == sizeof(REG_CF_PVDAV_PARCELA_V1));

// CFPO, layout 1.
struct REG_CF_PVDAV_INFOOS_V1 {
    uint8_t cReferencias[27];  // ulChaveCompostaSubstituido ... ucTipoItemConserto, as in the current layout
    char szNumeroSerie[52];
    char szPlaca[10];
    char szRenavam[12];
    uint8_t cReservado[11];
};
static_assert(RegistroGravado<REG_CF_PVDAV_INFOOS_V1, 112>);
static_assert(offsetof(REG_CF_PVDAV_INFOOS, szNumeroSerie) == sizeof(REG_CF_PVDAV_INFOOS_V1::cReferencias));

#pragma pack(pop)
