/*
 * Adds up what coupons and invoices were paid through each card administrator. Both public
 * functions find the form of payment behind an amount and pass its administrator and kind to the
 * local Acumula, which picks the total. The map belongs to the caller and is never cleared here,
 * so several sources can be summed into one; after a false it may already hold part of the
 * amounts.
 */
#include "fiscal/books/sped/Cartoes.h"

#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"

namespace {

void Acumula(uint32_t administradora, uint8_t tipo, CURRENCY valor, TotaisCartoes& totais) {
    if (administradora == 0)
        return;
    // Reached only with an administrator, so position 0 never becomes an entry. A new entry starts
    // at zero: credit of 100.00 and debit of 30.00 for position 7 leave 100.00 and 30.00 under key
    // 7.
    REG_REGISTRO_1600& total = totais[administradora];
    if (tipo == TipoContaAdminSacado::Credito)
        total.vTotalCredito += valor;
    else if (tipo == TipoContaAdminSacado::Debito)
        total.vTotalDebito += valor;
}

}  // namespace

bool AcumulaPagamentos(CCFBufferDados& dados, const CCFDadosCupom& cupom, TotaisCartoes& totais) {
    for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& pago : pagamento.GetRefListaFormaPagamento()) {
            CCFDadosFormaPagto forma;
            if (Failed(dados.LeBufferFormaPagto(pago.GetPonteiroFormaPagamento(), &forma)))
                return false;
            Acumula(forma.GetPonteiroAdminSacado(), forma.GetTipoContaAdminSacado(), pago.GetVlrPago(), totais);
        }
    }
    return true;
}

bool CCFCartoesNotas::Acumula(const CCFDadosNotaFiscal& nota, TotaisCartoes& totais) {
    for (const CCFDadosNotaFiscalFatura& parcela : nota.GetRefListaFatura()) {
        const _REG_CF_NOTA_FISCAL_FATURAPS& reg = parcela.GetDados();
        if (reg.ulPonteiroFormaPagamento == 0 && reg.usPonteiroTalvoFormaPagamento == 0)
            continue;
        auto forma = m_formas.find(reg.ulPonteiroFormaPagamento);
        if (forma == m_formas.end()) {
            // As a filter, position 0 would find every form.
            CCFArray<CCFDadosFormaPagto> formas;
            if (reg.ulPonteiroFormaPagamento != 0 &&
                Failed(m_dados.BuscaFormasPagto({.ulPonteiroFormaPagto = reg.ulPonteiroFormaPagamento, .cExcluido = 1},
                                                &formas)))
                return false;
            // Empty when the search found nothing, and also when the form's position is 0 but
            // usPonteiroTalvoFormaPagamento is not. Either way the instalment cannot be assigned
            // to an administrator, so the sum stops.
            if (formas.IsEmpty())
                return FalhaFormaDaParcela(m_dados, nota, reg.cNumeroParcela, /*semForma=*/false);
            forma = m_formas
                        .try_emplace(reg.ulPonteiroFormaPagamento, formas[0].GetPonteiroAdminSacado(),
                                     formas[0].GetTipoContaAdminSacado())
                        .first;
        }
        ::Acumula(forma->second.first, forma->second.second, reg.vValorParcela, totais);
    }
    return true;
}
