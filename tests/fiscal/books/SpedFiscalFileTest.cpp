#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/data/SignedFile.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

class SpedFiscalFile : public SmallShop, public WithParamInterface<uint8_t> {
protected:
    std::string Generate(uint8_t profile) {
        auto generator = Start<CCFGeradorArquivoCotepe0908>();
        EXPECT_TRUE(generator.GerarArquivo({.ulPonteiroFilial = till_.branch,
                                            .ulDataInicial = demo::kInvoicesFrom,
                                            .ulDataFinal = demo::kInvoicesTo,
                                            .ucPerfil = profile}))
            << LastMessage();
        return Read(generator.GetNomeArquivo());
    }
};

// What the reader knows of the layout, and what the figures must add up to, in both profiles.
TEST_P(SpedFiscalFile, PassesTheReaderAndAddsUp) {
    const std::string bytes = Generate(GetParam());
    EXPECT_TRUE(HasValidEad(bytes));
    const fiscal::TaxFile file(bytes, fiscal::SpedFiscal());
    EXPECT_THAT(file.Problems(), IsEmpty());
    EXPECT_THAT(fiscal::CheckSpedFiscal(file), IsEmpty());

    // The day's analytic lines as worked out by hand; services count only in profile A.
    std::vector<Matcher<std::string>> analytic{"|C490|000|5102|12,00|15,00|15,00|1,80||",
                                               "|C490|000|5102|7,00|24,90|24,90|1,74||",
                                               "|C490|040|5102|0,00|3,00|0,00|0,00||"};
    if (GetParam() == PerfilCotepe0908::A)
        analytic.push_back("|C490|090|5933|0,00|8,00|0,00|0,00||");
    EXPECT_THAT(Texts(file, "C490"), UnorderedElementsAreArray(analytic));
    EXPECT_THAT(Texts(file, "1600"), ElementsAre("|1600|C005|26,00|24,90|"));
    // The shirt's three combinations share its code, so they are one line.
    EXPECT_THAT(Texts(file, "H010"), Contains("|H010|108|UN|60,000|39,900000|2394,00|0|||0|2394,00|"));
}

INSTANTIATE_TEST_SUITE_P(BothProfiles, SpedFiscalFile, Values(PerfilCotepe0908::A, PerfilCotepe0908::B));

}  // namespace
