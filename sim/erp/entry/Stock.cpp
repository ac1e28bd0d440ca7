// Stock balances and lots.

#include "erp/records/CFDFDadosLoteEstoque.h"
#include "erp/records/CFDFDadosSaldoEstoque.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

using Balance = REG_DFCF_SALDO_ESTOQUE_V10;

// The file has today's quantities. Those at the end of an earlier day are found by taking back what moved after it.
Balance BalanceAt(Call& call, const Json& element, uint32_t date = 0) {
    // The template is applied first, so the tests and reads below see a field no matter whether
    // the element or its template gives it.
    const Json whole = WithTemplate(call.Company(), element);
    // Starts from zeros, so whatever Read leaves alone is zero in the answer.
    Balance balance{};
    Read(whole, &balance);
    // Has to come before the loop: an available quantity copied from the total must be rolled back
    // by the same movements as the total.
    if (!whole.contains("QuantidadeDisponivel"))
        balance.QuantidadeDisponivel = balance.QuantidadeEstoque;
    for (const Json& movement : Section(whole, "movements")) {
        // Movements on the date itself stay in, as only later ones are taken back. With 10 in
        // stock and a later movement of -3, both quantities go up by 3, so the total becomes 13. A
        // date of 0 leaves the quantities as they are.
        if (date != 0 && movement.at("date") > date) {
            balance.QuantidadeEstoque -= Amount(movement.at("quantity"));
            balance.QuantidadeDisponivel -= Amount(movement.at("quantity"));
        }
    }
    return balance;
}

// The lot matches when all five pointers agree. Branch and product are not compared.
bool IsLot(const REG_DFCF_KEY_LOTE_ES_V08& key, const Balance& lot) {
    return key.PonteiroLocal == lot.PonteiroLocal && key.PonteiroForLote == lot.PonteiroFornecedor &&
           key.PonteiroLote == lot.PonteiroLote && key.PonteiroVolume == lot.PonteiroVolume &&
           key.PonteiroControleFCI == lot.PonteiroTalvoControleFCI;
}

REG_DFCF_LOTE_ES_V08 Describe(const Balance& balance) {
    // The braces fill the first members in the order of their declaration, so this line depends on
    // the record's layout.
    REG_DFCF_LOTE_ES_V08 lot{balance.LoteDataFabricacao, balance.LoteDataValidade, balance.LoteDataEntrada,
                             balance.LoteNumeroDias};
    CopiaCampo(lot.CodigoLocal, balance.CodigoLocal);
    CopiaCampo(lot.NomeLocal, balance.NomeLocal);
    CopiaCampo(lot.CodigoForLote, balance.CodigoForLote);
    CopiaCampo(lot.NomeForLote, balance.NomeForLote);
    CopiaCampo(lot.NumeroLote, balance.NumeroLote);
    CopiaCampo(lot.NumeroVolume, balance.NomeVolume);
    CopiaCampo(lot.NumeroFCI, balance.NumeroFCI);
    return lot;
}

}  // namespace

// Branch 0 asks for every branch, and date 0 for the quantities as they stand. The date acts on
// the listed stock but not on the generated products.
int32_t DFCF_INTEGRACAO_GetListaSaldoEstoque_V10(SessaoERP* session, uint32_t branch, uint32_t date,
                                                 REG_DFCF_LISTA<Balance>* list, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        const Generated generated = GeneratedOf(call.Company());
        const uint16_t firstBranch =
            call.List("branches").empty() ? 0 : call.List("branches")[0].value("PonteiroFilial", 0);
        // Generated products belong to the first branch alone. If that is 1, a request for branch
        // 0 or 1 gets them and one for branch 2 does not.
        const uint32_t generatedHere = branch == 0 || branch == firstBranch ? generated.products : 0;

        // An upper bound, since the branch test below may leave elements out.
        Answer answer(list, call.List("stock").size() + generatedHere);
        for (const Json& element : call.List("stock")) {
            // The branch is tested on the finished balance, because it may come from the template.
            if (const Balance balance = BalanceAt(call, element, date); branch == 0 || branch == balance.PonteiroFilial)
                answer.Add() = balance;
        }
        for (uint32_t i = 0; i < generatedHere; ++i) {
            const GeneratedProduct made = ProductAt(generated, i);
            answer.Add() = {.QuantidadeEstoque = made.stock,
                            .QuantidadeDisponivel = made.stock,
                            .CustoMedio = made.price / 2,
                            .PonteiroProduto = made.key,
                            .PonteiroFilial = firstBranch};
        }
    });
}

int32_t DFCF_INTEGRACAO_GetListaSaldoLoteEstoque_V10(SessaoERP* session,
                                                     const REG_DFCF_FILTRO_SALDO_ESTOQUE_V08* filter,
                                                     REG_DFCF_LISTA<Balance>* list, REG_DFCF_ERRO* error) {
    // The five fields that identify a stock item, as a tuple, so that the same code reads them
    // from a lot and from the filter.
    const auto item = [](const auto& r) {
        return std::tuple(r.PonteiroFilial, r.PonteiroProduto, r.PonteiroItemGrade1, r.PonteiroItemGrade2,
                          r.PonteiroItemGrade3);
    };
    return Serve(__func__, session, error, [&](Call& call) {
        Answer answer(list, call.List("lots").size());
        for (const Json& element : call.List("lots")) {
            // Zero is no wildcard here: a filter with a grid pointer of 0 finds only lots that
            // have 0 there too. No date is passed, so nothing is rolled back.
            if (const Balance lot = BalanceAt(call, element); item(lot) == item(*filter))
                answer.Add() = lot;
        }
    });
}

// The answer for a key that names no lot stays zeroed.
int32_t DFCF_INTEGRACAO_GetListaLoteEstoque_V10(SessaoERP* session,
                                                const REG_DFCF_LISTA<REG_DFCF_KEY_LOTE_ES_V08>* keys,
                                                REG_DFCF_LOTE_ES_V08* answers, REG_DFCF_ERRO* error) {
    return Serve(__func__, session, error, [&](Call& call) {
        for (const Json& element : call.List("lots")) {
            const Balance lot = BalanceAt(call, element);
            // The answers run parallel to the keys, so the caller must provide one for each key. A
            // key given twice is answered twice, and if two lots fit one key, the later one stays.
            for (uint32_t i = 0; i < keys->Quantidade; ++i) {
                if (IsLot(keys->Lista[i], lot))
                    answers[i] = Describe(lot);
            }
        }
    });
}
