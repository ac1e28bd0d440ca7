// Customers, their credit, and suppliers.

#include "base/dates/CFDataEx.h"
#include "erp/records/CFDFDadosCliente.h"
#include "erp/records/CFDFDadosLimiteCredito.h"
#include "erp/records/CFDFDadosPosicaoFinanceira.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

constexpr int kOnTerms = 2;  // TipoVistaPrazo

bool IsGenerated(Call& call, uint32_t key) {
    // One unsigned comparison checks both ends: with 3 generated, the first key plus 2 gives 2 and
    // passes, plus 3 fails, and a key below the first wraps to a huge number and fails.
    return key - kFirstGeneratedKey < GeneratedOf(call.Company()).customers;
}

// Generated customers have nothing beyond their template.
Json CustomerOf(Call& call, uint32_t key) {
    return WithTemplate(call.Company(), IsGenerated(call, key)
                                            ? Json{{"like", "generatedCustomer"}}
                                            : call.Require("customers", "PonteiroCliente", key, "O cliente"));
}

void ReadPosition(const Json& credit, REG_DFCF_POSICAO_FINANCEIRA_V09* position) {
    Read(credit, position);
    // Replaces whatever the file says. A limit of 1000 and an advance of 200 with bills of 300 and
    // 500 leave 400; larger bills take it below zero. Bills count whether due or not.
    position->VlrDisponivel = position->VlrLimiteCredito + position->VlrAdiantamento;
    for (const auto& bill : std::span(position->ListaTitulo, position->QuantidadeTitulo))
        position->VlrDisponivel -= bill.VlrTitulo;
}

void JudgeDebts(const REG_DFCF_POSICAO_FINANCEIRA_V09& position, int toleratedDays,
                REG_DFCF_LIMITE_CREDITO_V08* verdict) {
    const CCFDataEx today = CCFDataEx::Hoje();
    CURRENCY overdue = 0;
    for (const auto& bill : std::span(position.ListaTitulo, position.QuantidadeTitulo)) {
        // A bill due today is not late yet.
        if (bill.DataVencimento >= today.GetData())
            continue;
        overdue += bill.VlrTitulo;
        // With 5 days tolerated, a bill 5 days late adds to the overdue sum only, and one 6 days
        // late sets the flag too.
        if (today.DiferencaDias(CCFDataEx(bill.DataVencimento)) > toleratedDays)
            verdict->MaiorAtrasoSuperiorAoLimiteDiasAtraso = 1;
    }
    // Measured against the limit alone, without advances: at a limit of 1000, 1000 overdue passes
    // and a cent more does not.
    verdict->TitulosVencidosUltrapassamCredito = overdue > position.VlrLimiteCredito;
}

}  // namespace

int32_t DFCF_INTEGRACAO_GetListaPonteirosClientes_V08(SessaoERP* session, REG_DFCF_LISTA<uint32_t>* keys,
                                                      REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        AnswerKeys(call.List("customers"), "PonteiroCliente", GeneratedOf(call.Company()).customers, keys);
    });
}

// A customer that has gone since the keys were listed is left out.
int32_t DFCF_INTEGRACAO_LeListaClientes_V08(SessaoERP* session, const REG_DFCF_LISTA<uint32_t>* keys, uint32_t batch,
                                            REG_DFCF_LISTA<REG_DFCF_CLIENTE_V08>* list, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const Generated generated = GeneratedOf(call.Company());
        REG_DFCF_CLIENTE_V08 model{};
        // Read once and copied for each generated customer, which then gets its own key, code,
        // name and CPF. Without generated customers the template is not looked up, so the file
        // need not have it.
        if (generated.customers != 0)
            Read(CustomerOf(call, kFirstGeneratedKey), &model);

        const auto wanted = Batch(*keys, batch, kClientesPorLoteERP);
        Answer answer(list, wanted.size());
        for (const uint32_t key : wanted) {
            if (const uint32_t index = key - kFirstGeneratedKey; index < generated.customers) {
                const GeneratedCustomer made = CustomerAt(generated, index);
                REG_DFCF_CLIENTE_V08& customer = answer.Add() = model;
                customer.PonteiroCliente = key;
                GravaCampo(customer.CodigoProprio, made.code);
                GravaCampo(customer.Nome, made.name);
                GravaCampo(customer.CnpjCpf, made.cpf);
            } else if (const Json* stored = Find(call.List("customers"), "PonteiroCliente", key)) {
                Read(WithTemplate(call.Company(), *stored), &answer.Add());
            }
        }
    });
}

int32_t DFCF_INTEGRACAO_GetCliente_V08(SessaoERP* session, const REG_DFCF_FILTRO_CLIENTE* filter,
                                       REG_DFCF_CLIENTE_V08* found, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        // Customers and suppliers share the name of the key field, so the flag alone tells which
        // list a key belongs to.
        const Json& person = call.Require(filter->Fornecedor ? "suppliers" : "customers", "PonteiroCliente",
                                          filter->PonteiroCliente, filter->Fornecedor ? "O fornecedor" : "O cliente");
        Read(WithTemplate(call.Company(), person), found);
    });
}

int32_t DFCF_INTEGRACAO_GetPosicaoFinanceira_V09(SessaoERP* session,
                                                 const REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09* filter,
                                                 REG_DFCF_POSICAO_FINANCEIRA_V09* position, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        // A customer without "credit" is answered from an empty object, not refused.
        ReadPosition(CustomerOf(call, filter->PonteiroCliente).value("credit", Json::object()), position);
    });
}

// A customer without "credit" is not under credit control. Only a sale on terms draws on the credit.
int32_t DFCF_INTEGRACAO_GetLimiteCredito_V08(SessaoERP* session, const REG_DFCF_FILTRO_LIMITE_CREDITO_V08* sale,
                                             REG_DFCF_LIMITE_CREDITO_V08* verdict, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const Json customer = CustomerOf(call, sale->PonteiroCliente);
        // Set before the credit is looked at, so a block also shows for customers outside credit
        // control.
        verdict->VendaBloqueada = Own<REG_DFCF_CLIENTE_V08>(customer)->VendaBloqueada;
        if (!customer.contains("credit"))
            return;
        const Json& credit = customer["credit"];
        CCFDonoERP<REG_DFCF_POSICAO_FINANCEIRA_V09> position;
        ReadPosition(credit, position.Get());
        JudgeDebts(*position.Get(), credit.value("toleratedDaysLate", 0), verdict);
        // The answer then holds the block and the debts; the sale's amounts and payments are not
        // looked at.
        if (sale->ValidarSomenteCliente)
            return;

        // Comes before the test for terms, so an unknown form refuses a cash sale too.
        for (const auto& part : std::span(sale->ListaFormaPagto, sale->QuantidadeFormaPagto))
            call.Require("paymentForms", "PonteiroFormaPagto", part.PonteiroFormaPagto, "A forma de pagamento");
        const Json& condition = call.Require("paymentConditions", "PonteiroCondicaoPagto", sale->PonteiroCondicaoPagto,
                                             "A condição de pagamento");
        // The template may supply the type; without one it counts as 0, which is not on terms.
        if (WithTemplate(call.Company(), condition).value("TipoVistaPrazo", 0) != kOnTerms)
            return;
        // A date of 0 sets no end, and the limit still holds on its last day. Once expired, the
        // credit is exceeded whatever the amount.
        const bool expired = position->DataValidadeLimiteCredito != 0 &&
                             position->DataValidadeLimiteCredito < CCFDataEx::Hoje().GetData();
        verdict->FaturaUltrapassaCredito = expired || sale->VlrTotalAPagar > position->VlrDisponivel;
        // Compares the items' total, not the amount to pay: with a minimum of 50, 49.99 is flagged
        // and 50 is not.
        verdict->VlrDocumentoInferiorAoVlrMinimo = sale->VlrTotalItens < Amount(Section(credit, "minimumSale"));
    });
}
