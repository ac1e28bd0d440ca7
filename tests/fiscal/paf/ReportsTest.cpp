/*
 * Generates the printed PAF reports from stored or hand-built records and compares their text with
 * the layout expected on a tape of 48 columns. A test prepares its records first, then runs a
 * generator that fills pieces_, and reads the result through Text(), which joins the pieces.
 * Several assertions pin only the end of a report, matched whole down to its spaces and line
 * breaks.
 */
#include "base/dates/CFChaveComposta.h"
#include "base/settings/Paths.h"
#include "data/records/pvdav/CFDadosCupomNaoFiscal.h"
#include "fiscal/paf/CFGeradorRelGerDAV.h"
#include "fiscal/paf/CFGeradorRelGerDAVsEmitidos.h"
#include "fiscal/paf/CFGeradorRelGerIdentificacaoPAFECF.h"
#include "fiscal/paf/CFGeradorRelGerMeiosPagto.h"
#include "fiscal/paf/MsgPAF.h"
#include "tests/fiscal/paf/PafFixture.h"
#include "tests/support/TestRoot.h"

namespace {

using namespace testing;

const std::string kRule = std::string(48, '-') + "\n";

class Reports : public PafFixture {
protected:
    // Joins the pieces with no separator and folds CR LF into LF, so an expected string can span
    // several pieces without knowing where one ends.
    std::string Text() const { return Substitui(Junta(pieces_, ""), "\r\n", "\n"); }

    std::vector<std::string> pieces_;
};

TEST_F(Reports, AServiceOrderShowsItsVehicleTheOrdersItReplacesAndItsItems) {
    CCFDadosPVDAV order = PlainPreSale(till_, TipoPVDAV::DAVOS);
    uint64_t replaced = Store(order);
    // Builds a chain of three: the second order stored names the first, and the copy in memory
    // then names the second. The report walks back along these keys and prints the newest first, 2
    // and then 1. The third is never stored; its number comes from SetNumeroSequencial.
    order.GetPtrListaInfoOS()->GetAt(0).GetDados().ulChaveCompostaSubstituido = replaced;
    replaced = Store(order);
    order.GetPtrListaInfoOS()->GetAt(0).GetDados().ulChaveCompostaSubstituido = replaced;

    CCFDadosCupomNaoFiscal document;
    document.SetEhDAVOS(true);
    document.SetInfoOS(order.GetRefInfoOS(0));
    document.SetTitulo("ORDEM");
    document.SetNumeroSequencial(3);
    document.SetNomeCliente("João");
    document.SetVlrTotalAPagar(1234.5_cy);
    CCFDadosCupomNaoFiscalItem item;
    // The item's line fills the 48 columns exactly: 18 characters of the name, 10 of "-CANCELADO",
    // a space, 8 of the quantity and 11 for the value. A full line carries no line break, so the
    // expected text has the rule directly after it.
    item.SetNome("Café torrado e moído, pacote de 500 g");
    item.SetQuantidade(12345.5_cy);
    item.SetValorFinal(10_cy);
    item.SetSituacaoItem(SituacaoItemPVDAV::CancelamentoGravado);
    document.AdicionaCupomNaoFiscalItem(item);

    ASSERT_TRUE(Start<CCFGeradorRelGerDAV>().GerarRelatorio(&document, &pieces_));
    EXPECT_THAT(Text(), StartsWith("NÃO É DOCUMENTO FISCAL"));
    EXPECT_THAT(Text(), EndsWith("NÃO\nCOMPROVA PAGAMENTO\n"
                                 "---------------------ORDEM----------------------\n"
                                 "Número DAV-OS: 0000000000003\nCliente: João\nCFP/CNPJ: \n"
                                 "---------------OBJETO DO CONSERTO---------------\n"
                                 "Placa: ABC1D23\nAno: 2019\nMarca: \nModelo: \nRenavam: 12345678900\n"
                                 "-----------------DAV ANTERIORES-----------------\n"
                                 "0000000000002\n0000000000001\n"
                                 "---------------------ITENS----------------------\n"
                                 "DESCRIÇÃO                         QTD  VLR TOTAL" +
                                 kRule + "Café torrado e moí-CANCELADO 12345,50      10,00" + kRule +
                                 "Descontos: 0,00\nTotal: 1.234,50\nÉ VEDADA A AUTENTICAÇÃO DESSE DOCUMENTO"));
}

// A replaced-order key of month or position 0 names no order, first in the line or further back.
TEST_F(Reports, AReplacedKeyOfMonthOrPositionZeroNamesNoEarlierOrder) {
    CCFDadosPVDAV order = PlainPreSale(till_, TipoPVDAV::DAVOS);
    const uint64_t first = Store(order);
    // The month of an order that exists, so that the first key below is void by its position
    // alone, and the second by its month alone.
    const uint32_t month = CCFChaveComposta::GetPeriodo(first);
    for (const uint64_t none : {CCFChaveComposta::DoPVDAV(month, 0), CCFChaveComposta::DoPVDAV(0, 1)}) {
        SCOPED_TRACE(none);
        CCFDadosPVDAVInfoOS info = order.GetRefInfoOS(0);
        info.GetDados().ulChaveCompostaSubstituido = none;
        CCFDadosCupomNaoFiscal document;
        document.SetEhDAVOS(true);
        document.SetNumeroSequencial(9);
        document.SetInfoOS(info);
        pieces_.clear();
        ASSERT_TRUE(Start<CCFGeradorRelGerDAV>().GerarRelatorio(&document, &pieces_));
        EXPECT_THAT(Text(), Not(HasSubstr("DAV ANTERIORES")));

        order.GetPtrListaInfoOS()->GetAt(0).GetDados().ulChaveCompostaSubstituido = none;
        // Now the void key sits one step back: the stored order holds it and the document names
        // that order. The walk must list this one order and stop.
        info.GetDados().ulChaveCompostaSubstituido = Store(order);
        document.SetInfoOS(info);
        pieces_.clear();
        ASSERT_TRUE(Start<CCFGeradorRelGerDAV>().GerarRelatorio(&document, &pieces_));
        // Twelve zeros without the last digit, because each pass stores another order: the number
        // listed is 2 in the first pass and 3 in the second.
        EXPECT_THAT(Text(), HasSubstr("-----------------DAV ANTERIORES-----------------\n000000000000"));
        EXPECT_THAT(Text(), Not(HasSubstr("0000000000000\n")));
    }
}

TEST_F(Reports, IssuedDavsKeepAllThirteenDigits) {
    // The number is above 4,294,967,295, the most that 32 bits hold, so narrowing it on the way to
    // the paper would change its digits.
    auto dav = Make<CCFDadosPVDAV>({.vVlrTotalAPagar = 1234.5_cy,
                                    .lNumeroSequencial = 9'876'543'210,
                                    .ulDataGravacao = kDay,
                                    .ulNumeroCOOCF = 45,
                                    .ulNumeroCOOCNF = 12});
    dav.SetTitulo("Orçamento");
    const CCFArray<CCFDadosPVDAV> davs{dav};
    ASSERT_TRUE(CCFGeradorRelGerDAVsEmitidos().GerarRelatorio(&davs, kDay, kDay, &pieces_));
    EXPECT_THAT(Text(), EndsWith(kRule + "0009876543210 15/01/2026 Orçamento\n"
                                         "            1.234,50           000045     000012\n"));
}

TEST_F(Reports, PaymentMeansAddUpByDayFormAndDocument) {
    // With no payment in the period the call answers false, leaves a message and adds no piece,
    // not even a heading.
    EXPECT_FALSE(Start<CCFGeradorRelGerMeiosPagto>().GerarRelatorio(20260201, 20260228, till_.branch, &pieces_));
    EXPECT_EQ(LastMessage(), Msg::SemPagamentosNoPeriodo);
    EXPECT_THAT(pieces_, IsEmpty());

    Store(FullCoupon(till_, 1));
    CCFDadosCupom receipt = CashCoupon(till_, 2);
    receipt.GetDados().cTipoOrigem = OrigemVenda::TelaRVM;
    Store(receipt);
    ASSERT_TRUE(Start<CCFGeradorRelGerMeiosPagto>().GerarRelatorio(20260101, 20260131, till_.branch, &pieces_));
    // The forms at positions 1, 2 and 3 fall into buckets 11, 5 and 16. A line wider than the printer's gives its
    // amount a line of its own, which the printer would otherwise cut in two.
    const auto amount = [](std::string_view value) { return std::string(48 - value.size(), ' ') + std::string(value); };
    // "15/01/2026 - Dinheiro - Nota Fiscal - 40,00" takes 43 characters and stays whole; the card
    // line of 394,00 would take 53. The sums agree both ways: 3 + 3 + 10 + 40 + 4 = 60 for the
    // 15th, and 394 + 60 = 3 + 53 + 398 = 454.
    EXPECT_THAT(Text(), EndsWith("Período Solicitado: de 01/01/2026 a 31/01/2026\n" + kRule +
                                 "\n"
                                 "12/01/2026 - Cartão de Crédito - Nota Fiscal -\n" +
                                 amount("394,00") +
                                 "\n"
                                 "\nSOMA DO DIA 12/01/2026 = 394,00\n" +
                                 kRule +
                                 "\n"
                                 "15/01/2026 - Cheque - Cupom Fiscal - 3,00\n"
                                 "15/01/2026 - Dinheiro - Cupom Fiscal - 3,00\n"
                                 "15/01/2026 - Dinheiro - Comprovante Não Fiscal -\n" +
                                 amount("10,00") +
                                 "\n"
                                 "15/01/2026 - Dinheiro - Nota Fiscal - 40,00\n"
                                 "15/01/2026 - Cartão de Crédito - Cupom Fiscal -\n" +
                                 amount("4,00") +
                                 "\n"
                                 "\nSOMA DO DIA 15/01/2026 = 60,00\n" +
                                 kRule +
                                 "\n"
                                 "Cheque - 3,00\nDinheiro - 53,00\nCartão de Crédito - 398,00\n"
                                 "\nSOMA TOTAL - 454,00\n"));
}

// Each file under its name here, its 32 digits whole on one line of the tape: beside a short name, or below a long one.
TEST_F(Reports, IdentificationListsTheHostsFilesFirstAndOnlyTheBranchsPrinters) {
    WriteTestFile(GetPathInstalacao() + "x64/PXSELO.so", "abc");
    WriteTestFile(GetPathInstalacao() + "DarumaFrameWork.so", "abc");
    ASSERT_TRUE(Start<CCFGeradorRelGerIdentificacaoPAFECF>().GerarRelatorio(till_.branch, &pieces_));
    EXPECT_THAT(Text(), HasSubstr("CNPJ:         11.111.111/0001-91\nRazão Social: Desenvolvedora Fictícia Ltda\n"));
    EXPECT_THAT(Text(), ContainsRegex("Executável:   ZQECF\nMD5:          [0-9A-F]{32}\n"));
    // The MD5 of "abc", the content of both files written above, so these two digests are matched
    // exactly and the others only by their form.
    const std::string kAbc = "900150983CD24FB0D6963F7D28E17F72";
    // Names are padded to 16 characters, which with 32 digits fill the 48 columns. PXWEBSV.so, not
    // written by this test, stands without a digest.
    EXPECT_THAT(Text(), ContainsRegex("AUTENTICADOS-+\n\nlibpxdata.so    [0-9A-F]{32}\nPXSELO.so       " + kAbc +
                                      "\nPXWEBSV.so\nPXHOST          [0-9A-F]{32}\n"));
    // This name has 18 characters, so its digest moves to the next line, indented by the same 16.
    EXPECT_THAT(Text(), HasSubstr("\nDarumaFrameWork.so\n                " + kAbc + "\n"));
    for (const std::string& line : SeparaLinhas(Text()))
        EXPECT_LE(line.size(), 48u) << line;
    EXPECT_THAT(Text(), Not(ContainsRegex("\\.(dll|DLL|exe|EXE)")));
    EXPECT_THAT(Text(), EndsWith("HABILITADOS-----------------\n\nMP-4000 TH FI ZQ011600000000012345\n"));
}

}  // namespace
