/*
 * Plays the ERP's side of the integration: it hands typed orders to the shop's service, reads
 * coupons back and cancels invoices. An Order turns itself into the service's record, and
 * BackOffice passes that to the service it started in its constructor. A failed service call ends
 * the operation with its HRESULT, while a failed start or an unknown invoice key throws.
 */
#include "sim/erp/BackOffice.h"

#include "base/dates/CFDataEx.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "sim/erp/core/Storage.h"

namespace sim::erp {
namespace {

// Record and Origin both use it, so that an order and its origin name the same module.
constexpr uint8_t kOrdersModule = 7;

}  // namespace

// The lists go in as raw pointers, so fill items and instalments first: growing a vector
// afterwards can move its elements and leave the record dangling.
REG_DF_PVDAV_V08 Order::Record() {
    return {.VlrDescontoCondicaoPgto = conditionDiscount,
            .VlrAcrescimosCondicaoPagto = conditionSurcharge,
            .VlrDescontoEspecial = discount,
            .PonteiroFilial = branch,
            .PonteiroTabelaPrecoProduto = demo::kRetailPrices.key,
            .PonteiroTabelaPrecoServico = demo::kServicePrices.key,
            .PonteiroVendedor = seller,
            .PonteiroCliente = customer,
            .PonteiroFormaPagto = form,
            .PonteiroCondicaoPagto = condition,
            .PonteiroQuemGerou = number,
            .MesAnoQuemGerou = Origin().MesAno,
            .QuantidadeItens = static_cast<uint32_t>(items.size()),
            .QuantidadeParcelas = static_cast<uint32_t>(instalments.size()),
            .ModuloQuemGerou = kOrdersModule,
            .EhOrdemServico = repair.has_value(),
            .ListaItens = items.data(),
            .ListaParcelas = instalments.data(),
            .InfoOS = repair ? &*repair : nullptr};
}

REG_DF_QUEM_GEROU Order::Origin() const {
    // The date needs a day, so 202603 becomes 20260301, the first of the month, before it is
    // turned into a serial month.
    return {.Ponteiro = number, .MesAno = CCFDataEx(month * 100 + 1).GetMesAnoSerial(), .Modulo = kOrdersModule};
}

BackOffice::BackOffice(const CCFDadosInicializa& company) {
    if (const HRESULT result = service_.Inicializa(company); Failed(result))
        throw std::runtime_error("the integration service did not start: " + std::to_string(result));
}

HRESULT BackOffice::FetchCoupons(const REG_DF_FILTRO_CUPOM_V08& filter, CCFDonoERP<REG_DF_LISTA_CUPOM_V09>& coupons) {
    CCFDonoERP<REG_DF_LISTA_PONTEIROS_CUPOM_FISCAL_V08> found;
    CF_RETORNA_SE_FALHA(service_.BuscaPonteirosCupomFiscalEx(filter, found.Get()));
    // The first call finds only the pointers. Their number sizes the caller's list, which must
    // exist before the second call fills it.
    AlocaListaERP(found->Quantidade, coupons->Quantidade, coupons->Lista);
    return service_.LePonteirosCupomFiscalEx({found->Lista, found->Quantidade}, coupons->Lista, LeituraCupom::Completa);
}

HRESULT BackOffice::HandOver(Order order, uint32_t* reference) {
    // The record points into this function's own copy of the order, which lives until the service
    // has returned.
    const REG_DF_PVDAV_V08 record = order.Record();
    CCFDonoERP<REG_DF_RETORNO_CONSISTE_PVDAV_V09> check;
    CF_RETORNA_SE_FALHA(service_.ConsisteRegistroPVDAV(record, check.Get()));
    // Missing registers are imported before the order is written. The order is not checked a
    // second time.
    if (check->Ausentes != 0)
        CF_RETORNA_SE_FALHA(service_.ImportarDadosTalvo());
    return order.repair ? service_.GravaOrdemServico(record, reference) : service_.GravaPreVenda(record, reference);
}

HRESULT BackOffice::CancelInvoice(uint32_t key) {
    const auto invoice = [&](Json& company) -> Json& { return Get(company["invoices"], "PonteiroNotaFiscal", key); };
    Json company = LoadCompany(service_.GetEmpresa());
    const Json& document = invoice(company).at("document");
    // The ERP was given a serial month, and answers with yyyymm.
    CCFDataEx month;
    month.SetMesAnoSerial(document.at("month"));
    // The link is undone first, so a failure here leaves the invoice uncancelled in the company
    // file. Dividing by 100 drops the day: 20260301 gives 202603.
    CF_RETORNA_SE_FALHA(
        service_.DesfazIntegracaoNotaFiscal({.Ponteiro = document.at("position"), .MesAno = month.GetData() / 100}));
    // The invoice is looked up again because the one found above belongs to a loaded copy, and
    // changing that would save nothing.
    ChangeCompany(service_.GetEmpresa(), [&](Json& changed) { invoice(changed)["NotaFiscalCancelada"] = true; });
    return S_OK;
}

}  // namespace sim::erp
