/*
 * Expands CF_DEFINE_OBJETO for the coupon and its nested classes, and searches the payments for
 * card transactions.
 */
#include "data/records/cupom/CFDadosCupom.h"

#include "data/records/DefineObjeto.h"

CF_DEFINE_OBJETO(CCFDadosCupomItem);
CF_DEFINE_OBJETO(CCFDadosCupomTEF);
CF_DEFINE_OBJETO(CCFDadosCupomCheque);
CF_DEFINE_OBJETO(CCFDadosCupomFormaPagamento);
CF_DEFINE_OBJETO(CCFDadosCupomPagamento);
CF_DEFINE_OBJETO(CCFDadosCupomDadosCliente);
CF_DEFINE_OBJETO(CCFDadosCupom);

// Stops at the first form whose TEF count is above 0. A coupon without payments, or payments
// without forms, gives false.
bool CCFDadosCupom::ExistePagamentoTef() const {
    for (const CCFDadosCupomPagamento& pagamento : m_Pagamento) {
        for (const CCFDadosCupomFormaPagamento& forma : pagamento.GetRefListaFormaPagamento()) {
            if (forma.GetQuantidadeDadosTEF() > 0)
                return true;
        }
    }
    return false;
}
