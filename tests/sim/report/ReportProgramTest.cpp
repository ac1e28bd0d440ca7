#include <cstdlib>
#include <filesystem>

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

// A run as the report generator writes it: two record fields and two of the items, one without a heading. A record
// carries its first item, and each later item, a subordinate line, carries every field with the record's left empty;
// the first line describes its fields again, which changes nothing.
constexpr std::string_view kRun =
    "Cupons Fiscais Emitidos\r\n"
    "101:1:11:COO;102:32:15:Total do cupom;201:1:20:Produto;202:34:10;101:1:1;102:32:1;201:1:20;202:34:10\r\n"
    "000123;1.234,50;Arroz (5 kg);2,000\r\n"
    "  ;;Café;10,000\r\n"
    "000124;9,90;Sal;1,000\r\n";

class ReportProgram : public testing::Test {
protected:
    int Run(const std::vector<std::string>& arguments) {
        platform::Process program(BuildPath("bin/PXRELAT"), arguments);
        return program.Wait();
    }

    const std::string file = platform::PathInRoot("CUPOM7A1.tmp");
};

TEST(ReportTable, ShowsTheRecordsWithTheirLinesBelowUnderTheHeadingsAndAmountsOnTheRight) {
    const sim::report::Run run = sim::report::ReadRun(kRun);
    ASSERT_EQ(run.fields.size(), 4u);
    EXPECT_EQ(sim::report::TableLines(run), (Lines{
                                                "Cupons Fiscais Emitidos",
                                                "===============================================",
                                                "COO    | Total do cupom | Produto      |    202",
                                                "-----------------------------------------------",
                                                "000123 |       1.234,50 | Arroz (5 kg) |  2,000",
                                                "       |                | Café         | 10,000",
                                                "000124 |           9,90 | Sal          |  1,000",
                                                "-----------------------------------------------",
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
    for (const std::string_view text :
         {"", "Título só\r\n", "Título\r\n101:1\r\n", "Título\r\n101:x:3\r\n", "Título\r\n101:1:3:a:b\r\n"})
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

TEST_F(ReportProgram, ShowsTheTableInTheDesktopsViewerAndSaysWhenThereIsNone) {
    // In place of the desktop's opener, one that writes down what it was given, or one that finds no viewer.
    const std::string folder = platform::PathInRoot("desktop");
    platform::CreateFolders(folder);
    const std::string opened = platform::PathInRoot("opened.txt");
    const std::string opener = folder + "/xdg-open";
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder + ":" + path).c_str(), 1);
    platform::ReplaceFile(file, kRun);
    for (const int found : {0, 3}) {
        platform::ReplaceFile(opener,
                              "#!/bin/sh\nprintf '%s' \"$1\" > '" + opened + "'\nexit " + std::to_string(found) + "\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        EXPECT_EQ(Run({"-E" + file, "-TV"}), found) << "the exit code says whether a viewer opened it";
        EXPECT_EQ(platform::ReadFile(opened), platform::PathInRoot("CUPOM7A1.pdf"));
        EXPECT_EQ(PdfLines(platform::ReadFile(platform::PathInRoot("CUPOM7A1.pdf"))),
                  sim::report::TableLines(sim::report::ReadRun(kRun)));
    }
    setenv("PATH", path.c_str(), 1);
}

TEST_F(ReportProgram, RefusesWhatItCannotRead) {
    EXPECT_EQ(Run({"-E" + platform::PathInRoot("missing.tmp"), "-TV"}), 1);
    platform::ReplaceFile(file, "only a title\r\n");
    EXPECT_EQ(Run({"-E" + file, "-TI"}), 1);
    EXPECT_FALSE(platform::FileExists(platform::PathInRoot("CUPOM7A1.pdf")));
    EXPECT_EQ(Run({"-X"}), 2);
}

}  // namespace
