#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "data/files/ChaveEAD.h"
#include "platform/FileSystem.h"
#include "tests/ui/ecf/TillFixture.h"
#include "ui/devices/ecf/CFControleArquivosECF.h"

namespace {

// A day with a sale, closed, and the files of the printer's memories over the till's printer access.
class MemoryFiles : public Till {
protected:
    explicit MemoryFiles(Model model = Model::Bematech) : Till(model) {
        InstalaChaveEAD();
        OpenDay();
        SellRice();
        CloseDay();
        files.SetConexoes(ecf.GetConexoes());
        files.Inicializa(shop.Identity());
    }

    void ExpectNoMirrorOfAPeriodWithoutDocuments() {
        std::string path;
        EXPECT_EQ(Outcome(files.GeraArquivoMFDEspelho(20261201, 20261202, TipoIntervalo::Data, path)), 1212);
        EXPECT_THAT(platform::ListFiles(GetPathArquivosEletronicos(shop.kName)), testing::IsEmpty());
    }

    CCFControleArquivosECF files{ecf};
};

class ElginMemoryFiles : public MemoryFiles {
protected:
    ElginMemoryFiles() : MemoryFiles(Model::Elgin) {}
};

}  // namespace

TEST_F(MemoryFiles, GetTheirStandardNamesAndOneSignature) {
    const std::string stem = serial + "_20261231_090000";
    const auto signatures = [](const std::string& path) {
        return std::ranges::count_if(SeparaLinhas(platform::ReadFile(path)),
                                     [](const std::string& line) { return line.starts_with("EAD"); });
    };

    using Files = CCFControleArquivosECF;
    const std::pair<decltype(&Files::GeraArquivoLMFCotepe), std::string> texts[] = {
        {&Files::GeraArquivoLMFCotepe, "MF"},
        {&Files::GeraArquivoMFDCotepe, "MFD"},
        {&Files::GeraArquivoMFDEspelho, "EMFD"},
        {&Files::GeraArquivoTDMCotepe, "TDM"},
    };
    std::string path;
    for (const auto& [generate, prefix] : texts) {
        for (const bool sign : {true, false}) {
            files.SetAssinar(sign);
            Must((files.*generate)(kToday, kToday, TipoIntervalo::Data, path));
            EXPECT_EQ(path, ConcatenaPath(GetPathArquivosEletronicos(shop.kName), prefix + stem + ".TXT"));
            EXPECT_EQ(signatures(path), sign) << path;
        }
    }
    Must(files.GeraArquivoMFBinario(path));
    EXPECT_EQ(ExtraiNomeArquivo(path), stem + ".MF");
    EXPECT_TRUE(platform::FileExists(path));

    // The library reports success, and writes nothing.
    sim::ecf::Inject({.function = "Bematech_FI_DownloadMFD", .code = 1});
    clock.Set({2027, 1, 1, 8, 0, 0});
    EXPECT_EQ(Outcome(files.GeraArquivoMFDBinario(path)), 274);
    OpenDay();
    Must(OpenCoupon());
    EXPECT_EQ(Outcome(files.GeraArquivoMFDBinario(path)), 180);
}

// The files that the library writes on the way, the dump of both memories and the download of a range, are gone once
// the signed file stands: each under a name of the system's own files, unsigned, they would pass for them.
TEST_F(ElginMemoryFiles, LeaveOnlyTheSignedFilesOfTheMemories) {
    std::string path;
    Must(files.GeraArquivoMFDCotepe(kToday, kToday, TipoIntervalo::Data, path));
    Must(files.GeraArquivoMFDEspelho(kToday, kToday, TipoIntervalo::Data, path));
    const std::string stem = serial + "_20261231_090000.TXT";
    EXPECT_THAT(platform::ListFiles(GetPathArquivosEletronicos(shop.kName)),
                testing::UnorderedElementsAre("MFD" + stem, "EMFD" + stem));

    // The whole detail memory is the library's download of its whole range; the library has none of the fiscal
    // memory alone.
    Must(files.GeraArquivoMFDBinario(path));
    EXPECT_EQ(ExtraiNomeArquivo(path), serial + "_20261231_090000.MFD");
    EXPECT_GT(platform::ReadFile(path).size(), 0u);
    EXPECT_EQ(Outcome(files.GeraArquivoMFBinario(path)), 53);
}

// A period before the printer's first document: the library has nothing to write, and no file signs that nothing.
TEST_F(MemoryFiles, AMirrorOfAPeriodWithoutDocumentsIsRefusedAndWritesNoFile) {
    ExpectNoMirrorOfAPeriodWithoutDocuments();
}

TEST_F(ElginMemoryFiles, AMirrorOfAPeriodWithoutDocumentsIsRefusedAndWritesNoFile) {
    ExpectNoMirrorOfAPeriodWithoutDocuments();
}

namespace {

class EveryPrinterMemoryFiles : public MemoryFiles, public testing::WithParamInterface<Model> {
protected:
    EveryPrinterMemoryFiles() : MemoryFiles(GetParam()) {}

    std::vector<std::string> Folder() { return platform::ListFiles(GetPathArquivosEletronicos(shop.kName)); }
};

using Files = CCFControleArquivosECF;
using TextFile = bool (Files::*)(uint32_t, uint32_t, TipoIntervalo, std::string&);
using WholeMemory = bool (Files::*)(std::string&);

constexpr TextFile kTextFiles[] = {&Files::GeraArquivoLMFCotepe, &Files::GeraArquivoMFDCotepe,
                                   &Files::GeraArquivoMFDEspelho, &Files::GeraArquivoTDMCotepe};
constexpr WholeMemory kWholeMemories[] = {&Files::GeraArquivoMFBinario, &Files::GeraArquivoMFDBinario};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Till, EveryPrinterMemoryFiles, testing::ValuesIn(sim::ecf::kModels));

// Whatever the maker's library writes on the way (a download of the range, a dump of both memories, its own copy of
// the text), each file of the memories adds to the folder its own file under its standard name and nothing else, and
// one that is refused or finds no document adds nothing; a refusal says why.
TEST_P(EveryPrinterMemoryFiles, EachFileAddsOnlyItselfToTheFolder) {
    const auto expectOnly = [&](bool made, const std::string& path, const std::vector<std::string>& before) {
        std::vector<std::string> expected = before;
        if (made) {
            expected.push_back(ExtraiNomeArquivo(path));
            std::ranges::sort(expected);
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        } else {
            const CCFDadosErro& error = *ecf.GetConexoes()->GetUltimoErro();
            EXPECT_NE(error.GetCodigoErro(), 0u);
            EXPECT_THAT(LeTextoMensagem(error.GetCodigoErro()), Not(IsEmpty())) << error.GetCodigoErro();
        }
        std::vector<std::string> now = Folder();
        std::ranges::sort(expected);
        std::ranges::sort(now);
        EXPECT_EQ(now, expected);
    };
    files.SetAssinar(true);
    std::string path;
    for (const TextFile generate : kTextFiles) {
        for (const uint32_t first : {kToday, 20200101u}) {
            const std::vector<std::string> before = Folder();
            const uint32_t last = first == kToday ? kToday : 20200102u;
            const bool made = (files.*generate)(first, last, TipoIntervalo::Data, path);
            EXPECT_TRUE(made || first != kToday || Outcome(made) == 53) << Outcome(made);
            expectOnly(made, path, before);
            clock.Advance(std::chrono::seconds(1));
        }
    }
    for (const WholeMemory generate : kWholeMemories) {
        const std::vector<std::string> before = Folder();
        const bool made = (files.*generate)(path);
        expectOnly(made, path, before);
        clock.Advance(std::chrono::seconds(1));
    }
}
