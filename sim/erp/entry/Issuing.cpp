// Issuing an invoice or an NFC-e for a coupon.

#include "sim/erp/entry/Documents.h"

using namespace sim::erp;

namespace {

enum class Model { Invoice, NFCe };

void AddItem(const REG_DF_CUPOM_ITEM_V09& item, Json& invoice) {
    if (item.TipoProdutoServico == 'S') {
        invoice["ListaServico"].push_back({{"PonteiroServico", item.PonteiroProdutoServico},
                                           {"QuantidadeServico", Number(item.Quantidade)},
                                           {"ValorTotalServico", Number(item.VlrTotalItem)},
                                           {"ValorTotalLiquido", Number(item.VlrFinalItem)}});
        return;
    }
    invoice["ListaProduto"].push_back({{"PonteiroProduto", item.PonteiroProdutoServico},
                                       {"PonteiroItemGrade1", item.Grade[0]},
                                       {"PonteiroItemGrade2", item.Grade[1]},
                                       {"PonteiroItemGrade3", item.Grade[2]},
                                       {"QuantidadeProduto", Number(item.Quantidade)},
                                       {"ValorTotalProdutos", Number(item.VlrTotalItem)},
                                       {"ValorTotalLiquido", Number(item.VlrFinalItem)},
                                       {"ClassificacaoCFOP", item.CodigoCFOP}});
}

uint32_t Next(const Json& invoices, const char* field) {
    uint32_t last = 0;
    for (const Json& invoice : invoices)
        last = std::max(last, invoice.value(field, 0u));
    return last + 1;
}

Json NewInvoice(const Json& invoices, const REG_DF_CUPOM_V09& coupon, Model model) {
    Json invoice{{"PonteiroNotaFiscal", Next(invoices, "PonteiroNotaFiscal")},
                 {"NumeroNotaFiscal", Next(invoices, "NumeroNotaFiscal")},
                 {"SerieNotaFiscal", "1"},
                 {"CodigoModelo", model == Model::NFCe ? "65" : "55"},
                 {model == Model::NFCe ? "EhNFCe" : "EhNFe", true},
                 {"NFeAutorizada", true},
                 {"RegistradaEmECF", coupon.PonteiroECF != 0},
                 {"PonteiroFilial", coupon.PonteiroFilial},
                 {"PonteiroCliente", coupon.PonteiroCliente},
                 {"PonteiroVendedor", coupon.PonteiroVendedor},
                 {"DataEmissao", coupon.DataEmissao},
                 {"HoraEmissao", coupon.HoraEmissao},
                 {"ValorTotalAPagar", Number(coupon.VlrTotalAPagar)},
                 {"ValorLiquidoNotaFiscal", Number(coupon.VlrTotalAPagar)},
                 {"ValorTotalNotaFiscal", Number(coupon.VlrTotalAPagar)}};
    for (const auto& item : std::span(coupon.ListaItens, coupon.QuantidadeItens)) {
        if (!item.Cancelado)
            AddItem(item, invoice);
    }
    return invoice;
}

// A document that has its invoice gets no second one.
void Issue(Call& call, const REG_DF_ORIGEM_INTEGRACAO& origin, const REG_DF_CUPOM_V09& coupon, Model model) {
    if (coupon.Cancelado)
        Refuse("O cupom está cancelado ou já é uma NFC-e.");
    CheckCoupon(call, coupon);
    call.Change([&](Json& company) {
        Json& invoices = company["invoices"];
        if (Find(invoices, "document", Describe(origin)) != nullptr)
            return;
        Json invoice = NewInvoice(invoices, coupon, model);
        invoice["document"] = Describe(origin);
        invoices.push_back(std::move(invoice));
    });
}

}  // namespace

int32_t DFCF_INTEGRACAO_GeraNotaFiscal_V09(SessaoERP* session, const REG_DF_ORIGEM_INTEGRACAO* origin,
                                           const REG_DF_CUPOM_V09* coupon, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) { Issue(call, *origin, *coupon, Model::Invoice); });
}

int32_t DFCF_INTEGRACAO_GeraNFCe_V09(SessaoERP* session, const REG_DF_ORIGEM_INTEGRACAO* origin,
                                     const REG_DF_CUPOM_V09* coupon, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) { Issue(call, *origin, *coupon, Model::NFCe); });
}
