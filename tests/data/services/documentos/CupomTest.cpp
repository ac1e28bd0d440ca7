/*
 * Stores, finds, resends, cancels, invoices and removes fiscal coupons through the interface
 * CCFAcesso, on the local replica and on the server, and checks the answers, the files and the
 * stock. The fixtures supply both roads, the till, the company's folders and the helpers that
 * store coupons and read them back. A coupon is addressed by the day of its file and its position
 * there, counted from 1, and searches answer in that order, so expected lists follow the days
 * before the COOs. A plain CashCoupon or FullCoupon of the till holds 2 of rice, from which the
 * expected stock is counted.
 */
#include <thread>

#include "base/dates/CFDataEx.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/files/Tabelas.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/pvdav/SituacaoPVDAV.h"
#include "data/services/cupom/IndiceCOOs.h"
#include "data/services/cupom/ServidorCupomFiscal.h"
#include "platform/FileSystem.h"
#include "tests/data/services/documentos/DocumentsFixture.h"
#include "tests/support/TornWrites.h"

namespace {

using namespace std::chrono_literals;
using Filter = _REG_CF_FILTRO_CUPOMPS;

// Works on a copy, so a test can store the sale and later send this as its cancellation. The copy
// keeps the position the coupon had, if it had one; that decides whether the store goes to this
// position or has to find the coupon by its contents.
CCFDadosCupom Cancelled(CCFDadosCupom coupon) {
    coupon.SetSituacao(SituacaoCupom::Cancelado);
    return coupon;
}

// Also changes a copy. The origin selects the rules a store follows: whether a resend is
// recognised, whether stock is held, whether a rewrite is taken and whether a twin is stored.
CCFDadosCupom From(uint8_t origin, CCFDadosCupom coupon) {
    coupon.SetTipoOrigem(origin);
    return coupon;
}

// The same checks run on the replica and then on the server. The one expected difference is the
// mark of the central base, which a coupon read from the server bears and one read from the
// replica does not.
TEST_F(DocumentsInRealHost, ACouponReadsBackWholeOnBothRoads) {
    for (CCFAcesso* road : {&replica, &server}) {
        ASSERT_OK(Store(*road, CashCoupon(till, 1)));
        const CCFDadosCupom sent = FullCoupon(till, 2);
        ASSERT_OK(Store(*road, sent));

        CCFDadosCupom last;
        // The day asked for is later than the sale, so the search has to go back from 20260401 to
        // the file of 20260310. Asked further down for the day before the sale, it answers S_OK
        // with an empty coupon: finding nothing is no error.
        ASSERT_OK(road->LeUltimoCupomFiscal(20260401, till.printer, &last, LeituraCupom::Completa));
        // What is read back also bears values that the store gave it, such as its position, its
        // mark and its time of writing, so it is compared with AsStored and not with the coupon as
        // sent. Those three are then checked one by one.
        EXPECT_TRUE(last == AsStored(sent, last));
        EXPECT_EQ(last.GetPosicao(), 2u);
        EXPECT_EQ(last.GetIntegradoBaseCentral(), road == &server);
        EXPECT_NE(last.GetDataGravacao(), 0u);
        EXPECT_EQ(Stock(*road, rice), Held(4_cy, 0));

        // The first position lies in a day without a file. It is answered by an empty coupon in
        // its own place, so that read[i] still belongs to positions[i]. Reading it must not create
        // that day's file, which the end of the test checks in the server's folder.
        const _REG_CF_POSICAO_CUPOMPS positions[] = {{20260101, 1}, {till.day, 2}};
        CCFArray<CCFDadosCupom> read;
        ASSERT_OK(road->LePonteirosCupomFiscal(positions, &read, LeituraCupom::Itens | LeituraCupom::Cheques));
        EXPECT_TRUE(read[0] == CCFDadosCupom());
        EXPECT_EQ(read[1].GetQuantidadeItem(), 2);
        // The full coupon was stored with a batch and a payment, but the reading asked for items
        // and cheques. Counts are not negative, so a sum of 0 means that both were left out.
        EXPECT_EQ(read[1].GetRefItem(0).GetQuantidadeLote() + read[1].GetQuantidadePagamento(), 0);
        EXPECT_EQ(read[1].GetMensagem(), "");

        ASSERT_OK(road->LeUltimoCupomFiscal(till.day - 1, till.printer, &last, LeituraCupom::Cabecalho));
        EXPECT_TRUE(last == CCFDadosCupom());
    }
    EXPECT_TRUE(platform::FileExists(company.Folder() + "CFSLDES0001.ZQZ"));
    EXPECT_FALSE(platform::FileExists(company.Folder() + "CFCXCF20260101.DAT"));
}

// A folder named like a day's coupon file is no day file: the searches pass over it as the listing of the days does,
// and a position on it reads nothing, on either road.
TEST_F(DocumentsInRealHost, AFolderNamedLikeADayFileIsNoDay) {
    // Later than the sale on 20260310, so a search going back from this day meets the folder first
    // and must pass on to the real file, where COO 1 is.
    constexpr uint32_t kFolderDay = 20260315;
    for (CCFAcesso* road : {&replica, &server}) {
        const std::string folder = road == &server ? company.Folder() : company.ReplicaFolder();
        ASSERT_OK(Store(*road, CashCoupon(till, 1)));
        platform::CreateFolder(folder + "CFCXCF20260315.DAT");

        CCFArray<CCFDadosCupom> found;
        // Limited to the folder's day, the search must succeed and find nothing. If it tried to
        // open the folder as a file, the failure would show here as a result other than S_OK.
        EXPECT_EQ(
            road->BuscaCupomFiscal({.ulDataMovimentacaoInicial = kFolderDay, .ulDataMovimentacaoFinal = kFolderDay},
                                   &found, LeituraCupom::Completa),
            S_OK);
        EXPECT_EQ(found.GetSize(), 0);
        EXPECT_EQ(Coos(*road), std::vector<uint32_t>{1});

        CCFDadosCupom last;
        ASSERT_OK(road->LeUltimoCupomFiscal(kFolderDay, till.printer, &last, LeituraCupom::Cabecalho));
        EXPECT_EQ(last.GetNumeroCOO(), 1u);

        const _REG_CF_POSICAO_CUPOMPS positions[] = {{kFolderDay, 1}, {till.day, 1}};
        CCFArray<CCFDadosCupom> read;
        ASSERT_OK(road->LePonteirosCupomFiscal(positions, &read, LeituraCupom::Cabecalho));
        EXPECT_TRUE(read[0] == CCFDadosCupom());
        EXPECT_EQ(read[1].GetNumeroCOO(), 1u);
    }
}

// A position names a coupon only together with its day file; a store that names another coupon changes nothing, and a
// day that no calendar has is no day file.
TEST_F(DocumentsInRealHost, AStoreByPositionChangesOnlyTheCouponItNames) {
    // Days are numbers of the form YYYYMMDD, so adding 1 gives the next day only within a month:
    // 20260310 becomes 20260311.
    const uint32_t nextDay = till.day + 1;
    for (CCFAcesso* road : {&replica, &server}) {
        // Belongs to the movement of 20260310 but is issued on 20260311, and lies at position 1 of
        // the first day's file. COO 52 lies at position 1 of the second day's file, so the same
        // position names a different coupon in each.
        CCFDadosCupom beforeMidnight = CashCoupon(till, 50);
        beforeMidnight.SetDataEmissao(nextDay);
        ASSERT_OK(Store(*road, beforeMidnight));
        ASSERT_OK(Store(*road, CashCoupon(On(nextDay), 52)));

        CCFDadosCupom cancelled = Cancelled(beforeMidnight);
        cancelled.GetDados().ulPosicao = 1;
        CCFDadosCupom elsewhere = cancelled;
        elsewhere.SetDataPosicao(nextDay);
        // Position 1 of 20260311 holds COO 52 while the cancellation is for COO 50, so it is
        // refused. Neither coupon may be cancelled by it, and the stock stays at 4, which is 2 for
        // each sale.
        EXPECT_EQ(Store(*road, elsewhere), Falha(Msg::OutroCupomNaPosicao));
        EXPECT_THAT(Coos(*road, {.cSituacao = SituacaoCupom::Cancelado}), IsEmpty());
        EXPECT_EQ(Stock(*road, rice), Held(4_cy, 0));

        // Without the day of its file, it is looked for in that of its movement day.
        ASSERT_OK(Store(*road, cancelled));
        // COO 50 is now cancelled and its 2 of rice are released, from 4 to 2. Had the day of
        // issue been taken for the missing day, position 1 would have been COO 52 again and the
        // store refused.
        EXPECT_THAT(Coos(*road, {.cSituacao = SituacaoCupom::Cancelado}), ElementsAre(50));
        EXPECT_EQ(Stock(*road, rice), Held(2_cy, 0));

        // Month 13, the 31st of February and a number that lacks its day. A new sale on such a day
        // must give E_INVALIDARG; a cancellation that names it as the day of its file must fail,
        // with whatever code. Neither may add to the two coupons already there.
        for (const uint32_t impossible : {20261301u, 20260231u, 202603u}) {
            EXPECT_EQ(Store(*road, CashCoupon(On(impossible), 60)), E_INVALIDARG) << impossible;
            CCFDadosCupom wrongDay = Cancelled(CashCoupon(till, 50));
            wrongDay.GetDados().ulPosicao = 1;
            wrongDay.SetDataPosicao(impossible);
            EXPECT_NE(Store(*road, wrongDay), S_OK) << impossible;
        }
        EXPECT_THAT(Coos(*road), ElementsAre(50, 52));
    }
    EXPECT_FALSE(platform::FileExists(company.Folder() + "CFCXCF20261301.DAT"));
}

// Two tills enrolled on one printer sell the same COOs at once, each sending every coupon as it closes it. The server
// keeps each COO of the day once: the till whose coupon came second is refused, told which printer, COO and day, and
// never acknowledged; each till's acknowledged coupons sent again are taken once more without a change.
TEST_F(DocumentsInRealHost, ACouponThatTheServerHoldsWithOtherContentIsRefusedAndAResendIsNot) {
    // Both ends are included: 60 - 21 + 1 = 40 COOs. Two terminals offer each of them, so 80
    // stores compete for 40 places.
    constexpr uint32_t kFirst = 21, kLast = 60;
    struct Terminal {
        std::unique_ptr<CCFBufferDados> server;
        uint32_t hour;
        std::vector<CCFDadosCupom> acknowledged;
        std::vector<uint32_t> refused;
        std::vector<std::string> texts;
    };
    // The coupons of the two terminals differ in their hour, 101500 against 101501. This makes
    // their contents unequal, and it later tells whose coupon the server kept.
    Terminal terminals[] = {{company.Connect(false), 101500, {}, {}, {}}, {company.Connect(false), 101501, {}, {}, {}}};
    const auto sell = [&](Terminal& terminal) {
        for (uint32_t coo = kFirst; coo <= kLast; ++coo) {
            CCFDadosCupom coupon = CashCoupon(till, coo);
            coupon.SetHoraEmissao(terminal.hour);
            CCFArray<CCFDadosCupom> list{coupon};
            const HRESULT result = terminal.server->GravaListaCupomFiscal(&list);
            // S_OK alone is no acknowledgement, since a road that refuses a call it does not serve
            // also answers S_OK and leaves the reason in GetUltimoErro. A coupon counts as taken
            // when its mark in the list is set as well.
            if (result == S_OK && list[0].GetIntegradoBaseCentral()) {
                terminal.acknowledged.push_back(coupon);
            } else {
                EXPECT_EQ(result, Falha(Msg::CupomComOutroConteudo)) << coo;
                EXPECT_FALSE(list[0].GetIntegradoBaseCentral()) << coo;
                terminal.refused.push_back(coo);
                terminal.texts.push_back(terminal.server->GetUltimoErro()->GetMensagemErro());
            }
        }
    };
    // std::thread copies its arguments, and a Terminal holds a unique_ptr and cannot be copied,
    // hence std::ref. Each thread touches its own Terminal alone, so they need no lock; the
    // results of the second may be read once it has been joined.
    std::thread other(sell, std::ref(terminals[1]));
    sell(terminals[0]);
    other.join();

    // Which terminal wins a COO depends on timing, so the checks compare the winners with what the
    // server holds instead of expecting a fixed split. emplace returns false for a COO already in
    // the map, so one that was stored twice fails here.
    std::map<uint32_t, uint32_t> hours;  // by COO, of the coupon that the server holds
    for (const CCFDadosCupom& stored : Coupons(server))
        EXPECT_TRUE(hours.emplace(stored.GetNumeroCOO(), stored.GetHoraEmissao()).second) << stored.GetNumeroCOO();
    EXPECT_EQ(hours.size(), kLast - kFirst + 1);
    for (const Terminal& terminal : terminals) {
        EXPECT_EQ(terminal.acknowledged.size() + terminal.refused.size(), kLast - kFirst + 1);
        for (const CCFDadosCupom& coupon : terminal.acknowledged)
            EXPECT_EQ(hours[coupon.GetNumeroCOO()], terminal.hour) << coupon.GetNumeroCOO();
        // texts is filled together with refused, so index i speaks of the same refusal in both.
        // The hour that the server holds for that COO must be the other terminal's.
        for (size_t i = 0; i < terminal.refused.size(); ++i) {
            EXPECT_NE(hours[terminal.refused[i]], terminal.hour) << terminal.refused[i];
            EXPECT_EQ(terminal.texts[i], PreencheMensagem(LeTextoMensagem(Msg::CupomComOutroConteudo), "BE0001",
                                                          terminal.refused[i], "10/03/2026"));
        }
    }
    EXPECT_EQ(terminals[0].acknowledged.size() + terminals[1].acknowledged.size(), kLast - kFirst + 1);
    EXPECT_EQ(Stock(server, rice), Held(2_cy * (kLast - kFirst + 1), 0));

    // A resend after a lost answer, as one list; and a refused coupon stays refused, also on its own.
    for (Terminal& terminal : terminals) {
        // These coupons are what the server already holds, down to the hour, so the whole list is
        // taken as S_OK. The counts at the end of the test show that it added neither a coupon nor
        // stock.
        CCFArray<CCFDadosCupom> again;
        for (const CCFDadosCupom& coupon : terminal.acknowledged)
            again.Adiciona(coupon);
        EXPECT_EQ(terminal.server->GravaListaCupomFiscal(&again), S_OK);
        // A terminal that won all 40 COOs has no refusal to repeat. It then stores no further sale
        // either, which the final count allows for.
        if (!terminal.refused.empty()) {
            CCFDadosCupom clone = CashCoupon(till, terminal.refused[0]);
            clone.SetHoraEmissao(terminal.hour);
            EXPECT_EQ(Store(*terminal.server, clone), Falha(Msg::CupomComOutroConteudo));
            EXPECT_EQ(terminal.server->GetUltimoErro()->GetMensagemErro(), terminal.texts[0]);
            // Behind a new sale, in one list: the new one is taken, and the text names the refused one.
            CCFDadosCupom next = CashCoupon(till, kLast + 1 + (&terminal - terminals));
            next.SetHoraEmissao(terminal.hour);
            // The place of the terminal in the array gives the new sale COO 61 for the first and
            // 62 for the second, so the two do not collide. The sale stands before the refused
            // coupon: a refusal later in the list must not take back or unmark what was stored
            // earlier.
            CCFArray<CCFDadosCupom> list{next, clone};
            EXPECT_EQ(terminal.server->GravaListaCupomFiscal(&list), Falha(Msg::CupomComOutroConteudo));
            EXPECT_TRUE(list[0].GetIntegradoBaseCentral());
            EXPECT_FALSE(list[1].GetIntegradoBaseCentral());
            EXPECT_EQ(terminal.server->GetUltimoErro()->GetMensagemErro(), terminal.texts[0]);
            terminal.acknowledged.push_back(next);
        }
    }
    // Each bool adds 0 or 1: the 40 first COOs and one new sale for each terminal that had a
    // refusal. With 80 offers for 40 places at least one terminal had one, so the sum is 41 or 42
    // and the rice held is 82 or 84.
    const size_t stored = kLast - kFirst + 1 + !terminals[0].refused.empty() + !terminals[1].refused.empty();
    EXPECT_EQ(Coupons(server).size(), stored);
    EXPECT_EQ(Stock(server, rice), Held(2_cy * static_cast<int64_t>(stored), 0));
}

// A printer numbers each COO once over all its days. The clone's COO dated the next day, ten days later or the day
// before is refused naming printer, COO and day, alone or behind a new sale in a list, and never acknowledged; the
// server keeps the COO once, and the first till's coupon sent again is still taken.
TEST_F(DocumentsInRealHost, ACOOThatThePrinterGaveOnAnotherDayIsRefused) {
    const auto tillA = company.Connect(false), tillB = company.Connect(false);
    const CCFDadosCupom first = CashCoupon(till, 21);
    ASSERT_OK(Store(*tillA, first));
    uint32_t next = 30;
    // The days are 20260311, 20260320 and 20260309. The last lies before the day of the stored
    // coupon, so a check that looked at earlier days alone would let it through. The new sales
    // sent ahead of the clones take COOs 30, 31 and 32.
    for (const uint32_t day : {till.day + 1, till.day + 10, till.day - 1}) {
        CCFDadosCupom clone = CashCoupon(On(day), 21);
        clone.SetHoraEmissao(101501);
        // The day in the text is that of the refused clone, not the day under which the server
        // holds COO 21.
        const std::string text =
            PreencheMensagem(LeTextoMensagem(Msg::COOGravadoEmOutroDia), "BE0001", 21, CCFDataEx(day).GetData("/"));
        EXPECT_EQ(Store(*tillB, clone), Falha(Msg::COOGravadoEmOutroDia)) << day;
        EXPECT_EQ(tillB->GetUltimoErro()->GetMensagemErro(), text);
        CCFArray<CCFDadosCupom> list{CashCoupon(On(day), next++), clone};
        EXPECT_EQ(tillB->GravaListaCupomFiscal(&list), Falha(Msg::COOGravadoEmOutroDia)) << day;
        EXPECT_TRUE(list[0].GetIntegradoBaseCentral());
        EXPECT_FALSE(list[1].GetIntegradoBaseCentral());
        EXPECT_EQ(tillB->GetUltimoErro()->GetMensagemErro(), text);
    }
    ASSERT_OK(Store(*tillA, first));
    // The order is that of the day files: 32 on 20260309, 21 on 20260310, 30 on 20260311 and 31 on
    // 20260320. Four coupons of 2 make the 8 of rice; the refused clones and the resend add
    // nothing.
    EXPECT_THAT(Coos(server), ElementsAre(32, 21, 30, 31));
    EXPECT_EQ(Stock(server, rice), Held(2_cy * 4, 0));
}

TEST_F(DocumentsInRealHost, PendingCouponsReachTheServerOnceAndAreConfirmed) {
    ASSERT_OK(Store(replica, FullCoupon(till, 1)));
    ASSERT_OK(Store(replica, FullCoupon(On(20270102), 2)));
    // A real leap day, which the check of dates has to accept. The three coupons lie in the files
    // of three different years, so the pending list must be gathered from all of them.
    ASSERT_OK(Store(replica, FullCoupon(On(20400229), 3)));
    const Filter pending{.cApenasBaseLocal = 1};
    CCFArray<CCFDadosCupom> sent = Coupons(replica, pending);
    // Sending the same list a second time is what happens when an answer gets lost. The server
    // must still hold three coupons and 3 x 2 = 6 of rice.
    ASSERT_OK(server.GravaListaCupomFiscal(&sent));
    ASSERT_OK(server.GravaListaCupomFiscal(&sent));
    EXPECT_THAT(Coos(server), ElementsAre(1, 2, 3));
    EXPECT_EQ(Stock(server, rice), Held(6_cy, 0));

    // Cancelled between the sending and the confirmation.
    ASSERT_OK(Store(replica, Cancelled(sent[1])));
    ASSERT_OK(replica.SetIntegracaoBaseServidorCupomFiscal(&sent));
    sent = Coupons(replica, pending);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_OK(server.GravaListaCupomFiscal(&sent));
    ASSERT_OK(server.GravaListaCupomFiscal(&sent));
    ASSERT_OK(replica.SetIntegracaoBaseServidorCupomFiscal(&sent));
    EXPECT_THAT(Coos(replica, pending), IsEmpty());
    EXPECT_THAT(Coos(server, {.cSituacao = SituacaoCupom::Cancelado}), ElementsAre(2));
    EXPECT_EQ(Stock(server, rice), Held(4_cy, 0));
    EXPECT_EQ(Stock(replica, rice), Held(4_cy, 0));
}

TEST_F(Documents, AListGivesUpTheLockEveryFiftyAndMarksOnlyWhatWasTaken) {
    CCFArray<CCFDadosCupom> list;
    // COO 102 gets day 0, which cannot be stored. It comes after two full groups of fifty and has
    // one more coupon behind it, so the test sees both the pauses and where the list stops.
    for (uint32_t coo = 1; coo <= 103; ++coo)
        list.Adiciona(CashCoupon(On(coo == 102 ? 0 : till.day), coo));
    EXPECT_EQ(server.GravaListaCupomFiscal(&list), E_INVALIDARG);
    // The fixture's clock records the waiting: two full groups of fifty in the list give 1000 ms
    // together. The refused COO 102 ends the list, so 103 is not taken either, and 101 coupons are
    // marked and stored.
    EXPECT_EQ(clock.Slept(), 1000ms);
    EXPECT_EQ(std::ranges::count(list, 1, &CCFDadosCupom::GetIntegradoBaseCentral), 101);
    EXPECT_EQ(Coos(server).size(), 101u);
}

TEST_F(Documents, OnlyAPrintersCouponIsRecognisedWhenSentAgain) {
    CCFDadosCupom checked = CashCoupon(till, 3);
    checked.SetOrigemCIC(1);
    // The second round sends the same four coupons again. COOs 3 and 4 are recognised, while 1 and
    // 2, which no printer numbered, are appended anew; hence 1, 2, 3, 4, 1, 2. COO 2 is found in
    // the file of till.day although it was built for 20200101.
    for (int i = 0; i < 2; ++i) {
        ASSERT_OK(Store(server, From(OrigemVenda::TelaRVM, CashCoupon(till, 1))));
        ASSERT_OK(Store(server, From(OrigemVenda::NotaAvulsa, CashCoupon(On(20200101), 2))));
        ASSERT_OK(Store(server, checked));
        ASSERT_OK(Store(server, CashCoupon(till, 4)));
    }
    // A printer numbers a coupon once a day, whatever else its origin says: the one checked in again is not stored
    // again.
    EXPECT_THAT(Coos(server, {.ulDataPosicao = till.day}), ElementsAre(1, 2, 3, 4, 1, 2));
    // Of the six coupons only COO 4 holds stock. Those entered by hand and the one with
    // SetOrigemCIC(1) leave it alone.
    EXPECT_EQ(Stock(server, rice), Held(2_cy, 0));

    // A removed coupon no longer counts as a duplicate: COO 4 sent again gets a new record at the
    // end of the day, behind the second 1 and 2.
    ASSERT_OK(server.RemoveCupomFiscal({till.day, 4}));
    ASSERT_OK(Store(server, CashCoupon(till, 4)));
    EXPECT_THAT(Coos(server), ElementsAre(1, 2, 3, 1, 2, 4));
}

TEST_F(Documents, ACouponWrittenByAnotherProcessIsRecognisedToo) {
    ASSERT_OK(Store(replica, CashCoupon(till, 1)));
    CCFArqRegistros<REG_CF_CUPOM> file;
    // Criacao::Nunca relies on the first store having created the day's file. The record is then
    // appended past the store, so the next store recognises COO 2 only if it looks at what the
    // file holds now and not at what it wrote itself. Number, printer and branch are enough for
    // that.
    ASSERT_OK(file.Abrir(company.ReplicaFolder() + "CFCXCF20260310.DAT", ModoArquivo::Gravacao, Criacao::Nunca));
    ASSERT_OK(file.Acrescenta({.ulNumeroCOO = 2, .ulPonteiroEmissorECF = till.printer, .ulPonteiroFilial = branch}));
    ASSERT_OK(file.Fechar());
    ASSERT_OK(Store(replica, CashCoupon(till, 2)));
    EXPECT_THAT(Coos(replica), ElementsAre(1, 2));
}

// The index of the printer's COOs is built from the day files where it is missing, so that a folder of coupons stored
// before it, or one whose index was removed, refuses their COOs too; a coupon whose store was undone leaves no COO
// behind; and a COO that comes again after the printer's counter came round is taken.
TEST_F(Documents, TheCOOsOfEveryDayAreKnownWhateverStoredThem) {
    // Puts a bare record into a day file without going through the store, so nothing enters it in
    // the index. The file is created if the day has none.
    const auto writeDirectly = [&](uint32_t day, uint32_t coo) {
        CCFArqRegistros<REG_CF_CUPOM> file;
        ASSERT_OK(file.Abrir(company.Folder() + "CFCXCF" + std::to_string(day) + ".DAT", ModoArquivo::Gravacao,
                             Criacao::SeFaltar));
        ASSERT_OK(file.Acrescenta({.ulNumeroCOO = coo,
                                   .ulPonteiroEmissorECF = till.printer,
                                   .ulDataMovimentacao = day,
                                   .ulPonteiroFilial = branch}));
        ASSERT_OK(file.Fechar());
    };
    writeDirectly(20260301, 5);
    writeDirectly(20260302, 7);
    // The server has stored nothing yet, so it has to build the index from the two day files to
    // know that COO 5 belongs to 20260301. The index is then removed, and COO 7 must be refused in
    // the same way after it is built again. The removal is asserted, which shows that the first
    // build left a file.
    EXPECT_EQ(Store(server, CashCoupon(till, 5)), Falha(Msg::COOGravadoEmOutroDia));
    ASSERT_TRUE(platform::RemoveFile(company.Folder() + "CFIDXCOO.DAT"));
    EXPECT_EQ(Store(server, CashCoupon(On(20260312), 7)), Falha(Msg::COOGravadoEmOutroDia));
    // Another printer's, and a handwritten invoice's twin, are other numberings.
    CCFDadosCupom otherPrinter = CashCoupon(till, 5);
    otherPrinter.SetPonteiroEmissorECF(till.printer + 1);
    ASSERT_OK(Store(server, otherPrinter));
    {
        // The write to the stock files fails, and the store of COO 8 has to be undone. The inner
        // block ends the failures before COO 8 is stored on another day; had its number stayed in
        // the index, that store would be refused as given on 20260310.
        FailingWrites disk("CFSLDES");
        disk.FailWrite(1, {.lasting = true});
        EXPECT_NE(Store(server, CashCoupon(till, 8)), S_OK);
    }
    ASSERT_OK(Store(server, CashCoupon(On(20260311), 8)));

    // Half the round, the counter's last COO, then COO 1 and on: the printer's COO 5 and 7 are numbers of an earlier
    // turn.
    EXPECT_EQ(Store(server, CashCoupon(On(20260303), 5)), Falha(Msg::COOGravadoEmOutroDia));
    ASSERT_OK(Store(server, CashCoupon(On(20260304), 500000)));
    ASSERT_OK(Store(server, CashCoupon(On(20260305), IndiceCOOs::kUltimoCOO)));
    ASSERT_OK(Store(server, CashCoupon(On(20260306), 1)));
    ASSERT_OK(Store(server, CashCoupon(till, 5)));
    ASSERT_OK(Store(server, CashCoupon(till, 7)));
    // COO 7 was stored on till.day in the new turn, so on 20260313 it is a repetition once more.
    // The replica takes the same coupon, since the check across days is made by the server alone.
    EXPECT_EQ(Store(server, CashCoupon(On(20260313), 7)), Falha(Msg::COOGravadoEmOutroDia));
    EXPECT_EQ(Store(replica, CashCoupon(On(20260313), 7)), S_OK);
}

TEST_F(Documents, ARewriteReplacesAHandwrittenSaleButCanOnlyCancelAPrintersCoupon) {
    CCFDadosCupom afterMidnight = CashCoupon(till, 1);
    afterMidnight.SetDataEmissao(till.day + 1);
    CCFDadosCupom handwritten = From(OrigemVenda::TelaRVM, CashCoupon(till, 2));
    ASSERT_OK(Store(server, afterMidnight));
    // Called directly and not through Store, because the answer is written into the coupon: the
    // test then reads its key, made of the day and position 2.
    ASSERT_OK(server.GravaCupomFiscal(&handwritten));
    ASSERT_OK(Store(server, CashCoupon(On(till.day + 1), 3)));
    EXPECT_EQ(handwritten.GetChaveCompostaCupomFiscal(), CCFChaveComposta::DoCupomFiscal(till.day, 2));

    // Rewrites both coupons of the day at their own positions. The printer's coupon ignores the
    // new message; the handwritten one takes it without its outer spaces. Neither moves to the
    // hidden branch: a search leaves that branch out, yet both are still found at their places
    // below.
    for (CCFDadosCupom coupon : Coupons(server, {.ulDataPosicao = till.day})) {
        coupon.SetMensagem("  nova ");
        coupon.SetPonteiroFilial(hiddenBranch);
        ASSERT_OK(Store(server, coupon));
    }
    const auto stored = Coupons(server);
    EXPECT_EQ(stored[0].GetMensagem(), "");
    EXPECT_EQ(stored[1].GetMensagem(), "nova");
    // The second cancellation succeeds without releasing stock again, and the issued form sent
    // afterwards succeeds without bringing the sale back. What remains is the 2 of rice of COO 3,
    // as the handwritten sale holds none.
    ASSERT_OK(Store(server, Cancelled(stored[0])));
    ASSERT_OK(Store(server, Cancelled(stored[0])));
    ASSERT_OK(Store(server, stored[0]));
    EXPECT_THAT(Coos(server, {.cSituacao = SituacaoCupom::Cancelado}), ElementsAre(1));
    EXPECT_EQ(Stock(server, rice), Held(2_cy, 0));

    // A rewrite may not change the kind of a handwritten sale, here from one handwritten origin to
    // another.
    EXPECT_EQ(Store(server, From(OrigemVenda::NotaAvulsa, stored[1])), Falha(Msg::ChamadaProibida));
    // A handwritten sale that named a printer's coupon would replace it whole.
    CCFDadosCupom overPrinter = From(OrigemVenda::TelaRVM, CashCoupon(till, 9));
    overPrinter.GetDados().ulPosicao = stored[0].GetPosicao();
    EXPECT_EQ(Store(server, overPrinter), Falha(Msg::DadosInvalidos));
    EXPECT_THAT(Coos(server, {.cTipoOrigem = OrigemVenda::Caixa}), ElementsAre(1, 3));
    ASSERT_OK(server.RemoveCupomFiscal({till.day, 2}));
    // The coupon still names position 2, which is now removed. The store must report this instead
    // of filling the place again or appending a new sale.
    EXPECT_EQ(Store(server, stored[1]), Falha(Msg::RegistroExcluido));
}

TEST_F(Documents, AManualInvoiceHasATwinThatFollowsOnlyItsCancellation) {
    // Builds a sale of 20260310 that refers to a paper invoice of the day before. The twin is
    // stored under the invoice's number and day, so manual(20, 7) gives COO 20 on 20260310 and COO
    // 7 on 20260309.
    const auto manual = [&](uint32_t coo, uint32_t invoice) {
        CCFDadosCupom coupon = From(OrigemVenda::NotaManual, CashCoupon(till, coo));
        coupon.SetNumeroNotaManual(invoice);
        coupon.SetDataEmissaoNotaManual(till.day - 1);
        return coupon;
    };
    // The invoices' numbers are those of real coupons of their day, one stored before the twin and one after.
    ASSERT_OK(Store(server, CashCoupon(On(till.day - 1), 7)));
    ASSERT_OK(Store(server, manual(20, 7)));
    ASSERT_OK(Store(server, manual(21, 8)));
    ASSERT_OK(Store(server, CashCoupon(On(till.day - 1), 8)));
    // The day before holds the real 7, the twin 7, the twin 8 and the real 8, in the order they
    // were stored, followed by the sales 20 and 21. A twin must not be taken for the real coupon
    // of the same number, nor the reverse. The twins hold no stock: four sales of 2 make 8.
    EXPECT_THAT(Coos(server), ElementsAre(7, 7, 8, 8, 20, 21));
    EXPECT_EQ(Stock(server, rice), Held(8_cy, 0));

    const CCFDadosCupom sale = Coupons(server, {.cTipoOrigem = OrigemVenda::NotaManual})[0];
    // A twin bears the key of the sale it came from, which tells the twin 7 from the printer's own
    // COO 7.
    const Filter cancelledTwin{.llChaveQuemGerou = sale.GetChaveCompostaCupomFiscal(),
                               .cSituacao = SituacaoCupom::Cancelado};
    // Storing the unchanged sale again leaves the twin alone; the cancellation, sent without a
    // position, reaches it. Among the issued coupons there remain the real 7, both 8s and 21. The
    // replica stores no twin.
    ASSERT_OK(Store(server, sale));
    EXPECT_THAT(Coos(server, cancelledTwin), IsEmpty());
    ASSERT_OK(Store(server, Cancelled(manual(20, 7))));
    EXPECT_THAT(Coos(server, cancelledTwin), ElementsAre(7));
    EXPECT_THAT(Coos(server, {.cSituacao = SituacaoCupom::Emitido}), ElementsAre(7, 8, 8, 21));

    ASSERT_OK(Store(replica, manual(20, 7)));
    EXPECT_THAT(Coos(replica), ElementsAre(20));
}

TEST_F(Documents, ACouponSentAgainGetsWhatAFailureLeftOutAfterItWasStored) {
    // Makes the writes to files whose names contain the given text fail from the first one on, for
    // the length of this call. The store must report the failure even though the coupon itself is
    // kept.
    const auto storeFailingIn = [&](std::string files, const CCFDadosCupom& coupon) {
        FailingWrites disk(std::move(files));
        disk.FailWrite(1, {.lasting = true});
        EXPECT_TRUE(Failed(Store(server, coupon)));
    };
    uint64_t key = 0;
    uint32_t answer = 0;
    const CCFDadosPVDAV open = PlainPreSale(till);
    ASSERT_OK(server.GravaPVDAV(0, &open, &key, &answer));
    CCFDadosCupom sold = From(OrigemVenda::PreVenda, CashCoupon(till, 10));
    sold.SetChaveCompostaPVDAV(key);
    CCFDadosCupom manual = From(OrigemVenda::NotaManual, CashCoupon(till, 20));
    manual.SetNumeroNotaManual(7);
    manual.SetDataEmissaoNotaManual(till.day - 1);
    // Those that fail for good fail their store, but may not hold up the terminal's queue for ever.
    CCFDadosCupom unknown = From(OrigemVenda::PreVenda, CashCoupon(till, 30));
    unknown.SetChaveCompostaPVDAV(CCFChaveComposta::DoPVDAV(202001, 1));
    CCFDadosCupom undated = From(OrigemVenda::NotaManual, CashCoupon(till, 40));
    CCFDadosCupom misdated = From(OrigemVenda::NotaManual, CashCoupon(till, 50));
    misdated.SetNumeroNotaManual(8);
    misdated.SetDataEmissaoNotaManual(20261301);
    // The first failure hits the pre-sale that the coupon should mark, the second the file of
    // 20260309 where the twin should go. Both come after the coupon is stored, so all five COOs
    // are found below although none of the five stores succeeded.
    storeFailingIn("/CFPV", sold);
    storeFailingIn("20260309", manual);
    EXPECT_TRUE(Failed(Store(server, unknown)));
    EXPECT_TRUE(Failed(Store(server, undated)));
    EXPECT_TRUE(Failed(Store(server, misdated)));
    EXPECT_THAT(Coos(server), ElementsAre(10, 20, 30, 40, 50));

    // The first resend completes what was left out, and the second must find nothing more to do:
    // one twin 7 and no second copy of a coupon. The three that cannot be completed now answer
    // S_OK, and gain no twin.
    for (int resend = 0; resend < 2; ++resend) {
        ASSERT_OK(Store(server, sold));
        ASSERT_OK(Store(server, manual));
        ASSERT_OK(Store(server, unknown));
        ASSERT_OK(Store(server, undated));
        ASSERT_OK(Store(server, misdated));
    }
    EXPECT_THAT(Coos(server), ElementsAre(7, 10, 20, 30, 40, 50));
    CCFArray<CCFDadosPVDAV> preSale;
    ASSERT_OK(server.LePonteirosPVDAV({&key, 1}, &preSale, LeituraPVDAV::Cabecalho));
    EXPECT_EQ(preSale[0].GetNumeroCOOCF(), 10u);
    EXPECT_NE(preSale[0].GetSituacao() & SituacaoPVDAV::Adquirido, 0);
}

TEST_F(Documents, SearchesApplyEachTestOfTheFilter) {
    // Differs from COO 1 in printer, day, origin, product, seller, customer, card change and day
    // of issue, so that a filter on one of these can tell them apart.
    CCFDadosCupom second =
        From(OrigemVenda::DAV, CashCoupon({.printer = 2, .day = 20260311, .products = {beans}, .seller = 5}, 2));
    second.SetPonteiroCliente(9);
    second.SetPossuiTrocoCartao(1);
    second.SetDataEmissao(20260312);
    ASSERT_OK(Store(server, CashCoupon(till, 1)));
    ASSERT_OK(Store(server, second));
    ASSERT_OK(Store(server, Cancelled(CashCoupon(On(20260312), 3))));
    // An item without a product or service sells none that a filter asks for.
    CCFDadosCupom unnamed = CashCoupon({.branch = hiddenBranch, .products = {0}}, 4);
    unnamed.GetPtrListaItem()->GetAt(0).SetTipoProdutoServico(TipoProdutoServico::Servico);
    ASSERT_OK(Store(server, unnamed));

    // Pairs a filter with the COOs it must give, in the order of the day files. COO 4 belongs to
    // the hidden branch: it appears when ucDesconsiderarUsuarioFiliais is set, but asking for that
    // branch by itself does not uncover it. The cases on products and service classes set the flag
    // too, because otherwise COO 4 would be left out by its branch and the test of its unnamed
    // item would prove nothing.
    const std::pair<Filter, std::vector<uint32_t>> cases[] = {
        {{}, {1, 2, 3}},
        {{.ucDesconsiderarUsuarioFiliais = 1}, {1, 4, 2, 3}},
        {{.ulPonteiroFilial = hiddenBranch}, {}},
        {{.ulPosicao = 1, .ulDataPosicao = 20260311}, {2}},
        {{.ulNumeroCOOInicial = 2, .ulNumeroCOOFinal = 2}, {2}},
        {{.ulNumeroCCF = 3}, {3}},
        {{.ulPonteiroEmissorECF = 1}, {1, 3}},
        {{.ulDataMovimentacaoInicial = 20260311}, {2, 3}},
        {{.ulDataMovimentacaoFinal = 20260311}, {1, 2}},
        {{.ulDataEmissaoInicial = 20260312, .ulDataEmissaoFinal = 20260312}, {2, 3}},
        {{.ulPonteiroCliente = 9, .ulPonteiroVendedor = 5}, {2}},
        {{.ulPonteiroProdutoChave = rice}, {1, 3}},
        {{.ulPonteiroClasseProduto = 7}, {}},
        {{.ulPonteiroProdutoChave = rice, .ucDesconsiderarUsuarioFiliais = 1}, {1, 3}},
        {{.ulPonteiroClasseServico = 7, .ucDesconsiderarUsuarioFiliais = 1}, {}},
        {{.cSituacao = 13}, {1, 2}},
        {{.cTipoOrigem = OrigemVenda::DAV | OrigemVenda::DAVOS}, {2}},
        {{.cApenasBaseLocal = 1}, {}},
        {{.ucPossuiTrocoCartao = 1}, {2}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Coos(server, test.first), test.second) << "case " << &test - cases;
}

// A form's cheque and an item's batch take one record each: a second one is refused, not dropped, and no coupon is
// stored without it.
TEST_F(Documents, ASecondChequeOrBatchWhereTheFileKeepsOneIsRefused) {
    CCFDadosCupom twoCheques = FullCoupon(till, 1);
    CCFDadosCupomFormaPagamento& form =
        twoCheques.GetPtrListaPagamento()->GetAt(0).GetPtrListaFormaPagamento()->GetAt(0);
    form.AdicionaDadosCheque(form.GetRefDadosCheque(0));
    CCFDadosCupom twoBatches = FullCoupon(till, 2);
    CCFDadosCupomItem& item = twoBatches.GetPtrListaItem()->GetAt(0);
    item.AdicionaLote(item.GetRefLote(0));
    // A braced list holds constant copies, to which a non-const reference cannot bind; std::ref
    // passes the two coupons themselves. Both must be refused before anything is written. The
    // plain full coupon stored last shows that one cheque and one batch are accepted.
    for (CCFDadosCupom& coupon : {std::ref(twoCheques), std::ref(twoBatches)})
        EXPECT_EQ(Store(server, coupon), E_INVALIDARG);
    EXPECT_TRUE(Coupons(server).IsEmpty());
    ASSERT_OK(Store(server, FullCoupon(till, 3)));
}

TEST_F(Documents, InvoiceLinksComeAndGoWithoutRevivingACancelledCoupon) {
    CCFDadosCupom invoicedAndCancelled = CashCoupon(till, 3);
    invoicedAndCancelled.SetSituacao(SituacaoCupom::NotaFiscalCupomCancelado);
    for (const CCFDadosCupom& coupon : {FullCoupon(till, 1), CashCoupon(till, 2), invoicedAndCancelled})
        ASSERT_OK(Store(server, coupon));
    const auto key = [&](uint32_t position) { return CCFChaveComposta::DoCupomFiscal(till.day, position); };
    const auto invoice = Make<CCFDadosCupomNotaFiscal>({55});
    const auto customer = Make<CCFDadosCupom>({.ulPonteiroCliente = 9});
    // The customer's data can be changed while the coupon has no invoice. Once the link is made,
    // the same call is refused with DadosInvalidos.
    ASSERT_OK(server.GravarDadosNotaFiscal({till.day, 1}, &customer));
    ASSERT_OK(server.GravaIntegracaoNotaFiscal(key(1), &invoice));
    ASSERT_OK(server.GravaIntegracaoNFCe(key(2), &invoice));
    EXPECT_EQ(server.GravarDadosNotaFiscal({till.day, 1}, &customer), Falha(Msg::DadosInvalidos));

    const auto invoiced = Coupons(server, {.ulPonteiroCliente = 9, .cSituacao = SituacaoCupom::NotaFiscal});
    ASSERT_EQ(invoiced.size(), 1u);
    CCFDadosCupom cancelled = CashCoupon(till, 4);
    cancelled.SetSituacao(SituacaoCupom::Cancelado);
    ASSERT_OK(Store(server, cancelled));
    // COO 4 is already cancelled. The link turns it into NotaFiscalCupomCancelado and not into
    // NotaFiscal, which would make it count as a sale again.
    ASSERT_OK(server.GravaIntegracaoNotaFiscal(key(4), &invoice));
    EXPECT_EQ(Coupons(server)[3].GetSituacao(), SituacaoCupom::NotaFiscalCupomCancelado);
    // Its cancellation sent again changes it no more, and returns no stock a second time.
    const Held held = Stock(server, rice);
    ASSERT_OK(Store(server, Cancelled(Coupons(server)[3])));
    EXPECT_EQ(Coupons(server)[3].GetSituacao(), SituacaoCupom::NotaFiscalCupomCancelado);
    EXPECT_EQ(Stock(server, rice), held);
    EXPECT_TRUE(invoiced[0].GetRefNotaFiscal(0) == invoice);
    EXPECT_EQ(invoiced[0].GetQuantidadeCliente(), 0);

    // Undoing goes back to what the coupon was without its invoice: the first becomes issued
    // again, the third and fourth stay cancelled. The second was linked as an NFC-e; the call
    // succeeds there too but leaves its situation as it is.
    for (const uint32_t position : {1, 2, 3, 4})
        ASSERT_OK(server.DesfazIntegracaoNotaFiscal(key(position)));
    const auto undone = Coupons(server);
    EXPECT_EQ(undone[3].GetSituacao(), SituacaoCupom::Cancelado);
    EXPECT_EQ(undone[0].GetSituacao(), SituacaoCupom::Emitido);
    EXPECT_EQ(undone[0].GetQuantidadeNotaFiscal(), 0);
    EXPECT_EQ(undone[1].GetSituacao(), SituacaoCupom::NFCe);
    EXPECT_EQ(undone[2].GetSituacao(), SituacaoCupom::Cancelado);

    // A coupon stored with its invoice link is marked as one that has it, as the link made later marks it.
    CCFDadosCupom linked = CashCoupon(till, 5);
    linked.AdicionaNotaFiscal(invoice);
    ASSERT_OK(Store(server, linked));
    const std::string file = company.Folder() + "CFCXCF20260310.DAT";
    EXPECT_EQ(Stored<REG_CF_CUPOM>(file, 5).cGerouNotaFiscal, 1);
    EXPECT_EQ(Stored<REG_CF_CUPOM>(file, 3).cGerouNotaFiscal, 0);
}

// An NFC-e that the ERP links late, a catch-up or a retry, to a coupon cancelled meanwhile leaves it cancelled, as an
// invoice does: the sale is not counted again, and its cancellation sent again, with or without its position, returns
// no stock a second time. On either road.
template <class Road>
class LateNFCe : public Road {
protected:
    // The base class depends on a template parameter, so its members are reached through this->.
    // The ASSERT macros return from the function they stand in, which therefore has to be void; a
    // failure there ends Run, and the tests do nothing after it.
    void Run() {
        auto& server = this->server;
        const Till& till = this->till;
        // COO 1 is sold and then cancelled, without a position; COO 2 arrives already cancelled
        // and gets an invoice before the NFC-e. The stock noted after this is what all later steps
        // have to leave unchanged.
        ASSERT_OK(this->Store(server, CashCoupon(till, 1)));
        ASSERT_OK(this->Store(server, Cancelled(CashCoupon(till, 1))));
        ASSERT_OK(this->Store(server, Cancelled(CashCoupon(till, 2))));
        const auto key = [&](uint32_t position) { return CCFChaveComposta::DoCupomFiscal(till.day, position); };
        const auto invoice = Make<CCFDadosCupomNotaFiscal>({55});
        ASSERT_OK(server.GravaIntegracaoNotaFiscal(key(2), &invoice));
        const auto held = this->Stock(server, this->rice);

        for (const uint32_t position : {1, 2})
            ASSERT_OK(server.GravaIntegracaoNFCe(key(position), &invoice));
        auto stored = this->Coupons(server);
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0].GetSituacao(), SituacaoCupom::Cancelado);
        EXPECT_EQ(stored[1].GetSituacao(), SituacaoCupom::NotaFiscalCupomCancelado);
        EXPECT_EQ(stored[0].GetQuantidadeNotaFiscal(), 1);
        // A coupon that was read back knows its position, while a newly built one with the same
        // COO does not. Both forms of the cancellation are sent for both coupons, and none of the
        // four may release stock.
        for (const CCFDadosCupom& coupon : {stored[0], stored[1]}) {
            ASSERT_OK(this->Store(server, Cancelled(coupon)));
            ASSERT_OK(this->Store(server, Cancelled(CashCoupon(till, coupon.GetNumeroCOO()))));
        }
        EXPECT_EQ(this->Stock(server, this->rice), held);
        EXPECT_EQ(this->Coupons(server)[0].GetSituacao(), SituacaoCupom::Cancelado);
        EXPECT_THAT(this->Coos(server, {.cSituacao = SituacaoCupom::Emitido | SituacaoCupom::NFCe}), IsEmpty());
    }
};
using LateNFCeInProcess = LateNFCe<Documents>;
using LateNFCeInRealHost = LateNFCe<DocumentsInRealHost>;
// TEST_F makes a class name out of the fixture's name, so an instance of the template needs an
// alias of one word.
TEST_F(LateNFCeInProcess, LeavesACancelledCouponCancelled) {
    Run();
}
TEST_F(LateNFCeInRealHost, LeavesACancelledCouponCancelled) {
    Run();
}

TEST_F(Documents, IntegrationMarksAreStoredAndResealed) {
    ASSERT_OK(Store(server, CashCoupon(till, 1)));
    // The flags follow the order of the coupon's items: the first item stays unmarked and the
    // second is marked, so a mark given to the wrong item would show below.
    _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS items[] = {{0}, {1}};
    const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS status{
        .ulChaveCompostaCupomFiscal = CCFChaveComposta::DoCupomFiscal(till.day, 1),
        .ulChaveCompostaIntegracao = 88,
        .ulQuantItens = 2,
        .cAtualizaIntegracaoEstoque = 1,
        .cIntegradoFinanceiro = 1,
        .cIntegradoEstoque = 1,
        .pListaItemps = items};
    ASSERT_OK(server.AtualizaStatusIntegracaoCupomFiscal({&status, 1}));
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> positions;
    // The coupon is still found as pending in finance although the status set
    // cIntegradoFinanceiro: with cAtualizaIntegracaoEstoque set, this status settles the stock
    // alone. The export mark goes to the positions found here, so reading it as 1 below also
    // proves that the search returned the coupon.
    ASSERT_OK(
        server.BuscaPonteirosCupomFiscal({.ucIntegracaoPendente = IntegracaoPendenteCupom::Financeiro}, &positions));
    ASSERT_OK(server.GravaIntegradoIntranetZafirela(&positions, 1));

    EXPECT_THAT(Coos(server, {.ucIntegracaoPendente = IntegracaoPendenteCupom::Estoque}), IsEmpty());
    const CCFDadosCupom stored = Coupons(server)[0];
    EXPECT_EQ(stored.GetChaveCompostaIntegracao(), 88u);
    EXPECT_EQ(stored.GetIntegradoIntranetZafirela(), 1);
    EXPECT_EQ(stored.GetRefItem(0).GetIntegradoEstoque(), 0);
    EXPECT_EQ(stored.GetRefItem(1).GetIntegradoEstoque(), 1);

    CCFArqBufferCupom table;
    ASSERT_OK(table.Inicializa(TestCompany::Identity()));
    ASSERT_OK(table.Abrir(till.day, ModoArquivo::Leitura));
    // Generic, so that the same check serves headers and items. Both were rewritten by the calls
    // above, and a change without a new seal would fail here.
    const auto sealed = [](uint32_t, const auto& record) { EXPECT_TRUE(TemSeloValido(record)); };
    ASSERT_OK(table.cupons.Percorre(sealed));
    ASSERT_OK(table.itens.Percorre(sealed));
}

// The mark of a coupon that the server received rewrites its header through the day's index, and the ERP's status
// its items: a write of either that fails part of the way leaves the day's file as it was, and the retry succeeds.
TEST_F(Documents, ACouponRewriteThatFailsLeavesTheStoredCouponWhole) {
    ASSERT_OK(Store(replica, FullCoupon(till, 1)));
    // Reads the coupons anew at each call, so that an attempt after a failed one starts from what
    // the file then holds.
    const auto received = [&] {
        CCFArray<CCFDadosCupom> sent = Coupons(replica);
        sent[0].SetIntegradoBaseCentral(1);
        return replica.SetIntegracaoBaseServidorCupomFiscal(&sent);
    };
    ExpectTornRewritesLeaveTheFile(Formata("%sCFCXCF%u.DAT", company.ReplicaFolder(), till.day), {1, 150, 300},
                                   received);
    ASSERT_OK(received());
    EXPECT_EQ(Coupons(replica)[0].GetIntegradoBaseCentral(), 1);

    ASSERT_OK(Store(server, FullCoupon(till, 1)));
    // One entry for each item of the coupon, since a list of another length is refused. The status
    // keeps a pointer into this vector, which must therefore not grow or go away while booked is
    // in use.
    std::vector<_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS> items(Coupons(server)[0].GetQuantidadeItem(),
                                                                     {.cIntegradoEstoque = 1});
    const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS status{
        .ulChaveCompostaCupomFiscal = CCFChaveComposta::DoCupomFiscal(till.day, 1),
        .ulQuantItens = uint32_t(items.size()),
        .pListaItemps = items.data()};
    const auto booked = [&] { return server.AtualizaStatusIntegracaoCupomFiscal({&status, 1}); };
    ExpectTornRewritesLeaveTheFile(Formata("%sCFCXIT%u.DAT", company.Folder(), till.day), {1, 200, 390}, booked);
    ASSERT_OK(booked());
}

TEST_F(Documents, ChangesInPlaceKeepATamperedCouponReportedAndResealASoundOne) {
    using Positions = std::vector<uint32_t>;
    const auto key = [&](uint32_t position) { return CCFChaveComposta::DoCupomFiscal(till.day, position); };
    _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS items[] = {{0}, {1}};
    const CCFDadosCupomNotaFiscal invoice;
    // Each entry has a way to make one change in place and a way to recognise it in the stored
    // records. The loop below applies it to a sound coupon and a tampered one: both must show the
    // change, the sound one with a new valid seal and the tampered one still without. Resealing
    // blindly would make the tampered coupon look genuine.
    const struct {
        const char* name;
        bool onReplica;
        std::function<HRESULT(CCFAcesso&, const Positions&)> apply;
        std::function<bool(const REG_CF_CUPOM&, const REG_CF_CUPOM_ITEM&)> applied;
    } changes[] = {
        {"received by the server", true,
         [&](CCFAcesso& road, const Positions&) {
             // Needs no positions: this is the one change made on the replica, which holds just
             // the two coupons of this round.
             CCFArray<CCFDadosCupom> sent = Coupons(road);
             for (CCFDadosCupom& coupon : sent)
                 coupon.SetIntegradoBaseCentral(1);
             return road.SetIntegracaoBaseServidorCupomFiscal(&sent);
         },
         [](const auto& reg, const auto&) { return reg.cIntegradoBaseCentral == 1; }},
        {"ERP status", false,
         [&](CCFAcesso& road, const Positions& positions) {
             std::vector<_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS> status;
             for (const uint32_t position : positions)
                 status.push_back({.ulChaveCompostaCupomFiscal = key(position),
                                   .ulChaveCompostaIntegracao = 88,
                                   .ulQuantItens = 2,
                                   .cAtualizaIntegracaoEstoque = 1,
                                   .cIntegradoEstoque = 1,
                                   .pListaItemps = items});
             return road.AtualizaStatusIntegracaoCupomFiscal(status);
         },
         [](const auto& reg, const auto& item) {
             return reg.ulChaveCompostaIntegracao == 88 && reg.cIntegradoEstoque == 1 && item.cIntegradoEstoque == 1;
         }},
        {"invoice link", false,
         [&](CCFAcesso& road, const Positions& positions) {
             for (const uint32_t position : positions)
                 CF_RETORNA_SE_FALHA(road.GravaIntegracaoNotaFiscal(key(position), &invoice));
             return S_OK;
         },
         [](const auto& reg, const auto&) { return reg.cGerouNotaFiscal == 1 && reg.ulPosicaoNotaFiscal != 0; }},
        {"intranet export", false,
         [&](CCFAcesso& road, const Positions& positions) {
             std::vector<_REG_CF_POSICAO_CUPOMPS> list;
             for (const uint32_t position : positions)
                 list.push_back({till.day, position});
             const _REG_CF_LISTA_POSICAO_CUPOMPS wanted{.ulQuantidade = uint32_t(list.size()), .pLista = list.data()};
             return road.GravaIntegradoIntranetZafirela(&wanted, 1);
         },
         [](const auto& reg, const auto&) { return reg.ucIntegradoIntranetZafirela == 1; }},
        {"cancelled when sent again", false,
         [&](CCFAcesso& road, const Positions& positions) {
             for (CCFDadosCupom& coupon : Coupons(road)) {
                 if (std::ranges::count(positions, coupon.GetPosicao()) == 0)
                     continue;
                 // Without day and position the store has to find the coupon by its COO, as when a
                 // till sends it again. The next change keeps the position and so takes the other
                 // way to the record.
                 coupon.GetDados().ulDataPosicao = coupon.GetDados().ulPosicao = 0;
                 CF_RETORNA_SE_FALHA(Store(road, Cancelled(coupon)));
             }
             return S_OK;
         },
         [](const auto& reg, const auto&) { return reg.cSituacao == SituacaoCupom::Cancelado; }},
        {"cancelled at its position", false,
         [&](CCFAcesso& road, const Positions& positions) {
             for (const CCFDadosCupom& coupon : Coupons(road)) {
                 if (std::ranges::count(positions, coupon.GetPosicao()) != 0)
                     CF_RETORNA_SE_FALHA(Store(road, Cancelled(coupon)));
             }
             return S_OK;
         },
         [](const auto& reg, const auto&) { return reg.cSituacao == SituacaoCupom::Cancelado; }},
        {"removal", false,
         [&](CCFAcesso& road, const Positions& positions) {
             for (const uint32_t position : positions)
                 CF_RETORNA_SE_FALHA(road.RemoveCupomFiscal({till.day, position}));
             return S_OK;
         },
         [](const auto& reg, const auto&) { return reg.ucExcluido == 1; }},
    };

    uint32_t coo = 0, stored[2] = {};
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        CCFAcesso& road = change.onReplica ? static_cast<CCFAcesso&>(replica) : server;
        // The bool is the index, 0 for the server and 1 for the replica, so each road counts its
        // own positions while coo runs through both. The replica gets positions 1 and 2 with COOs
        // 1 and 2; the server's first change then gets positions 1 and 2 with COOs 3 and 4. A
        // braced list is evaluated from left to right, so the sound coupon has the lower position.
        const Positions positions{++stored[change.onReplica], ++stored[change.onReplica]};  // sound, tampered
        for ([[maybe_unused]] const uint32_t position : positions)
            ASSERT_OK(Store(road, CashCoupon(till, ++coo)));
        // Opened just to learn the names of the two files, and closed before their bytes are
        // changed.
        CCFArqBufferCupom table;
        table.SetLocal(change.onReplica);
        ASSERT_OK(table.Inicializa(TestCompany::Identity()));
        ASSERT_OK(table.Abrir(till.day, ModoArquivo::Leitura));
        const std::string coupons = table.cupons.GetNome(), items = table.itens.GetNome();
        ASSERT_OK(table.Fechar());
        // The header holds the position of the coupon's first item, so adding 1 gives the second,
        // the one that the ERP status marks.
        const auto item = [&](uint32_t position) { return Stored<REG_CF_CUPOM>(coupons, position).ulPosicaoItens + 1; };
        Tamper<REG_CF_CUPOM>(coupons, positions[1], offsetof(REG_CF_CUPOM, vVlrTotalAPagar));
        Tamper<REG_CF_CUPOM_ITEM>(items, item(positions[1]), offsetof(REG_CF_CUPOM_ITEM, vVlrUnitario));

        ASSERT_OK(change.apply(road, positions));
        for (const uint32_t position : positions) {
            const REG_CF_CUPOM coupon = Stored<REG_CF_CUPOM>(coupons, position);
            const REG_CF_CUPOM_ITEM second = Stored<REG_CF_CUPOM_ITEM>(items, item(position));
            const bool sound = position == positions[0];
            EXPECT_TRUE(change.applied(coupon, second)) << position;
            EXPECT_EQ(TemSeloValido(coupon), sound) << position;
            EXPECT_EQ(TemSeloValido(second), sound) << position;
        }
    }
}

TEST_F(Documents, ABadPositionOrAShortListWritesNothing) {
    ASSERT_OK(Store(server, CashCoupon(till, 1)));
    // Made after the coupon was stored, and told of no write that should fail: it merely counts
    // the writes from here on, which must be none.
    const FailingWrites disk;
    const CCFDadosCupomNotaFiscal invoice;
    // One key has position 0 and the other day 0. Both are bad arguments, unlike position 2 or a
    // day without a file further down, which are well formed but name nothing and give
    // FimDeArquivo.
    for (const uint64_t key : {CCFChaveComposta::DoCupomFiscal(till.day, 0), CCFChaveComposta::DoCupomFiscal(0, 1)}) {
        EXPECT_EQ(server.GravaIntegracaoNotaFiscal(key, &invoice), E_INVALIDARG);
        EXPECT_EQ(server.DesfazIntegracaoNotaFiscal(key), E_INVALIDARG);
        EXPECT_EQ(server.RemoveCupomFiscal(PosicaoDoCupom(key)), E_INVALIDARG);
    }
    EXPECT_EQ(server.RemoveCupomFiscal({till.day, 2}), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(server.RemoveCupomFiscal({20260101, 1}), Falha(Msg::FimDeArquivo));

    _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS item{1};
    const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS status{
        .ulChaveCompostaCupomFiscal = CCFChaveComposta::DoCupomFiscal(till.day, 1),
        .ulQuantItens = 1,
        .pListaItemps = &item};
    // The coupon has two items and the list one. The call is refused as a whole instead of marking
    // the first item alone.
    EXPECT_EQ(server.AtualizaStatusIntegracaoCupomFiscal({&status, 1}), E_INVALIDARG);

    CServidorCupomFiscal service;
    // The first byte says how many positions follow. It claims 2 where the buffer has room for
    // one, so the request is refused; with 1 the same bytes are accepted. The request points at
    // the buffer, so the change made below reaches it without building it again.
    uint8_t onePosition[8 + 24] = {2};
    _REG_CF_FUNCAO_GENERICAPS answer{};
    const _REG_CF_FUNCAO_GENERICAPS request{.lQtdBytes = sizeof onePosition, .pListaBytes = onePosition};
    EXPECT_EQ(service.FuncaoGenerica(1, request, &answer), E_INVALIDARG);
    onePosition[0] = 1;
    EXPECT_EQ(service.FuncaoGenerica(1, request, &answer), S_OK);
    EXPECT_EQ(service.Remove({till.day, 1}), Falha(1990));
    EXPECT_EQ(disk.Writes(), 0);
}

// A peer of the host may hand the list of positions of an earlier call: every position is zeroed before anything else,
// so that a refused or failed list names no coupon that it did not store.
TEST(CouponService, AListStoreZeroesEveryPositionFirst) {
    CServidorCupomFiscal service;
    const _REG_CF_CUPOMPS coupons[2]{};
    const _REG_CF_CUPOM_MOVIMENTO_CAIXAPS movements[2]{};
    const _REG_CF_CHEQUE_RECEBIDOPS cheques[2]{};
    // Brings the three list stores to one signature, as they differ only in the records they take.
    const std::pair<const char*, std::function<HRESULT(std::span<_REG_CF_POSICAO_CUPOMPS>)>> stores[] = {
        {"coupons", [&](auto positions) { return service.GravaLista(coupons, positions); }},
        {"cash movements", [&](auto positions) { return service.GravaListaMovimentoCaixa(movements, positions); }},
        {"cheque withdrawals", [&](auto positions) { return service.GravaListaRetiradaCheque(cheques, positions); }}};
    for (const auto& [what, store] : stores) {
        // Filled with positions that look real, so that zeros afterwards can come only from the
        // call. It fails, and has to have cleared both of them all the same.
        _REG_CF_POSICAO_CUPOMPS positions[2] = {{20260310, 4}, {20260310, 5}};
        EXPECT_EQ(store(positions), Falha(1990)) << what;
        for (const _REG_CF_POSICAO_CUPOMPS& position : positions) {
            EXPECT_EQ(position.ulDataPosicao, 0u) << what;
            EXPECT_EQ(position.ulPosicao, 0u) << what;
        }
    }
}

TEST_F(Documents, EachRoadRefusesWhatOnlyTheOtherServes) {
    CCFArray<CCFDadosCupom> coupons{CashCoupon(till, 1)};
    CCFArray<CCFDadosCupomMovimentoCaixa> movements;
    CCFArray<CCFDadosChequeRecebido> cheques;
    CCFArray<CCFDadosMapaResumo> summaries;
    CCFArray<CCFDadosPVDAV> documents;
    CCFDadosPVDAV document = PlainPreSale(till);
    uint64_t key = 0;
    uint32_t answer = 0;
    // A refused call answers S_OK and gives its reason in the road's last error, whose code is
    // returned here. A call that failed in another way gives 0 and matches no case. The call is
    // made as the argument, so the error is read right after it and before the next case replaces
    // it.
    const auto refusal = [](CCFAcesso& road, HRESULT result) {
        return result == S_OK ? road.GetUltimoErro()->GetCodigoErro() : 0;
    };
    const std::pair<uint32_t, uint32_t> cases[] = {
        {refusal(replica, replica.GravaListaCupomFiscal(&coupons)), 325},
        {refusal(replica, replica.GravarDadosNotaFiscal({}, &coupons[0])), 521},
        {refusal(replica, replica.GravaIntegracaoNFCe(1, nullptr)), 522},
        {refusal(replica, replica.DesfazIntegracaoNotaFiscal(1)), 558},
        {refusal(replica, replica.GravaListaMovimentoCaixa(&movements)), 328},
        {refusal(replica, replica.RemoveCupomFiscal({})), 531},
        {refusal(replica, replica.AtualizaStatusIntegracaoCupomFiscal({})), 530},
        {refusal(replica, replica.GravaIntegradoIntranetZafirela(nullptr, 1)), 749},
        {refusal(replica, replica.GravaListaMapaResumo(&summaries)), 329},
        {refusal(replica, replica.GravaListaMapaResumoSincronizacao(&summaries)), 329},
        {refusal(replica, replica.BuscaStatusSincronizacao(&summaries)), 551},
        {refusal(replica, replica.AtualizaStatusIntegracaoMapaResumo({})), 528},
        {refusal(replica, replica.BuscaPonteirosPVDAV({}, nullptr)), 316},
        {refusal(replica, replica.LePonteirosPVDAV({}, &documents, 1)), 317},
        {refusal(replica, replica.GravaPVDAV(0, &document, &key, &answer)), 318},
        {refusal(replica, replica.RelacionaPVDAVCupom(nullptr)), 319},
        {refusal(replica, replica.AlteraSituacaoPVDAV(1, 8, 1)), 320},
        {refusal(replica, replica.BuscaPVDAV({}, &documents, 1)), 323},
        {refusal(replica, replica.AdquirePVDAV(1, &document)), 555},
        {refusal(replica, replica.BuscaQuantidadesPreBaixadas({}, nullptr)), 547},
        {refusal(server, server.SetIntegracaoBaseServidorCupomFiscal(&coupons)), 340},
        {refusal(server, server.SetIntegracaoBaseServidorMovimentoCaixa(&movements)), 342},
        {refusal(server, server.SetIntegracaoBaseServidorCheque(&cheques)), 343},
        {refusal(server, server.SetIntegracaoBaseServidorMapaResumo(&summaries)), 344},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(given, expected);
    // Although the replica answered S_OK to the list, the coupon is not marked. Callers have to
    // look at the mark or the last error, not at the result alone.
    EXPECT_EQ(coupons[0].GetIntegradoBaseCentral(), 0);
}

}  // namespace
