#pragma once

#include <optional>
#include <vector>

#include "data/services/integracao/ServidorIntegracao.h"
#include "erp/records/CFDonoERP.h"
#include "sim/erp/DemoShop.h"

namespace sim::erp {

// A sale that a clerk has typed into the ERP, in the ERP's keys. What is 0 is left to the shop's settings.
struct Order {
    uint32_t number = 1;
    uint32_t month = 202603;
    uint32_t branch = demo::kMainBranch.key;
    uint32_t customer = demo::kCustomer.key;
    uint32_t seller = demo::kSeller.key;
    uint32_t condition = demo::kAtOnce.key;
    uint32_t form = demo::kCash.key;
    CURRENCY discount = 0;
    CURRENCY conditionDiscount = 0;  // the ERP's, over the condition's
    CURRENCY conditionSurcharge = 0;
    std::vector<REG_DF_PVDAV_ITEM_V08> items;
    std::vector<REG_DF_PVDAV_PARCELA_V08> instalments;
    std::optional<REG_DF_PVDAV_INFO_OS_V08> repair;  // makes it a service order

    // Points into this order.
    REG_DF_PVDAV_V08 Record();
    REG_DF_QUEM_GEROU Origin() const;
};

// The ERP's own programs, which call the shop's integration service in their own process. An operation gives the
// service's result.
class BackOffice {
public:
    // Throws when the service does not start.
    explicit BackOffice(const CCFDadosInicializa& company);

    CServidorIntegracao& Service() { return service_; }

    // Whole coupons, into an empty list.
    HRESULT FetchCoupons(const REG_DF_FILTRO_CUPOM_V08& filter, CCFDonoERP<REG_DF_LISTA_CUPOM_V09>& coupons);

    // Lets the shop import first when it lacks a register of the order.
    HRESULT HandOver(Order order, uint32_t* reference);

    // Cancels an invoice that was issued for a coupon, once the shop has undone its link.
    HRESULT CancelInvoice(uint32_t key);

private:
    CServidorIntegracao service_;
};

}  // namespace sim::erp
