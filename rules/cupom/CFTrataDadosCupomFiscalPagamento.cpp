/*
 * Builds the payment part of a coupon and decides which payments it accepts.
 * AlterarCondicaoPagamento recalculates the total and leaves one payment record with its
 * instalments. SugerirFormaPagamento then proposes a form for the open amount, and
 * PreValidarFormaPagamento tests a form against the TEF limit and the rules for change before it
 * is added. ValidarPagamento looks at the finished payment when the coupon is checked for saving.
 * Instalment 0 is the down payment, and open amounts are derived from what the instalments are due
 * and have received.
 */
#include <algorithm>
#include <ranges>

#include "base/Codigos.h"
#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosLimiteCredito.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/mestre/CFDadosConfiguracoes.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/calculo/Aritmetica.h"
#include "rules/calculo/CFCalculoCondicaoPagto.h"
#include "rules/calculo/Parcelas.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "rules/cupom/MsgRegrasCupom.h"

namespace {

// Both limits count the forms of the coupon that go through a TEF module, the new one included.
// The cheque figure also serves any other kind that is not TEF.
constexpr int kMaximoCartoesTEF = 6;
constexpr int kMaximoChequesTEF = 1;

bool EhEntrada(const CCFDadosCupomFormaPagamento& forma) {
    return forma.GetIndicadorEntrada() == IndicadorPagamento::Entrada;
}

// EmAberto goes below 0 when more was received than is due, and VerificaLimiteTrocoEntrada reads
// that as change.
struct Saldo {
    CURRENCY devido = 0;
    CURRENCY recebido = 0;

    CURRENCY EmAberto() const { return devido - recebido; }
};

// Of the down payment, or of the other instalments.
Saldo SaldoDe(const CCFDadosCupomPagamento& pagamento, bool entrada) {
    Saldo saldo;
    for (const CCFDadosCupomParcela& parcela : pagamento.GetRefListaParcela()) {
        // Instalment 0 counts when entrada is true, the others when it is false. With 50.00 due on
        // instalment 0 and 100.00 on each of 1 and 2, the sums due are 50.00 and 200.00.
        if ((parcela.GetNroParcela() == 0) == entrada) {
            saldo.devido += parcela.GetVlrParcela();
            saldo.recebido += parcela.GetVlrRecebido();
        }
    }
    return saldo;
}

CCFDadosCupomParcela NovaParcela(uint32_t numero, uint32_t vencimento, CURRENCY valor) {
    CCFDadosCupomParcela parcela;
    parcela.SetNroParcela(numero);
    parcela.SetDataVencimento(vencimento);
    parcela.SetVlrParcela(valor);
    return parcela;
}

// The module flag comes from one field for cheques and from another for TEF, and other kinds leave
// it as it was. VerificaLimiteTEF counts the forms by this flag.
void DefineTipo(const CCFDadosFormaPagto& cadastro, CCFDadosCupomFormaPagamento* forma) {
    forma->SetTipoPagamento(cadastro.GetTipoPagamento());
    if (cadastro.GetTipoPagamento() == TipoPagamento::Cheque)
        forma->SetFlagModuloTef(cadastro.GetTipoConsultaCheque());
    else if (cadastro.GetTipoPagamento() == TipoPagamento::TEF)
        forma->SetFlagModuloTef(cadastro.GetTipoTEF());
}

// Null when no form with a TEF record meets the condition.
const CCFDadosCupomFormaPagamento* UltimaComTEF(const CCFDadosCupomPagamento& pagamento, auto condicao) {
    // Goes from the last form to the first so that the latest match wins. The pointer refers to
    // the payment's own list and holds only while that list is unchanged.
    for (const CCFDadosCupomFormaPagamento& forma : pagamento.GetRefListaFormaPagamento() | std::views::reverse) {
        if (forma.GetQuantidadeDadosTEF() > 0 && condicao(forma))
            return &forma;
    }
    return nullptr;
}

CURRENCY VlrLiquidoItens(const CCFDadosCupom& cupom) {
    return cupom.GetVlrTotalItens() + cupom.GetVlrTotalAcrescimosItens() - cupom.GetVlrTotalDescontosItens();
}

// The typed discount is kept with its type, so the amount can be worked out again after the items
// have changed.
void CalcularValorDescontoEspecial(CCFDadosCupom* cupom) {
    cupom->SetVlrDescontoEspecial(ValorDescontoDigitado(cupom->GetDescontoEspecialDigitado(),
                                                        cupom->GetTipoDescontoDigitado(),
                                                        TruncaCentavos(VlrLiquidoItens(*cupom))));
}

// Splits the amount already set in pagamento, so SetVlrAPagar must come before this call.
void Parcela(const CCFDadosCondicaoPagto& condicao, uint32_t data, CCFDadosCupomPagamento* pagamento) {
    CCFCalculoCondicaoPagto calculo;
    calculo.SetCondicaoPagamento(&condicao, pagamento->GetVlrAPagar(), data);
    const CCFDadosPagamento& resultado = *calculo.GetDadosPagamento();
    for (const CCFDadosPagamentoParcela& parcela : resultado.GetRefListaParcela()) {
        pagamento->AdicionaParcela(
            NovaParcela(parcela.GetNroParcela(), parcela.GetDataVencimento(), parcela.GetValorParcela()));
    }
    pagamento->SetVlrDescontoCondPagamento(resultado.GetVlrDescontos());
    pagamento->SetVlrAcrescimoCondPagamento(resultado.GetVlrAcrescimos());
    pagamento->SetVlrTotalAPagar(resultado.GetVlrTotalPagar());
}

// Needs at least one payment in the coupon, because the first one is described.
void DescreveCompra(const CCFDadosCupom& cupom, _REG_CF_FILTRO_LIMITE_CREDITOPS* filtro) {
    const CCFDadosCupomPagamento& pagamento = cupom.GetRefPagamento(0);
    filtro->ulPonteiroCondicaoPagto = pagamento.GetPonteiroCondicaoPagamento();
    filtro->vVlrTotalAPagar = cupom.GetVlrTotalAPagar();
    filtro->vVlrTotalItens = cupom.GetVlrTotalItens();
    const CCFArray<CCFDadosCupomFormaPagamento>& formas = pagamento.GetRefListaFormaPagamento();
    const auto lista = AlocaLista(*filtro, &_REG_CF_FILTRO_LIMITE_CREDITOPS::pListaFormaPagto, formas.size());
    for (int64_t i = 0; i < formas.GetSize(); ++i) {
        lista[i].vVlrAPagar = formas[i].GetVlrAPagar();
        lista[i].ulPonteiroFormaPagto = formas[i].GetPonteiroFormaPagamento();
    }
}

}  // namespace

// Starts the payment over: the old payment records, the amount received and the mark for card
// change all go. With net items of 95.00 and a special discount of 10.00 the base is 85.00, and a
// condition that adds 3.00 brings the total to 88.00. A condicao of 0 gives a payment without
// instalments.
bool CCFTrataDadosCupomFiscal::AlterarCondicaoPagamento(CCFDadosCupom* cupom, uint32_t condicao) {
    // Has to precede the base, which subtracts the amount set here.
    CalcularValorDescontoEspecial(cupom);
    const CURRENCY base = VlrLiquidoItens(*cupom) - cupom->GetVlrDescontoEspecial();
    cupom->SetVlrDescontoCondicaoPgto(0);
    cupom->SetVlrAcrescimosCondicaoPagto(0);
    cupom->SetVlrTotalAPagar(base);

    CCFDadosCupomPagamento pagamento;
    pagamento.SetVlrAPagar(base);
    pagamento.SetPonteiroCondicaoPagamento(condicao);
    if (condicao != 0) {
        CCFDadosCondicaoPagto dados;
        if (Failed(GetConexoes()->LeBufferCondicaoPagto(condicao, &dados, LeituraCadastro::Completa)))
            return Recusa(Msg::CondicaoPagtoDaVendaNaoEncontrada, CampoCupom::CondicaoPagto);
        Parcela(dados, cupom->GetDataEmissao(), &pagamento);
    }
    cupom->SetListaPagamento({pagamento});
    cupom->SetVlrTotalRecebido(0);
    cupom->SetPossuiTrocoCartao(false);
    cupom->SetVlrDescontoCondicaoPgto(pagamento.GetVlrDescontoCondPagamento());
    cupom->SetVlrAcrescimosCondicaoPagto(pagamento.GetVlrAcrescimoCondPagamento());
    cupom->SetVlrTotalAPagar(base + pagamento.GetVlrAcrescimoCondPagamento() - pagamento.GetVlrDescontoCondPagamento());
    return true;
}

bool CCFTrataDadosCupomFiscal::AlterarCondicaoPagamentoPVDAV(CCFDadosCupom* cupom, const CCFDadosPVDAV* documento) {
    if (!AlterarCondicaoPagamento(cupom, documento->GetPonteiroCondicaoPagto()))
        return false;
    // Index 0 exists because the call above leaves exactly one payment.
    CCFDadosCupomPagamento& pagamento = cupom->GetPtrListaPagamento()->GetAt(0);
    // A document of 300.00 in 3 instalments passes its dates and values on to a coupon of 300.00
    // in 3. If the coupon comes to 290.00, or the number of instalments differs, the calculated
    // ones stay, and that is still a success.
    if (cupom->GetVlrTotalAPagar() != documento->GetVlrTotalAPagar() ||
        pagamento.GetQuantidadeParcela() != documento->GetQuantidadeParcela())
        return true;
    pagamento.RemoveTodosParcela();
    for (const CCFDadosPVDAVParcela& parcela : documento->GetRefListaParcela())
        pagamento.AdicionaParcela(
            NovaParcela(parcela.GetNroParcela(), parcela.GetDataVencimento(), parcela.GetVlrParcela()));
    return true;
}

// Changes one instalment and spreads the rest again, all on a copy: pagamento is written at the
// end, so a refusal leaves it as it was. Both indices have to be valid ones.
bool CCFTrataDadosCupomFiscal::AlteraParcela(CCFDadosCupom* cupom, int64_t indicePagamento, int64_t indiceParcela,
                                             const CCFDadosCupomParcela* nova) {
    LimpaErro();
    CCFDadosCupomPagamento& pagamento = cupom->GetPtrListaPagamento()->GetAt(indicePagamento);
    CCFArray<CCFDadosCupomParcela> parcelas = pagamento.GetListaParcela();
    parcelas.Set(indiceParcela, *nova);
    // Compares with every earlier instalment and allows the same day. Later instalments are not
    // compared in this loop.
    for (int64_t i = 0; i < indiceParcela; ++i) {
        if (nova->GetDataVencimento() < parcelas[i].GetDataVencimento())
            return Recusa(Msg::VencimentoAntesDaParcelaAnterior, CampoCupom::VencimentoParcela);
    }
    if (nova->GetVlrParcela() <= 0)
        return Recusa(Msg::VlrInvalidoParaParcela, CampoCupom::VlrParcela);
    CCFDadosCondicaoPagto condicao;
    if (Failed(GetConexoes()->LeBufferCondicaoPagto(pagamento.GetPonteiroCondicaoPagamento(), &condicao,
                                                    LeituraCadastro::Completa)))
        return Recusa(Msg::CondicaoPagtoDaVendaNaoEncontrada, CampoCupom::VlrParcela);
    const bool fechaOTotal = RedistribuiParcelas(condicao, pagamento.GetVlrTotalAPagar(), indiceParcela, &parcelas);
    // Tested before fechaOTotal, so that an instalment left at 0 or below gets its own message
    // rather than the one about the total.
    if (std::ranges::any_of(parcelas, [](const auto& parcela) { return parcela.GetVlrParcela() <= 0; }))
        return Recusa(Msg::ParcelaSemValor, CampoCupom::VlrParcela);
    if (!fechaOTotal)
        return Recusa(Msg::ParcelasDiferemDoTotal, CampoCupom::VlrParcela);

    for (int64_t i = 0; i < parcelas.GetSize(); ++i) {
        // Money that an instalment has received and no longer needs would be asked for again by another.
        const CCFDadosCupomParcela& anterior = pagamento.GetRefParcela(i);
        // With 60.00 received of 100.00, the instalment may drop to 60.00 but not to 50.00. With
        // 120.00 received of 100.00, the smaller figure counts, and it may not go below 100.00.
        if (parcelas[i].GetVlrParcela() < std::min(anterior.GetVlrRecebido(), anterior.GetVlrParcela()))
            return Recusa(Msg::VlrInvalidoParaParcela, CampoCupom::VlrParcela);
        // The received amounts come from the payment, whatever nova carries.
        parcelas[i].SetVlrRecebido(anterior.GetVlrRecebido());
    }
    pagamento.SetListaParcela(parcelas);
    return true;
}

// 0 when the document has none or cannot be read. Only the server has the documents.
uint32_t CCFTrataDadosCupomFiscal::GetFormaPagtoDocumento(uint64_t chaveDocumento) const {
    // Anything but S_OK counts as no server, success codes such as S_FALSE included.
    CCFBaseParaRotinas servidor;
    CCFArray<CCFDadosPVDAV> documentos;
    if (servidor.Inicializa(GetDadosInicializa()) != S_OK ||
        Failed(servidor.GetConexoes()->LePonteirosPVDAV({&chaveDocumento, 1}, &documentos, LeituraPVDAV::Cabecalho)))
        return 0;
    return documentos.IsEmpty() ? 0 : documentos[0].GetPonteiroFormaPagto();
}

// Fills forma with the amount still open and the kind of payment. True does not mean that
// something is left to pay: with nothing open, forma stays cleared.
bool CCFTrataDadosCupomFiscal::SugerirFormaPagamento(const CCFDadosCupom* cupom, uint32_t formaPagto,
                                                     int64_t indicePagamento, CCFDadosCupomFormaPagamento* forma,
                                                     bool usarFormaDocumento) {
    LimpaErro();
    forma->Limpar();
    // The form named in the document wins over the caller's, which stays if the document yields 0.
    if (usarFormaDocumento && VemDePVDAV(*cupom)) {
        if (const uint32_t doDocumento = GetFormaPagtoDocumento(cupom->GetChaveCompostaPVDAV()))
            formaPagto = doDocumento;
    }
    // A negative index fails without recording a reason, while one past the end gets a message.
    if (indicePagamento < 0)
        return false;
    if (indicePagamento >= cupom->GetQuantidadePagamento())
        return Recusa(Msg::PagamentoInexistente, CampoCupom::FormaPagto);
    CCFDadosFormaPagto cadastro;
    if (formaPagto != 0 && Failed(GetConexoes()->LeBufferFormaPagto(formaPagto, &cadastro)))
        return Recusa(Msg::FormaPagtoDaVendaNaoEncontrada, CampoCupom::FormaPagto);

    const CCFDadosCupomPagamento& pagamento = cupom->GetRefPagamento(indicePagamento);
    // The down payment comes first. With 50.00 due and 20.00 received on it, the proposal is
    // 30.00; once it is settled, the proposal is what the other instalments still lack.
    const bool entrada = SaldoDe(pagamento, true).EmAberto() > 0;
    const CURRENCY emAberto = SaldoDe(pagamento, entrada).EmAberto();
    if (emAberto > 0) {
        forma->SetVlrAPagar(emAberto);
        forma->SetVlrPago(emAberto);
        forma->SetIndicadorEntrada(entrada ? IndicadorPagamento::Entrada : IndicadorPagamento::Parcela);
        forma->SetPonteiroFormaPagamento(formaPagto);
        DefineTipo(cadastro, forma);
    }
    return true;
}

// Judges a form before it joins the payment, so forma must not be in the list yet: the TEF count
// and the rules for change look at the forms already there. On success forma also gets its kind
// and, for cheque and TEF, its module flag; on refusal it is unchanged.
bool CCFTrataDadosCupomFiscal::PreValidarFormaPagamento(const CCFDadosCupom* cupom, int64_t indicePagamento,
                                                        CCFDadosCupomFormaPagamento* forma, bool ignorarDecreto,
                                                        bool verificarLimiteTEF) {
    if (cupom->GetVlrTotalAPagar() == 0)
        return Recusa(Msg::CupomSemValorAPagar, CampoCupom::FormaPagto);
    if (indicePagamento < 0 || indicePagamento >= cupom->GetQuantidadePagamento())
        return Recusa(Msg::PagamentoInexistente, CampoCupom::FormaPagto);
    if (forma->GetPonteiroFormaPagamento() == 0)
        return Recusa(Msg::FormaPagtoNaoEscolhida, CampoCupom::FormaPagto);
    if (!ignorarDecreto && !VerificarDecreto_1248_de_20112012(cupom, nullptr))
        return false;
    CCFDadosFormaPagto cadastro;
    if (Failed(GetConexoes()->LeBufferFormaPagto(forma->GetPonteiroFormaPagamento(), &cadastro)))
        return Recusa(Msg::FormaPagtoDaVendaNaoEncontrada, CampoCupom::FormaPagto);
    if (forma->GetVlrPago() <= 0)
        return Recusa(Msg::VlrPagoInvalido, CampoCupom::VlrPago);
    if (verificarLimiteTEF) {
        CCFDadosEmissorECF emissor;
        if (Failed(
                GetConexoes()->LeBufferEmissorECF(cupom->GetPonteiroEmissorECF(), &emissor, LeituraCadastro::Completa)))
            return Recusa(Msg::EmissorDoCupomNaoEncontrado, CampoCupom::EmissorECF);
        if (emissor.GetFlagsTEF() != 0 && !VerificaLimiteTEF(*cupom, cadastro))
            return false;
    }
    // EhEntrada takes whatever is not Entrada for a later instalment, so an invalid indicator has
    // to be stopped before the tests below use it.
    if (!VerificaZeroUm(forma->GetIndicadorEntrada()))
        return Recusa(Msg::VlrPagoInvalido, CampoCupom::FormaPagto);
    if (cadastro.GetTipoPagamento() == TipoPagamento::Dinheiro && !EhEntrada(*forma))
        return Recusa(Msg::DinheiroSomenteNaEntrada, CampoCupom::FormaPagto);
    if (!VerificaTroco(*cupom, cupom->GetRefPagamento(indicePagamento), *forma, cadastro.GetTipoPagamento()))
        return false;
    DefineTipo(cadastro, forma);
    return true;
}

bool CCFTrataDadosCupomFiscal::VerificaLimiteTEF(const CCFDadosCupom& cupom, const CCFDadosFormaPagto& cadastro) {
    if (cadastro.GetTipoTEF() == ModuloTEF::Nenhum && cadastro.GetTipoConsultaCheque() == ModuloTEF::Nenhum)
        return true;
    const uint8_t tipo = cadastro.GetTipoPagamento();
    const int maximo = tipo == TipoPagamento::TEF ? kMaximoCartoesTEF : kMaximoChequesTEF;
    int transacoes = 0;
    for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
        for (const CCFDadosCupomFormaPagamento& forma : pagamento.GetRefListaFormaPagamento()) {
            if (forma.GetFlagModuloTef() == ModuloTEF::Nenhum)
                continue;
            // One transaction of another kind is enough to refuse, whatever the count.
            if (forma.GetTipoPagamento() != tipo)
                return Recusa(Msg::TransacoesTEFDeTiposDiferentes, CampoCupom::FormaPagto);
            // The new form is not in the list, so reaching the maximum already refuses: with five
            // cards there a sixth passes, with six a seventh does not, and one cheque shuts out a
            // second.
            if (++transacoes >= maximo)
                return Recusa(Msg::LimiteTransacoesTEF, CampoCupom::FormaPagto);
        }
    }
    return true;
}

// Whether a form of that kind may pay what it pays beyond the open amount.
bool CCFTrataDadosCupomFiscal::VerificaTroco(const CCFDadosCupom& cupom, const CCFDadosCupomPagamento& pagamento,
                                             const CCFDadosCupomFormaPagamento& forma, uint8_t tipo) {
    CCFDadosCondicaoPagto condicao;
    if (Failed(GetConexoes()->LeBufferCondicaoPagto(pagamento.GetPonteiroCondicaoPagamento(), &condicao,
                                                    LeituraCadastro::Completa)))
        return Recusa(Msg::CondicaoPagtoDaVendaNaoEncontrada, CampoCupom::CondicaoPagto);
    const Saldo saldo = SaldoDe(pagamento, EhEntrada(forma));
    // Below 0 the form pays only part, at 0 exactly what is open, and above 0 there is change. The
    // open amount is that of the down payment or of the other instalments, according to the form's
    // indicator.
    const CURRENCY troco = forma.GetVlrPago() - saldo.EmAberto();
    if (condicao.GetPossuiEntrada() && troco >= 0 && !VerificaLimiteTrocoEntrada(pagamento, forma, tipo))
        return false;

    if (tipo == TipoPagamento::Dinheiro) {
        if (!VerificaLimiteTroco(pagamento, troco))
            return false;
        // Cash for the down payment may not settle a whole sale that has more instalments. For
        // 300.00 in three of 100.00, with nothing received yet, 300.00 in cash is refused and
        // 250.00 goes on.
        const bool entradaQuitaTudo =
            pagamento.GetQuantidadeParcela() > 1 && forma.GetVlrPago() + saldo.recebido >= cupom.GetVlrTotalAPagar();
        return !entradaQuitaTudo || Recusa(Msg::VlrPagoExcessivo, CampoCupom::VlrPago);
    }
    if (troco <= 0)
        return true;
    return tipo == TipoPagamento::TEF ? VerificaTrocoCartao(cupom, pagamento, condicao, troco)
                                      : Recusa(Msg::VlrPagoExcessivo, CampoCupom::VlrPago);
}

// Change on a card is the exception: the branch must allow it, the coupon must have a customer,
// and this must be the first form of the payment. An amount equal to the branch's limit passes.
bool CCFTrataDadosCupomFiscal::VerificaTrocoCartao(const CCFDadosCupom& cupom, const CCFDadosCupomPagamento& pagamento,
                                                   const CCFDadosCondicaoPagto& condicao, CURRENCY troco) {
    CCFDadosMestreFilial filial;
    if (Failed(GetConexoes()->LeMestreFilial(cupom.GetPonteiroFilial(), &filial, LeituraMestreFilial::Basica)))
        return false;
    if (filial.GetConfiguracaoPAF_TrocoCartao() != OpcaoPAF::Sim)
        return Recusa(Msg::VlrPagoExcessivo, CampoCupom::VlrPago);
    if (!TemCliente(cupom))
        return Recusa(Msg::TrocoCartaoExigeCliente);
    if (pagamento.GetQuantidadeFormaPagamento() > 0)
        return Recusa(Msg::TrocoCartaoExigeFormaUnica);
    if (condicao.GetPossuiEntrada() && condicao.GetQuantidadeParcela() > 1)
        return Recusa(Msg::TrocoCartaoComEntradaEParcelas, CampoCupom::CondicaoPagto);
    if (troco <= filial.GetLimiteTrocoCartao())
        return true;
    // The text is put together here because it quotes the limit, which a message code alone does
    // not carry.
    const std::string limite = FormataValorLargura(filial.GetLimiteTrocoCartao(), 2, kLarguraValorEmMensagem);
    return RecusaComTexto(PreencheMensagem(LeTextoMensagem(Msg::TrocoCartaoAcimaDoLimite), limite),
                          CampoCupom::VlrPago);
}

// Change as large as an earlier payment would turn that payment into cash.
bool CCFTrataDadosCupomFiscal::VerificaLimiteTroco(const CCFDadosCupomPagamento& pagamento, CURRENCY troco) {
    const int64_t formas = pagamento.GetQuantidadeFormaPagamento();
    if (troco <= 0 || formas == 0)
        return true;
    // A form with a TEF record is preferred as the reference, even if a later form has none.
    const CCFDadosCupomFormaPagamento* comTEF = UltimaComTEF(pagamento, [](const auto&) { return true; });
    const CCFDadosCupomFormaPagamento& referencia = comTEF ? *comTEF : pagamento.GetRefFormaPagamento(formas - 1);
    // The change has to stay strictly below the earlier payment. For 100.00 with 50.00 already on
    // a card, 100.00 in cash leaves change of 50.00 and is refused, while 90.00 leaves 40.00 and
    // passes.
    return troco < referencia.GetVlrPago() || RecusaTroco(LeTextoMensagem(Msg::TrocoExcedeUltimoPagamento), referencia);
}

bool CCFTrataDadosCupomFiscal::VerificaLimiteTrocoEntrada(const CCFDadosCupomPagamento& pagamento,
                                                          const CCFDadosCupomFormaPagamento& forma, uint8_t tipo) {
    // Concerns forms for the later instalments, and only where the first instalment is a down
    // payment.
    if (EhEntrada(forma) || pagamento.GetQuantidadeParcela() == 0 || pagamento.GetRefParcela(0).GetNroParcela() != 0)
        return true;
    // The sign is turned so that an overpaid down payment gives a positive figure: 50.00 due and
    // 80.00 received give 30.00. A reference payment of 40.00 then passes and one of 30.00 is
    // refused. A down payment still open gives a negative figure, which a positive payment
    // exceeds.
    const CURRENCY trocoEntrada = -SaldoDe(pagamento, true).EmAberto();
    const CCFDadosCupomFormaPagamento* comTEF = UltimaComTEF(pagamento, std::not_fn(EhEntrada));
    // A TEF form is measured by its own amount, another kind by the last TEF form of the later
    // instalments, if there is one.
    const CCFDadosCupomFormaPagamento& referencia = tipo != TipoPagamento::TEF && comTEF ? *comTEF : forma;
    return trocoEntrada < referencia.GetVlrPago() ||
           RecusaTroco("O valor do último pagamento em %s não deve ser menor ou igual ao troco da entrada.",
                       referencia);
}

// The text has a mark for the form's name.
bool CCFTrataDadosCupomFiscal::RecusaTroco(std::string_view texto, const CCFDadosCupomFormaPagamento& referencia) {
    CCFDadosFormaPagto cadastro;
    if (Failed(GetConexoes()->LeBufferFormaPagto(referencia.GetPonteiroFormaPagamento(), &cadastro)))
        return Recusa(Msg::FormaPagtoDaVendaNaoEncontrada);
    return RecusaComTexto(PreencheMensagem(texto, cadastro.GetDescricao()), CampoCupom::VlrPago);
}

bool CCFTrataDadosCupomFiscal::ValidarPagamento(const CCFDadosCupomPagamento* pagamento) {
    if (pagamento->GetPonteiroCondicaoPagamento() == 0)
        return Recusa(Msg::VendaSemCondicaoPagto, CampoCupom::CondicaoPagto);
    // Starts below any date accepted here, so the first instalment passes. Equal dates count as in
    // order.
    uint32_t vencimentoAnterior = 0;
    for (const CCFDadosCupomParcela& parcela : pagamento->GetRefListaParcela()) {
        if (parcela.GetDataVencimento() == 0)
            return Recusa(Msg::ParcelaSemVencimento, CampoCupom::VencimentoParcela);
        if (parcela.GetDataVencimento() < vencimentoAnterior)
            return Recusa(Msg::VencimentosForaDeOrdem, CampoCupom::VencimentoParcela);
        if (parcela.GetVlrParcela() <= 0)
            return Recusa(Msg::ParcelaSemValor, CampoCupom::VlrParcela);
        vencimentoAnterior = parcela.GetDataVencimento();
    }
    if (pagamento->GetQuantidadeFormaPagamento() == 0)
        return Recusa(Msg::VendaSemFormaPagto, CampoCupom::ListaFormasPagto);
    if (pagamento->GetVlrTotalAPagar() <= 0)
        return Recusa(Msg::TotalAPagarInvalido, CampoCupom::VlrParcela);
    CURRENCY pago = 0;
    for (const CCFDadosCupomFormaPagamento& forma : pagamento->GetRefListaFormaPagamento())
        pago += forma.GetVlrPago();
    // Only a shortfall is refused: for 100.00, payments of 60.00 and 50.00 pass, while 60.00 and
    // 30.00 do not.
    return pago >= pagamento->GetVlrTotalAPagar() || Recusa(Msg::PagamentoIncompleto, CampoCupom::ListaFormasPagto);
}

// Asks the server for the customer's credit and leaves the answer in credito. True does not mean
// that the credit is enough; the caller has to read credito. True also comes back, with credito
// untouched, when there is no customer or none of the three blocking settings is on. cupom is used
// only when somenteCliente is false and may be null otherwise.
bool CCFTrataDadosCupomFiscal::ValidarLimiteCredito(uint32_t cliente, bool somenteCliente, const CCFDadosCupom* cupom,
                                                    CCFDadosLimiteCredito* credito) {
    if (cliente == 0)
        return true;
    CCFDadosConfiguracoes configuracoes;
    if (const HRESULT hr = GetConexoes()->LeConfiguracoes(&configuracoes); Failed(hr))
        return RecusaComErro(hr, CodigoServidor::ConexaoTalvo);
    if (!configuracoes.GetBloquearFaturamentoCreditoDisponivel() &&
        !configuracoes.GetBloquearFaturamentoDiasEmAtraso() && !configuracoes.GetBloquearFaturamentoValorEmAtraso())
        return true;

    // Held in a CCFDono because DescreveCompra attaches an allocated list to the filter.
    CCFDono<_REG_CF_FILTRO_LIMITE_CREDITOPS> filtro;
    filtro.ulPonteiroCliente = cliente;
    filtro.ucValidarSomenteCliente = somenteCliente;
    if (!somenteCliente)
        DescreveCompra(*cupom, &filtro);
    // A replica cannot reach the ERP.
    CCFBaseParaRotinas servidor;
    if (servidor.Inicializa(GetDadosInicializa()) != S_OK ||
        Failed(servidor.GetConexoes()->GetLimiteCredito(filtro, credito)))
        return Recusa(Msg::ConsultaCreditoFalhou);
    return true;
}
