/*
 * Takes a simulated fiscal printer through its days, from opening to sales, closing and daily
 * summary, and checks what the till's access answers, logs and leaves in the printer. A test acts
 * through `ecf`, reads the printer back with Inspect(), alters it with Change() or makes one of
 * its functions fail with sim::ecf::Inject(), and compares the log entries gathered since the
 * previous TakeLog(). Outcome() gives the message number of a refused call, while Must() is for
 * calls that have to succeed. The order of calls matters: the clock is moved before the next day
 * is opened, and a replaced hook is put back before its test ends.
 */
#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/files/ChavesInstalacao.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "platform/FileSystem.h"
#include "sim/demo/TaxOffice.h"
#include "sim/demo/till/Cashier.h"
#include "sim/demo/till/Pending.h"
#include "sim/erp/Company.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/framework/util/Espera.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

using namespace TipoOperacao;

namespace {

// The period runs from December to January, so that the days on both sides of the new year come
// back in one list. The tests take them by position: [0] is 31 December and [1] is 1 January. It
// asks the replica, where the till keeps a summary before any synchronisation.
CCFArray<CCFDadosMapaResumo> Summaries(DemoShop& shop) {
    CCFArray<CCFDadosMapaResumo> summaries;
    shop.Replica().BuscaMapaResumo({.ulDataInicial = 20261201, .ulDataFinal = 20270131}, &summaries);
    return summaries;
}

class EveryPrinter : public Till, public testing::WithParamInterface<Model> {
protected:
    // The model goes to the base's constructor, so the printer already is of that model when the
    // test's body starts.
    EveryPrinter() : Till(GetParam()) {}
};

// The opening of the day tells the server's stock control of its COO at once, which only a host passes on.
class TillOfAHost : public Till {
protected:
    TillOfAHost() : Till(Model::Bematech, Host::Real) {}
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Till, EveryPrinter, testing::ValuesIn(sim::ecf::kModels));

// The numbers of this day: cheese 15.22, delivery 8.00, eggs 9.80 and rice 24.90 make a gross of
// 57.92. The eggs are cancelled as an item and the rice as a whole coupon, 34.70 together, which
// leaves 23.22 net, just what the first coupon was paid with.
TEST_P(EveryPrinter, TradesADayIntoItsSummaryAndOpensTheNewYear) {
    sim::demo::SetUpTaxOffice(shop.Identity());
    EXPECT_EQ(Outcome(OpenCoupon()), 46);
    OpenDay();
    // Message 46 above refuses a sale before the opening; 47 here refuses a second opening of the
    // same day.
    EXPECT_EQ(Outcome(ecf.AplicarConsistenciaAberturaDia(true)), 47);
    EXPECT_THAT(TakeLog(), ElementsAre(LeituraX, Suporte, LeituraMemoriaFiscalData, AberturaDia));

    Must(OpenCoupon());
    CCFDadosCupomItem cheese = Item(demo::kCheese, 0.355_cy, 12_cy);
    // 0.355 of a product at 42.90 gives 15.2295. The printer cuts the rest off, so the till must
    // not round it to 15.23, or its total would leave the printer's.
    EXPECT_EQ(Sell(cheese).GetVlrTotalItem(), 15.22_cy);  // 15.2295, cut
    Sell(Item(demo::kDelivery, 1_cy, 5_cy, 'S'));
    Sell(Item(demo::kEggs, 1_cy, 0, 'I'));
    Must(ecf.CancelarItemCupomFiscal(3));
    Pay(demo::kCash, 23.22_cy);
    Must(ecf.FinalizaVenda(coupon));
    SellRice();
    EXPECT_FALSE(ecf.CancelarCupomFiscal(nullptr)) << "nothing reaches the printer or the log";
    Must(ecf.CancelarCupomFiscal(&coupon) && ecf.EfetuaSangria(10_cy) && ecf.ImprimeParametrizacao());
    clock.Set({2026, 12, 31, 22, 30, 0});
    CloseDay();
    // The cancelled item leaves no entry of its own, whereas the cancelled coupon does. The
    // summary is logged inside the closing, between FechamentoDia and FechamentoDiaOk.
    EXPECT_THAT(TakeLog(),
                ElementsAre(AberturaCupom, FinalizacaoCupom, AberturaCupom, FinalizacaoCupom, CupomCancelado, Sangria,
                            RelatorioParametros, FechamentoDia, InformacaoMapaResumo, MapaResumoOk, FechamentoDiaOk));
    // Once reduced, the day is over for the printer: a coupon on the same date is refused with 45,
    // no longer with the 46 of a day not yet opened.
    EXPECT_EQ(Outcome(OpenCoupon()), 45);

    const CCFDadosMapaResumo summary = Summaries(shop)[0];
    EXPECT_EQ(summary.GetDataMovimentacao(), kToday);
    EXPECT_EQ(summary.GetHoraEmissao(), 223000u);
    EXPECT_EQ(summary.GetVendaBruta(), 57.92_cy);
    EXPECT_EQ(summary.GetVendaLiquida(), 23.22_cy);
    EXPECT_EQ(summary.GetTotalizadorCancelamentoICMS(), 34.70_cy);
    EXPECT_EQ(summary.GetCOOReducaoZ(), static_cast<uint32_t>(Inspect().reductions[0].counters.coo));
    // The reduction is itself a document with a COO, and it is the last one of its day.
    EXPECT_EQ(summary.GetCOOFinal(), summary.GetCOOReducaoZ());
    CCFGeradorXMLReducaoZFisco xml;
    xml.Inicializa(shop.Identity());
    EXPECT_THAT(platform::ReadFile(xml.GetPathArquivo(serial, 1, CCFGeradorXMLReducaoZFisco::SituacaoXML::Gerado)),
                HasSubstr("<DataReferencia>2026-12-31<"));

    clock.Set({2027, 1, 1, 8, 0, 0});
    OpenDay();
    SellRice();
    CloseDay();
    clock.Set({2027, 1, 2, 8, 0, 0});
    // The first opening of January reads the fiscal memory, as the first one of December did. The
    // opening of 2 January, below, logs nothing but itself.
    EXPECT_THAT(TakeLog(), testing::Contains(LeituraMemoriaFiscalData));
    OpenDay();
    EXPECT_THAT(TakeLog(), ElementsAre(AberturaDia));
    EXPECT_EQ(Summaries(shop)[1].GetVendaLiquida(), 24.90_cy);
    CCFDadosControleEmissorECF closing;
    // Looks back past the opening of 2 January, which is the later entry, to the last closing, and
    // so finds the date of the first.
    Must(ecf.GetDadosUltimaOperacao(FechamentoDia, &closing));
    EXPECT_EQ(closing.GetDataMovimentacao(), 20270101u);
}

TEST_F(Till, EachObstacleStopsTheSaleWithItsMessage) {
    OpenDay();
    // Each obstacle changes the printer's state and carries the number of the message that a
    // coupon must then meet. Serial numbers that are not the registered one give 173, but the one
    // of another printer of the shop gives 36.
    const std::pair<std::function<void(State&)>, int> obstacles[] = {
        {[](State& s) { s.identity.serial = "BE101610100000099999"; }, 173},
        {[](State& s) { s.identity.serial = "be101610100000012345"; }, 173},
        {[](State& s) { s.identity.serial = ""; }, 173},  // it would match the blank register of an unknown printer
        {[](State& s) { s.identity.serial = demo::kSecondPrinter.serial; }, 36},
        {[](State& s) { s.faults.paperOut = true; }, 79},
        {[](State& s) { s.clockOffsetSeconds = 17 * 3600; }, 40},  // 02:00 of the next day
        {[](State& s) { s.clockOffsetSeconds = 39 * 3600; }, 40},  // midnight after that
    };
    // The whole state is saved once and put back after each obstacle. Otherwise the first fault
    // would still be there and answer for the ones after it.
    const State sound = Inspect();
    for (const auto& [obstacle, message] : obstacles) {
        Change(obstacle);
        EXPECT_EQ(Outcome(OpenCoupon()), message);
        Change([&](State& s) { s = sound; });
    }
    // Here the printer is sound and the terminal's own registry names another serial number: a
    // different message, 165, than for a strange printer.
    CCFConexaoImpressora::SetRegistyNumeroSerie("OUTRA");
    EXPECT_EQ(Outcome(OpenCoupon()), 165);
    CCFConexaoImpressora::SetRegistyNumeroSerie(serial);
    // Nothing that was refused above may have opened a coupon in the printer.
    EXPECT_EQ(Inspect().counters.ccf, 0);

    // The limit from below: the day opened on 31 December still sells at 01:59 and can be closed
    // at 02:00, when a new sale would be refused. Its summary keeps the date of the opening.
    clock.Set({2027, 1, 1, 1, 59, 0});
    SellRice();
    clock.Set({2027, 1, 1, 2, 0, 0});
    CloseDay();
    EXPECT_EQ(Summaries(shop)[0].GetDataMovimentacao(), kToday);
}

TEST_F(Till, ASaleBehindItsBackIsShownAndLoggedButAnInterventionIsOnlyLogged) {
    OpenDay();
    SellRice();
    TakeLog();
    std::vector<std::string> shown;
    // Both setters give back what was installed before. The hooks are global to the program, so
    // they are put back before the test ends, or a later test would write into this `shown`.
    const auto waiting = SetGanchosEspera({.entrada = [&](bool block) { shown.push_back(block ? "block" : "free"); }});
    const auto showing = SetExibidorDivergenciaECF([&](auto&, const auto& last, CURRENCY total, uint32_t coo) {
        // Amounts print as CURRENCY, with four decimals: 249000 is 24.90. The printer counts
        // cents, so the 100 added to its total below moves this to 259000.
        shown.push_back(Formata("%d %d +%d", last.GetGrandeTotal(), total, coo - last.GetNumeroCOO()));
    });
    Change([](State& s) { s.grandTotal += 100, s.day.gross += 100, ++s.counters.coo; });
    EXPECT_FALSE(ecf.ValidaTotalizadorGeralPAF(nullptr));
    SellRice();
    // The same difference in the total, but now with the CRO one higher and the COO unmoved: this
    // is what makes it an intervention.
    Change([](State& s) { s.grandTotal += 100, s.day.gross += 100, ++s.counters.cro; });
    SellRice();
    SetExibidorDivergenciaECF(showing);
    SetGanchosEspera(waiting);

    // The wait is lifted before the divergence is shown, and the second sale adds nothing here. In
    // the log the first difference is Suporte, the second ReconstituiControlePAF.
    EXPECT_THAT(shown, ElementsAre("free", "249000 259000 +1"));
    EXPECT_THAT(TakeLog(), ElementsAre(Suporte, AberturaCupom, FinalizacaoCupom, ReconstituiControlePAF, AberturaCupom,
                                       FinalizacaoCupom));
    EXPECT_TRUE(ecf.ValidaTotalizadorGeralPAF(nullptr));
}

// The CRO has three digits: an intervention after its 999th brings it to 1, which is an intervention too.
TEST_F(Till, AnInterventionIsLoggedAlsoWhereTheCROComesRoundAfterItsLast) {
    // Set before the opening, so that the control logged there already holds 998 and the next step
    // to 999 counts as a change.
    Change([](State& s) { s.counters.cro = 998; });
    OpenDay();
    SellRice();
    TakeLog();
    const auto waiting = SetGanchosEspera({.entrada = [](bool) {}});
    for (const int cro : {999, 1}) {
        // The total has to move as well as the CRO, so that the last control and the printer
        // disagree when the next sale compares them.
        Change([&](State& s) { s.grandTotal += 100, s.day.gross += 100, s.counters.cro = cro; });
        SellRice();
        EXPECT_THAT(TakeLog(), ElementsAre(ReconstituiControlePAF, AberturaCupom, FinalizacaoCupom)) << cro;
    }
    SetGanchosEspera(waiting);
    EXPECT_TRUE(ecf.ValidaTotalizadorGeralPAF(nullptr));
}

TEST_F(Till, AFailedReductionTellsWhyAndAMissingSummaryIsMadeAtTheNextOpening) {
    // Summaries are owed from the first opening that the server hears of.
    OpenDay();
    // The opening's control is handed to the server and the replica is then copied afresh, so that
    // the till knows that the server has heard of this opening.
    CCFArray<CCFDadosControleEmissorECF> opening;
    opening.SetSize(1);
    Must(ecf.GetDadosUltimoControle(&opening[0]));
    ASSERT_EQ(shop.Server().GravaListaControleECF(&opening), S_OK);
    Reload();
    SellRice();
    TakeLog();
    Change([](State& s) { s.faults.paperLow = true; });
    // Low paper stops the closing before it is logged: the log below holds one FechamentoDia, that
    // of the second attempt.
    EXPECT_EQ(Outcome(ecf.ExecutaFechamentoDoDia(true)), 392);
    Change([](State& s) { s.faults.paperLow = false; });
    sim::ecf::Inject({.function = "Bematech_FI_FechamentoDoDia", .code = 0});
    EXPECT_EQ(Outcome(ecf.ExecutaFechamentoDoDia(false)), 54);
    EXPECT_THAT(TakeLog(), ElementsAre(FechamentoDia, FechamentoDiaErro));

    Must(ecf.ExecutaFechamentoDoDia(false));
    // The reduction itself has succeeded at this point; only the data for its summary cannot be
    // read, so the log gets no FechamentoDiaOk.
    sim::ecf::Inject({.function = "Bematech_FI_DadosUltimaReducaoMFD", .code = 0});
    EXPECT_EQ(Outcome(ecf.ExecutaGravacaoMapaResumo()), 295);
    EXPECT_THAT(TakeLog(), ElementsAre(FechamentoDia, InformacaoMapaResumo, InformacaoMapaResumoErro));
    clock.Set({2027, 1, 1, 8, 0, 0});
    OpenDay();
    // False means that nothing is owed any more: the opening has made yesterday's summary, with
    // the 24.90 that was sold then.
    EXPECT_FALSE(ecf.VerificaGravacaoMapaResumo());
    EXPECT_EQ(Summaries(shop)[0].GetVendaLiquida(), 24.90_cy);
}

// The grand total's fingerprint goes to the settings before the day's log. A write that fails there keeps its message
// number, and its text says which file failed and why: a full disk, or a file damaged by a NUL byte.
TEST_F(Till, ASettingsWriteThatFailsTellsTheFileAndWhy) {
    const std::string settings = GetPathArquivoIni();
    const std::string sound = platform::ReadFile(settings);
    const std::pair<std::function<std::unique_ptr<FailingWrites>()>, std::string> faults[] = {
        {[] {
             // The fault lasts as long as the returned object lives, so the caller keeps it in
             // `disk` during the call. With `lasting`, the writes after the first fail too.
             auto disk = std::make_unique<FailingWrites>(GetPathInstalacao() + ".");
             disk->FailWrite(1, {.lasting = true});
             return disk;
         },
         LeTextoMensagem(Msg::DiscoCheio)},
        {[&] {
             // The length is given because the literal would otherwise end at its first byte and
             // add nothing. There is no object to keep: the damage is in the file.
             WriteTestFile(settings, sound + std::string("\0", 1));
             return nullptr;
         },
         "está danificado"},
    };
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(cause);
        const auto disk = fault();
        EXPECT_EQ(Outcome(ecf.AplicarConsistenciaAberturaDia(true) && ecf.ExecutaAberturaDoDia(50_cy, "Dinheiro")),
                  605);
        EXPECT_THAT(ecf.GetConexoes()->GetUltimoErro()->GetMensagemErro(),
                    testing::AllOf(testing::StartsWith(LeTextoMensagem(Msg::GrandeTotalPAFNaoGravado)),
                                   HasSubstr(settings), HasSubstr(cause)));
        WriteTestFile(settings, sound);
    }
}

// A printer that has just failed its reduction may answer a grand total of zero, which the log must not keep.
TEST_F(Till, AFailedReductionThatZeroesTheGrandTotalLogsThePreviousOne) {
    OpenDay();
    SellRice();
    CCFDadosControleEmissorECF before, after;
    Must(ecf.GetDadosUltimoControle(&before));
    // Two answers of zero, so that asking a second time gets no better value.
    sim::ecf::Inject({.function = "Bematech_FI_GrandeTotal", .times = 2, .reply = "000000000000000000"});
    Must(ecf.GravaLogOperacao(FechamentoDiaErro));
    Must(ecf.GetDadosUltimoControle(&after));
    EXPECT_EQ(after.GetTipoOperacao(), FechamentoDiaErro);
    EXPECT_EQ(after.GetGrandeTotal(), before.GetGrandeTotal());
    // Without this the comparison above would also hold if both controls were zero.
    EXPECT_NE(after.GetGrandeTotal(), 0);
}

TEST_F(Till, AReductionThatWasDoneLeavesNothingToReduceEvenWhenItsAnswerWasLost) {
    OpenDay();
    SellRice();
    TakeLog();
    // The printer carries out the reduction and then goes off, so the till sees a failure, 54,
    // although the CRZ has moved to 1.
    sim::ecf::Inject({.function = "Bematech_FI_FechamentoDoDia", .powerLostAfter = true});
    EXPECT_EQ(Outcome(ecf.ExecutaFechamentoDoDia(false)), 54);
    Change([](State& s) { s.faults.off = false; });
    EXPECT_EQ(Inspect().counters.crz, 1);
    // The till must ask the printer again rather than believe its own failure: a second reduction
    // is refused with 45, and so is a non-fiscal document.
    EXPECT_EQ(Outcome(ecf.ExecutaFechamentoDoDia(false)), 45);
    EXPECT_EQ(Outcome(ecf.PodeEmitirDocumentoNaoFiscal()), 45);
    EXPECT_TRUE(ecf.VerificaRVM());
    EXPECT_THAT(TakeLog(), ElementsAre(FechamentoDia));

    clock.Set({2027, 1, 1, 8, 0, 0});
    OpenDay();
    SellRice();
    Must(ecf.ExecutaFechamentoDoDia(false));
    EXPECT_EQ(Outcome(ecf.ExecutaFechamentoDoDia(true)), 45);
}

TEST_F(Till, APrinterThatDoesNotAnswerIsNeverTakenForASuccess) {
    OpenDay();
    TakeLog();
    // Four missing answers are borne by asking again; the fifth one ends the reading with 54. The
    // failed reading leaves no LeituraX in the log.
    sim::ecf::Inject({.function = "Bematech_FI_NumeroReducoes", .times = 4, .code = 0});
    Must(ecf.LeituraX());
    sim::ecf::Inject({.function = "Bematech_FI_NumeroReducoes", .times = 5, .code = 0});
    EXPECT_EQ(Outcome(ecf.LeituraX()), 54);
    EXPECT_THAT(TakeLog(), ElementsAre(LeituraX));

    Change([](State& s) { s.faults.off = true; });
    uint32_t day = 0;
    CURRENCY amount = 0;
    const std::function<bool()> operations[] = {
        [&] { return ecf.GetDataReferenteReducaoZ(day); }, [&] { return ecf.GetVendaLiquida(&amount); },
        [&] { return ecf.VerificaPapel(true); },           [&] { return ecf.ImprimeParametrizacao(); },
        [&] { return ecf.InicializaAcesso(true, false); },
    };
    for (const auto& operation : operations) {
        // The error of the operation before is cleared, or its number would pass for this one's.
        ecf.GetConexoes()->GetUltimoErro()->Limpar();
        EXPECT_GT(Outcome(operation()), 0) << &operation - operations;
    }
}

TEST_F(Till, EnrolmentRefreshesTheRegisterAndRefusesATillNumberInUse) {
    // A replica copied afresh from the server, as a till takes it every morning, holds what the printer told.
    Reload();
    CCFDadosEmissorECF registered;
    // Enrolment wrote to the server and the copy took it along, so both must give the same
    // register.
    for (CCFAcesso* data : {&shop.Server(), &shop.Replica()}) {
        data->LeEmissorECFFromSerial(serial, &registered, 1);
        EXPECT_EQ(registered.GetVersaoSB(), ecf.GetDadosEmissorECF()->GetVersaoSB());
        EXPECT_EQ(registered.GetTipo(), "ECF-IF");
        EXPECT_EQ(registered.GetDataSB(), 20150310u);
    }
    // The printer is left with one rate and one payment form. Enrolling it again has to programme
    // the missing ones: five rates that are not zero.
    Change([](State& s) { s.rates.resize(1), s.paymentForms.resize(1); });
    sim::demo::EnrolPrinter(ecf);
    EXPECT_EQ(std::ranges::count_if(Inspect().rates, &sim::ecf::Rate::hundredths), 5);
    EXPECT_TRUE(ecf.VerificaFormaPagamentoValida("Cartao"));
    // The names of payment forms are compared with their case.
    EXPECT_FALSE(ecf.VerificaFormaPagamentoValida("cartao"));

    // The second printer is moved to this branch and this printer takes its till number: two tills
    // with one number, refused with 761.
    sim::erp::Change([](sim::erp::Json& company) { company["printers"][1]["PonteiroFilial"] = demo::kMainBranch.key; });
    Change([](State& s) { s.identity.till = demo::kSecondPrinter.till; });
    EXPECT_EQ(Outcome(ecf.GravaLogOperacao(Suporte)), 761);
    EXPECT_EQ(ecf.GetConexoes()->GetUltimoErro()->GetCampoErro(), CCFAcessoECF::ERRO_ATUALIZA_INFO_ECF);
    // When the check for the number cannot be made, the update still succeeds and the register
    // keeps the number that it had.
    sim::erp::Inject({.call = "ExisteNumeroCaixaECF"});
    EXPECT_TRUE(ecf.AtualizaInformacoesEmissorECF());
    EXPECT_EQ(ecf.GetDadosEmissorECF()->GetNroCaixa(), demo::kPrinter.till);
}

TEST_F(Till, AMaskedSerialNumberBecomesTheFingerprints) {
    std::string masked = serial;
    AplicaMascaraNumeroSerie(masked);
    CCFConexaoImpressora::SetRegistyNumeroSerie(masked);
    SetValorIni(IndiceIni::NumeroSeriePAF, "");
    // A serial number that does not fit the mask changes nothing; the one that fits replaces the
    // mask in the registry.
    EXPECT_FALSE(ecf.ValidaNumeroSeriePAF("OUTRA"));
    EXPECT_TRUE(ecf.ValidaNumeroSeriePAF(serial));
    EXPECT_EQ(CCFConexaoImpressora::GetRegistryNumeroSerie(), serial);
}

TEST_F(Till, FollowsSummerTime) {
    CCFDadosMestre company = *ecf.GetDadosMestre();
    company.SetAdereHorarioVerao(1);
    company.SetDataInicioHorarioVerao(20261018);
    // The period ends today, so today is its last day and tomorrow lies outside it.
    company.SetDataTerminoHorarioVerao(kToday);
    CCFDadosMestreFilial branch = *ecf.GetDadosMestreFilial();
    branch.SetAdereHorarioVerao(1);
    shop.Server().GravaMestre(&company);
    shop.Server().GravaMestreFilial(shop.Branch(), &branch);
    Reload();

    Must(ecf.EfetuaControleHorarioVerao(false));
    EXPECT_TRUE(Inspect().summerTime);
    OpenDay();
    CloseDay();
    EXPECT_FALSE(ecf.PermiteFazerControleHorarioVerao());
    clock.Set({2027, 1, 1, 8, 0, 0});
    // After the end, a call with false leaves the printer in summer time; it takes the call with
    // true to bring it back.
    Must(ecf.PermiteFazerControleHorarioVerao() && ecf.EfetuaControleHorarioVerao(false));
    EXPECT_TRUE(Inspect().summerTime);
    Must(ecf.EfetuaControleHorarioVerao(true));
    EXPECT_FALSE(Inspect().summerTime);
}

TEST_F(Till, WarnsOfFilesThatTheTaxOfficeLacks) {
    // The next reduction becomes CRZ 10, from which the counts below follow: 6 sent leaves 4
    // pending, 5 sent leaves 5. The supplier is named from the fifth on.
    Change([](State& s) { s.counters.crz = 9; });
    OpenDay();
    CloseDay();
    std::string warning;
    const auto afterSending = [&](uint32_t crz) {
        shop.Replica().AtualizaCRZEnvioFisco(serial, crz, true);
        ecf.VerificaPendenciasEnvioRDZ(warning);
        return warning;
    };
    // A printer that never sent has every reduction pending, and the check moves no progress.
    EXPECT_THAT(afterSending(0), HasSubstr("HÁ 1 (Um) ARQUIVOS"));
    uint32_t sent = 0;
    shop.Replica().LeCRZEnvioFisco(serial, &sent);
    EXPECT_EQ(sent, 0u);
    EXPECT_THAT(afterSending(6), AllOf(HasSubstr("HÁ 4 (Quatro) ARQUIVOS"), Not(HasSubstr("FORNECEDOR"))));
    EXPECT_THAT(afterSending(5), HasSubstr("FORNECEDOR"));
    // A last sent CRZ beyond the printer's own must not give a negative count, but no warning at
    // all.
    EXPECT_EQ(afterSending(11), "");

    for (const int day : {10, 11}) {
        clock.Set({2027, 1, day, 8, 0, 0});
        ecf.VerificaPendenciasEnvioEstoque(warning);
        EXPECT_THAT(warning, HasSubstr("ESTOQUE MENSAL"));
        EXPECT_EQ(warning.find("FORNECEDOR") != warning.npos, day == 11);
    }
}

TEST_F(Till, ACopyFromTheServerNeverReplacesTheTillsOwnMovement) {
    CCFDadosControleEmissorECF last;
    Must(ecf.GetDadosUltimoControle(&last));
    // 777 marks the server's control, so that it can be told from the till's own wherever it turns
    // up.
    last.SetNumeroCOO(777);
    ASSERT_EQ(shop.Server().GravaControleECF(serial, &last), S_OK);
    OpenDay();
    sim::demo::CopyReplica(shop.Identity(), serial);
    EXPECT_THAT(TakeLog(), ElementsAre(LeituraX, Suporte, LeituraMemoriaFiscalData, AberturaDia));

    // Only without movement files of its own does the till take the server's.
    for (const std::string& file : platform::ListFiles(shop.ReplicaFolder(), "CF*"))
        platform::RemoveFile(shop.ReplicaFolder() + file);
    sim::demo::CopyReplica(shop.Identity(), serial);
    Must(ecf.GetDadosUltimoControle(&last));
    EXPECT_EQ(last.GetNumeroCOO(), 777u);

    // A damaged copy on the server changes nothing.
    const std::string copy = platform::ListFiles(shop.Folder(), "*.ZQZ").at(0);
    platform::ReplaceFile(shop.Folder() + copy, "damaged");
    const std::string settings = shop.ReplicaFolder() + std::string(Catalogo::Mestre.nome);
    platform::RemoveFile(settings);
    EXPECT_THROW(sim::demo::CopyReplica(shop.Identity(), serial), std::runtime_error);
    // The settings file was removed first, so its absence shows that the failed copy wrote nothing
    // in its place.
    EXPECT_FALSE(platform::FileExists(settings));
}

// The till's log reaches the server only when the till sends what it holds, after the server has the COO of the
// opening: until then that COO is on its way, not missing.
TEST_F(TillOfAHost, TheServersCheckFindsNoFaultWhileADayIsOpen) {
    sim::demo::SendPending(*ecf.GetConexoes(), shop.Server());
    // The till's access is finished before the cashier makes its own to the same printer.
    ecf.Finaliza();
    sim::demo::Cashier cashier(shop.Identity());
    cashier.OpenDay(50_cy);
    CCFDadosControleEmissorECF opening;
    ASSERT_TRUE(cashier.Printer().GetDadosUltimoControle(&opening));
    CCFDadosCtrlEstoque stock;
    ASSERT_EQ(shop.Server().LeCtrlEstoque(shop.Branch(), &stock), S_OK);
    ASSERT_EQ(stock.GetNumeroCOOAtualizacao(), opening.GetNumeroCOO());
    // The opening's log entry is still at the till here, yet the server's check must not report
    // its COO.
    EXPECT_THAT(ErrorsOnTheServer(), IsEmpty());

    for (int sale = 0; sale < 2; ++sale)
        cashier.Begin().Sell(cashier.Find(demo::kRice.code)).Pay(demo::kCash).Finish();
    sim::demo::SendPending(*cashier.Printer().GetConexoes(), shop.Server());
    CCFArray<CCFDadosCupom> sent;
    ASSERT_EQ(shop.Server().BuscaCupomFiscal({.ulPonteiroEmissorECF = shop.Printer()}, &sent, LeituraCupom::Cabecalho),
              S_OK);
    ASSERT_EQ(sent.GetSize(), 2);
    EXPECT_THAT(ErrorsOnTheServer(), IsEmpty());
}
