#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "sim/report/Pdf.h"
#include "sim/report/RunTable.h"
#include "tests/support/BuildPaths.h"

namespace {

using sim::report::PdfLines;
using sim::report::PdfProblem;
using Lines = std::vector<std::string>;

// A run as the report generator writes it: two record fields, an amount with subordinate lines of two fields.
constexpr std::string_view kRun =
    "Cupons Fiscais Emitidos\r\n"
    "101:1:11;102:32:15;201:1:20;202:34:10\r\n"
    "000123;1.234,50\r\n"
    "  Arroz (5 kg);2,000\r\n"
    "  Café;10,000\r\n"
    "000124;9,90\r\n";

class ReportProgram : public testing::Test {
protected:
    int Run(const std::vector<std::string>& arguments) {
        platform::Process program(BuildPath("bin/PXRELAT"), arguments);
        return program.Wait();
    }

    const std::string file = platform::PathInRoot("CUPOM7A1.tmp");
};

TEST(ReportTable, ShowsTheRecordsWithTheirLinesBelowAndAmountsOnTheRight) {
    const sim::report::Run run = sim::report::ReadRun(kRun);
    ASSERT_EQ(run.fields.size(), 4u);
    EXPECT_EQ(sim::report::TableLines(run), (Lines{
                                                "Cupons Fiscais Emitidos",
                                                "=========================",
                                                "101    |      102",
                                                "    201          |    202",
                                                "-------------------------",
                                                "000123 | 1.234,50",
                                                "    Arroz (5 kg) |  2,000",
                                                "    Café         | 10,000",
                                                "000124 |     9,90",
                                                "-------------------------",
                                                "2 registros",
                                            }));
}

TEST(ReportTable, AValueKeepsTheSeparatorsThatItHolds) {
    const sim::report::Run run = sim::report::ReadRun(
        "T\r\n"
        "101:1:20;102:1:20\r\n"
        "Cia\\; Filhos;C:\\\\loja\\r\\nfim\r\n");
    ASSERT_EQ(run.rows.size(), 1u);
    EXPECT_EQ(run.rows[0].values, (Lines{"Cia; Filhos", "C:\\loja  fim"}));
}

TEST(ReportTable, AFileThatIsNoRunIsRefused) {
    for (const std::string_view text : {"", "Título só\r\n", "Título\r\n101:1\r\n", "Título\r\n101:x:3\r\n"})
        EXPECT_THROW(sim::report::ReadRun(text), std::runtime_error) << text;
}

TEST(Pdf, AnyNumberOfLinesMakesAValidFileThatReadsBackTheSame) {
    for (const size_t count : {0u, 1u, 69u, 200u}) {
        Lines lines;
        for (size_t i = 0; i < count; ++i)
            lines.push_back("Linha (" + std::to_string(i) + ") \\ com acentuação " + std::string(i % 150, '-'));
        const std::string pdf = sim::report::MakePdf("Título", lines);
        EXPECT_EQ(PdfProblem(pdf), "") << count;
        EXPECT_EQ(PdfLines(pdf), lines) << count;
    }
}

TEST(Pdf, ADamagedFileIsTold) {
    const std::string pdf = sim::report::MakePdf("Relatório", {"uma linha"});
    std::string shifted = pdf;
    shifted.insert(shifted.find("2 0 obj"), " ");
    std::string cut = pdf.substr(0, pdf.size() - 6);
    std::string longer = pdf;
    longer.insert(longer.find("endstream"), "x");
    for (const std::string& damaged : {shifted, cut, longer, std::string("%PDF-1.4\n")})
        EXPECT_NE(PdfProblem(damaged), "");
}

TEST_F(ReportProgram, PrintsTheTableToAPdfBesideTheRun) {
    platform::ReplaceFile(file, kRun);
    ASSERT_EQ(Run({"-E" + file, "-TI"}), 0);
    const std::string pdf = platform::ReadFile(platform::PathInRoot("CUPOM7A1.pdf"));
    EXPECT_EQ(PdfProblem(pdf), "");
    EXPECT_EQ(PdfLines(pdf), sim::report::TableLines(sim::report::ReadRun(kRun)));
}

TEST_F(ReportProgram, ShowsARunAndRefusesWhatItCannotRead) {
    platform::ReplaceFile(file, kRun);
    EXPECT_EQ(Run({"-E" + file, "-TV"}), 0);
    EXPECT_EQ(Run({"-E" + platform::PathInRoot("missing.tmp"), "-TV"}), 1);
    platform::ReplaceFile(file, "only a title\r\n");
    EXPECT_EQ(Run({"-E" + file, "-TI"}), 1);
    EXPECT_FALSE(platform::FileExists(platform::PathInRoot("CUPOM7A1.pdf")));
    EXPECT_EQ(Run({"-X"}), 2);
}

}  // namespace
