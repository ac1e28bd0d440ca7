#pragma once

// What one coupon's own records must agree with, as its printer took them. The printer registers each item by its
// quantity and unit price, each with at most three decimals, and counts its total from them, rounded or cut to the
// cent; it numbers the items one after another; it totals the coupon from its items, takes the discounts and surcharges
// on the subtotal, and registers the payments in cents until they cover what there is to pay. The till stores what the
// printer counted, so a stored coupon whose figures do not add up was changed after the printer counted it.
//
// The rules hold every layout of the coupon group that a conversion leaves: older item layouts kept the discount spread
// over the items as one amount, which the conversion books as the special discount, and older payments held the
// condition's discount nowhere but in the coupon's own total; so the discounts on the subtotal are held together, and
// each payment by its own amounts.

#include <span>
#include <string>
#include <vector>

class CCFDadosCupom;
struct REG_CF_CUPOM;
struct REG_CF_CUPOM_ITEM;
struct REG_CF_CUPOM_PAGAMENTO;
struct REG_CF_CUPOM_FORMA_PAGAMENTO;

// A stored payment with the payment forms that it lists.
struct PagamentoGravado {
    const REG_CF_CUPOM_PAGAMENTO* pagamento = nullptr;
    std::span<const REG_CF_CUPOM_FORMA_PAGAMENTO> formas;
};

// What of a coupon disagrees, each in words ("o total do item 2 é 10,00 e ..."); empty when it agrees with itself. The
// coupon read must hold its items, payments and payment forms. A cancelled coupon is held by its items alone, since one
// cancelled while open has no totals or payments to hold.
std::vector<std::string> QuebrasDoCupom(const CCFDadosCupom& cupom);
// The same, of the stored records.
std::vector<std::string> QuebrasDoCupom(const REG_CF_CUPOM& cupom, std::span<const REG_CF_CUPOM_ITEM> itens,
                                        std::span<const PagamentoGravado> pagamentos);
