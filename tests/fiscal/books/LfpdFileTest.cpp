/*
 * Runs the tax file generator on the small shop's invoices and coupons and checks the text that
 * comes out. The bytes are parsed against the Lfpd layout, which must report no problems, and
 * CheckLfpd must find none either. Then whole records are compared text for text, and at the end
 * the day's live coupons are summed and set against its net sales.
 */
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

class LfpdFile : public SmallShop {
protected:
    std::string Generate() {
        // The check below is an EXPECT because an ASSERT macro returns without a value, which a
        // function that returns a string does not allow.
        auto generator = Start<CCFGeradorArquivoCotepe3505>();
        EXPECT_TRUE(generator.GerarArquivo(till_.branch, demo::kInvoicesFrom, demo::kInvoicesTo)) << LastMessage();
        return Read(generator.GetNomeArquivo());
    }
};

TEST_F(LfpdFile, PassesTheReaderAndAddsUpToTheDailySummary) {
    const std::string bytes = Generate();
    const fiscal::TaxFile file(bytes, fiscal::Lfpd());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckLfpd(file), IsEmpty());

    // The items' tax values are as the printer stored them. Coupon 601 has a service without a nature, which leaves its
    // operation code empty.
    const std::string printer = "|1|ZQ011600000000012345|1|7|";
    EXPECT_THAT(Texts(file, "A350"), ElementsAre("|A350|||2D|00" + printer +
                                                 "601|15012026||26,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                                                 "8,00|0,40|0,00|0,00|0,00|"));
    // Coupon 601 splits its 26,00 into 15,00 taxed, 3,00 exempt and 8,00 of services, shown here
    // only by their tax of 0,40. Coupon 603 leaves its cancelled 2,79 out of the 24,90, whose tax
    // at 7% is 1,743, written 1,74.
    EXPECT_THAT(Texts(file, "C600"),
                ElementsAre("|C600|||2D|00" + printer +
                                "601|15012026|26,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,40|15,00|1,80|"
                                "3,00|0,00|0,00|",
                            "|C600|||2D|02" + printer +
                                "602|15012026|2,79|0,00|2,79|2,79|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                                "0,00|0,00|",
                            "|C600|||2D|00" + printer +
                                "603|15012026|24,90|0,00|2,79|2,79|0,00|0,00|0,00|0,00|0,00|0,00|0,00|24,90|1,74|"
                                "0,00|0,00|0,00|"));
    EXPECT_THAT(Texts(file, "C550"), ElementsAre("|C550|||02|00|U||701|15012026|18,50|0,00|18,50|18,50|2,22||"));
    EXPECT_THAT(Texts(file, "A300"), IsEmpty());
    // The cancelled invoice keeps its values.
    EXPECT_THAT(Texts(file, "C020"), Contains("|C020|1|0|C003|55|02|1|1502|20012026|20012026|5102|49,80|0|0,00|49,80|0|"
                                              "0,00|0,00|0,00|49,80|8,96|0,00|0,00|0,00||"));
    EXPECT_THAT(Texts(file, "C300"), Contains("|C300|1|103|2,490|20,000|UN|49,80|0,00|0|34022000|00||000|5102|49,80|"
                                              "18,00|8,96|0,00|0,00|0,00||0,00|0,00|0,00|"));

    // The live coupons of the day add up to the net sales of its reduction.
    int64_t net = 0;
    // Coupons 601 and 603 give 2600 + 2490 = 5090 cents; 602 has situation 02 and is skipped.
    for (const fiscal::Record* coupon : file.All("C600")) {
        if ((*coupon)["COD_SIT"] == "00" && (*coupon)["CRZ"] == "7")
            net += fiscal::Cents((*coupon)["VL_DOC"]);
    }
    EXPECT_EQ(net, 5090);
}

}  // namespace
