/*
 * Checks that coupons, daily summaries, pre-sales and invoices saved in a shop reach a simulated
 * ERP under a stable reference and are not booked there twice. A save on the server sends the
 * document at once, and GeraIntegracaoMultipla later sends what is still unmarked. Most tests
 * break one link of that path (a refusal, an absent library, a failing write, a lost index), mend
 * it and run again. They compare both ends: what the ERP received, and the marks the shop stored.
 * The order of saves matters, because coupons and summaries draw their positions from one
 * sequence: two coupons and then a summary get 1, 2 and 3.
 */
#include "data/records/integracao/CFDadosIntegracaoTalvo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/services/cupom/ServidorCupomFiscal.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "erp/link/MsgLigacaoERP.h"
#include "platform/FileSystem.h"
#include "sim/erp/core/Storage.h"
#include "tests/data/services/integracao/Shop.h"
#include "tests/support/FailingWrites.h"

namespace {

// Asks for all four bookings but only for documents that still lack one, so running it again sends
// just what is missing. The range takes in the tests' sales of 10 March 2026.
constexpr _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS kPending{.ulDataInicial = 20260301,
                                                        .ulDataFinal = 20270331,
                                                        .ucIntegracaoEstoque = 1,
                                                        .ucIntegracaoFinanceiro = 1,
                                                        .ucIntegracaoContabil = 1,
                                                        .ucIntegracaoFiscal = 1,
                                                        .ucApenasNaoIntegrados = 1};

// Replaces the whole "refuse" entry of the simulated company, so a new call drops the earlier
// refusals and a null lifts them all.
void RefuseDocuments(const Json& which) {
    sim::erp::Change([&](Json& company) { company["refuse"] = which; });
}

// Asks the server again at each call, so the marks are those stored at that moment. The header is
// enough, since it carries the marks and the integration key.
CCFDadosMapaResumo Summary(CCFAcesso& server, uint64_t key) {
    CCFArray<CCFDadosMapaResumo> found;
    EXPECT_EQ(server.LePonteirosMapaResumo({&key, 1}, &found, LeituraMapaResumo::Cabecalho), S_OK);
    return found[0];
}

TEST(RealHost, WhatATerminalSendsReachesTheErpOnceWithItsTotals) {
    SellingShop shop(Host::Real);
    CCFArray<CCFDadosCupom> coupons{CashCoupon(shop.till, 1), FullCoupon(shop.till, 2)};
    coupons[1].SetPonteiroCliente(shop.Customer());
    CCFArray<CCFDadosMapaResumo> summaries{DailySummary(shop.till, 1)};
    // A save on the replica must not reach the ERP. The same coupon goes to the server below, and
    // that is the save that sends it.
    ASSERT_EQ(shop.Replica().GravaCupomFiscal(&coupons[0]), S_OK);
    EXPECT_TRUE(sim::erp::Received("coupon").empty());

    ASSERT_EQ(shop.Server().GravaListaCupomFiscal(&coupons), S_OK);
    ASSERT_EQ(shop.Server().GravaListaMapaResumo(&summaries), S_OK);
    CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> errors;
    // The two saves above have already sent everything, so this run must find nothing pending. A
    // second sending would make the list of coupon numbers below longer than 1, 2.
    ASSERT_EQ(shop.Server().GeraIntegracaoMultipla(kPending, &errors), S_OK);

    ASSERT_EQ(Taken("coupon", "coo"), Json({1, 2}));
    Json coupon = sim::erp::Received("coupon")[1];
    // The flag is dropped from the items alone; the coupon's own "cancelled" is still compared.
    for (Json& item : coupon["items"])
        item.erase("cancelled");
    // The two items of 10 make the total of 20, while the payments add up to 21 (3 + 4 + 14): the
    // amounts paid are sent as they are, not cut down to the total. Month 2139 stands for March
    // 2026.
    EXPECT_EQ(coupon, Json::parse(R"({"kind": "coupon", "document": {"position": 2, "month": 2139, "operation": 55},
        "booked": ["stock", "finance"], "branch": 11, "printer": 101, "day": 20260310, "coo": 2, "customer": 202,
        "preSale": 0, "cancelled": false, "total": 20,
        "items": [{"product": 1001, "grid": [0, 0, 0], "quantity": 2, "total": 10},
                  {"product": 1008, "grid": [2, 4, 0], "quantity": 2, "total": 10}],
        "payments": [{"condition": 51, "form": 42, "paid": 3}, {"condition": 51, "form": 43, "paid": 4},
                     {"condition": 51, "form": 41, "paid": 14}]})"));
    // The summary has position 3 because the two coupons took 1 and 2 in the same month; its
    // operation number is 56 where a coupon's is 55.
    EXPECT_EQ(Json(sim::erp::Received("summary")), Json::parse(R"([{"kind": "summary",
        "document": {"position": 3, "month": 2139, "operation": 56}, "booked": ["fiscal", "accounting"], "branch": 11,
        "printer": 101, "day": 20260310, "crz": 1, "gross": 1000, "net": 950,
        "icms": [{"rate": 17, "total": 500}, {"rate": 12, "total": 120}], "coupons": [1, 2]}])"));
}

TEST_F(Integration, APreSaleReachesTheErpAtEachSaveWithoutItsCancelledItems) {
    CCFDadosPVDAV sale = PlainPreSale(till);
    uint64_t key = 0;
    uint32_t refusal = 0;
    // Key 0 saves a new pre-sale and returns its key, which the second save passes back to change
    // the same record.
    ASSERT_EQ(server.GravaPVDAV(0, &sale, &key, &refusal), S_OK);
    CCFArray<CCFDadosPVDAV> stored;
    ASSERT_EQ(server.LePonteirosPVDAV({&key, 1}, &stored, LeituraPVDAV::Completa), S_OK);
    // The cancelled item stays in the stored pre-sale, but the ERP must get a list without it. The
    // total is set by hand to match: 20 less the 10 of this item.
    stored[0].GetPtrListaItem()->GetAt(0).SetSituacaoItem(SituacaoItemPVDAV::Gravado | SituacaoItemPVDAV::Cancelado);
    stored[0].SetVlrTotalAPagar(10_cy);
    ASSERT_EQ(server.GravaPVDAV(key, &stored[0], &key, &refusal), S_OK);

    // The reference packs the position above the 12 bits of the month: 1 × 4096 + 2139 = 6235.
    // Both saves must carry it, so that the ERP sees one pre-sale changed and not two.
    constexpr uint32_t kReference = 1 << 12 | 2139;
    EXPECT_EQ(Taken("preSale", "reference"), Json({kReference, kReference}));
    EXPECT_EQ(Taken("preSale", "total"), Json({20, 10}));
    EXPECT_EQ(Taken("preSale", "items")[1],
              Json::parse(R"([{"product": 1008, "grid": [2, 4, 0], "quantity": 2, "price": 5}])"));

    CCFDadosCupom coupon = CashCoupon(till, 1);
    // The coupon holds the shop's key of the pre-sale, while the ERP must be given the reference
    // under which it knows that pre-sale.
    coupon.SetChaveCompostaPVDAV(key);
    shop.Store(coupon);
    EXPECT_EQ(Taken("coupon", "preSale"), Json({kReference}));
}

TEST_F(Integration, WhatWasRefusedStaysUnmarkedUntilItIsSentAgainUnderTheSameReference) {
    // The numbers are the coupon's and the summary's own, so coupon 1 still gets through and
    // serves as the contrast.
    RefuseDocuments({{"coupons", {2}}, {"summaries", {1}}});
    const uint64_t taken = shop.Store(CashCoupon(till, 1)), refused = shop.Store(CashCoupon(till, 2));
    const uint64_t summary = shop.Store(DailySummary(till, 1));
    // Reads the coupon afresh and looks at its second item too, because the stock mark is kept on
    // the coupon and on its items.
    const auto marks = [&](uint64_t key) {
        const CCFDadosCupom coupon = shop.Coupon(key);
        return Json(
            {coupon.GetIntegradoEstoque(), coupon.GetIntegradoFinanceiro(), coupon.GetItem(1).GetIntegradoEstoque()});
    };
    EXPECT_EQ(marks(taken), Json({1, 1, 1}));
    EXPECT_EQ(marks(refused), Json({0, 0, 0}));
    EXPECT_FALSE(Summary(server, summary).GetIntegradoFiscal() || Summary(server, summary).GetIntegradoContabil());

    // A refused document does not fail the run: the call returns S_OK and reports each refusal in
    // the list. The size is asserted first because the lines after it index the list.
    ASSERT_EQ(server.GeraIntegracaoMultipla(kPending, &errors), S_OK);
    ASSERT_EQ(errors.ulQuantidade, 2u);
    EXPECT_STREQ(errors.pLista[0].pMensagem, "O cupom 2 foi recusado.");
    EXPECT_STREQ(errors.pLista[1].pMensagem, "O mapa da redução 1 foi recusado.");
    EXPECT_EQ(errors.pLista[1].lCodigoHr, sim::erp::kRefused);

    RefuseDocuments(nullptr);
    // Books stock alone, so the finance mark must stay 0. The dates are left at zero and the
    // coupon is still found, so zero sets no limit.
    ASSERT_EQ(server.GeraIntegracaoMultipla({.ucIntegracaoEstoque = 1, .ucApenasNaoIntegrados = 1}, &errors), S_OK);
    EXPECT_EQ(marks(refused), Json({1, 0, 1}));
    // The first run books what is left, the finance of coupon 2 and the summary; the second must
    // find nothing to send.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(server.GeraIntegracaoMultipla(kPending, &errors), S_OK);
    EXPECT_EQ(errors.ulQuantidade, 0u);
    // Refused attempts do not appear among the arrivals. Coupon 1 came once with both bookings,
    // and coupon 2 came twice with one booking each time.
    EXPECT_EQ(Taken("coupon", "booked"), Json::parse(R"([["stock", "finance"], ["stock"], ["finance"]])"));
    // The third arrival is coupon 2 again, still under position 2: a refusal or a partial booking
    // does not use up a new position.
    EXPECT_EQ(Taken("coupon", "document")[2]["position"], 2);
    EXPECT_EQ(Taken("summary", "document"), Json::parse(R"([{"position": 3, "month": 2139, "operation": 56}])"));
    EXPECT_TRUE(Summary(server, summary).GetIntegradoFiscal() && Summary(server, summary).GetIntegradoContabil());
}

// A peer of the host can hand the service a list that still holds an earlier call's errors; every generator empties it
// first, so that a refusal shows none of them as its own.
TEST(IntegrationService, EmptiesTheErrorListBeforeItRefusesToStart) {
    CServidorIntegracao service;
    ASSERT_EQ(service.Inicializa(_REG_CF_INICIALIZAPS{}), S_OK);
    _REG_CF_INTEGRACAO_ERROPS earlier{};
    // The generators for one kind of document stop with this result, because Inicializa was given
    // an empty identity and the service never started.
    const HRESULT notStarted = MakeResult(0x800407C6);
    // The several documents of a period are sought through the service's own connection, which has no company.
    const HRESULT noCompany = MakeResult(0x80040154);
    const struct {
        const char* what;
        std::function<HRESULT(_REG_CF_LISTA_INTEGRACAO_ERROPS*)> call;
        HRESULT result;
    } calls[] = {
        {"summaries", [&](auto* errors) { return service.GeraIntegracaoMapaResumo({}, errors); }, notStarted},
        {"pre-sale", [&](auto* errors) { return service.GeraIntegracaoPVDAV(1, errors); }, notStarted},
        {"coupons", [&](auto* errors) { return service.GeraIntegracaoCupomFiscal({}, errors); }, notStarted},
        {"several", [&](auto* errors) { return service.GeraIntegracaoMultipla(kPending, errors); }, noCompany}};
    for (const auto& [what, call, result] : calls) {
        // Each call gets a new list with one old entry, since the call before it should have
        // emptied its own.
        _REG_CF_LISTA_INTEGRACAO_ERROPS errors{.ulQuantidade = 1, .pLista = &earlier};
        EXPECT_EQ(call(&errors), result) << what;
        EXPECT_EQ(errors.ulQuantidade, 0u) << what;
        EXPECT_EQ(errors.pLista, nullptr) << what;
    }
}

// Covers an ERP that is absent and one that fails without giving a reason. In both cases the saves
// must succeed and the run must return a failure, not S_OK with an empty list.
TEST_F(Integration, ADeadErpLosesNoSaleAndIsNotMistakenForSuccess) {
    sim::erp::InstallLibrary("");
    shop.Store(CashCoupon(till, 1));
    shop.Store(DailySummary(till, 1));
    EXPECT_EQ(server.GeraIntegracaoMultipla(kPending, &errors), Falha(Msg::ERPNaoCarregado));

    sim::erp::InstallLibrary("PXERPLINK");
    // With an empty complaint there is no message to put in the list, so the run itself has to
    // report the refusal.
    sim::erp::Inject({.call = "IntegraCupomFiscal", .complaint = {}});
    shop.Store(CashCoupon(till, 2));
    EXPECT_EQ(server.GeraIntegracaoMultipla(kPending, &errors), Falha(Msg::ERPRecusou));

    sim::erp::ClearFaults();
    EXPECT_EQ(server.GeraIntegracaoMultipla(kPending, &errors), S_OK);
    // Coupon 1 was saved with no library and coupon 2 while the call was failing; both arrive now,
    // and once each.
    EXPECT_EQ(Taken("coupon", "coo"), Json({1, 2}));
    EXPECT_EQ(Taken("summary", "crz"), Json({1}));
}

// The ERP has booked the documents, and the shop fails before it marks them.
TEST_F(Integration, ABookingThatWasNeverMarkedGoesAgainUnderItsReferenceAndIsNotBookedTwice) {
    // With no library the saves store both documents unbooked, which leaves the booking to the
    // runs below, where the writes fail.
    sim::erp::InstallLibrary("");
    const uint64_t coupon = shop.Store(CashCoupon(till, 1));
    const uint64_t summary = shop.Store(DailySummary(till, 1));
    sim::erp::InstallLibrary("PXERPLINK");
    // The filter is split by kind so that each run meets the failure in its own file: stock and
    // finance concern coupons, fiscal and accounting concern summaries.
    _REG_CF_FILTRO_INTEGRACAO_MULTIPLAPS coupons = kPending, summaries = kPending;
    coupons.ucIntegracaoContabil = coupons.ucIntegracaoFiscal = 0;
    summaries.ucIntegracaoEstoque = summaries.ucIntegracaoFinanceiro = 0;
    for (const auto& [file, filter] : {std::pair{"CFCXCF", coupons}, std::pair{"CFMRCAB", summaries}}) {
        FailingWrites failing(file);
        failing.FailWrite(1, {.lasting = true});
        EXPECT_TRUE(Failed(server.GeraIntegracaoMultipla(filter, &errors))) << file;
    }
    // The coupon did not even keep its reference, yet the next run must send it under the same
    // one.
    EXPECT_EQ(shop.Coupon(coupon).GetChaveCompostaIntegracao(), 0u);
    EXPECT_FALSE(shop.Coupon(coupon).GetIntegradoEstoque() || Summary(server, summary).GetIntegradoFiscal());

    ASSERT_EQ(server.GeraIntegracaoMultipla(kPending, &errors), S_OK);
    EXPECT_EQ(errors.ulQuantidade, 0u);
    const Json couponArrivals = Taken("coupon", "document"), summaryArrivals = Taken("summary", "document");
    ASSERT_EQ(couponArrivals.size(), 2u);
    EXPECT_EQ(couponArrivals[0], couponArrivals[1]);
    // The second arrival books nothing: the ERP knows the reference and adds neither stock nor
    // finance again, and the shop can still set its marks.
    EXPECT_EQ(Taken("coupon", "booked"), Json::parse(R"([["stock", "finance"], []])"));
    ASSERT_EQ(summaryArrivals.size(), 2u);
    EXPECT_EQ(summaryArrivals[0], summaryArrivals[1]);
    EXPECT_EQ(Taken("summary", "booked"), Json::parse(R"([["fiscal", "accounting"], []])"));
    EXPECT_TRUE(shop.Coupon(coupon).GetIntegradoEstoque() && shop.Coupon(coupon).GetIntegradoFinanceiro());
    EXPECT_TRUE(Summary(server, summary).GetIntegradoFiscal() && Summary(server, summary).GetIntegradoContabil());
    EXPECT_NE(Summary(server, summary).GetChaveCompostaIntegracao(), 0u);
}

// The ERP finds what a document booked before in an index beside its documents, which it builds again from them when
// it has lost track: whole, or of the last call, which died before it could count it.
TEST_F(Integration, AnErpThatLostItsIndexOfBookingsStillBooksNothingTwice) {
    const std::string index = sim::erp::PathInErp("received/" + std::string(demo::kCompany) + ".index");
    using Files = std::map<std::string, std::string>;
    const auto read = [&] {
        Files files;
        for (const std::string& name : platform::ListFiles(index))
            files[name] = platform::ReadFile(index + "/" + name);
        return files;
    };
    // Clears the directory before writing the snapshot back, so files made since then disappear
    // and an empty snapshot leaves no index at all.
    const auto restore = [&](const Files& files) {
        for (const std::string& name : platform::ListFiles(index))
            platform::RemoveFile(index + "/" + name);
        for (const auto& [name, content] : files)
            platform::ReplaceFile(index + "/" + name, content);
    };
    // Kept outside the loop so that each pass sells a new coupon; the first is marked by the time
    // the second pass runs.
    uint32_t coo = 0;
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "lost whole" : "behind by the last call");
        sim::erp::InstallLibrary("");
        const uint64_t coupon = shop.Store(CashCoupon(till, ++coo));
        sim::erp::InstallLibrary("PXERPLINK");
        // Taken before the failing run, so it knows the bookings of earlier passes but not the one
        // about to be made.
        const Files before = read();
        {
            // The inner block ends the write failure before the index is restored and the run
            // repeated.
            FailingWrites failing("CFCXCF");
            failing.FailWrite(1, {.lasting = true});
            EXPECT_TRUE(Failed(server.GeraIntegracaoMultipla(kPending, &errors)));
        }
        restore(whole ? Files{} : before);
        ASSERT_EQ(server.GeraIntegracaoMultipla(kPending, &errors), S_OK);
        EXPECT_TRUE(shop.Coupon(coupon).GetIntegradoEstoque() && shop.Coupon(coupon).GetIntegradoFinanceiro());
    }
    EXPECT_EQ(Taken("coupon", "coo"), Json({1, 1, 2, 2}));
    // Each coupon arrives twice and is booked at the first arrival only, whether the index was
    // lost whole or lacked just the last call.
    EXPECT_EQ(Taken("coupon", "booked"), Json::parse(R"([["stock", "finance"], [], ["stock", "finance"], []])"));
}

TEST_F(Integration, AnInvoiceThatWasIssuedButNeverLinkedIsLinkedToItOnTheNextAttempt) {
    const uint64_t coupon = shop.Store(CashCoupon(till, 1));
    // Counted beforehand, so the checks hold whatever number of invoices the ERP already has.
    const size_t before = sim::erp::Inspect()["invoices"].size();
    {
        FailingWrites failing("CFCX");
        failing.FailWrite(1, {.lasting = true});
        EXPECT_TRUE(Failed(server.GeraNotaFiscal(coupon)));
    }
    ASSERT_EQ(sim::erp::Inspect()["invoices"].size(), before + 1) << "the ERP has issued it";
    // The ERP has the invoice but the shop could not record it, so the coupon still counts as
    // merely issued and the next attempt is allowed.
    EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::Emitido);
    ASSERT_EQ(server.GeraNotaFiscal(coupon), S_OK);
    EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::NotaFiscal);
    const Json invoices = sim::erp::Inspect()["invoices"];
    // The count has not grown again: the second attempt took up the invoice already issued instead
    // of asking for another.
    ASSERT_EQ(invoices.size(), before + 1);
    const uint64_t link = shop.Coupon(coupon).GetNotaFiscal(0).GetChaveCompostaIntegracao();
    EXPECT_EQ(invoices.back()["document"]["position"], CCFChaveComposta::GetPosicao(link));
}

TEST_F(Integration, ACouponOfNextYearsPrinterHasOneRecordInItsOwnMonth) {
    // The printer's day lies in January 2027 while the clock stands at 10 March 2026. The
    // integration record must be filed under the printer's month.
    till.day = 20270115;
    sim::erp::InstallLibrary("");
    uint64_t key = shop.Store(CashCoupon(till, 1));
    sim::erp::InstallLibrary("PXERPLINK");
    // An invoice is always looked up, since the coupon carries only the key of its booking.
    for (int attempt = 0; attempt < 2; ++attempt)
        ASSERT_EQ(server.GeraNotaFiscal(key), S_OK);

    CCFDadosIntegracaoTalvo record;
    // Builds the key by hand to pin its layout: the low 14 bits hold 0x2031, the position 1 starts
    // at bit 14 and the month 202701 at bit 44.
    ASSERT_EQ(server.LeRegistroIntegracao((1 | 202701ull << 30) << 14 | 0x2031, &record), S_OK);
    // The date is the clock's, but month 2149 is January 2027, ten after the 2139 of March 2026.
    EXPECT_EQ(record, Make<CCFDadosIntegracaoTalvo>({key, 20260310, 90000, 1, 2149, 55, 1}));
    // Two attempts left one record, so position 2 does not exist. Position 0 is an invalid
    // argument, and a coupon's key is turned down as not being an integration key.
    EXPECT_TRUE(Failed(server.LeRegistroIntegracao(CCFChaveComposta::DaIntegracao(202701, 2), &record)));
    EXPECT_EQ(server.LeRegistroIntegracao(CCFChaveComposta::DaIntegracao(202701, 0), &record), E_INVALIDARG);
    EXPECT_EQ(server.LeRegistroIntegracao(key, &record), Falha(Msg::ChaveDeIntegracaoInvalida));
}

TEST_F(Integration, TheGenericFunctionOfTheCouponServiceReturnsTheMessages) {
    RefuseDocuments({{"coupons", {1}}});
    struct {
        uint32_t count = 1, stock = 1;
        // The struct is passed on as raw bytes, so the order and size of its fields are the input
        // format: two 32-bit numbers and then the coupon's position.
        _REG_CF_POSICAO_CUPOMPS position;
    } input{.position = PosicaoDoCupom(shop.Store(CashCoupon(till, 1)))};
    CServidorCupomFiscal service;
    ASSERT_EQ(service.Inicializa(shop.Identity()), S_OK);
    CCFDono<_REG_CF_FUNCAO_GENERICAPS> output;
    ASSERT_EQ(service.FuncaoGenerica(1, {.lQtdBytes = sizeof input, .pListaBytes = reinterpret_cast<uint8_t*>(&input)},
                                     &output),
              S_OK);
    // The length is given because the text holds zero bytes: 8 bytes of header, 23 characters of
    // message and its closing zero make 32.
    EXPECT_EQ(std::string(output.pListaBytes, output.pListaBytes + output.lQtdBytes),
              std::string("\1\0\0\0\0\0\0\0O cupom 1 foi recusado.", 32));
}

TEST_F(Integration, AReplicaRefusesEveryOperationWithItsNumber) {
    CCFAcesso& replica = shop.Replica();
    std::vector<uint32_t> numbers;
    // The result is ignored, but the call has already run as the argument, so the error read here
    // is its own. A call that was not refused leaves a 0 in its place.
    const auto note = [&](HRESULT) {
        numbers.push_back(replica.FoiRecusada() ? replica.GetUltimoErro()->GetCodigoErro() : 0);
    };
    CCFDadosIntegracaoTalvo record;
    note(replica.LeRegistroIntegracao(1, &record));
    note(replica.GeraNotaFiscal(1));
    note(replica.GeraIntegracaoPVDAV(1, &errors));
    note(replica.GeraIntegracaoMapaResumo(nullptr, &errors));
    note(replica.GeraIntegracaoCupomFiscal(nullptr, &errors));
    note(replica.GerarArquivoConvenio5795(nullptr, nullptr, true));
    note(replica.GerarArquivoCotepe0908(nullptr, nullptr, true));
    note(replica.GeraIntegracaoMultipla({}, &errors));
    note(replica.GerarArquivoXMLEstoque(1, 1));
    note(replica.GeraNFCe(1));
    note(replica.GerarArquivoXMLReducaoZ(1));
    note(replica.AssinarArquivosXMLReducaoZ());
    note(replica.EnviarArquivosXMLReducaoZ("", 1, nullptr));
    note(replica.EnviarArquivosXMLEstoque(1, 1, nullptr));
    // The numbers follow the order of the calls above, so a new call must be added at the same
    // place in both.
    EXPECT_EQ(numbers, (std::vector<uint32_t>{523, 525, 526, 527, 529, 545, 546, 552, 560, 561, 563, 564, 566, 567}));
}

}  // namespace
