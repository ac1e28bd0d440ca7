/*
 * Drives the payment client through exchanges with the simulated manager and compares the request
 * text, the client's record and message, the manager's ledger and the files left behind. A payment
 * is begun by one call, awaited by a second that fills a record, and closed by a confirmation or
 * cancellation that takes that record. Some tests edit the answer between the first two calls or
 * set another sleep hook, to bring in foreign, damaged or missing answers. The last test checks
 * number parsing alone.
 */
#include <regex>

#include "base/Codigos.h"
#include "base/IdentidadePAF.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "tests/support/TestRoot.h"
#include "tests/tef/TefFixture.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// With '|' for each line end and '#' for the random number.
std::string Readable(const std::string& request) {
    // The number changes from request to request, so it is masked. One of fewer than ten digits is
    // left as it is and fails the comparison, which checks the zero padding too.
    return std::regex_replace(Substitui(request, "\r\n", "|"), std::regex("001-000 = \\d{10}"), "001-000 = #");
}

std::string Identity(std::string_view capabilities) {
    return Formata("701-000 = ZQ ECF v1.2.1|706-000 = %s|716-000 = %s|", capabilities, GetRazaoSocialDesenvolvedora());
}

constexpr const char* kTail = "733-000 = 211|735-000 = ZQ ECF|736-000 = 1.2.1|738-000 = 9999|999-999 = 0|";

}  // namespace

TEST_F(Tef, ACardPaymentIsRequestedReadAndConfirmed) {
    CCFDadosCupomDadosCliente buyer;
    buyer.SetNomeCliente("Ana");
    buyer.SetTipoPessoa('F');
    buyer.SetCpfCnpj("529.982.247-25");
    coupon.AdicionaCliente(buyer);

    const CCFDadosCupomTEF payment = Pay();
    EXPECT_TRUE(tef.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef.GetMensagemOperador(), "TRANSAÇÃO APROVADA");
    EXPECT_EQ(payment.GetValorTotal(), 25.5_cy);
    EXPECT_EQ(payment.GetDataComprovante(), 20270102u);
    EXPECT_EQ(payment.GetViasComprovante(), 255);
    EXPECT_EQ(payment.GetFlagModuloTef(), 1);
    EXPECT_EQ(payment.GetViaUnica(2), "\"VALOR R$ 25,50\"");
    EXPECT_THAT(Ledger(), ElementsAre(State::Open));

    ASSERT_TRUE(tef.ConfirmarPagamentoTEF(&coupon, &payment));
    EXPECT_THAT(Ledger(), ElementsAre(State::Confirmed));
    EXPECT_EQ(FilesLeft(), 0u);

    const std::vector<std::string> requests = manager.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(Readable(requests[0]), "000-000 = ATV|001-000 = #|999-999 = 0|");
    // The coupon number 1234567 is cut to its first six digits, 25,50 is sent as 2550, and the
    // buyer's eleven digits lose their punctuation and are padded with zeros to sixteen.
    EXPECT_EQ(Readable(requests[1]),
              "000-000 = CRT|001-000 = #|002-000 = 123456|003-000 = 2550|004-000 = 0|006-000 = F|"
              "007-000 = 0000052998224725|" +
                  Identity("3") + "731-000 = 0|732-000 = 0|" + kTail);
    // The confirmation is the fourth request; the third is covered by the count alone. It names
    // the payment by values such as 000001 and CTRL000001 and does not repeat the amount.
    EXPECT_EQ(Readable(requests[3]),
              "000-000 = CNF|001-000 = #|002-000 = 123456|010-000 = REDEDEMO|012-000 = 000001|"
              "027-000 = CTRL000001|733-000 = 211|738-000 = 9999|999-999 = 0|");
}

TEST_F(Tef, AnUnconfirmedPaymentIsUndoneAndAConfirmedOneCancelled) {
    const CCFDadosCupomTEF first = Pay();
    CCFDadosCupomTEF undoing;
    // This payment is still unconfirmed, so one call undoes it with no separate wait, and the
    // record it fills has a number of its own.
    ASSERT_TRUE(tef.CancelarUltimaTransacaoTEF(&coupon, &first, &undoing));
    EXPECT_EQ(tef.GetMensagemOperador(),
              "Última transação TEF Cancelada.\nRede: REDEDEMO.\nNSU: 000001.\nValor: 25,50.");
    EXPECT_EQ(undoing.GetComando(), 5);
    EXPECT_EQ(undoing.GetSituacaoTEF(), 1);
    EXPECT_NE(undoing.GetNumeroIdentificacao(), first.GetNumeroIdentificacao());

    const CCFDadosCupomTEF second = Pay();
    ASSERT_TRUE(tef.ConfirmarPagamentoTEF(&coupon, &second));
    CCFDadosCupomTEF cancellation;
    ASSERT_TRUE(tef.CancelarPagamentoTEF(&coupon, &second, &cancellation));
    EXPECT_EQ(Readable(manager.Requests().back()),
              Formata("000-000 = CNC|001-000 = #|002-000 = 123456|003-000 = 2550|004-000 = 0|010-000 = REDEDEMO|"
                      "012-000 = 000002|013-000 = A000002|022-000 = 02012027|023-000 = %06d|%s731-000 = 0|%s",
                      second.GetHoraComprovante(), Identity("3"), kTail));
    ASSERT_TRUE(tef.AguardaRetornoCancelamentoTEF(&coupon, &cancellation));
    ASSERT_TRUE(tef.GetTransacaoRealizadaComSucesso());
    ASSERT_TRUE(tef.ConfirmarPagamentoTEF(&coupon, &cancellation));
    // Two payments give three entries: the second payment turns to Cancelled, and its cancellation
    // is a transaction of its own that needs a confirmation.
    EXPECT_THAT(Ledger(), ElementsAre(State::Undone, State::Cancelled, State::Confirmed));
}

TEST_F(Tef, AChequeQueryLearnsTheHolderAndCannotAddLinesToItsRequest) {
    // The line break would start a second 003-000 line with another amount. The request must show
    // its two characters as two blanks, which keeps the whole text within 038-000.
    cheque.GetPtrListaDadosCheque()->GetAt(0).SetNumeroCheque("17\r\n003-000 = 1");
    manager.Order({.needsNoConfirmation = true});
    CCFDadosCupomFormaPagamento pending = cheque;
    ASSERT_TRUE(tef.EfetuaConsultaCheque(&coupon, &pending));
    EXPECT_EQ(Readable(manager.Requests().back()),
              "000-000 = CHQ|001-000 = #|002-000 = 123456|003-000 = 10000|004-000 = 0|008-000 = 02012027|033-000 = 001|"
              "034-000 = 1234|035-000 = 5 |036-000 = 98765|037-000 =   |038-000 = 17  003-000 = 1|" +
                  Identity("3") + "999-999 = 0|");

    // The answer goes into cheque itself: it gains the holder's name and a record with the number
    // under which pending was sent.
    ASSERT_TRUE(tef.AguardaConsultaCheque(&coupon, &cheque));
    EXPECT_TRUE(tef.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(cheque.GetRefDadosCheque(0).GetNomeTitular(), "JOÃO DA SILVA");
    EXPECT_EQ(cheque.GetRefDadosCheque(0).GetTipoPessoa(), 'F');
    ASSERT_EQ(cheque.GetQuantidadeDadosTEF(), 1);
    EXPECT_EQ(cheque.GetRefDadosTEF(0).GetCodigoAutenticacao(), "AUT000001");
    EXPECT_EQ(cheque.GetRefDadosTEF(0).GetNumeroIdentificacao(), pending.GetRefDadosTEF(0).GetNumeroIdentificacao());

    ASSERT_TRUE(tef.ConfirmarPagamentoTEF(&coupon, &cheque.GetRefDadosTEF(0)));
    EXPECT_THAT(manager.Requests().back(), HasSubstr("ATV")) << "it takes no confirmation";
    EXPECT_EQ(FilesLeft(), 0u);
}

TEST_F(Tef, AnAdministrativeTransactionIsConfirmedOrUndone) {
    for (const bool confirm : {true, false}) {
        CCFDadosCupomTEF transaction;
        ASSERT_TRUE(tef.IniciarTransacaoAdministrativa(0, &transaction));
        EXPECT_EQ(Readable(manager.Requests().back()),
                  "000-000 = ADM|001-000 = #|" + Identity("2") + "730-000 = 0|731-000 = 0|732-000 = 0|" + kTail);
        ASSERT_TRUE(tef.AguardarRetornoTransacaoAdministrativa(0, &transaction));
        EXPECT_TRUE(confirm ? tef.ConfirmarTransacaoAdministrativa(&transaction)
                            : tef.CancelarTransacaoAdministrativa(&transaction));
        // No coupon is passed to these calls, so the closing request must not have the 002-000
        // line that a sale's requests carry.
        EXPECT_THAT(manager.Requests().back(), testing::Not(HasSubstr("002-000")));
        EXPECT_EQ(FilesLeft(), 0u);
    }
    EXPECT_THAT(Ledger(), ElementsAre(State::Confirmed, State::Undone));
}

TEST_F(Tef, ARefusalLeavesNoFilesAndADiscountIsShown) {
    manager.Order({.refuse = true});
    // Both steps inside Pay() succeed even on a refusal: the outcome is told by the record and by
    // GetTransacaoRealizadaComSucesso, and no closing call is needed to clear the files.
    EXPECT_EQ(Pay().GetSituacaoTEF(), SituacaoTransacaoTEF::Cancelada);
    EXPECT_FALSE(tef.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef.GetMensagemOperador(), "TRANSAÇÃO NEGADA");
    EXPECT_EQ(FilesLeft(), 0u);

    manager.Order({.foreignNumberFirst = true, .discountCents = 150});
    EXPECT_EQ(Pay().GetValorTotal(), 24_cy);
    EXPECT_EQ(tef.GetMensagemOperador(),
              "TRANSAÇÃO APROVADA\nDI: R$ 1,50\nValor Original: R$ 25,50\nValor com Desconto: R$ 24,00");
    // The approved payment is not confirmed here, so its own backup is the one file expected; the
    // text tells what a further file would mean.
    EXPECT_EQ(platform::ListFiles(GetPathBackupTEF()).size(), 1u) << "the foreign response was kept";
}

TEST_F(Tef, AnApprovalThatLacksAFieldIsUndoneAndDoesNotCount) {
    // Each round leaves one field out of an approval: without 012 the message names <012-000>. The
    // client must undo the transaction within the wait itself, as no closing call follows.
    for (const std::string field : {"010", "011", "012", "022", "023", "027", "028"}) {
        manager.Order({.omitField = field});
        EXPECT_EQ(Pay().GetSituacaoTEF(), SituacaoTransacaoTEF::Cancelada);
        EXPECT_FALSE(tef.GetTransacaoRealizadaComSucesso());
        EXPECT_EQ(tef.GetMensagemOperador(),
                  "Inconsistência no campo <" + field + "-000> do arquivo <intpos.001> gerado pelo TEF.");
        EXPECT_EQ(Ledger().back(), State::Undone) << field;
        EXPECT_EQ(FilesLeft(), 0u);
    }
}

// The identification line comes first; a damaged line further down makes the response unreliable, not another's.
TEST_F(Tef, AResponseWithASecondIdentificationIsThisExchangesAndIsUndone) {
    // Number 7 stands for an earlier exchange. The backup folder must still list this name at the
    // end, though the exchange below is undone.
    const std::string earlier = ConcatenaPath(GetPathBackupTEF(), "intpos.001");
    WriteTestFile(earlier, "000-000 = CRT\r\n001-000 = 0000000007\r\n999-999 = 0\r\n");
    CCFDadosCupomFormaPagamento pending = card;
    CCFDadosCupomFormaPagamento form = card;
    ASSERT_TRUE(tef.EfetivarPagamentoTEF(&coupon, &pending));
    const std::string response = InResponseFolder("intpos.001");
    // The response is there already, because the manager stepped while the client slept in the
    // call above. The extra line goes in after 009-000, so the first 001-000 still bears this
    // exchange's number.
    WriteTestFile(response,
                  Substitui(platform::ReadFile(response), "009-000 = 0\r\n", "009-000 = 0\r\n001-000 = 1\r\n"));

    ASSERT_TRUE(tef.AguardaRetornoPagamentoTEF(&coupon, &form));
    EXPECT_FALSE(tef.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(tef.GetMensagemOperador(), "Inconsistência no campo <001-000> do arquivo <intpos.001> gerado pelo TEF.");
    EXPECT_EQ(form.GetRefDadosTEF(0).GetNumeroIdentificacao(), pending.GetRefDadosTEF(0).GetNumeroIdentificacao());
    EXPECT_THAT(Ledger(), ElementsAre(State::Undone));
    EXPECT_THAT(platform::ListFiles(GetPathBackupTEF()), ElementsAre("intpos.001"));
    EXPECT_TRUE(platform::ListFiles(InResponseFolder("")).empty());
}

// An immediate look would find nothing, since the file was just removed: the wait goes on at its usual pace, and the
// other exchange's response gets no backup copy.
TEST_F(Tef, AResponseOfAnotherExchangeIsRemovedAndLookedForAgainAfterThePause) {
    CCFDadosCupomFormaPagamento pending = card;
    CCFDadosCupomFormaPagamento form = card;
    ASSERT_TRUE(tef.EfetivarPagamentoTEF(&coupon, &pending));
    const std::string response = InResponseFolder("intpos.001");
    const std::string ours = platform::ReadFile(response);
    const int64_t other = pending.GetRefDadosTEF(0).GetNumeroIdentificacao() + 1;
    WriteTestFile(response, Formata("000-000 = CRT\r\n001-000 = %010I64d\r\n999-999 = 0\r\n", other));
    const auto before = clock.Slept();
    bool removed = false;
    // Existence is tested before the write, which puts a file back under the same name. The right
    // response thus appears only after the first pause.
    clock.OnSleep([&] {
        removed = !platform::FileExists(response);
        WriteTestFile(response, ours);
    });
    StartTrace();

    ASSERT_TRUE(tef.AguardaRetornoPagamentoTEF(&coupon, &form));
    EXPECT_TRUE(tef.GetTransacaoRealizadaComSucesso());
    EXPECT_TRUE(removed);
    EXPECT_EQ(clock.Slept() - before, 250ms);
    const std::string trace = ReadTrace();
    EXPECT_LT(trace.find("ID inconsistente"), trace.find("Tentativa (02)"));
    EXPECT_EQ(trace.find("Tentativa (03)"), std::string::npos);
    EXPECT_THAT(platform::ListFiles(GetPathBackupTEF()), ElementsAre("intpos.001"));
}

TEST_F(Tef, ResponsesAreReadInAnyCaseAndLayoutAndNoDamageCrashes) {
    // Puts the edited answer in place under another spelling of its name, then waits for it. The
    // original is removed only after the edit has read it, and the last removal keeps a leftover
    // out of the next round.
    const auto answer = [&](const std::function<std::string(std::string)>& edit) {
        CCFDadosCupomFormaPagamento pending = card;
        CCFDadosCupomFormaPagamento form = card;
        EXPECT_TRUE(tef.EfetivarPagamentoTEF(&coupon, &pending));
        WriteTestFile(InResponseFolder("IntPos.001"), edit(platform::ReadFile(InResponseFolder("intpos.001"))));
        platform::RemoveFile(InResponseFolder("intpos.001"));
        EXPECT_TRUE(tef.AguardaRetornoPagamentoTEF(&coupon, &form));
        platform::RemoveFile(InResponseFolder("IntPos.001"));
        return form.GetDadosTEF(0);
    };

    // 028-000 is replaced first, as its pattern contains the blanks around the equals sign that
    // the outer call then strips from the whole text.
    const CCFDadosCupomTEF split =
        answer([](std::string text) { return Substitui(Substitui(text, "028-000 = 3", "028-001 = 2"), " = ", "="); });
    EXPECT_TRUE(tef.GetTransacaoRealizadaComSucesso());
    EXPECT_EQ(split.GetQuantidadeViaCliente(), 2);
    EXPECT_EQ(split.GetQuantidadeViaEstabelecimento(), 1);

    // The shortest cut, 35 characters, keeps the identification line whole, so the answer still
    // counts as this exchange's; the cuts then grow by 13 up to 191. Each must end the wait
    // without reporting success.
    const size_t header = std::string_view("000-000 = CRT\r\n001-000 = 0123456789").size();
    for (size_t length = header; length < 200; length += 13) {
        answer([&](std::string text) { return text.substr(0, length); });
        EXPECT_FALSE(tef.GetTransacaoRealizadaComSucesso()) << "cut at " << length;
    }
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The answer before it is complete, yet the damage after it must spoil the result.
    answer([](std::string text) { return text + std::string("\xFF\0-\r\n9\r\n", 8); });
    EXPECT_FALSE(tef.GetTransacaoRealizadaComSucesso());
}

TEST_F(Tef, AManagerThatDoesNotAnswerFailsAfterSevenSeconds) {
    manager.SetSilent(true);
    EXPECT_FALSE(tef.VerificaGerenciadorAtivo(1));
    EXPECT_EQ(Error().GetCodigoErro(), 271u);
    EXPECT_EQ(clock.Slept(), 7s);
    EXPECT_THAT(platform::ListFiles(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao()), ElementsAre("Debug.txt"));

    // Nor does a status of another exchange count, or cost the response that lies beside it.
    WriteTestFile(InResponseFolder("intpos.001"), "kept");
    // The command is the expected ATV but the number is not this exchange's, so the wait must run
    // its full seven seconds again, 14 in all.
    clock.OnSleep([] { WriteTestFile(InResponseFolder("intpos.sts"), "000-000 = ATV\r\n001-000 = 0000000001\r\n"); });
    EXPECT_FALSE(tef.VerificaTodosGerenciadoresAtivos(1));
    EXPECT_EQ(Error().GetCodigoErro(), 423u);
    EXPECT_EQ(clock.Slept(), 14s);
    EXPECT_EQ(platform::ReadFile(InResponseFolder("intpos.001")), "kept");
}

TEST_F(Tef, AWrongStatusIsLookedAtAgainAfterAPause) {
    int wrongLooks = 0;
    clock.OnSleep([&] {
        manager.Step();
        const std::string status = platform::ReadFile(InResponseFolder("intpos.sts"));
        // A status with ATV is not counted, since && stops there. Of the others, the first three
        // looks get crt in small letters, which the client must not accept; at the fourth the
        // count is 4, the condition fails and CRT is restored.
        const bool wrong = !Contem(status, "ATV") && ++wrongLooks < 4;
        WriteTestFile(InResponseFolder("intpos.sts"),
                      wrong ? Substitui(status, "CRT", "crt") : Substitui(status, "crt", "CRT"));
    });
    EXPECT_TRUE(tef.EfetivarPagamentoTEF(&coupon, &card));
    EXPECT_EQ(wrongLooks, 4);
}

TEST_F(Tef, ARequestThatCannotBeWrittenIsAnError) {
    EXPECT_TRUE(tef.VerificaTodosGerenciadoresAtivos(0));
    EXPECT_FALSE(tef.VerificaTodosGerenciadoresAtivos(3));
    EXPECT_EQ(Error().GetCodigoErro(), 424u);
    EXPECT_FALSE(tef.VerificaGerenciadorAtivo(4));
    EXPECT_EQ(Error().GetCodigoErro(), 268u);

    const std::string request = ConcatenaPath(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao(), "intpos.001");
    // The manager steps first, so it can take the ATV request before the path is occupied. The
    // client must then neither overwrite that file nor leave one of its own beside it.
    clock.OnSleep([&] {
        manager.Step();
        WriteTestFile(request, "someone else's");
    });
    EXPECT_FALSE(tef.EfetivarPagamentoTEF(&coupon, &card));
    EXPECT_EQ(Error().GetCodigoErro(), 268u);
    EXPECT_EQ(platform::ReadFile(request), "someone else's");
    EXPECT_THAT(platform::ListFiles(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao()),
                ElementsAre("Debug.txt", "intpos.001"));
    EXPECT_EQ(card.GetQuantidadeDadosTEF(), 0);
}

TEST_F(Tef, ClientsMadeTogetherDrawDifferentNumbers) {
    CCFDadosCupomTEF first;
    CCFDadosCupomTEF second;
    // Each client is a temporary, gone before the next one is made, so nothing held in the first
    // object can keep the second number different.
    ASSERT_TRUE(CCFGeradorTEF().IniciarTransacaoAdministrativa(1, &first));
    ASSERT_TRUE(CCFGeradorTEF().IniciarTransacaoAdministrativa(1, &second));
    EXPECT_NE(first.GetNumeroIdentificacao(), second.GetNumeroIdentificacao());
}

TEST(GeradorArquivo, ReadsNumbersByCutting) {
    EXPECT_EQ(CCFGeradorArquivo::RecuperaValor("1,234.56", true, 2), 1234.56_cy);
    // Without a point the last argument places it: 12345 gives 123.45 with 2 and 12.345 with 3.
    EXPECT_EQ(CCFGeradorArquivo::RecuperaValor("0012345", false, 2), 123.45_cy);
    // With true the point in the text decides, so the 1 does not shorten the result to 12.3; the
    // third decimal is cut, not rounded up to 12.35.
    EXPECT_EQ(CCFGeradorArquivo::RecuperaValor("12.349", true, 1), 12.34_cy);
    EXPECT_EQ(CCFGeradorArquivo::RecuperaValor("12345", false, 3), 12.345_cy);
    // Cutting goes towards zero; rounding down would give -4.
    EXPECT_EQ(CCFGeradorArquivo::RecuperaNumero("-3.9"), -3);
}
