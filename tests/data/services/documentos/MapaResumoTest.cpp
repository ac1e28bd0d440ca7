#include "data/files/Tabelas.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/StatusIntegracaoMapaResumo.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/services/maparesumo/ServidorMapaResumo.h"
#include "tests/data/services/documentos/DocumentsFixture.h"

namespace {

using Filter = _REG_CF_FILTRO_MAPA_RESUMOPS;
using Summaries = CCFArray<CCFDadosMapaResumo>;

uint64_t Save(CCFAcesso& road, const CCFDadosMapaResumo& summary, uint64_t key = 0) {
    EXPECT_EQ(road.GravaMapaResumo(key, &summary, &key), S_OK);
    return key;
}

Summaries Find(CCFAcesso& road, const Filter& filter = {}) {
    Summaries found;
    EXPECT_EQ(road.BuscaMapaResumo(filter, &found), S_OK);
    return found;
}

// The day's file of summaries, on the server or on the replica.
std::string SummariesFile(uint32_t day, bool onReplica = false) {
    CCFArqBufferMapaResumo table;
    table.SetLocal(onReplica);
    EXPECT_EQ(table.Inicializa(TestCompany::Identity()), S_OK);
    EXPECT_EQ(table.Abrir(day, ModoArquivo::Leitura), S_OK);
    const std::string file = table.mapas.GetNome();
    EXPECT_EQ(table.Fechar(), S_OK);
    return file;
}

std::vector<uint32_t> Reductions(CCFAcesso& road, const Filter& filter = {}) {
    std::vector<uint32_t> numbers;
    for (const CCFDadosMapaResumo& summary : Find(road, filter))
        numbers.push_back(summary.GetCRZ());
    return numbers;
}

TEST_F(DocumentsInRealHost, ASummaryReadsBackWholeOnBothRoads) {
    for (CCFAcesso* road : {&replica, &server}) {
        CCFDadosMapaResumo sent = DailySummary(till, 4);
        sent.SetCOOFinal(0);
        const uint64_t key = Save(*road, sent);
        EXPECT_EQ(key, CCFChaveComposta::DoMapaResumo(till.day, 1));
        sent.SetChaveCompostaMapaResumo(key);
        sent.SetCOOFinal(sent.GetCOOReducaoZ());
        sent.SetIntegradoBaseCentral(road == &server);
        EXPECT_TRUE(Find(*road) == Summaries{sent});

        Summaries read;
        ASSERT_OK(road->LePonteirosMapaResumo({&key, 1}, &read, LeituraMapaResumo::Contadores));
        EXPECT_EQ(read[0].GetQuantidadeContador(), 2);
        EXPECT_EQ(read[0].GetQuantidadeTotalizadorICMS(), 0);
    }
}

TEST_F(DocumentsInRealHost, PendingSummariesReachTheServerOnceAndAreConfirmed) {
    Save(replica, DailySummary(till, 1));
    Save(replica, DailySummary(On(20270102), 2));
    const Filter pending{.ulIntegracaoPendente = IntegracaoPendenteMapaResumo::BaseCentral};
    Summaries sent = Find(replica, pending);
    ASSERT_OK(server.GravaListaMapaResumo(&sent));
    ASSERT_OK(server.GravaListaMapaResumo(&sent));
    ASSERT_OK(replica.SetIntegracaoBaseServidorMapaResumo(&sent));
    EXPECT_THAT(Reductions(server), ElementsAre(1, 2));
    EXPECT_THAT(Reductions(replica, pending), IsEmpty());

    Summaries asked{DailySummary(till, 1), DailySummary(On(20260311), 2), DailySummary({.printer = 0}, 1)};
    ASSERT_OK(server.BuscaStatusSincronizacao(&asked));
    EXPECT_EQ(asked[0].GetIntegradoBaseCentral(), 1);
    EXPECT_EQ(asked[1].GetIntegradoBaseCentral(), 0);
    EXPECT_EQ(asked[2].GetIntegradoBaseCentral(), 1);
}

TEST_F(Documents, ASynchronisedSummaryStartsRightAfterThePreviousReduction) {
    const auto on = [&](uint32_t crz) { return On(20260301 + crz); };
    for (const uint32_t crz : {5, 7, 9})
        Save(server, DailySummary(on(crz), crz));
    Summaries sent;
    // Each after a reduction whose COO is its CRZ times 100: one that starts at that COO, one past it, one before it.
    for (const auto& [crz, first] : {std::pair{6u, 500u}, {8u, 820u}, {10u, 450u}}) {
        sent.Adiciona(DailySummary(on(crz), crz));
        sent[sent.GetSize() - 1].SetCOOInicial(first);
    }
    ASSERT_OK(server.GravaListaMapaResumoSincronizacao(&sent));
    std::vector<uint32_t> firsts;
    for (const uint32_t crz : {6, 8, 10}) {
        const Summaries stored = Find(server, {.ulCRZ = crz});
        ASSERT_EQ(stored.size(), 1u) << crz;
        firsts.push_back(stored[0].GetCOOInicial());
    }
    EXPECT_THAT(firsts, ElementsAre(501, 701, 450));
    // The records sent stay as they were, on either road.
    EXPECT_EQ(sent[0].GetCOOInicial(), 500u);
}

// A new round's CRZ 1 follows the round before's 9999 as any reduction follows the one before it, while a printer's
// very first CRZ 1, with no 9999 before it, keeps the first COO that its till sent.
TEST_F(Documents, TheFirstReductionOfANewRoundStartsRightAfterTheLastOfTheRoundBefore) {
    Till other = till;
    other.printer = till.printer + 1;
    Save(server, DailySummary(On(20260301), 9999));
    Summaries sent{DailySummary(On(20260302), 1), DailySummary(other, 1)};
    sent[0].SetCOOInicial(999900);
    sent[0].SetCOOReducaoZ(999990);
    sent[0].SetCOOFinal(999990);
    sent[1].SetCOOInicial(40);
    ASSERT_OK(server.GravaListaMapaResumoSincronizacao(&sent));
    std::vector<uint32_t> firsts;
    for (const uint32_t printer : {till.printer, other.printer}) {
        const Summaries stored = Find(server, {.ulPonteiroECF = printer, .ulCRZ = 1});
        ASSERT_EQ(stored.size(), 1u) << printer;
        firsts.push_back(stored[0].GetCOOInicial());
    }
    EXPECT_THAT(firsts, ElementsAre(999901, 40));
}

// The COO counts on from its last to 1 as from any COO to the next: after a reduction at the round's last COO the day
// starts at 1, and a first COO that came round past the reduction before is after it, as a higher one is.
TEST_F(Documents, ASynchronisedSummaryAfterACOOThatCameRoundStartsRightAfterThePreviousReduction) {
    const auto on = [&](uint32_t crz) { return On(20260301 + crz); };
    for (const auto& [crz, coo] : {std::pair{5u, 999'999u}, {7u, 999'998u}}) {
        CCFDadosMapaResumo before = DailySummary(on(crz), crz);
        before.SetCOOReducaoZ(coo);
        before.SetCOOFinal(coo);
        Save(server, before);
    }
    Summaries sent;
    for (const auto& [crz, first] : {std::pair{6u, 999'999u}, {8u, 3u}}) {
        sent.Adiciona(DailySummary(on(crz), crz));
        sent[sent.GetSize() - 1].SetCOOInicial(first);
        sent[sent.GetSize() - 1].SetCOOReducaoZ(20);
        sent[sent.GetSize() - 1].SetCOOFinal(20);
    }
    ASSERT_OK(server.GravaListaMapaResumoSincronizacao(&sent));
    std::vector<uint32_t> firsts;
    for (const uint32_t crz : {6, 8}) {
        const Summaries stored = Find(server, {.ulCRZ = crz});
        ASSERT_EQ(stored.size(), 1u) << crz;
        firsts.push_back(stored[0].GetCOOInicial());
    }
    EXPECT_THAT(firsts, ElementsAre(1, 999'999));
}

// A printer makes each reduction once. On the server, a second summary of its CRZ with other figures, on its day or
// another, through the store or the synchronisation, is refused and stored nowhere; the same summary sent again is
// still taken, and another printer's CRZ of the same number is its own.
TEST_F(DocumentsInRealHost, ASecondSummaryOfAReductionIsRefusedOnTheServer) {
    const uint64_t key = Save(server, DailySummary(till, 2));
    CCFDadosMapaResumo otherFigures = DailySummary(till, 2);
    otherFigures.SetVendaBruta(0);
    for (const CCFDadosMapaResumo& copy : {otherFigures, DailySummary(On(20260311), 2)}) {
        uint64_t out = 0;
        EXPECT_EQ(server.GravaMapaResumo(0, &copy, &out), Falha(Msg::CRZJaGravado));
        EXPECT_EQ(out, 0u);
        Summaries synchronised{copy};
        EXPECT_EQ(server.GravaListaMapaResumoSincronizacao(&synchronised), Falha(Msg::CRZJaGravado));
    }
    EXPECT_EQ(Save(server, DailySummary(till, 2)), key);
    Till otherPrinter = till;
    otherPrinter.printer = till.printer + 1;
    Save(server, DailySummary(otherPrinter, 2));
    EXPECT_THAT(Reductions(server), ElementsAre(2, 2));
    EXPECT_THAT(Reductions(server, {.ulPonteiroECF = till.printer}), ElementsAre(2));
}

// A printer's CRZ counts again from 1 after 9999. Once the server holds, on days after its first CRZ 1, reductions half
// a round away and the counter's last, a CRZ 1 or 2 of a later day whose grand total and CRO did not go back is a
// reduction of the new round, taken by the store and by a till's synchronisation, also where the CRO came round after
// 999 in the meantime; one of an earlier day than those, or whose grand total or CRO went back, is still a second copy
// and refused, as a clone's CRZ on a later day was before.
TEST_F(DocumentsInRealHost, ACRZThatCameRoundAfterTheLastIsANewReduction) {
    // The printer's CRO stood at 998 in the round before, and at 3 once it came round.
    const auto summary = [&](uint32_t day, uint32_t crz, CURRENCY grandTotal, uint32_t cro = 998) {
        CCFDadosMapaResumo made = DailySummary(On(day), crz);
        made.SetTotalizadorGeral(grandTotal);
        made.SetCRO(cro);
        return made;
    };
    Save(server, summary(20120104, 1, 1000_cy));
    Save(server, summary(20120105, 2, 2000_cy));
    const auto refused = [&](const CCFDadosMapaResumo& copy) {
        uint64_t out = 0;
        EXPECT_EQ(server.GravaMapaResumo(0, &copy, &out), Falha(Msg::CRZJaGravado));
        Summaries synchronised{copy};
        EXPECT_EQ(server.GravaListaMapaResumoSincronizacao(&synchronised), Falha(Msg::CRZJaGravado));
    };
    // Only half a round on: not yet come round.
    Save(server, summary(20180101, 5001, 5'001'000_cy));
    refused(summary(20260102, 1, 10'000'000_cy, 3));
    Save(server, summary(20260101, 9999, 9'999'000_cy));
    refused(summary(20170101, 1, 10'000'000_cy, 3));
    refused(summary(20260102, 1, 999_cy, 3));
    // A CRO that went back is no later round either.
    for (const uint32_t back : {0u, 997u})
        refused(summary(20260102, 1, 10'000'000_cy, back));

    Save(server, summary(20260102, 1, 10'000'000_cy, 3));
    Summaries synchronised{summary(20260103, 2, 10'001'000_cy, 3)};
    ASSERT_OK(server.GravaListaMapaResumoSincronizacao(&synchronised));
    EXPECT_THAT(Reductions(server, {.ulPonteiroECF = till.printer, .ulDataInicial = 20120101, .ulDataFinal = 20261231}),
                ElementsAre(1, 2, 5001, 9999, 1, 2));
    // The new round's CRZ 2 is held once, like any other.
    refused(summary(20260104, 2, 10'002'000_cy, 3));
}

TEST_F(Documents, ASummarySentAgainIsStoredOnceAndWritesNothing) {
    const auto files = [&] {
        return std::pair(platform::ReadFile(SummariesFile(till.day)),
                         platform::ReadFile(SummariesFile(till.day, true)));
    };
    const uint64_t key = Save(replica, DailySummary(till, 1));
    ASSERT_EQ(Save(server, DailySummary(till, 1)), key);
    const auto once = files();
    EXPECT_EQ(Save(replica, DailySummary(till, 1)), key);
    Summaries again{DailySummary(till, 1)};
    ASSERT_OK(server.GravaListaMapaResumo(&again));
    Summaries synchronised{DailySummary(till, 1)};
    ASSERT_OK(server.GravaListaMapaResumoSincronizacao(&synchronised));
    EXPECT_EQ(files(), once);
    EXPECT_THAT(Reductions(server), ElementsAre(1));
    // Another reduction of the same number is another summary.
    CCFDadosMapaResumo other = DailySummary(till, 1);
    other.SetVendaBruta(other.GetVendaBruta() + 1);
    EXPECT_NE(Save(replica, other), key);
    EXPECT_THAT(Reductions(replica), ElementsAre(1, 1));
}

// A peer's flags are cleared before the service looks at anything, so a refusal marks no summary as received.
TEST(SummaryService, ClearsTheFlagsBeforeItRefusesToStart) {
    CServidorMapaResumo service;
    ASSERT_EQ(service.Inicializa(_REG_CF_INICIALIZAPS{}), S_OK);
    const _REG_CF_MAPA_RESUMOPS summaries[2]{};
    for (const auto& call : {&CServidorMapaResumo::GravaLista, &CServidorMapaResumo::BuscaStatusSincronizacao}) {
        uint8_t flags[2] = {1, 1};
        EXPECT_EQ((service.*call)(std::span(summaries), std::span(flags)), MakeResult(0x800407C6));
        EXPECT_THAT(flags, ElementsAre(0, 0));
    }
}

TEST_F(Documents, StatusUpdatesGoOnAfterAFailureAndSurviveARewriteOfPrintedFigures) {
    CCFDadosMapaResumo typed = DailySummary({.printer = 2}, 2);
    typed.SetOrigem(OrigemMapaResumo::Outra);
    const uint64_t keys[] = {Save(server, DailySummary(till, 1)), Save(server, typed)};
    const auto allDone = [](uint64_t key) {
        return _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS{key, 77, 1, 1, 1, 0, 1, 1, 1, 1};
    };
    const _REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS status[] = {
        allDone(CCFChaveComposta::DoMapaResumo(till.day, 0)), allDone(keys[0]),
        allDone(CCFChaveComposta::DoMapaResumo(till.day, 9)), allDone(keys[1])};
    EXPECT_EQ(server.AtualizaStatusIntegracaoMapaResumo(status), E_INVALIDARG);

    using namespace IntegracaoPendenteMapaResumo;
    EXPECT_THAT(Reductions(server, {.ulIntegracaoPendente = Fiscal | Contabil | Financeiro}), IsEmpty());
    EXPECT_THAT(Reductions(server, {.ulIntegracaoPendente = Estoque}), ElementsAre(1, 2));
    Save(server, DailySummary({.branch = hiddenBranch, .day = 20260101}, 3), keys[0]);
    Save(server, DailySummary(till, 4), keys[1]);
    EXPECT_THAT(Reductions(server, {.ulDataInicial = till.day}), ElementsAre(3, 4));
    EXPECT_THAT(Reductions(server, {.ulIntegracaoPendente = Fiscal}), ElementsAre(4));
    EXPECT_THAT(Reductions(server, {.ulIntegracaoPendente = Financeiro}), IsEmpty());

    FailingWrites disk;
    disk.FailWrite(1);
    EXPECT_EQ(server.AtualizaStatusIntegracaoMapaResumo({&status[1], 1}), Falha(Msg::DiscoCheio));
}

// Whichever write of a rewrite fails, and however much of it reached the disk, the summary reads back as it was.
TEST_F(Documents, ARewriteThatFailsLeavesTheStoredSummaryWhole) {
    const uint64_t key = Save(server, DailySummary(till, 1));
    const Summaries before = Find(server);
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        const CCFDadosMapaResumo changed = DailySummary(till, 2);
        uint64_t written = 0;
        FailingWrites disk("CFMR");
        disk.FailWrite(n, {.bytesWritten = 100});
        const HRESULT result = server.GravaMapaResumo(key, &changed, &written);
        disk.Heal();
        if (disk.Failures() == 0) {
            ASSERT_OK(result);
            EXPECT_THAT(Reductions(server), ElementsAre(2));
            break;
        }
        EXPECT_EQ(result, Falha(Msg::DiscoCheio));
        EXPECT_TRUE(Find(server) == before);
    }
}

TEST_F(Documents, ChangesInPlaceKeepATamperedSummaryReportedAndResealASoundOne) {
    for (const bool onReplica : {true, false}) {
        SCOPED_TRACE(onReplica ? "received by the server" : "ERP status");
        CCFAcesso& road = onReplica ? static_cast<CCFAcesso&>(replica) : server;
        const uint64_t keys[] = {Save(road, DailySummary(till, 1)),
                                 Save(road, DailySummary(till, 2))};  // sound, tampered
        const std::string file = SummariesFile(till.day, onReplica);
        Tamper<REG_CF_MAPA_RESUMO>(file, CCFChaveComposta::GetPosicao(keys[1]),
                                   offsetof(REG_CF_MAPA_RESUMO, vTotalizadorGeral));

        if (onReplica) {
            Summaries sent;
            ASSERT_OK(road.LePonteirosMapaResumo(keys, &sent, LeituraMapaResumo::Contadores));
            for (CCFDadosMapaResumo& summary : sent)
                summary.SetIntegradoBaseCentral(1);
            ASSERT_OK(road.SetIntegracaoBaseServidorMapaResumo(&sent));
        } else {
            std::vector<_REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS> status;
            for (const uint64_t key : keys)
                status.push_back({key, 77, 1, 1, 1, 0, 1, 1, 1, 1});
            ASSERT_OK(road.AtualizaStatusIntegracaoMapaResumo(status));
        }
        for (const uint64_t key : keys) {
            const auto summary = Stored<REG_CF_MAPA_RESUMO>(file, CCFChaveComposta::GetPosicao(key));
            EXPECT_EQ(onReplica ? summary.cIntegradoBaseCentral : summary.ulChaveCompostaIntegracao,
                      onReplica ? 1 : 77);
            EXPECT_EQ(TemSeloValido(summary), key == keys[0]);
        }
    }
}

// A rewrite of a summary carries its links and marks from the stored record: where that record was changed outside
// the system, the new one keeps its broken seal.
TEST_F(Documents, ARewriteOverATamperedSummaryKeepsItReportedAndResealsASoundOne) {
    const uint64_t keys[] = {Save(server, DailySummary(till, 1)), Save(server, DailySummary(till, 2))};
    const std::string file = SummariesFile(till.day);
    Tamper<REG_CF_MAPA_RESUMO>(file, CCFChaveComposta::GetPosicao(keys[1]),
                               offsetof(REG_CF_MAPA_RESUMO, ulChaveCompostaIntegracao));

    for (const uint64_t key : keys) {
        EXPECT_EQ(Save(server, DailySummary(till, 3), key), key);
        EXPECT_EQ(TemSeloValido(Stored<REG_CF_MAPA_RESUMO>(file, CCFChaveComposta::GetPosicao(key))), key == keys[0]);
    }
}

TEST_F(Documents, ASearchWithoutDatesCoversTheChosenMonthsAndOnATerminalReachesToday) {
    for (const uint32_t month : {1, 2, 3})
        Save(server, DailySummary(On(20260001 + month * 100), month));
    Save(server, DailySummary({.branch = hiddenBranch, .day = 20260202}, 9));
    REG_CF_MESTRE master = company.Tables().Get(Catalogo::Mestre, 0);
    master.ulMesAnoVisualizacaoInicial = master.ulMesAnoVisualizacaoFinal = 202602;
    company.Tables().Put(Catalogo::Mestre, 0, master);
    company.CopyToReplica();

    EXPECT_THAT(Reductions(server), ElementsAre(2));
    EXPECT_THAT(Reductions(replica), ElementsAre(2, 3));
    EXPECT_THAT(Reductions(server, {.ulDataInicial = 20260101}), ElementsAre(1, 2));
    EXPECT_THAT(
        Reductions(server, {.ulDataInicial = 20260101, .ulDataFinal = 20260331, .ulDataTreeViewInicial = 20260102}),
        ElementsAre(2, 3));
    EXPECT_THAT(Reductions(replica, {.ulDataFinal = 20260228}), ElementsAre(2));
}

}  // namespace
