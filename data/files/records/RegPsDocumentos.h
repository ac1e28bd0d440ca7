/*
 * Declares a converter pair for each record of a coupon, a pre-sale and a daily summary, told
 * apart only by argument types: PsToReg goes toward storage, RegToPs toward the interface, and in
 * both the source is a const reference and the destination the last argument. A document is
 * therefore converted piece by piece, one call for its head and one for each child. Since a call
 * overwrites its output, a service converts first and fills in its own part afterwards. The
 * functions return nothing, so a caller gets no status to test.
 */
#pragma once

// Coupons, pre-sales and daily summaries between their interface and stored records. Each function overwrites its
// output with the fixed fields alone: children, texts, their counts and the document's own key are the service's work.
// PsToReg stamps the time of the write, and leaves at 0 what only the services may set.

#include "data/files/records/RegCupom.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/files/records/RegPVDAV.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/pvdav/CFDadosPVDAV.h"

// baseLocal is asked for only on the way to storage; RegToPs has no counterpart for it. The flag
// stands between source and destination, so a call reads PsToReg(ps, baseLocal, &reg).
void PsToReg(const _REG_CF_CUPOMPS& ps, bool baseLocal, REG_CF_CUPOM* reg);
void RegToPs(const REG_CF_CUPOM& reg, _REG_CF_CUPOMPS* ps);
void PsToReg(const _REG_CF_CUPOM_ITEMPS& ps, REG_CF_CUPOM_ITEM* reg);
void RegToPs(const REG_CF_CUPOM_ITEM& reg, _REG_CF_CUPOM_ITEMPS* ps);
// A lot is converted apart from its item, so converting an item alone brings none of its lots
// along.
void PsToReg(const _REG_CF_CUPOM_ITEM_LOTEPS& ps, REG_CF_CUPOM_ITEM_LOTE* reg);
void RegToPs(const REG_CF_CUPOM_ITEM_LOTE& reg, _REG_CF_CUPOM_ITEM_LOTEPS* ps);
void PsToReg(const _REG_CF_CUPOM_PAGAMENTOPS& ps, REG_CF_CUPOM_PAGAMENTO* reg);
void RegToPs(const REG_CF_CUPOM_PAGAMENTO& reg, _REG_CF_CUPOM_PAGAMENTOPS* ps);
void PsToReg(const _REG_CF_CUPOM_PARCELAPS& ps, REG_CF_CUPOM_PARCELA* reg);
void RegToPs(const REG_CF_CUPOM_PARCELA& reg, _REG_CF_CUPOM_PARCELAPS* ps);
void PsToReg(const _REG_CF_CUPOM_FORMA_PAGAMENTOPS& ps, REG_CF_CUPOM_FORMA_PAGAMENTO* reg);
void RegToPs(const REG_CF_CUPOM_FORMA_PAGAMENTO& reg, _REG_CF_CUPOM_FORMA_PAGAMENTOPS* ps);
void PsToReg(const _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS& ps, REG_CF_CUPOM_INDICE_PARCELA_PAGTO* reg);
void RegToPs(const REG_CF_CUPOM_INDICE_PARCELA_PAGTO& reg, _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS* ps);
void PsToReg(const _REG_CF_CUPOM_TEFPS& ps, REG_CF_CUPOM_TEF* reg);
void RegToPs(const REG_CF_CUPOM_TEF& reg, _REG_CF_CUPOM_TEFPS* ps);
void PsToReg(const _REG_CF_CUPOM_CHEQUEPS& ps, REG_CF_CUPOM_CHEQUE* reg);
void RegToPs(const REG_CF_CUPOM_CHEQUE& reg, _REG_CF_CUPOM_CHEQUEPS* ps);
void PsToReg(const _REG_CF_CUPOM_DADOS_CLIENTEPS& ps, REG_CF_CUPOM_DADOS_CLIENTE* reg);
void RegToPs(const REG_CF_CUPOM_DADOS_CLIENTE& reg, _REG_CF_CUPOM_DADOS_CLIENTEPS* ps);
void PsToReg(const _REG_CF_CUPOM_NOTA_FISCALPS& ps, REG_CF_CUPOM_NOTA_FISCAL* reg);
void RegToPs(const REG_CF_CUPOM_NOTA_FISCAL& reg, _REG_CF_CUPOM_NOTA_FISCALPS* ps);
void PsToReg(const _REG_CF_CUPOM_ESPELHOPS& ps, REG_CF_CUPOM_ESPELHO* reg);
void RegToPs(const REG_CF_CUPOM_ESPELHO& reg, _REG_CF_CUPOM_ESPELHOPS* ps);
// Besides the head, the cash movement is the only coupon record whose converter asks for
// baseLocal; items, payments and the rest go without it.
void PsToReg(const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS& ps, bool baseLocal, REG_CF_CUPOM_MOVIMENTO_CAIXA* reg);
void RegToPs(const REG_CF_CUPOM_MOVIMENTO_CAIXA& reg, _REG_CF_CUPOM_MOVIMENTO_CAIXAPS* ps);

// Unlike the coupon head, the pre-sale head takes no baseLocal, and neither does any record
// declared below it in this group.
void PsToReg(const _REG_CF_PVDAVPS& ps, REG_CF_PVDAV* reg);
void RegToPs(const REG_CF_PVDAV& reg, _REG_CF_PVDAVPS* ps);
void PsToReg(const _REG_CF_PVDAV_DADOS_CLIENTEPS& ps, REG_CF_PVDAV_DADOS_CLIENTE* reg);
void RegToPs(const REG_CF_PVDAV_DADOS_CLIENTE& reg, _REG_CF_PVDAV_DADOS_CLIENTEPS* ps);
void PsToReg(const _REG_CF_PVDAV_ITEMPS& ps, REG_CF_PVDAV_ITEM* reg);
void RegToPs(const REG_CF_PVDAV_ITEM& reg, _REG_CF_PVDAV_ITEMPS* ps);
void PsToReg(const _REG_CF_PVDAV_ITEM_COMPOSICAOPS& ps, REG_CF_PVDAV_ITEM_COMPOSICAO* reg);
void RegToPs(const REG_CF_PVDAV_ITEM_COMPOSICAO& reg, _REG_CF_PVDAV_ITEM_COMPOSICAOPS* ps);
void PsToReg(const _REG_CF_PVDAV_ITEM_LOTEPS& ps, REG_CF_PVDAV_ITEM_LOTE* reg);
void RegToPs(const REG_CF_PVDAV_ITEM_LOTE& reg, _REG_CF_PVDAV_ITEM_LOTEPS* ps);
void PsToReg(const _REG_CF_PVDAV_PARCELAPS& ps, REG_CF_PVDAV_PARCELA* reg);
void RegToPs(const REG_CF_PVDAV_PARCELA& reg, _REG_CF_PVDAV_PARCELAPS* ps);
void PsToReg(const _REG_CF_PVDAV_INFOOSPS& ps, REG_CF_PVDAV_INFOOS* reg);
void RegToPs(const REG_CF_PVDAV_INFOOS& reg, _REG_CF_PVDAV_INFOOSPS* ps);
void PsToReg(const _REG_CF_PVDAV_LOGPS& ps, REG_CF_PVDAV_LOG* reg);
void RegToPs(const REG_CF_PVDAV_LOG& reg, _REG_CF_PVDAV_LOGPS* ps);

// Here only the summary head takes baseLocal; totalisers and counters are converted without it,
// one call for each.
void PsToReg(const _REG_CF_MAPA_RESUMOPS& ps, bool baseLocal, REG_CF_MAPA_RESUMO* reg);
void RegToPs(const REG_CF_MAPA_RESUMO& reg, _REG_CF_MAPA_RESUMOPS* ps);
void PsToReg(const _REG_CF_MAPA_RESUMO_TOTALIZADORPS& ps, REG_CF_MAPA_RESUMO_TOTALIZADOR* reg);
void RegToPs(const REG_CF_MAPA_RESUMO_TOTALIZADOR& reg, _REG_CF_MAPA_RESUMO_TOTALIZADORPS* ps);
void PsToReg(const _REG_CF_MAPA_RESUMO_CONTADORPS& ps, REG_CF_MAPA_RESUMO_CONTADOR* reg);
void RegToPs(const REG_CF_MAPA_RESUMO_CONTADOR& reg, _REG_CF_MAPA_RESUMO_CONTADORPS* ps);
