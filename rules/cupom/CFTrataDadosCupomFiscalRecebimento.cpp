/*
 * Books payments against the instalments of a coupon and takes them back again. The amount a form
 * paid is kept twice, as the received amount on the instalment and as an index entry on the form,
 * and removal relies on the two agreeing. Cash and down payments go to the single instalment 0,
 * other forms are spread over the later instalments, and a cheque goes to the one instalment it
 * names. After each booking or removal the coupon's received total is summed again from the
 * instalments. The last methods keep the card transactions stored inside a form in step with a
 * cancellation.
 */
#include <algorithm>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/calculo/Aritmetica.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "rules/cupom/MsgRegrasCupom.h"

namespace {

using Parcelas = CCFArray<CCFDadosCupomParcela>;

// Goes below zero once an instalment has received more than its value, as a card that gives change
// can cause, so callers must not take the result as zero or more.
CURRENCY EmAberto(const CCFDadosCupomParcela& parcela) {
    return parcela.GetVlrParcela() - parcela.GetVlrRecebido();
}

// The down payment is recognised by instalment number 0 in the first position. Code that finds it
// may therefore use index 0 for it and start the other instalments at index 1.
bool TemEntrada(const CCFDadosCupomPagamento& pagamento) {
    return pagamento.GetQuantidadeParcela() > 0 && pagamento.GetRefParcela(0).GetNroParcela() == 0;
}

bool DeuTroco(const CCFDadosCupomFormaPagamento& forma) {
    return forma.GetVlrAPagar() < forma.GetVlrPago();
}

// Returns a reference into the coupon itself, so whatever the caller does to the list changes the
// coupon. Neither index is checked here.
CCFArray<CCFDadosCupomTEF>& TransacoesDe(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma) {
    CCFDadosCupomPagamento& pagamento = cupom->GetPtrListaPagamento()->GetAt(indicePagamento);
    return *pagamento.GetPtrListaFormaPagamento()->GetAt(indiceForma).GetPtrListaDadosTEF();
}

// When the card manager charged another amount than was asked, the form pays that amount. Gives its discount.
CURRENCY AceitaValorDoGerenciador(CCFDadosCupomFormaPagamento* forma) {
    if (forma->GetQuantidadeDadosTEF() == 0)
        return 0;
    // Only the first transaction is looked at. With 100.00 asked, 95.00 charged and a discount of
    // 5.00, the form now pays 95.00 and the caller gets 5.00 to take off the coupon. When both
    // amounts are equal the discount is reported as 0.
    const CCFDadosCupomTEF& tef = forma->GetRefDadosTEF(0);
    if (tef.GetValorOriginal() == tef.GetValorTotal())
        return 0;
    forma->SetVlrPago(tef.GetValorTotal());
    return tef.GetValorDesconto();
}

// Lowers the totals of coupon and payment only. The instalments are left to the callers, since one
// takes the discount off a single instalment and the other spreads it.
void AplicaDescontoDoGerenciador(CURRENCY desconto, CCFDadosCupom* cupom, CCFDadosCupomPagamento* pagamento) {
    if (desconto == 0)
        return;
    // Adds to what is there, so a coupon paid with two cards that give 5.00 and 3.00 ends with a
    // special discount of 8.00.
    cupom->SetVlrDescontoEspecial(cupom->GetVlrDescontoEspecial() + desconto);
    cupom->SetDescontoEspecialDigitado(cupom->GetVlrDescontoEspecial());
    cupom->SetTipoDescontoDigitado(TipoDesconto::Valor);
    cupom->SetVlrTotalAPagar(cupom->GetVlrTotalAPagar() - desconto);
    pagamento->SetVlrAPagar(pagamento->GetVlrAPagar() - desconto);
    pagamento->SetVlrTotalAPagar(pagamento->GetVlrTotalAPagar() - desconto);
}

// Last first. Each keeps a cent, since a coupon with an instalment of zero cannot be stored.
void AbateDasParcelas(CURRENCY desconto, int64_t primeira, Parcelas& parcelas) {
    for (int64_t i = parcelas.GetSize() - 1; i >= primeira; --i) {
        const CURRENCY valor = parcelas[i].GetVlrParcela();
        // The cut is limited by the discount left, by what is still open and by the cent that must
        // stay. A discount of 5.00 on three unpaid instalments of 3.00 takes 2.99 from the last
        // and 2.01 from the second, and the first keeps its 3.00. The lower bound of 0 matters for
        // an overpaid instalment, whose negative open amount would otherwise raise its value.
        const CURRENCY parte = std::max<CURRENCY>(0, std::min({desconto, EmAberto(parcelas[i]), valor - 0.01_cy}));
        parcelas[i].SetVlrParcela(valor - parte);
        desconto -= parte;
    }
}

// Records on both sides that the form paid that much more of the instalment.
void Recebe(CURRENCY valor, int64_t indice, Parcelas& parcelas, CCFDadosCupomFormaPagamento* forma) {
    parcelas[indice].SetVlrRecebido(parcelas[indice].GetVlrRecebido() + valor);
    // A form may pay the same instalment in two steps, first the share and then the rest. Adding
    // to the existing entry keeps one entry per instalment in the form.
    for (CCFDadosCupomIndiceParcelaPagto& parte : *forma->GetPtrListaIndiceParcela()) {
        if (parte.GetIndiceParcela() == indice) {
            parte.SetVlrRecebidoParcela(parte.GetVlrRecebidoParcela() + valor);
            return;
        }
    }
    CCFDadosCupomIndiceParcelaPagto parte;
    parte.SetIndiceParcela(static_cast<uint32_t>(indice));
    parte.SetVlrRecebidoParcela(valor);
    forma->AdicionaIndiceParcela(parte);
}

// Cutting down to the cent keeps the shares together from exceeding the amount paid: 100.00 over 3
// gives 33.33, and the missing cent is handed out by the caller. The count must not be zero.
CURRENCY CotaPorParcela(CURRENCY pago, int64_t quantidade) {
    return TruncaCentavos(DivideEmDouble(TruncaCentavos(pago), InteiroParaCY(quantidade)));
}

// Equal shares to the open instalments, then what is left to the earliest. False when the amount does not fit.
bool DistribuiNasParcelas(int64_t primeira, Parcelas& parcelas, CCFDadosCupomFormaPagamento* forma) {
    // Counts down as shares are booked. Paying 100.00 on open amounts of 10.00, 50.00 and 50.00
    // gives a share of 33.33, so the first pass books 10.00, 33.33 and 33.33. The 23.34 left then
    // goes as 16.67 to the second and 6.67 to the third.
    CURRENCY resto = forma->GetVlrPago();
    const auto paga = [&](int64_t indice, CURRENCY maximo) {
        // Skipping settled instalments also avoids an entry of zero in the form, and a negative
        // share for one that was overpaid.
        if (EmAberto(parcelas[indice]) <= 0)
            return;
        const CURRENCY parte = TruncaCentavos(std::min(EmAberto(parcelas[indice]), maximo));
        Recebe(parte, indice, parcelas, forma);
        resto -= parte;
    };
    const CURRENCY cota = CotaPorParcela(resto, parcelas.GetSize() - primeira);
    for (int64_t i = primeira; i < parcelas.GetSize(); ++i)
        paga(i, cota);
    for (int64_t i = primeira; i < parcelas.GetSize() && resto > 0; ++i)
        paga(i, resto);
    // Anything left means the open instalments could not take it all: 60.00 on two of 25.00 leaves
    // 10.00. The lists are already changed by then, so the caller must pass copies it can drop.
    return resto == 0;
}

// A card that gives change: equal shares whatever is open, and the odd cents to the first.
bool EfetuarPagamentoParcelasTroco(int64_t primeira, Parcelas& parcelas, CCFDadosCupomFormaPagamento* forma) {
    const int64_t quantidade = parcelas.GetSize() - primeira;
    const CURRENCY cota = CotaPorParcela(forma->GetVlrPago(), quantidade);
    // Open amounts are ignored on purpose of the change: the whole sum paid is booked, so an
    // instalment can end up with more received than its value.
    for (int64_t i = primeira; i < parcelas.GetSize(); ++i)
        Recebe(cota, i, parcelas, forma);
    // For 100.00 over 3 instalments the share is 33.33 and this is 0.01, which brings the first to
    // 33.34. When the division is exact, 0 is added to an entry that already exists.
    const CURRENCY resto = forma->GetVlrPago() - cota * quantidade;
    Recebe(resto, primeira, parcelas, forma);
    return resto >= 0;
}

// Sums everything afresh instead of adding a difference, so it gives the right total after a
// booking as well as after a removal and can be repeated.
void AtualizaValoresRecebidos(CCFDadosCupom* cupom) {
    CURRENCY recebido = 0;
    for (const CCFDadosCupomPagamento& pagamento : cupom->GetRefListaPagamento()) {
        for (const CCFDadosCupomParcela& parcela : pagamento.GetRefListaParcela())
            recebido += parcela.GetVlrRecebido();
    }
    cupom->SetVlrTotalRecebido(recebido);
}

// What each form of the down payment had to pay, now that one before it may be gone.
void AtualizaValoresFormaPagamento(CCFDadosCupom* cupom) {
    for (CCFDadosCupomPagamento& pagamento : *cupom->GetPtrListaPagamento()) {
        if (!TemEntrada(pagamento))
            continue;
        // With a down payment of 50.00 and forms that paid 30.00 and 40.00, the second had only
        // 20.00 to pay and gave 20.00 change. Once the first is removed, the second has 40.00 to
        // pay and gives none.
        CURRENCY resto = pagamento.GetRefParcela(0).GetVlrParcela();
        for (CCFDadosCupomFormaPagamento& forma : *pagamento.GetPtrListaFormaPagamento()) {
            if (forma.GetIndicadorEntrada()) {
                forma.SetVlrAPagar(std::min(resto, forma.GetVlrPago()));
                resto -= forma.GetVlrAPagar();
            }
        }
    }
}

bool AlgumCartaoDeuTroco(const CCFDadosCupom& cupom) {
    return std::ranges::any_of(cupom.GetRefListaPagamento(), [](const CCFDadosCupomPagamento& pagamento) {
        return std::ranges::any_of(pagamento.GetRefListaFormaPagamento(), [](const auto& forma) {
            // Change given by other kinds of payment does not count here, only that of card forms.
            return forma.GetTipoPagamento() == TipoPagamento::TEF && DeuTroco(forma);
        });
    });
}

}  // namespace

bool CCFTrataDadosCupomFiscal::EfetuaPagamentoDinheiro(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                       CCFDadosCupomFormaPagamento* forma) {
    if (!forma->GetIndicadorEntrada())
        return Recusa(Msg::DinheiroSomenteNaEntrada, CampoCupom::FormaPagto);
    return EfetuarPagamentoParcela(cupom, indicePagamento, 0, forma);
}

bool CCFTrataDadosCupomFiscal::EfetuaPagamentoOutro(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                    CCFDadosCupomFormaPagamento* forma) {
    return forma->GetIndicadorEntrada() ? EfetuarPagamentoParcela(cupom, indicePagamento, 0, forma)
                                        : EfetuarPagamentoParcelas(cupom, indicePagamento, forma);
}

bool CCFTrataDadosCupomFiscal::EfetuaPagamentoTEF(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                  CCFDadosCupomFormaPagamento* forma) {
    if (!EfetuaPagamentoOutro(cupom, indicePagamento, forma))
        return false;
    // Must come after the booking, which may have replaced the amount paid with what the card
    // manager charged. The flag is only ever raised here; removing a form works it out again.
    if (DeuTroco(*forma))
        cupom->SetPossuiTrocoCartao(true);
    return true;
}

bool CCFTrataDadosCupomFiscal::ValidaFormaRecebida(const CCFDadosCupomFormaPagamento& forma) {
    if (forma.GetPonteiroFormaPagamento() == 0)
        return Recusa(Msg::VendaSemFormaPagto, CampoCupom::FormaPagto);
    return forma.GetVlrPago() > 0 || Recusa(Msg::VlrPagoInvalido, CampoCupom::CondicaoPagto);
}

bool CCFTrataDadosCupomFiscal::EfetuarPagamentoParcela(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                       int64_t indiceParcela, CCFDadosCupomFormaPagamento* forma) {
    if (!ValidaFormaRecebida(*forma))
        return false;
    CCFDadosCupomPagamento& pagamento = cupom->GetPtrListaPagamento()->GetAt(indicePagamento);
    if (pagamento.GetQuantidadeParcela() == 0)
        return Recusa(Msg::PagamentoSemParcelas, CampoCupom::CondicaoPagto);
    CCFDadosCupomParcela& parcela = pagamento.GetPtrListaParcela()->GetAt(indiceParcela);

    const CURRENCY desconto = AceitaValorDoGerenciador(forma);
    AplicaDescontoDoGerenciador(desconto, cupom, &pagamento);
    parcela.SetVlrParcela(parcela.GetVlrParcela() - desconto);
    // Entries left from an earlier attempt would be added to by the booking and later taken back
    // from the instalment in excess.
    forma->RemoveTodosIndiceParcela();
    Recebe(forma->GetVlrPago(), indiceParcela, *pagamento.GetPtrListaParcela(), forma);
    // Added once its amount and its index entry are set, so that the stored form holds what a
    // later removal has to give back.
    pagamento.AdicionaFormaPagamento(*forma);
    AtualizaValoresRecebidos(cupom);
    return true;
}

bool CCFTrataDadosCupomFiscal::EfetuarPagamentoParcelas(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                        CCFDadosCupomFormaPagamento* forma) {
    if (!ValidaFormaRecebida(*forma))
        return false;
    CCFDadosCupomPagamento& pagamento = cupom->GetPtrListaPagamento()->GetAt(indicePagamento);
    // Needs its own test: without instalments the first index below is 0 and equals the count,
    // which would report a payment with only a down payment.
    if (pagamento.GetQuantidadeParcela() == 0)
        return Recusa(Msg::PagamentoSemParcelas, CampoCupom::CondicaoPagto);
    const int64_t primeira = TemEntrada(pagamento) ? 1 : 0;
    // Also guarantees at least one instalment to share among, so the division into shares never
    // has a zero divisor.
    if (pagamento.GetQuantidadeParcela() == primeira)
        return Recusa(Msg::PagamentoSomenteComEntrada, CampoCupom::CondicaoPagto);

    // On copies until the amount is known to fit.
    Parcelas parcelas = pagamento.GetListaParcela();
    // A refusal further down leaves the coupon and the caller's form as they were, including the
    // amount taken over from the card manager.
    CCFDadosCupomFormaPagamento recebida = *forma;
    recebida.RemoveTodosIndiceParcela();
    const CURRENCY desconto = AceitaValorDoGerenciador(&recebida);
    AbateDasParcelas(desconto, primeira, parcelas);
    // Decided on the copy, after the charged amount has replaced the one asked for. A form without
    // card transactions that pays more than is open takes the second branch and is refused.
    const bool coube = recebida.GetQuantidadeDadosTEF() > 0 && DeuTroco(recebida)
                           ? EfetuarPagamentoParcelasTroco(primeira, parcelas, &recebida)
                           : DistribuiNasParcelas(primeira, parcelas, &recebida);
    if (!coube)
        return Recusa(Msg::VlrPagoExcedeParcelas, CampoCupom::CondicaoPagto);

    *forma = recebida;
    AplicaDescontoDoGerenciador(desconto, cupom, &pagamento);
    // Has to be stored before the received total is summed, because that sum reads the instalments
    // in the coupon.
    pagamento.SetListaParcela(parcelas);
    pagamento.AdicionaFormaPagamento(recebida);
    AtualizaValoresRecebidos(cupom);
    return true;
}

bool CCFTrataDadosCupomFiscal::RemoveFormaPagamento(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                    int64_t indiceForma) {
    // The payment must hold the form asked for, as the indexes are not checked here. Asking for
    // the last one needs at least one form.
    CCFDadosCupomPagamento& pagamento = cupom->GetPtrListaPagamento()->GetAt(indicePagamento);
    if (indiceForma == kUltimo)
        indiceForma = pagamento.GetQuantidadeFormaPagamento() - 1;
    // Gives each instalment back exactly what this form had booked on it. This has to run before
    // the form is deleted, since the amounts are read from its own entries.
    for (const auto& parte : pagamento.GetRefFormaPagamento(indiceForma).GetRefListaIndiceParcela()) {
        CCFDadosCupomParcela& parcela = pagamento.GetPtrListaParcela()->GetAt(parte.GetIndiceParcela());
        parcela.SetVlrRecebido(parcela.GetVlrRecebido() - parte.GetVlrRecebidoParcela());
    }
    pagamento.DeletarFormaPagamento(indiceForma);
    AtualizaValoresRecebidos(cupom);
    // Comes before the change flag is worked out, because removing one form can raise what the
    // others had to pay and so turn their change into none.
    AtualizaValoresFormaPagamento(cupom);
    cupom->SetPossuiTrocoCartao(AlgumCartaoDeuTroco(*cupom));
    return true;
}

bool CCFTrataDadosCupomFiscal::ValidaPagamentoCheque(const CCFDadosCupom& cupom, int64_t indicePagamento,
                                                     int64_t indiceParcela, CCFDadosCupomFormaPagamento* forma) {
    // Indexes are tested before anything is read through them, and the form is not altered until
    // all the tests have passed.
    if (indicePagamento < 0 || indicePagamento >= cupom.GetQuantidadePagamento())
        return Recusa(Msg::PagamentoInexistente);
    const CCFDadosCupomPagamento& pagamento = cupom.GetRefPagamento(indicePagamento);
    if (indiceParcela < 0 || indiceParcela >= pagamento.GetQuantidadeParcela())
        return Recusa(Msg::ParcelaInexistente);
    const CCFDadosCupomParcela& parcela = pagamento.GetRefParcela(indiceParcela);
    if (forma->GetVlrPago() <= 0)
        return Recusa(Msg::VlrPagoInvalido);
    // A cheque may pay less than the open amount but never more, so it gives no change.
    if (EmAberto(parcela) < forma->GetVlrPago())
        return Recusa(Msg::VlrPagoExcessivo, CampoCupom::VlrCheque);
    if (forma->GetPonteiroFormaPagamento() == 0)
        return Recusa(Msg::FormaPagtoNaoEscolhida, CampoCupom::VlrCheque);
    CCFDadosFormaPagto cadastro;
    // The kind of payment is taken from the stored record, not from the form, whose own type is
    // only filled in at the end.
    if (Failed(GetConexoes()->LeBufferFormaPagto(forma->GetPonteiroFormaPagamento(), &cadastro)))
        return Recusa(Msg::FormaPagtoDaVendaNaoEncontrada);
    if (cadastro.GetTipoPagamento() != TipoPagamento::Cheque)
        return Recusa(Msg::FormaPagtoNaoEhCheque);
    if (forma->GetQuantidadeDadosCheque() != 1)
        return Recusa(Msg::PagamentoSemDadosCheque);
    if (!ValidaDadosCheque(forma->GetRefDadosCheque(0), cupom.GetDataEmissao(), EmAberto(parcela)))
        return false;

    // These fields are written even when the caller only wants validation. Later removal or
    // replacement of the cheque depends on the type set here.
    forma->SetTipoPagamento(TipoPagamento::Cheque);
    forma->SetIndicadorEntrada(parcela.GetNroParcela() == 0 ? IndicadorPagamento::Entrada
                                                            : IndicadorPagamento::Parcela);
    forma->SetFlagModuloTef(cadastro.GetTipoConsultaCheque());
    return true;
}

bool CCFTrataDadosCupomFiscal::ValidaDadosCheque(const CCFDadosCupomCheque& cheque, uint32_t dataCupom,
                                                 CURRENCY emAberto) {
    // All conditions are worked out at once, but only the first that holds is reported, so the
    // order of the rows matters. A cheque with an issue date and no due date (0) meets both the
    // missing and the too early test, and the row for the missing date has to come first.
    const struct {
        bool ocorre;
        NumeroMensagem mensagem;
        uint16_t campo;
    } defeitos[] = {
        {cheque.GetCodigoBanco().empty(), Msg::ChequeSemBanco, CampoCupom::BancoCheque},
        {cheque.GetNumeroAgencia().empty(), Msg::ChequeSemAgencia, CampoCupom::AgenciaCheque},
        {cheque.GetNumeroConta().empty(), Msg::ChequeSemConta, CampoCupom::ContaCheque},
        {cheque.GetNumeroCheque().empty(), Msg::ChequeSemNumero, CampoCupom::NumeroCheque},
        {cheque.GetDataEmissao() == 0, Msg::ChequeSemEmissao, CampoCupom::EmissaoCheque},
        {cheque.GetDataEmissao() > dataCupom, Msg::ChequeEmitidoAposCupom, CampoCupom::EmissaoCheque},
        {cheque.GetDataVencimento() == 0, Msg::ChequeSemVencimento, CampoCupom::VencimentoCheque},
        {cheque.GetDataVencimento() < cheque.GetDataEmissao(), Msg::ChequeVenceAntesDaEmissao,
         CampoCupom::EmissaoCheque},
        {cheque.GetVlrRecebido() <= 0, Msg::ChequeSemValor, CampoCupom::VlrCheque},
        {cheque.GetVlrRecebido() > emAberto, Msg::VlrInvalidoParaParcela, CampoCupom::VlrCheque},
    };
    for (const auto& defeito : defeitos) {
        if (defeito.ocorre)
            return Recusa(defeito.mensagem, defeito.campo);
    }
    return true;
}

bool CCFTrataDadosCupomFiscal::EfetuaPagamentoChequeAdicionar(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                              int64_t indiceParcela, CCFDadosCupomFormaPagamento* forma,
                                                              bool somenteValidar) {
    LimpaErro();
    forma->RemoveTodosIndiceParcela();
    if (!ValidaPagamentoCheque(*cupom, indicePagamento, indiceParcela, forma))
        return false;
    // Validation alone stops here with the coupon untouched. Otherwise the same instalment that
    // was validated gets the payment.
    return somenteValidar || EfetuarPagamentoParcela(cupom, indicePagamento, indiceParcela, forma);
}

bool CCFTrataDadosCupomFiscal::EfetuaPagamentoChequeAlterar(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                            int64_t indiceForma, CCFDadosCupomFormaPagamento* forma,
                                                            bool somenteValidar) {
    // Read before any index check, so the form must exist and have at least one instalment entry.
    // The new cheque goes to the instalment the old one paid.
    const CCFDadosCupomFormaPagamento& atual =
        cupom->GetRefPagamento(indicePagamento).GetRefFormaPagamento(indiceForma);
    const int64_t indiceParcela = atual.GetRefIndiceParcela(0).GetIndiceParcela();
    // The old cheque is removed on a copy first, which reopens its amount. Otherwise replacing a
    // cheque of 100.00 on an instalment of 100.00 by one of 80.00 would be refused, as nothing is
    // open. If either step fails, the coupon still has the old cheque.
    CCFDadosCupom alterado = *cupom;
    if (!EfetuaPagamentoChequeRemover(&alterado, indicePagamento, indiceForma) ||
        !EfetuaPagamentoChequeAdicionar(&alterado, indicePagamento, indiceParcela, forma, false))
        return false;
    // With validation only, the copy is dropped. The caller's form has nevertheless been filled
    // in, including its instalment entry.
    if (!somenteValidar)
        *cupom = std::move(alterado);
    return true;
}

bool CCFTrataDadosCupomFiscal::EfetuaPagamentoChequeRemover(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                            int64_t indiceForma) {
    LimpaErro();
    if (indicePagamento < 0 || indicePagamento >= cupom->GetQuantidadePagamento())
        return Recusa(Msg::PagamentoInexistente);
    const CCFDadosCupomPagamento& pagamento = cupom->GetRefPagamento(indicePagamento);
    if (indiceForma < 0 || indiceForma >= pagamento.GetQuantidadeFormaPagamento())
        return Recusa(Msg::PagamentoSemDadosCheque);
    // The general removal takes any kind of payment, so this test is what limits the method to
    // cheques.
    if (pagamento.GetRefFormaPagamento(indiceForma).GetTipoPagamento() != TipoPagamento::Cheque)
        return Recusa(Msg::FormaPagtoNaoEhCheque);
    return RemoveFormaPagamento(cupom, indicePagamento, indiceForma);
}

void CCFTrataDadosCupomFiscal::AlteraSituacaoTEF(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma,
                                                 int64_t indiceTEF, uint8_t situacao) const {
    TransacoesDe(cupom, indicePagamento, indiceForma)[indiceTEF].SetSituacaoTEF(situacao);
}

void CCFTrataDadosCupomFiscal::EfetuaCancelamentoTEF(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceForma,
                                                     int64_t indiceTEF, const CCFDadosCupomTEF* cancelamento) const {
    // The cancelled transaction stays in the list with its new status, and the cancellation is
    // added at the end as an entry of its own.
    AlteraSituacaoTEF(cupom, indicePagamento, indiceForma, indiceTEF, SituacaoTransacaoTEF::Cancelada);
    TransacoesDe(cupom, indicePagamento, indiceForma).Adiciona(*cancelamento);
}

void CCFTrataDadosCupomFiscal::RemoveCancelamentoPendenteTEF(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                             int64_t indiceForma, int64_t indiceTEF) const {
    CCFArray<CCFDadosCupomTEF>& transacoes = TransacoesDe(cupom, indicePagamento, indiceForma);
    if (transacoes.IsEmpty())
        return;
    // Must follow the test for an empty list, which would otherwise give index -1.
    if (indiceTEF == kUltimo)
        indiceTEF = transacoes.GetSize() - 1;
    transacoes.RemoveAt(indiceTEF);
    // The entry just before the removed one becomes confirmed again. For a sale at 0 and its
    // cancellation at 1, removing 1 restores 0. Removing entry 0 leaves no earlier one to restore.
    if (indiceTEF > 0)
        transacoes[indiceTEF - 1].SetSituacaoTEF(SituacaoTransacaoTEF::Confirmada);
}

void CCFTrataDadosCupomFiscal::ConfirmaCancelamentoTEF(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                       int64_t indiceForma, const CCFDadosCupomTEF* confirmacao) const {
    for (CCFDadosCupomTEF& tef : TransacoesDe(cupom, indicePagamento, indiceForma)) {
        if (tef.GetComando() == ComandoTEF::CancelamentoPagamento) {
            tef = *confirmacao;
            // Set after the assignment, which replaces the whole entry and would overwrite the
            // status. Only the first cancellation found is replaced, and without one the list
            // stays unchanged.
            tef.SetSituacaoTEF(SituacaoTransacaoTEF::ComprovanteImpresso);
            return;
        }
    }
}

void CCFTrataDadosCupomFiscal::AtualizaDadosUltimoTef(CCFDadosCupom* cupom, int64_t indicePagamento,
                                                      int64_t indiceForma, const CCFDadosCupomTEF* tef) const {
    CCFArray<CCFDadosCupomTEF>& transacoes = TransacoesDe(cupom, indicePagamento, indiceForma);
    // An empty list is left alone, so the data is dropped and no transaction is created by the
    // update.
    if (!transacoes.IsEmpty())
        transacoes.Set(transacoes.GetSize() - 1, *tef);
}
