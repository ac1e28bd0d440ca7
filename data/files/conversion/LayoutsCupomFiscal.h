/*
 * Describes older coupon records byte for byte, so that a file's bytes can be read straight into a
 * struct and its fields carried to a newer layout. The item layouts are built from shared runs,
 * such as ValoresItem and CalculoItem, which can be assigned whole from one layout to the next;
 * what differs is the single fields between the runs, the reserved bytes and the total size.
 * One-byte packing keeps padding out, and the assertions pin sizes and offsets at compile time.
 * REG_CF_CUPOM_ITEM_V5 ties the runs to the current item record, so a field moved in a run changes
 * every item layout at once.
 */
#pragma once

// The older layouts of the coupon group's day files, as far as the conversion reads them. Layout 5 is that of
// data/files/records/RegCupom.h. Bytes that no field names are reserved and are not carried.

#include "data/files/records/RegCupom.h"

#pragma pack(push, 1)

// Runs of fields that move together from one item layout to the next.
struct ValoresItem {
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrUnitarioIPI;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrAcrescimoUnitario;
    CURRENCY vVlrTotalItem;
    CURRENCY vVlrTotalIPI;
    CURRENCY vVlrTotalDesconto;
    CURRENCY vVlrTotalAcrescimo;
};
static_assert(sizeof(ValoresItem) == 72);

// vVlrDescontoRateio comes right before this run in each item layout but is not part of it, since
// later layouts put other discounts beside it.
struct CalculoItem {
    CURRENCY vVlrAcrescimoRateio;
    CURRENCY vVlrFinalItem;
    CURRENCY vDescontoUnitarioDigitado;
    CURRENCY vAliquota;
    CURRENCY vVlrAliquota;
    CURRENCY vVlrIPI;
    CURRENCY vVlrPis;
    CURRENCY vVlrCofins;
    CURRENCY vFatorIncidenciaPis;
    CURRENCY vFatorIncidenciaCofins;
    CURRENCY vFatorIncidenciaDiferidaPis;
    CURRENCY vFatorIncidenciaDiferidaCofins;
};
static_assert(sizeof(CalculoItem) == 96);

// One 8-byte key and five 4-byte numbers make 28 bytes; without the packing, alignment would round
// the struct up to 32.
struct ReferenciasItem {
    int64_t ulChaveComplemento;
    uint32_t ulNumeroItem;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPosicaoLote;
    uint32_t ulPonteiroTalvoNaturezaReceita;
    uint32_t ulPonteiroTalvoContaContabilSPED;
};
static_assert(sizeof(ReferenciasItem) == 28);

struct CodigosItem {
    uint16_t usCodigoTipoItem;
    uint16_t usPonteiroTalvoCFOP;
    uint16_t usCSTPIS;
    uint16_t usCstDiferidaPis;
    uint16_t usCSTCOFINS;
    uint16_t usCstDiferidaCofins;
};
static_assert(sizeof(CodigosItem) == 12);

struct TextosItem {
    char szCodigoAliquota[6];
    char szCodigoSituacaoTributaria[4];
    char szCodigoCSOSN[4];
    char szCodigoTributacaoSaidaIPI[4];
    char szCodigoCFOP[8];
};
static_assert(sizeof(TextosItem) == 26);

struct SituacaoItem {
    uint8_t cTipoAliquota;
    uint8_t cSituacaoItem;
    uint8_t cTipoDescontoDigitado;
    uint8_t cTipoProdutoServico;
    uint8_t cCasasDecimaisValorUnitario;
    uint8_t cIndicadorIAT;
    uint8_t cSituacaoTributaria;
    uint8_t cPonteiroTalvoSituacaoTributaria;
    uint8_t cPonteiroTalvoCSOSN;
    uint8_t cIntegradoEstoque;
};
static_assert(sizeof(SituacaoItem) == 10);

// CFCXCF, layout 1. Layout 2 is the current one.
struct REG_CF_CUPOM_V1 {
    CURRENCY vValores[11];      // vVlrDescontoEspecial ... vVlrTotalCofins
    int64_t ulChaveMensagem;    //
    // Starts at offset 96 and ends at 218; the 6 reserved bytes after it bring ulChaveMD5Emissor
    // to 224.
    uint8_t cDocumento[122];    // ulChaveCompostaPVDAV ... cIntegradoEstoque, as in the current layout
    uint8_t cReservado[6];      //
    int64_t ulChaveMD5Emissor;  //
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM_V1, 264>);
static_assert(offsetof(REG_CF_CUPOM_V1, ulChaveMD5Emissor) == 224);
// Measures the same stretch in the current record, first to last field inclusive, so the block can
// be copied in one piece only while it is 122 bytes there too.
static_assert(offsetof(REG_CF_CUPOM, cIntegradoEstoque) + 1 - offsetof(REG_CF_CUPOM, ulChaveCompostaPVDAV) == 122);

// CFCXIT, layouts 1 to 5.
struct REG_CF_CUPOM_ITEM_V1 {
    ValoresItem valores;
    CURRENCY vVlrDescontoRateio;
    CalculoItem calculo;
    ReferenciasItem referencias;
    CodigosItem codigos;
    TextosItem textos;
    SituacaoItem situacao;
    uint8_t cReservado[12];
    // Here this amount follows the reserved bytes, at offset 264. From layout 2 on it comes right
    // after `calculo`, so it has to be moved separately from the runs.
    CURRENCY vVlrTotalAproxTributos;
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_V1, 304>);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V1, referencias) == 176);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V1, situacao) == 242);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V1, vVlrTotalAproxTributos) == 264);

struct REG_CF_CUPOM_ITEM_V2 {
    ValoresItem valores;
    CURRENCY vVlrDescontoRateio;
    CalculoItem calculo;
    CURRENCY vVlrTotalAproxTributos;
    ReferenciasItem referencias;
    CodigosItem codigos;
    TextosItem textos;
    SituacaoItem situacao;
    uint8_t cReservado[60];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_V2, 352>);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V2, codigos) == 212);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V2, situacao) == 250);

// Layout 3 software wrote the kit's fields after the flags.
struct REG_CF_CUPOM_ITEM_V3 {
    ValoresItem valores;
    CURRENCY vVlrDescontoRateio;
    CalculoItem calculo;
    CURRENCY vVlrTotalAproxTributos;
    ReferenciasItem referencias;
    // These 4 bytes push `codigos` from offset 212 in layout 2 to 216, and the runs after it by as
    // much.
    uint32_t ulPonteiroTabelaPreco;
    CodigosItem codigos;
    TextosItem textos;
    SituacaoItem situacao;
    // The three new fields take 16 bytes: 8 come out of the reserve, which shrinks from 60 to 52,
    // and 8 from the record's growth from 352 to 360.
    uint8_t cReservado[52];
    CURRENCY vVlrDescontoRateioKit;
    uint32_t ulPonteiroKit;
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_V3, 360>);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V3, codigos) == 216);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V3, situacao) == 254);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V3, vVlrDescontoRateioKit) == 316);

struct REG_CF_CUPOM_ITEM_V4 {
    ValoresItem valores;
    // The kit's discount now stands before vVlrDescontoRateio, which moves from offset 72 to 80. A
    // plain copy of the start of a layout 3 record would put the one amount in the other's place.
    CURRENCY vVlrDescontoRateioKit;
    CURRENCY vVlrDescontoRateio;
    CalculoItem calculo;
    CURRENCY vVlrTotalAproxTributos;
    CURRENCY vVlrAproxTributosFederais;
    CURRENCY vVlrAproxTributosRegionais;
    ReferenciasItem referencias;
    uint32_t ulPonteiroTabelaPreco;
    uint32_t ulPonteiroKit;
    CodigosItem codigos;
    TextosItem textos;
    SituacaoItem situacao;
    uint8_t cReservado[60];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_V4, 384>);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V4, referencias) == 208);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V4, codigos) == 244);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V4, situacao) == 282);

// The current layout by the same runs, which must fall where REG_CF_CUPOM_ITEM has their first fields.
struct REG_CF_CUPOM_ITEM_V5 {
    ValoresItem valores;
    CURRENCY vVlrDescontoRateioKit;
    // The two discounts added here account for the whole growth over layout 4: 16 bytes, from 384
    // to 400.
    CURRENCY vVlrDescontoRateioCondicao;
    CURRENCY vVlrDescontoRateioEspecial;
    CURRENCY vVlrDescontoRateio;
    CalculoItem calculo;
    CURRENCY vVlrTotalAproxTributos;
    CURRENCY vVlrAproxTributosFederais;
    CURRENCY vVlrAproxTributosRegionais;
    ReferenciasItem referencias;
    uint32_t ulPonteiroTabelaPreco;
    uint32_t ulPonteiroKit;
    CodigosItem codigos;
    TextosItem textos;
    SituacaoItem situacao;
    uint8_t cReservado[60];
    char szMD5[32];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_V5, sizeof(REG_CF_CUPOM_ITEM)>);
static_assert(offsetof(REG_CF_CUPOM_ITEM_V5, vVlrDescontoRateioEspecial) ==
              offsetof(REG_CF_CUPOM_ITEM, vVlrDescontoRateioEspecial));
// Each of these compares where a run begins, so inserting a field before it in the current record
// stops the build until this struct follows. The order of the fields within a run has to be kept
// equal by hand.
static_assert(offsetof(REG_CF_CUPOM_ITEM_V5, calculo) == offsetof(REG_CF_CUPOM_ITEM, vVlrAcrescimoRateio));
static_assert(offsetof(REG_CF_CUPOM_ITEM_V5, referencias) == offsetof(REG_CF_CUPOM_ITEM, ulChaveComplemento));
static_assert(offsetof(REG_CF_CUPOM_ITEM_V5, codigos) == offsetof(REG_CF_CUPOM_ITEM, usCodigoTipoItem));
static_assert(offsetof(REG_CF_CUPOM_ITEM_V5, textos) == offsetof(REG_CF_CUPOM_ITEM, szCodigoAliquota));
static_assert(offsetof(REG_CF_CUPOM_ITEM_V5, situacao) == offsetof(REG_CF_CUPOM_ITEM, cTipoAliquota));

// CFCXIL, layout 1.
struct REG_CF_CUPOM_ITEM_LOTE_V1 {
    uint32_t ulPonteiroLocalArmazenagem;
    uint32_t ulPonteiroLoteES;
    uint32_t ulPonteiroVolumeES;
    uint32_t ulPonteiroForLote;
    uint8_t cTipoProducao;
    // Brings ulPosicaoFCI to offset 20, a multiple of 4, and the record to 24 bytes.
    uint8_t cReservado[3];
    uint32_t ulPosicaoFCI;  // in the day's CFCXIF file; 0 for none
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_LOTE_V1, 24>);

// CFCXIF, layout 1 only: the import-content data of batches.
struct REG_CF_CUPOM_ITEM_FCI_V1 {
    CURRENCY vPIUnitario;
    uint32_t ulPonteiroTalvoControleFCI;
    uint8_t ucConteudoImportado;
    uint8_t cReservado[19];
};
static_assert(RegistroGravado<REG_CF_CUPOM_ITEM_FCI_V1, 32>);

// CFCXTF, layout 1 and layouts 2 to 4.
struct TransacaoTEF {
    CURRENCY vValorTotal;
    CURRENCY vValorOriginal;
    CURRENCY vValorTroco;
    CURRENCY vValorDesconto;
    int64_t lNumeroIdentificacao;
    uint32_t ulDataComprovante;
    uint32_t ulHoraComprovante;
    uint32_t ulDataPreDatado;
    char szRedeAdquirente[10];
    char szNSU[14];
    char szCodigoAutenticacao[22];
    char szCodigoAutorizacao[8];
    char szCodigoControle[32];
    char szNomeCartaoAdministradora[14];
    uint8_t cQuantidadeParcelas;
    uint8_t cComando;
    uint8_t cTipoTransacao;
    uint8_t cTipoFinanciamento;
    uint8_t cSituacaoTEF;
    uint8_t cFlagModuloTef;
};
static_assert(sizeof(TransacaoTEF) == 158);

struct REG_CF_CUPOM_TEF_V1 {
    // The transaction's 158 bytes come first both here and in REG_CF_CUPOM_TEF_V4. Only the
    // reserved tail grows, from 10 to 34 bytes, so no field changes its offset between the two.
    TransacaoTEF transacao;
    uint8_t cReservado[10];
};
static_assert(RegistroGravado<REG_CF_CUPOM_TEF_V1, 168>);

struct REG_CF_CUPOM_TEF_V4 {
    TransacaoTEF transacao;
    uint8_t cReservado[34];
};
static_assert(RegistroGravado<REG_CF_CUPOM_TEF_V4, 192>);

// CFCXCH, layout 1: the fields of the current layout up to cRetiradoBaseCentral, then reserved bytes.
struct REG_CF_CUPOM_CHEQUE_V1 {
    // Kept as raw bytes because nothing in them moves: the last assertion checks that
    // cRetiradoBaseCentral still ends at byte 173 of the current record. A field inserted before
    // it there would break the build.
    uint8_t cCheque[173];
    uint8_t cReservado[11];
};
static_assert(RegistroGravado<REG_CF_CUPOM_CHEQUE_V1, 184>);
static_assert(offsetof(REG_CF_CUPOM_CHEQUE, cRetiradoBaseCentral) + 1 == sizeof(REG_CF_CUPOM_CHEQUE_V1::cCheque));

#pragma pack(pop)
