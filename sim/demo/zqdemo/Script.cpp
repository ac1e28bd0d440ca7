/*
 * Plays the customers of a day at the till. Serve opens a coupon and picks the kind of sale from
 * the turn; the sale then adds goods, often through Fill, and pays, abandons or cancels. Items,
 * quantities and weights are drawn from one generator seeded by seed and day, so the order of the
 * draws matters: an extra draw changes all the baskets after it that day. One kind of sale first
 * records a DAV on the server and brings it to the till.
 */
#include "sim/demo/zqdemo/Script.h"

#include "base/money/Moeda.h"
#include "base/text/Formata.h"
#include "rules/pvdav/CFTrataDadosDAV.h"
#include "sim/demo/Shop.h"

namespace sim::demo {
namespace {

// Between them they have every rate and tax situation of the shop.
constexpr Item kShelf[] = {kRice, kCoffee, kDetergent, kSoda, kEggs, kWine, kBook};
constexpr CURRENCY kNote = 10_cy;

constexpr Discount Percent(CURRENCY value) {
    return {value, TipoDesconto::Percentual};
}

}  // namespace

// Mixing in the day gives each day its own baskets, which don't depend on how many draws earlier
// days made.
Script::Script(Installation& shop, Cashier& cashier, uint32_t seed, uint32_t day) : shop_(shop), cashier_(cashier) {
    std::seed_seq sequence{seed, day};
    random_.seed(sequence);
}

// The turn wraps around the table: turn 15 is 15 % 12 = 3, SellFromDav. Begin has to come first
// even there, because IssueDav reads the branch, seller and price tables from the current coupon.
void Script::Serve(uint32_t turn) {
    static constexpr void (Script::*kSales[])() = {
        &Script::SellByWeight,         &Script::SellWithItemDiscounts, &Script::SellKitByCheque,
        &Script::SellFromDav,          &Script::SellWithDelivery,      &Script::SellAfterSecondThoughts,
        &Script::SellWithCashDiscount, &Script::LoseTheSale,           &Script::SellByCardAndCash,
        &Script::SellAndTakeBack,      &Script::SellInInstalments,     &Script::SellWholesale,
    };
    cashier_.Begin();
    (this->*kSales[turn % std::size(kSales)])();
}

void Script::SellByWeight() {
    // Fill draws before Weight, since C++17 evaluates the object of a call before its arguments.
    // That keeps the baskets the same from one compiler to another.
    Fill().Sell(cashier_.Find(kCheese.code), Weight()).Sell(cashier_.Find(kBread.code), Weight());
    PayCash();
}

// Both branches draw Units(3) once, so the printer model doesn't shift the random numbers of later
// sales.
void Script::SellWithItemDiscounts() {
    Fill().Sell(cashier_.Find(kCheese.code), Weight(), Percent(7_cy));
    const Article coffee = cashier_.Find(kCoffee.code);
    const Discount offer{1.25_cy};
    // This printer takes a discount only together with its item.
    if (shop_.Printer() == ecf::Model::Elgin)
        cashier_.Sell(coffee, Units(3), offer);
    else
        cashier_.Sell(coffee, Units(3)).DiscountLastItem(offer);
    cashier_.Pay(kDebitCard).Finish();
}

void Script::SellKitByCheque() {
    cashier_.Identify(kCustomer);
    Fill().Sell(cashier_.Find(kBasket.code), Units(3), Percent(5_cy)).Pay(kCheque).Finish();
}

void Script::SellFromDav() {
    cashier_.BeginFrom(IssueDav());
    PayCash();
}

void Script::SellWithDelivery() {
    cashier_.IdentifyStranger("Beatriz Gonçalves", "39053344705");
    Fill().Sell(cashier_.Find(kDelivery.code, TipoProdutoServico::Servico)).Pay(kCreditCard).Finish();
}

void Script::SellAfterSecondThoughts() {
    // The wine is sold before Fill so that it is item 1, the one cancelled below. Fill adds at
    // least one item, so the coupon still has goods for the discount and the payment.
    cashier_.Sell(cashier_.Find(kWine.code), Units(2), Percent(10_cy));
    Fill().CancelItem(1).DiscountCoupon(Percent(3_cy));
    PayCash();
}

void Script::SellWithCashDiscount() {
    // The condition is chosen before PayCash, which reads the total payable at that moment.
    Fill().Sell(cashier_.Find(kBread.code), Weight()).Choose(kAtOnceWithDiscount);
    PayCash();
}

void Script::LoseTheSale() {
    Fill().Abandon();
}

void Script::SellByCardAndCash() {
    // The card takes 20.00 and cash the rest, so the sale must come to more than that for any cash
    // to be due.
    Fill().Sell(cashier_.Find(kRice.code)).Pay(kDebitCard, kNote * 2);
    PayCash();
}

void Script::SellAndTakeBack() {
    Fill().Sell(cashier_.Find(kEggs.code), 1_cy, {0.30_cy});
    PayCash();
    // Only after PayCash, which finishes the coupon, is this sale the last coupon.
    cashier_.CancelLastCoupon();
}

void Script::SellInInstalments() {
    cashier_.Identify(kCustomer);
    Fill().Sell(cashier_.Find(kWine.code), Units(4)).Choose(kWithInterest).Pay(kCash);
    // The number of cheques isn't fixed here: the loop goes by the coupon's totals, so each
    // payment must raise the amount received.
    while (cashier_.Coupon().GetVlrTotalRecebido() < cashier_.Coupon().GetVlrTotalAPagar())
        cashier_.Pay(kCheque);
    cashier_.Finish();
}

// A fixed basket without draws, so this sale leaves the random sequence where it was.
void Script::SellWholesale() {
    cashier_.Identify(kCompanyCustomer).Sell(cashier_.Find(kRice.code), 10_cy).Sell(cashier_.Find(kCoffee.code), 6_cy);
    cashier_.Choose(kTwoInstalments).Pay(kCreditCard).Finish();
}

// The counter writes a quote on the server, and the till acquires it there.
CCFDadosPVDAV Script::IssueDav() {
    CCFBufferDados& server = shop_.Server();
    CCFTrataDadosDAV rules;
    rules.SetConexoes(&server);
    Check(server, rules.Inicializa(IdentityOf(kSupervisor)), "Inicializa");
    // The rules answer with a bare bool, so the message number is fetched from the server's last
    // error.
    const auto require = [&](bool accepted, std::string_view step) {
        if (!accepted)
            throw std::runtime_error(Formata("%s failed: message %u", step, server.GetUltimoErro()->GetCodigoErro()));
    };

    // Branch, seller and price tables are copied from the till, so that the quote matches the
    // coupon that will take it over. The header is complete before the first item, as
    // InsereItemPVDAV is handed the whole DAV each time.
    const CCFDadosCupom& till = cashier_.Coupon();
    CCFDadosPVDAV dav;
    dav.SetTipoPVDAV(TipoPVDAV::DAV);
    dav.SetDataGravacao(CCFDataEx::Hoje().GetData());
    dav.SetPonteiroFilial(till.GetPonteiroFilial());
    dav.SetPonteiroVendedor(till.GetPonteiroVendedor());
    dav.SetPonteiroCliente(FindCustomer(server, kCustomer));
    dav.SetPonteiroTabelaPrecoProduto(till.GetPonteiroTabelaPrecoProduto());
    dav.SetPonteiroTabelaPrecoServico(till.GetPonteiroTabelaPrecoServico());
    const auto add = [&](const Item& product, CURRENCY quantity, Discount discount) {
        CCFDadosPVDAVItem item;
        item.SetTipoProdutoServico(TipoProdutoServico::Produto);
        item.SetPonteiroProdutoServicoChave(cashier_.Find(product.code).key);
        item.SetQuantidade(quantity);
        item.SetVlrUnitario(product.price);
        item.SetDescontoUnitarioDigitado(discount.value);
        item.SetTipoDescontoDigitado(discount.kind);
        require(rules.InsereItemPVDAV(&dav, &item, false, true), "InsereItemPVDAV");
    };
    add(kWine, Units(6), Percent(10_cy));
    add(kBasket, 2_cy, {1.90_cy});
    add(kCheese, Weight(), {});
    // The payment condition is applied once all the items are in, and validation comes last, just
    // before the DAV is recorded.
    rules.AtualizaCondicaoPagto(FindCondition(server, kAtOnce), &dav);
    dav.SetPonteiroFormaPagto(FindPaymentForm(server, kCash));
    require(rules.ValidarGravacao(&dav), "ValidarGravacao");

    uint64_t key = 0;
    uint32_t refusal = 0;
    Check(server, server.GravaPVDAV(0, &dav, &key, &refusal), "GravaPVDAV");
    // Reads the DAV back by the key that GravaPVDAV gave, so the caller gets the acquired one.
    Check(server, server.AdquirePVDAV(key, &dav), "AdquirePVDAV");
    return dav;
}

// Sells one to four items and returns the cashier, so that a sale can chain its own steps.
Cashier& Script::Fill() {
    const erp::Generated catalogue = shop_.Catalogue();
    for (uint32_t left = Between(1, 4); left > 0; --left) {
        // Without generated products the test stops before drawing, which also keeps products - 1
        // below from wrapping around. The shop's number of products therefore influences the
        // baskets.
        const bool generated = catalogue.products != 0 && Between(0, 1) == 0;
        const std::string code = generated ? erp::ProductAt(catalogue, Between(0, catalogue.products - 1)).code
                                           : std::string(kShelf[Between(0, std::size(kShelf) - 1)].code);
        cashier_.Sell(cashier_.Find(code), Units(3));
    }
    return cashier_;
}

// In whole notes, so there is change as a rule.
void Script::PayCash() {
    // Rounds up to a multiple of kNote, with 1 as the smallest step of CURRENCY. An open 23.40
    // becomes just under 33.40, which holds 3 notes, so 30.00 is paid; exactly 30.00 stays 30.00,
    // without change.
    const CURRENCY open = cashier_.Coupon().GetVlrTotalAPagar() - cashier_.Coupon().GetVlrTotalRecebido();
    cashier_.Pay(kCash, (open + kNote - 1) / kNote * kNote).Finish();
}

// Not a standard distribution, whose numbers differ from one library to another.
uint32_t Script::Between(uint32_t least, uint32_t most) {
    // Both ends are included: Between(1, 4) is 1 plus a remainder from 0 to 3. It needs least <=
    // most, and the full 32-bit range would make the divisor wrap to 0.
    return least + static_cast<uint32_t>(random_() % (most - least + 1));
}

CURRENCY Script::Units(uint32_t most) {
    return InteiroParaCY(Between(1, most));
}

CURRENCY Script::Weight() {
    // From 0.100 to 1.500 in steps of a thousandth; a draw of 734 gives 0.734.
    return Between(100, 1500) * 0.001_cy;
}

}  // namespace sim::demo
