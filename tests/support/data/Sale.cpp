/*
 * Builds a coupon step by step: each step changes `coupon` or hands it to `rules`, and Require
 * turns a refusal into an exception or gives the sale back so that calls chain. Steps that change
 * items, discount or condition end in Reprice, which applies `condition_` to the coupon again. Pay
 * works on payment 0 and its instalments, so it comes after Choose; Close checks the coupon and
 * marks it issued, and Store writes it and fills in its key and position.
 */
#include "tests/support/data/Sale.h"

#include <stdexcept>

#include "base/Codigos.h"
#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "tests/support/data/Documents.h"

Sale::Sale(DemoShop& shop, uint32_t user) : shop_(shop) {
    rules.SetBaseLocal(true);
    Require(rules.Inicializa(TestCompany::Identity(user)) == S_OK, "starting");
    // What each coupon of this sale starts with. Restart copies it, so a value set here comes back
    // after a restart while one set on `coupon` is lost.
    blank_.SetTipoOrigem(OrigemVenda::Caixa);
    blank_.SetTipoDescontoDigitado(TipoDesconto::Valor);
    blank_.SetPonteiroUsuario(user);
    blank_.SetPonteiroFilial(shop.Branch());
    blank_.SetPonteiroEmissorECF(shop.Printer());
    blank_.SetPonteiroTabelaPrecoProduto(shop.PriceTable());
    blank_.SetPonteiroTabelaPrecoServico(shop.PriceTable(demo::kServicePrices));
    Restart();
}

Sale& Sale::Restart() {
    const CCFDataEx now = CCFDataEx::Agora();
    // Read before `blank_` overwrites the coupon, since the numbering would otherwise start over.
    // After a coupon with COO 7 the next has COO 8, and its CCF is 8 too.
    const uint32_t coo = coupon.GetNumeroCOO() + 1;
    coupon = blank_;
    coupon.SetNumeroCOO(coo);
    coupon.SetNumeroCCF(coo);
    coupon.SetDataMovimentacao(now.GetData());
    coupon.SetDataEmissao(now.GetData());
    coupon.SetHoraEmissao(now.GetHora());
    condition_ = 0;
    return *this;
}

Sale& Sale::Identify(const demo::Party& customer) {
    coupon.SetPonteiroCliente(shop_.Customer(customer));
    return *this;
}

CCFDadosCupomItem Sale::NewItem(const demo::Item& item, CURRENCY quantity) const {
    CCFDadosCupomItem line;
    const bool service = item.key == demo::kDelivery.key;
    line.SetTipoProdutoServico(service ? TipoProdutoServico::Servico : TipoProdutoServico::Produto);
    line.SetPonteiroProdutoServicoChave(shop_.Item(item));
    line.SetQuantidade(quantity);
    line.SetVlrUnitario(item.price);
    line.SetTipoDescontoDigitado(TipoDesconto::Valor);
    return line;
}

Sale& Sale::Sell(const demo::Item& item, CURRENCY quantity, CURRENCY discount, uint8_t kind) {
    CCFDadosCupomItem line = NewItem(item, quantity);
    line.SetDescontoUnitarioDigitado(discount);
    line.SetTipoDescontoDigitado(kind);
    CCFArray<CCFDadosCupomItem> lines;
    // The rules split the basket into its component lines, with the discount already on the line
    // they start from; any other item goes through the loop as a list of one.
    if (item.key == demo::kBasket.key)
        Require(rules.CalculaComposicao(&coupon, &line, &lines), "the kit");
    else
        lines.Adiciona(line);
    // The condition is applied after each line, not once at the end, so a kit of three components
    // is repriced three times and the next line joins a coupon that already counts the one before.
    for (CCFDadosCupomItem& sold : lines)
        Require(rules.AdicionaNovoItem(&coupon, &sold, false, false), "the item").Reprice();
    return *this;
}

Sale& Sale::Cancel(int64_t position) {
    return Require(rules.CancelarItemCupomFiscal(&coupon, position, false), "the cancellation").Reprice();
}

Sale& Sale::Discount(CURRENCY special, uint8_t kind) {
    coupon.SetDescontoEspecialDigitado(special);
    coupon.SetTipoDescontoDigitado(kind);
    return Reprice();
}

Sale& Sale::Choose(const demo::Entry& condition) {
    condition_ = shop_.Condition(condition);
    return Reprice();
}

CCFDadosCupomFormaPagamento Sale::NewForm(const demo::Entry& form, CURRENCY amount) {
    CCFDadosCupomFormaPagamento payment;
    Require(rules.SugerirFormaPagamento(&coupon, shop_.PaymentForm(form), 0, &payment, false), "the suggestion");
    if (amount != 0)
        payment.SetVlrPago(amount);
    if (payment.GetTipoPagamento() == TipoPagamento::TEF) {
        CCFDadosCupomTEF card;
        card.SetComando(ComandoTEF::Pagamento);
        card.SetSituacaoTEF(SituacaoTransacaoTEF::Confirmada);
        card.SetValorOriginal(payment.GetVlrPago());
        card.SetValorTotal(payment.GetVlrPago());
        payment.AdicionaDadosTEF(card);
    } else if (payment.GetTipoPagamento() == TipoPagamento::Cheque) {
        const CCFDadosCupomParcela& instalment = coupon.GetRefPagamento(0).GetRefParcela(FirstOpenInstalment());
        // A cheque covers one instalment, so what is open there replaces the suggested amount:
        // 40.00 with 10.00 received leaves 30.00 to pay. A given amount still decides what is
        // paid.
        payment.SetVlrAPagar(instalment.GetVlrParcela() - instalment.GetVlrRecebido());
        payment.SetVlrPago(amount != 0 ? amount : payment.GetVlrAPagar());
        CCFDadosCupomCheque cheque;
        cheque.SetCodigoBanco("001");
        cheque.SetNumeroAgencia("1234");
        cheque.SetNumeroConta("56789");
        cheque.SetNumeroCheque("000101");
        cheque.SetDataEmissao(coupon.GetDataEmissao());
        cheque.SetDataVencimento(instalment.GetDataVencimento());
        cheque.SetVlrRecebido(payment.GetVlrPago());
        payment.AdicionaDadosCheque(cheque);
    }
    return payment;
}

Sale& Sale::Pay(const demo::Entry& form, CURRENCY amount) {
    CCFDadosCupomFormaPagamento payment = NewForm(form, amount);
    Require(rules.PreValidarFormaPagamento(&coupon, 0, &payment, false, true), "the form");
    // Counted before the payment is made: with two forms already on the coupon, this one is number
    // 3.
    payment.SetSequenciaFormaPagto(static_cast<uint32_t>(coupon.GetRefPagamento(0).GetQuantidadeFormaPagamento()) + 1);
    switch (payment.GetTipoPagamento()) {
        case TipoPagamento::Dinheiro: return Require(rules.EfetuaPagamentoDinheiro(&coupon, 0, &payment), "the cash");
        case TipoPagamento::Cheque:
            // The cheque alone names its instalment. The index is looked up again here and matches
            // the one NewForm used as long as nothing was received in between.
            return Require(rules.EfetuaPagamentoChequeAdicionar(&coupon, 0, FirstOpenInstalment(), &payment, false),
                           "the cheque");
        case TipoPagamento::TEF: return Require(rules.EfetuaPagamentoTEF(&coupon, 0, &payment), "the card");
        default: return Require(rules.EfetuaPagamentoOutro(&coupon, 0, &payment), "the payment");
    }
}

Sale& Sale::Close() {
    // The check runs only if the calculations succeeded, and a refusal of either throws before the
    // coupon is marked as issued.
    Require(rules.EfetuaCalculosFinaisCupomFiscal(&coupon) && rules.ValidarGravacaoCupom(&coupon), "the closing");
    coupon.SetSituacao(SituacaoCupom::Emitido);
    return *this;
}

Sale& Sale::Store(bool local) {
    CCFBufferDados& base = local ? *rules.GetConexoes() : shop_.Server();
    // On the server, as the till's synchronisation brings it: the printer's entry of the finished coupon with it.
    if (!local && NumberedByThePrinter(coupon.GetDados())) {
        CCFDadosEmissorECF printer;
        if (const HRESULT hr =
                base.LeBufferEmissorECF(coupon.GetPonteiroEmissorECF(), &printer, LeituraCadastro::Cabecalho);
            hr != S_OK)
            throw std::runtime_error(Formata("the printer was not read: %08X", static_cast<uint32_t>(hr)));
        CCFDadosControleEmissorECF entry;
        entry.SetPonteiroECF(coupon.GetPonteiroEmissorECF());
        entry.SetNumeroCOO(coupon.GetNumeroCOO());
        entry.SetNumeroCCF(coupon.GetNumeroCCF());
        entry.SetDataMovimentacao(coupon.GetDataMovimentacao());
        entry.SetDataRegistro(coupon.GetDataEmissao());
        entry.SetHoraRegistro(coupon.GetHoraEmissao());
        entry.SetTipoOperacao(TipoOperacao::FinalizacaoCupom);
        entry.SetNumeroSerial(printer.GetNumeroSerial());
        if (const HRESULT hr = base.GravaControleECF(printer.GetNumeroSerial(), &entry); hr != S_OK)
            throw std::runtime_error(Formata("the coupon was not logged: %08X", static_cast<uint32_t>(hr)));
    }
    // S_OK is not enough, since the base can also refuse the coupon, which it tells through
    // FoiRecusada.
    if (const HRESULT hr = base.GravaCupomFiscal(&coupon); hr != S_OK || base.FoiRecusada())
        throw std::runtime_error(Formata("the coupon was not stored: %08X", static_cast<uint32_t>(hr)));
    // The facade gives the key only of a sale that has no COO.
    if (coupon.GetChaveCompostaCupomFiscal() == 0) {
        // The coupon just stored is taken to be the last of its day and printer, so its key is
        // read back from there.
        CCFDadosCupom last;
        base.LeUltimoCupomFiscal(coupon.GetDataMovimentacao(), coupon.GetPonteiroEmissorECF(), &last,
                                 LeituraCupom::Cabecalho);
        coupon.SetChaveCompostaCupomFiscal(last.GetChaveCompostaCupomFiscal());
    }
    // Both are unpacked from the key, so this must follow the lookup that may have supplied it.
    coupon.SetDataPosicao(CCFChaveComposta::GetPeriodo(coupon.GetChaveCompostaCupomFiscal()));
    coupon.SetPosicao(CCFChaveComposta::GetPosicao(coupon.GetChaveCompostaCupomFiscal()));
    return *this;
}

const CCFDadosErro& Sale::Error() {
    return *rules.GetConexoes()->GetUltimoErro();
}

Sale& Sale::Reprice() {
    return Require(rules.AlterarCondicaoPagamento(&coupon, condition_), "the condition");
}

Sale& Sale::Require(bool accepted, std::string_view step) {
    if (!accepted)
        throw std::runtime_error(std::string(step) + " was refused with message " +
                                 std::to_string(Error().GetCodigoErro()));
    return *this;
}

// An instalment counts as paid once what was received reaches its value: 60.00 and 40.00 with
// 60.00 and 0.00 received give index 1. The caller must have an instalment still open, as the walk
// ends only there.
int64_t Sale::FirstOpenInstalment() const {
    const CCFArray<CCFDadosCupomParcela>& instalments = coupon.GetRefPagamento(0).GetRefListaParcela();
    int64_t index = 0;
    while (instalments[index].GetVlrRecebido() >= instalments[index].GetVlrParcela())
        ++index;
    return index;
}
