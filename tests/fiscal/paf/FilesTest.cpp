/*
 * Checks the signed fiscal files: the registers of a period, the DAVs issued, the sales by
 * identified buyer and the identification of the programs with their MD5 digests. Most tests store
 * coupons, pre-sales or printer log entries on the demo shop's server and run a generator. Load
 * then verifies the signature and keeps the file's name and lines, which Lines filters by their
 * start. Refusals are checked by the result, the message and the absence of a file. Two tests
 * stand outside the fixture: one kills a real host process, the other looks up programs beside a
 * registered host.
 */
#include "base/Progresso.h"
#include "base/ResultadosConexao.h"
#include "base/settings/ArquivoIni.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/access/remote/RegistroHost.h"
#include "data/files/MsgArquivos.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "fiscal/paf/ArquivosAutenticados.h"
#include "fiscal/paf/CFGeradorArquivoDAVsEmitidos.h"
#include "fiscal/paf/CFGeradorArquivoIdentificacao.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CFGeradorArquivoVendasIdentificadas.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "sim/ecf/Simulator.h"
#include "sim/erp/Company.h"
#include "tests/fiscal/paf/PafFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/SignedFile.h"

namespace {

using namespace testing;

// The expected lines have a '|' between their fields, which the files don't.
std::vector<std::string> Fields(std::vector<std::string> lines) {
    // The bars only make the expected text readable. The blank between two bars is a field of its
    // own and stays.
    for (std::string& line : lines)
        std::erase(line, '|');
    return lines;
}

// These strings are built from one another and are initialised in the order they stand in, so a
// constant must come after those it uses.
const std::string kCnpj = "11222333000181";
const std::string kSerial = "ZQ011600000000012345| |";
const std::string kModel = Pad("MP-4000 TH FI", 20);
// The short identification of a printer, used by R02 to R07: 20 characters of serial, a blank, 20
// of model and two digits, 43 in all.
const std::string kPrinter = kSerial + kModel + "|01|";
// The long one, used by R01, H2 and D2: serial and blank, seven blanks, 20 characters of maker and
// 20 of model, 68 in all.
const std::string kWholePrinter = kSerial + Pad("", 7) + Pad("BEMATECH", 20) + kModel;
const std::string kTypedBuyer = Pad("João da Conceição", 40) + "|00052998224725";
// A document without a buyer has a blank name but a document number of zeros, not of blanks.
const std::string kNoBuyer = Pad("", 40) + "|00000000000000";
const std::string kCheese = Pad("106", 14) + Pad("Queijo Muçarela", 100);

class PafFiles : public PafFixture {
protected:
    // Call it only after the generator returned true, since it needs a file with at least one
    // line. The signature is checked over the whole content, and then its line, the last one, is
    // dropped, so that lines_ ends with the last record.
    void Load(CCFGeradorArquivo& generator) {
        const std::string content = platform::ReadFile(generator.GetNomeArquivo());
        EXPECT_TRUE(HasValidEad(content));
        name_ = ExtraiNomeArquivo(generator.GetNomeArquivo());
        lines_ = SeparaLinhas(content);
        lines_.pop_back();
    }

    // Each call starts a generator of its own. A refused call leaves name_ and lines_ as the
    // previous file set them, so check the result before reading them.
    bool Registers(REG_CF_PARAMETROS_REGISTROS_PAF parameters, const CCFArray<uint32_t>* products = nullptr) {
        auto generator = Start<CCFGeradorArquivoRegistrosPAF>();
        const bool written = generator.GerarArquivo(&parameters, products);
        if (written)
            Load(generator);
        return written;
    }

    REG_CF_PARAMETROS_REGISTROS_PAF January() const {
        return {.ulPonteiroFilial = till_.branch, .ulDataInicial = 20260101, .ulDataFinal = 20260131};
    }

    // The matches keep the order of the file. A start longer than the record type picks single
    // records, as "D30000000000002" does for one DAV.
    std::vector<std::string> Lines(std::string_view start) const {
        std::vector<std::string> found;
        std::ranges::copy_if(lines_, std::back_inserter(found),
                             [&](const auto& line) { return line.starts_with(start); });
        return found;
    }

    // The counters differ from each other so that a test can see which of them a record takes. The
    // ASSERT ends this helper alone, and the calling test goes on.
    void Log(uint16_t operation, uint32_t coo) {
        auto entry = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till_.printer,
                                                       .ulNumeroCOO = coo,
                                                       .ulNumeroGNF = 7,
                                                       .ulNumeroCDC = 8,
                                                       .ulNumeroGRG = 9,
                                                       .ulDataMovimentacao = kDay,
                                                       .ulDataRegistro = kDay,
                                                       .ulHoraRegistro = 90000,
                                                       .usTipoOperacao = operation});
        entry.SetNumeroSerial(demo::kPrinter.serial);
        ASSERT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    }

    std::string name_;
    std::vector<std::string> lines_;
};

TEST_F(PafFiles, RegistersListCouponsItemsAndPayments) {
    CCFDadosCupom discounted = FullCoupon(till_, 13);
    discounted.SetVlrTotalItens(10.5_cy);
    discounted.SetVlrDescontoEspecial(0.5_cy);
    // The CCF differs from the COO, 3 against 13, so lines that swapped the two would not match.
    discounted.GetDados().ulNumeroCCF = 3;
    discounted.GetDados().ucPossuiTrocoCartao = 1;
    // Its item at 5.25 a kilo, 0.50 off the subtotal: 10.00 to pay, as before.
    _REG_CF_CUPOM_ITEMPS& item = discounted.GetPtrListaItem()->GetAt(0).GetDados();
    item.vVlrUnitario = 5.25_cy;
    item.vVlrTotalItem = 10.5_cy;
    item.vVlrDescontoRateio = item.vVlrDescontoRateioEspecial = 0.5_cy;
    // The cheque and the cash change places. The cheque is now the last form, and the 1.00 of
    // change comes off it: 3.00 paid counts as 2.00 in A2, while the cash keeps its 4.00.
    discounted.GetPtrListaPagamento()->GetAt(0).GetPtrListaFormaPagamento()->Troca(0, 2);
    // Its 10.00 in cash is missing from the A2 line of that day, which has only the 4.00 of the
    // other coupon, but R07 still lists it, marked S. The flag for change on a card gives it no H2
    // line.
    CCFDadosCupom cancelled = CashCoupon(till_, 14);
    cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
    cancelled.GetDados().ucPossuiTrocoCartao = 1;
    // Copied before the changes below, so the cancelled coupon keeps its live item and its 10.00
    // received. This one took no money, and therefore has zeros in R04 and no line in R07.
    CCFDadosCupom abandoned = cancelled;
    abandoned.GetDados().ulNumeroCOO = abandoned.GetDados().ulNumeroCCF = 15;
    abandoned.SetVlrTotalRecebido(0);
    abandoned.GetPtrListaItem()->GetAt(0).GetDados().cSituacaoItem = SituacaoItem::Cancelado;
    abandoned.GetPtrListaItem()->GetAt(0).GetDados().cSituacaoTributaria = SituacaoTributaria::Isento;
    // Stored as 15, 13 and 14, while the file is expected in the order 13, 14, 15.
    for (const CCFDadosCupom& coupon : {abandoned, discounted, cancelled})
        Store(coupon);

    ASSERT_TRUE(Registers(January()));
    // The name ends with the last day of the period, 31012026, and not with the day of the last
    // coupon.
    EXPECT_EQ(name_, "0321010000000001234531012026.txt");
    EXPECT_EQ(Lines("U1"),
              Fields({"U1|" + kCnpj + "|251040852     |00000004512307|" + Pad("MERCADO EXEMPLO LTDA", 50)}));
    // The change comes off the last form, here the cheque.
    EXPECT_EQ(Lines("A2"), Fields({"A2|20260112|" + Pad("Cartão de Crédito", 25) + "|3|000000039400",
                                   "A2|20260115|" + Pad("Cartão de Crédito", 25) + "|1|000000000400",
                                   "A2|20260115|" + Pad("Cheque", 25) + "|1|000000000200",
                                   "A2|20260115|" + Pad("Dinheiro", 25) + "|1|000000000400",
                                   "A2|20260115|" + Pad("Dinheiro", 25) + "|3|000000004000"}));
    // Only the coupon with a card among its forms is listed, with its 1.00 of change.
    EXPECT_EQ(Lines("H2"),
              Fields({"H2|00000000000000|" + kWholePrinter +
                      "|000000013|000000003|0000000000100|20260115|00052998224725|0000000|00000000000000"}));
    EXPECT_EQ(
        Lines("R04"),
        Fields({"R04" + kPrinter + "000000003|000000013|20260115|00000000001050|0000000000050|V|0000000000000| |" +
                    "00000000001000|N|0000000000000|D|" + kTypedBuyer,
                "R04" + kPrinter + "000000014|000000014|20260115|00000000001000|0000000000000| |0000000000000| |" +
                    "00000000001000|S|0000000000000| |" + kNoBuyer,
                "R04" + kPrinter + "000000015|000000015|20260115|00000000000000|0000000000000| |0000000000000| |" +
                    "00000000000000|S|0000000000000| |" + kNoBuyer}));
    // The parts that the items of coupons 14 and 15 share: 0002000 is 2 kg with three decimals,
    // and 00000500 is 5.00. They differ in the tax code and in whether the item itself is
    // cancelled: coupon 14 is cancelled, yet its item stays N.
    const std::string sold = "|001|" + kCheese + "|0002000|KG |00000500|00000000|00000000|";
    const std::string end = std::string(33, '0') + "|A|T|3|2";
    EXPECT_EQ(Lines("R05"),
              Fields({"R05" + kPrinter + "000000013|000000003|001|" + kCheese + "|0002000|KG |00000525|00000000|" +
                          "00000000|00000000001050|01T1700|N|" + end,
                      "R05" + kPrinter + "000000014|000000014" + sold + "00000000001000|01T1700|N|" + end,
                      "R05" + kPrinter + "000000015|000000015" + sold + "00000000001000|I1     |S|" + end}));
    // The forms of coupon 13 add up to 11.00, as received, with the change not taken off as it is
    // in A2. Names of forms are cut at 15 characters here, against 25 in A2.
    EXPECT_EQ(Lines("R07"),
              Fields({"R07" + kPrinter + "000000013|000000003|000000|Dinheiro       |0000000000400|P|0000000000100",
                      "R07" + kPrinter + "000000013|000000003|000000|Cartão de Crédi|0000000000400|P|0000000000100",
                      "R07" + kPrinter + "000000013|000000003|000000|Cheque         |0000000000300|P|0000000000100",
                      "R07" + kPrinter + "000000014|000000014|000000|Dinheiro       |0000000001000|S|0000000001000"}));
    // Goods and stock are left out because January does not set cGerarProdutosEstoque.
    EXPECT_THAT(Lines("P2"), IsEmpty());
    // The 68 blanks are as wide as kWholePrinter: 20 + 1 + 7 + 20 + 20.
    EXPECT_THAT(Lines("E3"), ElementsAre(StartsWith("E3" + Pad("", 68))));
}

// A sale after midnight, before the reduction, is of the day before: the file of its movement's month lists it with its
// items and payments, under the reduction that counts it, and the next month's has no movement at all.
TEST_F(PafFiles, ASaleAfterMidnightIsInTheFileOfItsMovementDay) {
    Till lastDay = till_;
    lastDay.day = 20260131;
    CCFDadosCupom afterMidnight = CashCoupon(lastDay, 21);
    // The emission moves to 00:30 on 1 February, while the movement day stays 31 January, as set
    // through the till. The period selects by the movement day, but R04 prints the emission day,
    // 20260201.
    afterMidnight.SetDataEmissao(20260201);
    afterMidnight.SetHoraEmissao(3000);
    Store(CashCoupon(lastDay, 20));
    Store(afterMidnight);

    ASSERT_TRUE(Registers(January()));
    EXPECT_THAT(Lines("R04"),
                ElementsAre(HasSubstr("000000020000000020202601310"), HasSubstr("000000021000000021202602010")));
    EXPECT_THAT(Lines("R05"), SizeIs(2));
    EXPECT_THAT(Lines("R07"), SizeIs(2));
    // Both coupons were issued by February, but neither moved in it, so the file of that month is
    // refused instead of being written empty.
    EXPECT_FALSE(Registers({.ulPonteiroFilial = till_.branch, .ulDataInicial = 20260201, .ulDataFinal = 20260228}));
}

// The till takes the forms in any order, so the card that gave change need not be the first: the change on a card is
// what the cards gave back, wherever they stand, and a cash form's own change is no change on a card.
TEST_F(PafFiles, TheChangeOnACardIsWhatTheCardsGaveBackWhereverTheyStand) {
    for (const auto& [coo, cashChange, cardChange, secondCard, expected] :
         {std::tuple{16u, 0_cy, 20_cy, 0_cy, "0000000002000"}, std::tuple{17u, 1_cy, 20_cy, 0_cy, "0000000002000"},
          std::tuple{18u, 0_cy, 20_cy, 5_cy, "0000000002500"}}) {
        CCFDadosCupom coupon = FullCoupon(till_, coo);
        coupon.GetDados().ucPossuiTrocoCartao = 1;
        // A reference into the coupon, so the edits below change the payment that Store sends.
        CCFArray<CCFDadosCupomFormaPagamento>& forms =
            *coupon.GetPtrListaPagamento()->GetAt(0).GetPtrListaFormaPagamento();
        // Cheque, card and cash: the cheque, first, pays what it had to.
        forms[1].GetDados().vVlrPago += cardChange;
        // The cash of FullCoupon brings 1.00 of change. Here it pays exactly what it owes, plus
        // the change that the case asks for.
        forms[2].GetDados().vVlrPago = forms[2].GetDados().vVlrAPagar + cashChange;
        if (secondCard != 0) {
            // A card in the cheque's place, that gave change too.
            CCFDadosCupomFormaPagamento another = forms[1];
            // The second card owes what the cheque owed, so the amount to pay stays the same and
            // only the change grows.
            another.GetDados().vVlrAPagar = forms[0].GetDados().vVlrAPagar;
            another.GetDados().vVlrPago = another.GetDados().vVlrAPagar + secondCard;
            forms[0] = another;
        }
        // Keeps the total equal to the sum of the forms. FullCoupon received 11.00: taking off the
        // 1.00 of cash change and adding 20.00 and 5.00 in the last case gives 35.00, which is
        // 8.00, 24.00 and 3.00 over the forms.
        coupon.SetVlrTotalRecebido(coupon.GetDados().vVlrTotalRecebido - 1_cy + cashChange + cardChange + secondCard);
        Store(coupon);

        ASSERT_TRUE(Registers(January())) << LastMessage();
        // Where the COO starts in an H2 line: the record type, a 14-digit document and the
        // printer's 68 characters make 84. The COO and the CCF follow with nine digits each, so
        // the change starts at 102.
        constexpr size_t kCOO = 2 + 14 + 20 + 1 + 7 + 20 + 20;
        // The coupons of earlier rounds are still in the shop, so the line is picked by its COO
        // and not by its place.
        const std::vector<std::string> lines = Lines("H2");
        const auto line = std::ranges::find_if(
            lines, [&](const std::string& h2) { return h2.substr(kCOO, 9) == Formata("%09u", coo); });
        // Must stop the test here, because the next line reads through the iterator.
        ASSERT_NE(line, lines.end()) << coo;
        EXPECT_EQ(line->substr(kCOO + 9 + 9, 13), expected) << coo;
    }
}

// The server holds the stock of its last update alone: a period that ended before it has no stock to declare, and its
// E3 still says when the stock that the server holds was taken.
TEST_F(PafFiles, RegistersOfAPeriodBeforeTheStocksUpdateDeclareNoStock) {
    const CCFArray<uint32_t> products{shop_.Item(demo::kCheese)};
    // The first period ended long before the stock was taken, the second holds that day. Only the
    // count of E2 lines differs, and E3 is there once in both.
    for (const auto& [from, to, stock] : {std::tuple{20200101u, 20200131u, 0u}, std::tuple{kDay, kDay, 1u}}) {
        ASSERT_TRUE(Registers(
            {.ulPonteiroECF = till_.printer, .ulDataInicial = from, .ulDataFinal = to, .cGerarProdutosEstoque = 1},
            &products));
        EXPECT_THAT(Lines("E2"), SizeIs(stock)) << to;
        EXPECT_THAT(Lines("E3"), SizeIs(1)) << to;
    }
}

TEST_F(PafFiles, RegistersListReductionsOtherDocumentsPricesAndStock) {
    // The day has to be begun before the log entries and reduced after them. The reduction gives
    // R02 its line and the R03 lines their totals.
    ASSERT_EQ(day_.Begin(shop_.Server(), CountedSummary(till_, 2)), S_OK);
    Log(TipoOperacao::AberturaDia, 1);
    // This operation has no line in R06, which goes from COO 1 straight to COO 3.
    Log(TipoOperacao::SangriaCheque, 2);
    Log(TipoOperacao::RelatorioDAVOS, 3);
    Log(TipoOperacao::ComprovanteCredito, 4);
    ASSERT_EQ(day_.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
    const CCFArray<uint32_t> products{shop_.Item(demo::kCheese), shop_.Item(demo::kRice)};

    // The list of products limits E2 to cheese and rice. The goods of P2 are not held to it:
    // product 201 is expected there although nobody asked for it.
    ASSERT_TRUE(Registers(
        {.ulPonteiroECF = till_.printer, .ulDataInicial = kDay, .ulDataFinal = kDay, .cGerarProdutosEstoque = 1},
        &products));
    EXPECT_EQ(Lines("R01"), Fields({"R01" + kWholePrinter + Pad("", 10) + "|00000000|000000|001|" + kCnpj +
                                    "|251040852     |11111111000191|111111111     |00000000222222|" +
                                    Pad("Desenvolvedora Fictícia Ltda", 40) + Pad("ZQ ECF", 40) + "|1.2.1     |" +
                                    std::string(32, '?') + "|20260115|20260115|0203"}));
    // Reduction 2 comes from the summary that the day began with, and 190000 is the time of its
    // close.
    EXPECT_EQ(Lines("R02"),
              Fields({"R02" + kPrinter + "000002|000000200|000001|20260115|20260115|190000|00000000000000|N"}));
    // Shortens each R03 line to name and value. The name starts at 52, after the 3 of the record
    // type, the 43 of kPrinter and 6 of the reduction counter, and the value at 59. The conversion
    // to a number drops the leading zeros, so 20000 is 200.00.
    std::string totalisers;
    for (const std::string& line : Lines("R03"))
        totalisers += Apara(line.substr(52, 7)) + "=" + std::to_string(std::stoi(line.substr(59))) + " ";
    // A day without sales: its rates hold nothing, and only the cash withdrawal counts.
    EXPECT_EQ(totalisers,
              "01S0500=0 01T1700=0 02T1200=0 AS=0 AT=0 Can-S=0 Can-T=0 DS=0 DT=0 F1=0 FS1=0 I1=0 IS1=0 N1=0 NS1=0 "
              "OPNF=20000 ");
    // The counters that Log wrote show up only where the kind of document has them: GNF 7 in all
    // three, GRG 9 in the RG line and CDC 8 in the CC line.
    EXPECT_EQ(Lines("R06"), Fields({"R06" + kPrinter + "000000001|000007|000000|0000|CN|20260115|090000",
                                    "R06" + kPrinter + "000000003|000007|000009|0000|RG|20260115|090000",
                                    "R06" + kPrinter + "000000004|000007|000000|0008|CC|20260115|090000"}));

    // Rice has two prices, 24.90 and 22.50, and gets a P2 line for each.
    const std::string rice = kCnpj + Pad("101", 14) + Pad("Arroz Agulhinha 5 kg", 50) + "UN    ";
    EXPECT_EQ(Lines("P2" + rice),
              Fields({"P2" + rice + "|T|T|T|0700|000000002490", "P2" + rice + "|T|T|T|0700|000000002250"}));
    EXPECT_THAT(Lines("P2" + kCnpj + "201"), ElementsAre(EndsWith("S0500000000000800")));
    EXPECT_EQ(Lines("E2"), Fields({"E2" + rice + "|+|000200000",
                                   "E2" + kCnpj + Pad("106", 14) + Pad("Queijo Muçarela", 50) + "KG    |+|000035500"}));

    // Reduces the file to the sequence of its record types, three characters for the R records and
    // two for the others. Only neighbours are merged, so a type that came back later would appear
    // twice and fail the comparison.
    std::vector<std::string> order;
    for (const std::string& line : lines_)
        order.push_back(line.substr(0, line[0] == 'R' ? 3 : 2));
    order.erase(std::unique(order.begin(), order.end()), order.end());
    EXPECT_EQ(Junta(order, " "), "U1 A2 P2 E2 E3 R01 R02 R03 R06");
}

TEST_F(PafFiles, ADavAppearsInBothFilesEachByItsOwnRules) {
    CCFDadosPVDAV dav = FullPreSale(till_, TipoPVDAV::DAV);
    dav.SetNumeroCOOCNF(123);
    dav.SetNumeroCOOCF(456);
    dav.SetDataEmissaoCF(kDay);
    // The item costs 2 x 5.00 less 2 x 0.25, which is 9.50. The registers print that final value,
    // while the file of the DAVs prints 10.00 for the same item.
    _REG_CF_PVDAV_ITEMPS& item = dav.GetPtrListaItem()->GetAt(0).GetDados();
    item.vVlrDescontoUnitario = 0.25_cy;
    item.vVlrFinalItem = 9.5_cy;
    item.ulDataInclusao = kDay;
    item.cSituacaoTributaria = SituacaoTributaria::Substituicao;
    // The states are bits combined in one value: the item was recorded, then cancelled, and the
    // cancellation was recorded too.
    item.cSituacaoItem =
        SituacaoItemPVDAV::Gravado | SituacaoItemPVDAV::Cancelado | SituacaoItemPVDAV::CancelamentoGravado;
    // The elements of a braced list are evaluated from left to right, so the plain DAV is stored
    // first and gets number 1, and the full one gets number 2.
    const uint64_t keys[] = {Store(PlainPreSale(till_, TipoPVDAV::DAV)), Store(dav)};
    Log(TipoOperacao::FinalizacaoCupom, 456);

    // In the registers the plain DAV, which no printer issued, has 68 blanks and 000 in place of
    // the printer. The DAV file below puts the printer it was given on both.
    ASSERT_TRUE(Registers({.ulPonteiroECF = till_.printer, .ulDataInicial = kDay, .ulDataFinal = kDay}));
    const std::string sale = "|0000000000002|20260115|" + Pad("Orçamento", 30) + "|00001000|";
    EXPECT_EQ(Lines("D2"),
              Fields({"D2" + kCnpj + Pad("", 68) + "|000000000|0000000000001|20260115|" + Pad("", 30) +
                          "|00001000|000000000|000" + kNoBuyer,
                      "D2" + kCnpj + kWholePrinter + "|000000123" + sale + "000000456|001" + kTypedBuyer}));
    EXPECT_EQ(Lines("D30000000000002"),
              Fields({"D3|0000000000002|20260115|001" + kCheese +
                      "|0002000|KG |00000500|00000025|00000000|00000000000950|F|1700|S|3|2"}));
    // Only the DAV with the changed item has a D4 line. The plain one has none.
    EXPECT_THAT(Lines("D4"),
                ElementsAre(AllOf(StartsWith("D4000000000000220260115"), HasSubstr(kCheese), EndsWith("N32I"))));

    CCFArray<CCFDadosPVDAV> davs;
    ASSERT_EQ(shop_.Server().LePonteirosPVDAV(keys, &davs, 0xFFFF), S_OK);
    // The list is handed over with its entries exchanged, and the lines are still expected with
    // DAV 1 before DAV 2.
    davs.Troca(0, 1);
    CCFDadosEmissorECF printer;
    ASSERT_EQ(shop_.Server().LeEmissorECF(till_.printer, &printer, 1), S_OK);
    // This generator does not search for itself: it writes the DAVs it is handed, under the
    // printer it is handed. Its coupon numbers have six digits, against nine in the registers.
    auto generator = Start<CCFGeradorArquivoDAVsEmitidos>();
    ASSERT_TRUE(generator.GerarArquivo(&printer, &davs, 20260101, kDay));
    Load(generator);
    EXPECT_EQ(name_, "DAV_Emitidos_20260101_20260115.txt");
    // Each item's unit is its unit of measure, as in the registers' D3, not the start of that unit's name.
    EXPECT_EQ(lines_, Fields({"D1" + kCnpj + "|251040852     |4512307       |" + Pad("MERCADO EXEMPLO LTDA", 50),
                              "D2" + kCnpj + kWholePrinter + "|000000|0000000000001|20260115|" + Pad("", 30) +
                                  "|00001000|000000|001" + kNoBuyer,
                              "D2" + kCnpj + kWholePrinter + "|000123" + sale + "000456|001" + kTypedBuyer,
                              "D3|0000000000001|20260115|001" + kCheese +
                                  "|0002000|KG |00000500|00000000|00000000|00000000001000|T|1700|N|3|2",
                              "D3|0000000000002|20260115|001" + kCheese +
                                  "|0002000|KG |00000500|00000025|00000000|00000000001000|F|0000|S|3|2",
                              "D9" + kCnpj + "|251040852     |000002|000002"}));

    // The key names no branch of the shop. The period changes as well, from the whole month to one
    // day, so the name differs from that of the file above and the check for a missing file cannot
    // find the good one.
    printer.SetPonteiroFilial(99);
    EXPECT_FALSE(generator.GerarArquivo(&printer, &davs, kDay, kDay));
    EXPECT_FALSE(platform::FileExists(generator.GetNomeArquivo()));
}

TEST_F(PafFiles, RegistersAreRefusedRatherThanWrittenWrong) {
    EXPECT_FALSE(Registers(January())) << "no printer had movement";
    EXPECT_EQ(LastMessage(), Msg::SemECFParaRegistrosPAF);
    // From here on the printer has movement, so the refusals below must have other causes than the
    // first.
    Store(CashCoupon(till_, 1));
    EXPECT_FALSE(Registers({.ulPonteiroECF = 99, .ulDataInicial = kDay, .ulDataFinal = kDay}));
    // Branch 0 names none unless a printer gives its own: the file would have an empty establishment over the
    // printers of every branch.
    EXPECT_FALSE(Registers({.ulDataInicial = kDay, .ulDataFinal = kDay}));
    EXPECT_EQ(LastMessage(), Msg::FilialNaoInformada);
    EXPECT_FALSE(Start<CCFGeradorArquivoVendasIdentificadas>().GerarArquivo(0, "", CCFDataEx(202601)));
    EXPECT_EQ(LastMessage(), Msg::FilialNaoInformada);

    // Built by hand instead of with Start because it must talk to the replica. The connection is
    // set before Inicializa, as the generator starts up through it. The parameters are valid, and
    // the place alone makes it refuse.
    CCFGeradorArquivoRegistrosPAF onReplica;
    onReplica.SetConexoes(&shop_.Replica());
    REG_CF_PARAMETROS_REGISTROS_PAF parameters{
        .ulPonteiroECF = till_.printer, .ulDataInicial = kDay, .ulDataFinal = kDay};
    ASSERT_EQ(onReplica.Inicializa(shop_.Identity()), S_OK);
    EXPECT_FALSE(onReplica.GerarArquivo(&parameters));

    // Takes the form of payment away from the first installment of an invoice of the company,
    // which is what parcel 1 in the expected text refers to.
    sim::erp::Change(
        [](sim::erp::Json& company) { company["invoices"][0]["ListaFatura"][0]["PonteiroFormaPagamento"] = 0; });
    EXPECT_FALSE(Registers(January()));
    // An instalment that names no form can be declared under no means of payment, and no import would mend it.
    EXPECT_EQ(LastMessage(), Msg::ParcelaSemFormaPagamento);
    EXPECT_THAT(shop_.Server().GetUltimoErro()->GetMensagemErro(),
                StartsWith("A parcela 1 da nota fiscal 1501, série 1, não informa a forma de pagamento"));
    EXPECT_TRUE(Failed(shop_.Server().GetUltimoErro()->GetHr())) << "a result that says so";
    // Checked after all the refusals, so it covers each of them: none left a file, not even a
    // partial one.
    EXPECT_THAT(platform::ListFiles(GetPathArquivosEletronicos(shop_.kName)), IsEmpty());
    // The slash, the backslash and the line end each become an underscore. Dots stay, as they lead
    // nowhere without a separator.
    EXPECT_EQ(CCFGeradorArquivo::ParteDeNome("../a\\b\n"), ".._a_b_");
}

TEST_F(PafFiles, IdentifiedSalesAddUpEachBuyerWhateverTheMask) {
    CCFDadosCupom coupon = FullCoupon(till_, 1);
    Store(coupon);
    // Coupon 2 has the buyer of coupon 1 written with a mask, so the two add up to 20.00 under one
    // number. The zeros of coupon 3 name no buyer, and its 10.00 is in no line.
    for (const char* document : {"529.982.247-25", "000.000.000-00"}) {
        coupon.GetDados().ulNumeroCOO += 1;
        coupon.GetPtrListaCliente()->GetAt(0).SetCpfCnpj(document);
        Store(coupon);
    }
    coupon = CashCoupon(till_, 4);
    // No document is typed on this coupon. The buyer's number is expected to come from the
    // customer's record.
    coupon.SetPonteiroCliente(shop_.Customer(demo::kCompanyCustomer));
    Store(coupon);
    coupon.GetDados().ulNumeroCOO = 5;
    coupon.GetDados().cSituacao = SituacaoCupom::Cancelado;
    Store(coupon);

    auto generator = Start<CCFGeradorArquivoVendasIdentificadas>();
    // A filter of zeros, like an empty one, asks for every buyer, masked or not.
    ASSERT_TRUE(generator.GerarArquivo(till_.branch, "000.000.000-00", CCFDataEx(202601)));
    Load(generator);
    const std::string person = "Z4|00052998224725|00000000002000|20260101|20260131|20260115|090000";
    EXPECT_EQ(name_, "VENDAS_CPF_CNPJ_F01_202601.txt");
    EXPECT_EQ(lines_,
              Fields({"Z1" + kCnpj + "|251040852     |4512307       |" + Pad("MERCADO EXEMPLO LTDA", 50),
                      "Z2|11111111000191|111111111     |222222        |" + Pad("DESENVOLVEDORA FICTICIA LTDA", 50),
                      "Z3|XXX0000000|" + Pad("ZQ ECF", 50) + "|1.2.1     ",
                      "Z4|11444777000161|00000000044400|20260101|20260131|20260115|090000", person,
                      "Z9|11111111000191|111111111     |000002"}));

    // One buyer's file has a name of its own, and the month's file of every buyer stays as it was.
    const std::string everyBuyer = generator.GetNomeArquivo();
    const std::string whole = platform::ReadFile(everyBuyer);
    auto one = Start<CCFGeradorArquivoVendasIdentificadas>();
    ASSERT_TRUE(one.GerarArquivo(till_.branch, "529.982.247-25", CCFDataEx(202601)));
    Load(one);
    EXPECT_EQ(name_, "VENDAS_CPF_CNPJ_F01_202601_52998224725.txt");
    EXPECT_EQ(Lines("Z4"), Fields({person}));
    EXPECT_EQ(platform::ReadFile(everyBuyer), whole);
}

// The month's last day comes from the calendar: the 31st of a December, the 29th of a leap February.
TEST_F(PafFiles, IdentifiedSalesCoverTheWholeMonth) {
    // Each case gives a sale, its month as it stands in the name, and the first and last day
    // expected in Z4.
    for (const auto& [day, name, period] :
         {std::tuple{20261210u, "202612", "20261201|20261231"}, std::tuple{20280210u, "202802", "20280201|20280229"}}) {
        Till till = till_;
        till.day = day;
        Store(FullCoupon(till, day / 100 % 10000));  // a COO of its own, as the printer gives it
        auto generator = Start<CCFGeradorArquivoVendasIdentificadas>();
        // Dividing by 100 drops the day: 20261210 gives 202612. The generator works out the last
        // day itself.
        ASSERT_TRUE(generator.GerarArquivo(till_.branch, "", CCFDataEx(day / 100)));
        Load(generator);
        EXPECT_EQ(name_, std::string("VENDAS_CPF_CNPJ_F01_") + name + ".txt");
        // The day and time at the end are those of the clock at the time of writing, not of the
        // month that is asked for.
        EXPECT_EQ(Lines("Z4"),
                  Fields({std::string("Z4|00052998224725|00000000001000|") + period + "|20260115|090000"}));
    }
}

// What md5sum prints for a file, in upper case.
std::string Md5sum(const std::string& path) {
    // An independent digest to compare with. The output of md5sum starts with 32 hexadecimal
    // digits, and no more is read. The path stands between single quotes, so it must not contain
    // one. A short or failed read gives an empty string, which no line with a digest matches.
    std::string digest(32, '\0');
    FILE* pipe = popen(("md5sum '" + path + "'").c_str(), "r");
    const bool read = pipe && fread(digest.data(), 1, digest.size(), pipe) == digest.size();
    if (pipe)
        pclose(pipe);
    return read ? Maiusculas(digest) : "";
}

// Each file under its name on this system, with the digest of the very file that is run: a library that the host
// loads from the x64 folder is digested there even when a copy lies in the installation folder, and a maker's library
// is found whatever the case of its letters.
TEST_F(PafFiles, IdentificationDigestsTheProgramsFilesAndThenItself) {
    // The contents tell which copy was read. PXSELO has "abc" in the x64 folder and nothing in the
    // installation folder, so the digest of "abc" proves that the first was taken. PXWEBSV exists
    // only in the installation folder, and the digest of an empty file proves that it was found
    // there.
    WriteTestFile(GetPathInstalacao() + "BemaFI32.so", "abc");
    WriteTestFile(GetPathInstalacao() + "x64/PXSELO.so", "abc");
    WriteTestFile(GetPathInstalacao() + "PXSELO.so", "");
    WriteTestFile(GetPathInstalacao() + "PXWEBSV.so", "");
    WriteTestFile(GetPathInstalacao() + "sign_bema.so", "abc");
    CCFGeradorArquivoIdentificacao generator;
    ASSERT_TRUE(generator.GerarArquivo());
    Load(generator);
    // A listed file that is not installed, such as BemaMFD.so, keeps its line with 32 blanks for
    // the digest: 50 + 32 = 82.
    EXPECT_EQ(
        std::vector(lines_.begin(), lines_.begin() + 4),
        Fields({"N1|11111111000191|111111111     |222222        |" + Pad("DESENVOLVEDORA FICTICIA LTDA", 50),
                "N2|XXX0000000|" + Pad("ZQ ECF", 50) + "|1.2.1     ",
                "N3" + Pad("BemaFI32.so", 50) + "|900150983CD24FB0D6963F7D28E17F72", "N3" + Pad("BemaMFD.so", 82)}));
    const std::string kAbc = "900150983CD24FB0D6963F7D28E17F72";
    const std::string kEmpty = "D41D8CD98F00B204E9800998ECF8427E";
    EXPECT_THAT(Lines("N3PXSELO"), ElementsAreArray(Fields({"N3" + Pad("PXSELO.so", 50) + "|" + kAbc})));
    EXPECT_THAT(Lines("N3PXWEBSV"), ElementsAreArray(Fields({"N3" + Pad("PXWEBSV.so", 50) + "|" + kEmpty})));
    EXPECT_THAT(Lines("N3sign_bema"), ElementsAreArray(Fields({"N3" + Pad("sign_bema.so", 50) + "|" + kAbc})));
    EXPECT_THAT(Lines("N3PXSCALE"), ElementsAre("N3" + Pad("PXSCALE.so", 82)));
    // The real programs and libraries of the build, whose digests are not known beforehand and are
    // therefore taken with md5sum.
    for (const char* running : {"bin/PXHOST", "bin/ZQECF", "lib/libpxdata.so", "lib/libpxbase.so", "lib/libpxprint.so",
                                "lib/libpxtela.so", "lib/libpxcaixa.so"}) {
        const std::string path = BuildPath(running);
        EXPECT_THAT(Lines("N3" + ExtraiNomeArquivo(path)),
                    ElementsAreArray(Fields({"N3" + Pad(ExtraiNomeArquivo(path), 50) + "|" + Md5sum(path)})))
            << running;
    }
    std::vector<std::string> names;
    for (const std::string& line : Lines("N3"))
        names.push_back(line.substr(2, 50));
    // The order matters for the next check too: adjacent_find sees only neighbours, so it rules
    // out every duplicate only when the names are sorted.
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
    EXPECT_THAT(names, Each(Not(AnyOf(HasSubstr(".dll"), HasSubstr(".DLL"), HasSubstr(".EXE")))));
    // N9 closes the file with the number of N3 lines in six digits. It is the last line here
    // because Load took off the signature.
    EXPECT_EQ(lines_.back(), Formata("N911111111000191111111111     %06d", names.size()));
    // The program's identification is the digest of the file just written, so it can be compared
    // only after GerarArquivo has finished.
    EXPECT_EQ(CCFAcessoRegistry::GetIdentificacaoPAF(), generator.GerarMD5Arquivo(GetPathInstalacao() + "ZQ ECF.TXT"));
}

// The file is written only once the work that asks for it may write, as every file of a long work: a stop that came
// before leaves the file as it was. A start-up, which no one waits for, writes it.
TEST_F(PafFiles, IdentificationIsNotWrittenOnceTheWorkThatAsksForItIsStopped) {
    const std::string path = GetPathInstalacao() + "ZQ ECF.TXT";
    // The file may or may not be there, hence the ignored result. It has to be gone for the checks
    // below to mean anything.
    std::ignore = platform::RemoveFile(path);
    {
        CCFProgresso waiter;
        waiter.Cancela();
        // Lends the cancelled progress to this thread until the end of the block. The generator
        // takes no progress argument and finds it this way, and the one after the block no longer
        // sees it.
        const CCFEsperaDaThread lent(waiter);
        CCFGeradorArquivoIdentificacao generator;
        EXPECT_FALSE(generator.GerarArquivo());
        EXPECT_TRUE(waiter.Parou());
        EXPECT_EQ(generator.GetFalha(), LeTextoMensagem(Msg::TrabalhoCancelado));
        EXPECT_FALSE(platform::FileExists(path));
    }
    CCFGeradorArquivoIdentificacao generator;
    EXPECT_TRUE(generator.GerarArquivo());
    EXPECT_TRUE(platform::FileExists(path));
}

// Whatever the maker, every library of the installation that the programs load has its line and its digest.
TEST_F(PafFiles, IdentificationDigestsThePrintersLibrariesOfEveryMaker) {
    using sim::ecf::Model;
    sim::ecf::InstallReceiptPrinter();
    for (const Model model : sim::ecf::kModels) {
        // Removes the libraries of the maker before, which would otherwise be listed along with
        // those of this one. The receipt printer's go as well and are therefore installed again
        // below.
        for (const std::string& library : platform::ListFiles(GetPathInstalacao(), "*.so"))
            platform::RemoveFile(GetPathInstalacao() + library);
        sim::ecf::Install(model);
        sim::ecf::InstallReceiptPrinter();
        CCFGeradorArquivoIdentificacao generator;
        ASSERT_TRUE(generator.GerarArquivo());
        Load(generator);
        const std::vector<std::string> installed = platform::ListFiles(GetPathInstalacao(), "*.so");
        // Keeps the loop from passing with nothing to compare.
        EXPECT_THAT(installed, SizeIs(Gt(3))) << static_cast<int>(model);
        for (const std::string& library : installed) {
            // The blank after the name stops a library from matching another whose name merely
            // starts the same way.
            EXPECT_THAT(Lines("N3" + library + " "), ElementsAreArray(Fields({"N3" + Pad(library, 50) + "|" +
                                                                              Md5sum(GetPathInstalacao() + library)})))
                << static_cast<int>(model) << " " << library;
        }
    }
}

// The identification writes the settings first and then its own file, signed. Whichever fails is named with its cause,
// a signature that cannot be made in its own words, and no identification file is left.
TEST_F(PafFiles, AnIdentificationThatFailsSaysWhichFileAndWhy) {
    const std::string settings = GetPathArquivoIni();
    const std::string identification = GetPathInstalacao() + "ZQ ECF.TXT";
    std::string binary;
    // Since 37 is odd, the first 256 steps go through every byte value once, NUL included, so the
    // content cannot pass for a text file of settings.
    for (int i = 0; i < 600; ++i)
        binary += static_cast<char>(i * 37 % 256);
    // Each case pairs a function that sets up the fault with the texts that the message must
    // contain. The function returns the failing disk when the fault needs one to stay in force,
    // and null when a changed file is enough.
    const std::pair<std::function<std::unique_ptr<FailingWrites>()>, std::vector<std::string>> faults[] = {
        {[&] {
             WriteTestFile(settings, binary);
             return nullptr;
         },
         {settings, "está danificado"}},
        {[] {
             auto disk = std::make_unique<FailingWrites>(GetPathInstalacao() + ".");
             disk->FailWrite(1, {.lasting = true});
             return disk;
         },
         {settings, LeTextoMensagem(Msg::DiscoCheio)}},
        {[&] {
             WriteTestFile(TestPath("ead.key"), "damaged");
             return nullptr;
         },
         {identification, "não foi possível assinar"}},
        {[&] {
             // This case has to stay last, because the loop puts back the settings and the key but
             // does not remove this folder.
             platform::CreateFolders(identification);  // where the file should go
             return nullptr;
         },
         {identification}},
    };
    // Read before any fault damages it, and written back after each one, so that a case fails
    // through its own fault alone.
    const std::string key = platform::ReadFile(TestPath("ead.key"));
    for (const auto& [fault, told] : faults) {
        SCOPED_TRACE(told.back());
        const std::string before = platform::FileExists(settings) ? platform::ReadFile(settings) : "";
        // Has to live until the generator has run, since the disk fails only as long as this
        // object exists.
        const auto disk = fault();
        CCFGeradorArquivoIdentificacao generator;
        EXPECT_FALSE(generator.GerarArquivo());
        for (const std::string& text : told)
            EXPECT_THAT(generator.GetFalha(), HasSubstr(text));
        // In the last case a folder stands at this path, and a folder does not count as an
        // identification file left behind.
        EXPECT_FALSE(platform::FileExists(identification) && !platform::FolderExists(identification));
        WriteTestFile(settings, before);
        WriteTestFile(TestPath("ead.key"), key);
    }
}

// The host gone in the middle of the registers file: the generator's false carries the road's own failure, which is
// told in words, instead of an unspecified one. A host that cannot start again keeps the generator from going on in
// another.
TEST(PafFilesOnAHost, AHostThatDiesUnderTheRegistersFileIsToldAsGone) {
    const FakeClock clock{{2026, 1, 15, 9, 0, 0}};
    DemoShop shop(Host::Real);
    CCFGeradorArquivoRegistrosPAF generator;
    generator.SetConexoes(&shop.Server());
    ASSERT_EQ(generator.Inicializa(shop.Identity()), S_OK);
    REG_CF_PARAMETROS_REGISTROS_PAF parameters{
        .ulPonteiroFilial = shop.Branch(), .ulDataInicial = 20260101, .ulDataFinal = 20260131};
    // This first call goes through the live host and is refused for want of data, which shows that
    // the connection worked before the kill.
    EXPECT_FALSE(generator.GerarArquivo(&parameters)) << "no printer had movement";
    // Registered before the kill, so that any attempt to start the host again runs a program that
    // ends at once.
    RegistraHost("/bin/false", EscopoRegistro::Maquina);
    shop.RealHost().Kill();
    EXPECT_FALSE(generator.GerarArquivo(&parameters));
    // Gone under a call, or found gone before it and not started again.
    const HRESULT hr = shop.Server().GetUltimoErro()->GetHr();
    EXPECT_THAT(hr, AnyOf(RPC_S_SERVER_UNAVAILABLE, CO_E_SERVER_EXEC_FAILURE));
    EXPECT_THAT(TextoDaFalha(hr), StartsWith("O servidor de dados"));
}

// A listed program is the one that runs when it is this process, else the one beside the host that the machine
// registers, wherever the build that wrote the installation lies.
TEST(AuthenticatedFiles, AProgramIsTheRunningOneOrTheOneBesideTheHost) {
    // The name has no extension on this system, although the lookup below asks for PXHOST.exe.
    const std::string host = TestPath("outro/PXHOST");
    WriteTestFile(host, "abc");
    RegistraHost(host, EscopoRegistro::Usuario);
    EXPECT_EQ(LocalizaArquivoAutenticado("PXHOST.exe").caminho, host);
    EXPECT_EQ(GetMD5Autenticado(LocalizaArquivoAutenticado("PXHOST.exe")), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(LocalizaArquivoAutenticado("ZQECF.exe").caminho, "") << "none beside that host";
    // The test program does not lie beside the registered host, so finding it shows that the
    // running process is matched by its own path. The name returned has lost the .exe that was
    // asked for.
    const std::string running = platform::ExecutablePath();
    const ArquivoAutenticado self = LocalizaArquivoAutenticado(ExtraiNomeArquivo(running) + ".exe");
    EXPECT_EQ(self.caminho, running);
    EXPECT_EQ(self.nome, ExtraiNomeArquivo(running));
}

}  // namespace
