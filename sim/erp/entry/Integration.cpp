// Taking coupons, daily summaries and pre-sales into the books.

#include <map>
#include <set>

#include "erp/records/intercambio/RegistrosMapaResumo.h"
#include "erp/records/intercambio/RegistrosPVDAV.h"
#include "sim/erp/core/Ledger.h"
#include "sim/erp/entry/Documents.h"

using namespace sim::erp;

namespace {

using Errors = REG_DFCF_INTEGRACAO_LISTA_ERRO;

// A key from kFirstGeneratedKey on is taken as a generated one and not looked up.
void RequireItem(Call& call, bool service, uint32_t key) {
    if (key < kFirstGeneratedKey)
        call.Require(service ? "services" : "products", "PonteiroProdutoServico", key,
                     service ? "O serviço" : "O produto");
}

// Those that the company file lists under "refuse".
void RefuseIfAsked(Call& call, std::string_view list, int64_t number, std::string_view what) {
    // Each kind has its own list and number: the COO for coupons, the CRZ for summaries and the
    // sequence number for pre-sales. With "coupons": [17] under "refuse", coupon 17 is refused.
    const Json& numbers = Section(call.List("refuse"), list);
    if (std::find(numbers.begin(), numbers.end(), number) != numbers.end())
        Refuse(std::string(what) + " " + std::to_string(number) + " foi recusado.");
}

// The books that each document has entered, by the integration record that it comes under. A document that comes
// again under the same reference, say because the shop failed before it could mark it, enters none of them again,
// whatever its bytes say.
class Books {
public:
    Books(Ledger& ledger, std::string_view kind) : ledger_(ledger), kind_(kind) {}

    // Sets a byte that was asked for, and notes it when that is news.
    void Book(bool asked, uint8_t& integrated, std::string_view book, Json& document) {
        const Json& reference = document.at("document");
        // The order matters. Not asked leaves the byte alone; asked sets it to 1 in the caller's
        // record even when the ledger already has the book, so the shop sees it as done. The book
        // is noted only when the byte was 0, the ledger lacks it and this call has not noted it:
        // of two equal coupons with 0 bytes, both get 1 and only the first gets "stock".
        if (asked && !std::exchange(integrated, 1) && !ledger_.Entered(kind_, reference, book) &&
            inThisCall_[reference.dump()].emplace(book).second)
            document["booked"].push_back(book);
    }

private:
    Ledger& ledger_;
    std::string kind_;
    // Books noted since the call began, by the reference's text. The ledger hears of them only at
    // Add, after the last document, so it could not tell a repeat within the call.
    std::map<std::string, std::set<std::string, std::less<>>> inThisCall_;
};

// Gives the coupon as it is written to the file; "booked" starts empty and is filled by
// Books::Book, which also needs "document" to be there.
Json Describe(const REG_DF_CUPOM_V09& coupon) {
    Json items = Json::array(), payments = Json::array();
    for (const auto& item : std::span(coupon.ListaItens, coupon.QuantidadeItens)) {
        items.push_back({{"product", item.PonteiroProdutoServico},
                         {"grid", item.Grade},
                         {"quantity", Number(item.Quantidade)},
                         {"total", Number(item.VlrFinalItem)},
                         {"cancelled", item.Cancelado != 0}});
    }
    for (const auto& payment : std::span(coupon.ListaPagamentos, coupon.QuantidadePagamentos)) {
        // One entry for each form, repeating its payment's condition: a payment in two forms gives
        // two.
        for (const auto& form : std::span(payment.ListaFormas, payment.QuantidadeFormas))
            payments.push_back({{"condition", payment.PonteiroCondicaoPagto},
                                {"form", form.PonteiroFormaPagto},
                                {"paid", Number(form.VlrPago)}});
    }
    return {{"kind", "coupon"},
            {"document", sim::erp::Describe(coupon.Origem)},
            {"booked", Json::array()},
            {"branch", coupon.PonteiroFilial},
            {"printer", coupon.PonteiroECF},
            {"day", coupon.DataMovimentacao},
            {"coo", coupon.NumeroCOO},
            {"customer", coupon.PonteiroCliente},
            {"preSale", coupon.ReferenciaPVDAV},
            {"cancelled", coupon.Cancelado != 0},
            {"total", Number(coupon.VlrTotalAPagar)},
            {"items", std::move(items)},
            {"payments", std::move(payments)}};
}

Json TakeCoupon(Call& call, Books& books, const REG_DF_LISTA_CUPOM_V09& list, REG_DF_CUPOM_V09& coupon) {
    // Comes first, since a refusal after Book would leave the caller's bytes at 1 for a coupon
    // that was not taken.
    CheckCoupon(call, coupon);
    Json document = Describe(coupon);
    books.Book(list.IntegracaoEstoque, coupon.IntegradoEstoque, "stock", document);
    books.Book(list.IntegracaoFinanceiro, coupon.IntegradoFinanceiro, "finance", document);
    // The items have bytes of their own, which follow the request for stock: products that were
    // not cancelled get 1, while services and cancelled items keep what they had.
    for (auto& item : std::span(coupon.ListaItens, coupon.QuantidadeItens)) {
        if (list.IntegracaoEstoque && !item.Cancelado && item.TipoProdutoServico == 'P')
            item.IntegradoEstoque = 1;
    }
    return document;
}

Json TakeSummary(Call& call, Books& books, const REG_DFCF_LISTA_MAPA_RESUMO_V09& list,
                 REG_DFCF_MAPA_RESUMO_V09& summary) {
    // The refusals come before Book for the same reason as in TakeCoupon.
    RefuseIfAsked(call, "summaries", summary.CRZ, "O mapa da redução");
    call.Require("printers", "PonteiroECF", summary.PonteiroECF, "O ECF");
    Json rates = Json::array(), coupons = Json::array();
    for (const auto& rate : std::span(summary.ListaICMS, summary.QuantidadeICMS))
        rates.push_back({{"rate", Number(rate.Aliquota)}, {"total", Number(rate.Valor)}});
    for (const auto& coupon : std::span(summary.ListaCupons, summary.QuantidadeCupons))
        coupons.push_back(coupon.NumeroCOO);
    Json document{{"kind", "summary"},
                  {"document", sim::erp::Describe(summary.OrigemIntegracao)},
                  {"booked", Json::array()},
                  {"branch", summary.PonteiroFilial},
                  {"printer", summary.PonteiroECF},
                  {"day", summary.DataMovimentacao},
                  {"crz", summary.CRZ},
                  {"gross", Number(summary.VendaBruta)},
                  {"net", Number(summary.VendaLiquida)},
                  {"icms", rates},
                  {"coupons", coupons}};
    books.Book(list.IntegracaoFiscal, summary.IntegradoFiscal, "fiscal", document);
    books.Book(list.IntegracaoContabil, summary.IntegradoContabil, "accounting", document);
    return document;
}

// The result has neither "document" nor "booked", so the ledger keeps the line but no index entry,
// and a pre-sale sent again adds another line.
Json TakePreSale(Call& call, const REG_DF_PVDAV_V08& sale) {
    RefuseIfAsked(call, "preSales", sale.NumeroSequencial, "O documento");
    call.Require("branches", "PonteiroFilial", sale.PonteiroFilial, "A filial");
    Json items = Json::array();
    for (const auto& item : std::span(sale.ListaItens, sale.QuantidadeItens)) {
        RequireItem(call, item.EhServico, item.PonteiroProdutoServico);
        items.push_back({{"product", item.PonteiroProdutoServico},
                         {"grid", item.Grade},
                         {"quantity", Number(item.Quantidade)},
                         {"price", Number(item.VlrUnitario)}});
    }
    return {{"kind", "preSale"},
            {"reference", sale.Referencia},
            {"number", sale.NumeroSequencial},
            {"serviceOrder", sale.EhOrdemServico != 0},
            {"branch", sale.PonteiroFilial},
            {"customer", sale.PonteiroCliente},
            {"state", sale.Situacao},
            {"total", Number(sale.VlrTotalAPagar)},
            {"items", items}};
}

// Each document is taken or refused by itself. A failure of the whole call is one more entry, if it has a text.
int32_t ServeDocuments(std::string_view entryPoint, std::string_view kind, SessaoERP* session, size_t count,
                       Errors* errors, const std::function<Json(Call&, Books&, size_t)>& take) {
    // Kept outside the body, so refusals gathered before a failure of the whole call are still
    // reported.
    std::vector<Complaint> complaints;
    CCFDonoERP<REG_DFCF_ERRO> error;
    const int32_t served = Serve(entryPoint, session, error.Get(), [&](Call& call) {
        // Held from before the first question until after Add, so no other call can enter the same
        // document in between. Without a session, GetSession refuses here and no document is
        // tried.
        Ledger ledger(call.GetSession().company);
        Books books(ledger, kind);
        std::vector<Json> taken;
        for (size_t i = 0; i < count; ++i) {
            // Catches a Complaint only. Another exception leaves through Serve before Add, and
            // then no document of the call is written.
            try {
                taken.push_back(take(call, books, i));
            } catch (const Complaint& complaint) {
                complaints.push_back(complaint);
            }
        }
        ledger.Add(std::move(taken));
    });
    if (error->Mensagem != nullptr)
        complaints.push_back(
            {.result = error->Resultado, .code = error->CodigoErro, .kind = error->TipoErro, .text = error->Mensagem});

    REG_DFCF_INTEGRACAO_ERRO* entry = SetList(complaints.size(), &errors->Quantidade, &errors->Lista);
    for (const Complaint& complaint : complaints) {
        *entry = {.CodigoErro = complaint.code, .Resultado = complaint.result, .TipoErro = complaint.kind};
        // Follows the assignment, which resets the message and its length.
        SetText(complaint.text, &entry->QtdBytesMensagem, &entry->Mensagem);
        ++entry;
    }
    // Of three coupons with the second refused, the first and third are stored, the list has one
    // entry and the result is 0.
    return served && complaints.empty();
}

}  // namespace

void sim::erp::CheckCoupon(Call& call, const REG_DF_CUPOM_V09& coupon) {
    RefuseIfAsked(call, "coupons", coupon.NumeroCOO, "O cupom");
    call.Require("branches", "PonteiroFilial", coupon.PonteiroFilial, "A filial");
    // Cancelled items are looked up too, and a type other than 'S' counts as a product.
    for (const auto& item : std::span(coupon.ListaItens, coupon.QuantidadeItens))
        RequireItem(call, item.TipoProdutoServico == 'S', item.PonteiroProdutoServico);
}

int32_t DFCF_INTEGRACAO_IntegraCupomFiscal_V09(SessaoERP* session, const REG_DF_LISTA_CUPOM_V09* list, Errors* errors) {
    // The kind given here must equal the "kind" in the document: Books asks the ledger under the
    // first, while Ledger::Enter files under the second. With two names a repeat would be booked
    // again.
    return ServeDocuments(
        __func__, "coupon", session, list->Quantidade, errors,
        [&](Call& call, Books& books, size_t i) { return TakeCoupon(call, books, *list, list->Lista[i]); });
}

int32_t DFCF_INTEGRACAO_IntegraMapaResumo_V09(SessaoERP* session, const REG_DFCF_LISTA_MAPA_RESUMO_V09* list,
                                              Errors* errors) {
    return ServeDocuments(
        __func__, "summary", session, list->Quantidade, errors,
        [&](Call& call, Books& books, size_t i) { return TakeSummary(call, books, *list, list->Lista[i]); });
}

int32_t DFCF_INTEGRACAO_IntegraPVDAV_V08(SessaoERP* session, const REG_DF_PVDAV_V08* sale, Errors* errors) {
    // A single pre-sale goes the same way as a list of one; its Books are not used.
    return ServeDocuments(__func__, "preSale", session, 1, errors,
                          [&](Call& call, Books&, size_t) { return TakePreSale(call, *sale); });
}
