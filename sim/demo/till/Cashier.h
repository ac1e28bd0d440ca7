#pragma once

#include <string>

#include "base/Codigos.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "rules/CodigosVenda.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "sim/erp/DemoShop.h"
#include "sim/tef/TefManager.h"
#include "tef/CFGeradorTEF.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "xml/CFGeradorXMLCupomFiscal.h"

namespace sim::demo {

// Money or per cent, on each unit of an item or on a whole coupon.
struct Discount {
    CURRENCY value = 0;
    uint8_t kind = TipoDesconto::Valor;
};

// A product or service as the registers know it.
struct Article {
    uint32_t key = 0;
    uint8_t kind = 0;  // TipoProdutoServico
    bool kit = false;
};

// Someone at an enrolled till (Till.h), in place of a sale screen. Each step goes through the rules, then the printer,
// then the open coupon's file; what is finished is stored in the replica. A step that fails throws std::runtime_error.
//
//     cashier.Begin().Sell(cashier.Find("101"), 2_cy).Pay(kCash, 50_cy).Finish();
class Cashier {
public:
    explicit Cashier(const CCFDadosInicializa& user);

    CCFAcessoECF& Printer() { return ecf_; }
    const CCFDadosCupom& Coupon() const { return coupon_; }

    void OpenDay(CURRENCY supply);
    void Withdraw(CURRENCY amount);
    // The Z reduction and its daily summary.
    void CloseDay();

    Article Find(std::string_view code, uint8_t kind = TipoProdutoServico::Produto);

    // The printer opens the coupon at its first item, so the buyer is named before that.
    Cashier& Begin();
    Cashier& Identify(const erp::demo::Party& customer);
    Cashier& IdentifyStranger(std::string_view name, std::string_view cpf);
    // Begins a coupon with the buyer, the items and the condition of a DAV that this till has acquired.
    Cashier& BeginFrom(const CCFDadosPVDAV& dav);

    // A kit is sold as its components.
    Cashier& Sell(const Article& article, CURRENCY quantity = 1_cy, Discount discount = {});
    // Not every printer takes a discount after the item.
    Cashier& DiscountLastItem(Discount discount);
    Cashier& CancelItem(uint16_t number);
    Cashier& DiscountCoupon(Discount discount);
    // Until one is chosen, the sale is paid at once.
    Cashier& Choose(const erp::demo::Entry& condition);

    // Amount 0 is what is open of the down payment, else of the instalments. A cheque pays one instalment.
    Cashier& Pay(const erp::demo::Entry& form, CURRENCY amount = 0);
    Cashier& Finish();

    // Cancels the open coupon, or the one that was finished last.
    void Abandon();
    void CancelLastCoupon();
    // What the printer or the open coupon's file holds of a sale that a run left unfinished, and where it is kept, in
    // words; empty when there is none.
    std::string UnfinishedSale();

private:
    void Check(bool succeeded, std::string_view step);
    void Check(HRESULT result, std::string_view step);
    CCFBufferDados& Replica() { return *ecf_.GetConexoes(); }
    std::string Serial() const { return ecf_.GetDadosEmissorECF()->GetNumeroSerial(); }

    void RecordCashMovement(uint8_t kind, CURRENCY amount);
    void OpenCoupon();
    void Register(CCFDadosCupomItem item);
    Cashier& Reprice();
    void Save();
    void Store();

    void PayByCheque(CCFDadosCupomFormaPagamento& form);
    void PayByCard(CCFDadosCupomFormaPagamento& form);
    void ConfirmCardPayments();

    CCFAcessoECF ecf_;
    CCFTrataDadosCupomFiscal rules_;
    CCFGeradorXMLCupomFiscal openCouponFile_;
    CCFGeradorTEF tef_;
    TefManager tefManager_;

    CCFDadosCupom blank_;
    CCFDadosCupom coupon_;
    uint32_t atOnce_ = 0;
    uint32_t condition_ = 0;
};

}  // namespace sim::demo
