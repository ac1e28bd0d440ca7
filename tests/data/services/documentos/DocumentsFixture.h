/*
 * Builds the small shop that the document tests run on: the members add branches and products to
 * the company's tables, and the constructor adds the printer and then copies it all to the
 * replica. A test reaches the services by two roads, `server` and `replica`, and the static
 * helpers take either one, so that the same checks serve both. AsStored turns a coupon that was
 * sent into the one expected back, so that a test can compare whole coupons with ==.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/dates/CFChaveComposta.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/services/MsgServicos.h"
#include "platform/FileSystem.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/StoredRecords.h"
#include "tests/support/data/TestCompany.h"

// ASSERT_EQ leaves the enclosing function when it fails, so this fits only functions and lambdas
// that return void.
#define ASSERT_OK(call) ASSERT_EQ(call, S_OK)

using testing::ElementsAre;
using testing::IsEmpty;

// The user's branch with a printer and two products, a branch that the user can't see, and a replica of it all.
class Shop : public testing::Test {
protected:
    using Held = std::pair<CURRENCY, CURRENCY>;  // written off, and reserved

    // The body runs once all the members below are initialized. The copy comes last, so that the
    // replica holds the printer as well as the branches and products.
    explicit Shop(Host host = Host::InProcess) : company(host) {
        company.Tables().AddPrinter(till.branch, "BE0001");
        company.CopyToReplica();
    }

    // Returns what Add gives for the key record, not for the product that the key points to: Stock
    // looks balances up by that number.
    uint32_t AddProduct() {
        StoredTables tables = company.Tables();
        REG_CF_PRODUTO_SERVICO_CHAVE key{};
        key.ulPonteiroProdutoServico = tables.Add(Catalogo::ProdutoServico, {.cTipoProdutoServico = 'P'});
        key.cTipoProdutoServico = 'P';
        return tables.Add(Catalogo::ProdutoServicoChave, key);
    }

    Till On(uint32_t day) const {
        Till other = till;
        other.day = day;
        return other;
    }

    // The coupon comes by value, since the service takes a pointer through which it can write.
    static HRESULT Store(CCFAcesso& road, CCFDadosCupom coupon) { return road.GravaCupomFiscal(&coupon); }

    static CCFArray<CCFDadosCupom> Coupons(CCFAcesso& road, const _REG_CF_FILTRO_CUPOMPS& filter = {}) {
        CCFArray<CCFDadosCupom> found;
        EXPECT_EQ(road.BuscaCupomFiscal(filter, &found, LeituraCupom::Completa), S_OK);
        return found;
    }

    static std::vector<uint32_t> Coos(CCFAcesso& road, const _REG_CF_FILTRO_CUPOMPS& filter = {}) {
        std::vector<uint32_t> coos;
        for (const CCFDadosCupom& coupon : Coupons(road, filter))
            coos.push_back(coupon.GetNumeroCOO());
        return coos;
    }

    // What a coupon reads back as: itself, with the fields that the service sets taken from `stored`.
    static CCFDadosCupom AsStored(CCFDadosCupom sent, const CCFDadosCupom& stored) {
        _REG_CF_CUPOMPS& fields = sent.GetDados();
        fields.ulPosicao = stored.GetDados().ulPosicao;
        fields.ulDataPosicao = fields.ulDataMovimentacao;
        // Computed from the date and position, not copied, so that a comparison also catches a
        // stored key that disagrees with them.
        fields.ulChaveCompostaCupomFiscal = CCFChaveComposta::DoCupomFiscal(fields.ulDataPosicao, fields.ulPosicao);
        fields.ulDataGravacao = stored.GetDados().ulDataGravacao;
        fields.ulHoraGravacao = stored.GetDados().ulHoraGravacao;
        fields.cIntegradoBaseCentral = stored.GetDados().cIntegradoBaseCentral;
        // The coupon must have a payment with at least one form. A form without cheques leaves the
        // loop below with nothing to do.
        auto& form = sent.GetPtrListaPagamento()->GetAt(0).GetPtrListaFormaPagamento()->GetAt(0);
        for (CCFDadosCupomCheque& cheque : *form.GetPtrListaDadosCheque())
            cheque.GetDados().ulPosicao =
                stored.GetRefPagamento(0).GetRefFormaPagamento(0).GetRefDadosCheque(0).GetDados().ulPosicao;
        return sent;
    }

    // Reads the balance at branch 1 alone; a product without one there counts as zero written off
    // and zero reserved.
    static Held Stock(CCFAcesso& road, uint32_t product) {
        CCFArray<CCFDadosSaldoEstoque> balances;
        EXPECT_EQ(road.BuscaSaldoEstoque({.ulPonteiroFilial = 1, .ulPonteiroProdutoServicoChave = product}, &balances),
                  S_OK);
        return balances.IsEmpty() ? Held{}
                                  : Held{balances[0].GetQuantidadeBaixada(), balances[0].GetQuantidadePreBaixada()};
    }

    // Members are built in this order: the branches and products are added through `company`, and
    // the till takes their numbers.
    TestCompany company;
    const uint32_t branch = company.AddBranchAndUser();
    const uint32_t hiddenBranch = company.Tables().AddBranch("LJ2");
    const uint32_t rice = AddProduct();
    const uint32_t beans = AddProduct();
    const Till till{.branch = branch, .products = {rice, beans}};
    CCFBufferDados& server = company.Server();
    CCFBufferDados& replica = company.Replica();
};

// The services run in this process, at 09:00 of the till's day.
class Documents : public Shop {
protected:
    FakeClock clock;
};

class DocumentsInRealHost : public Shop {
protected:
    DocumentsInRealHost() : Shop(Host::Real) {}
};
