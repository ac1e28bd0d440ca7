#include <functional>

#include "base/text/Mensagens.h"
#include "data/files/records/RegCupom.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/MsgPAF.h"
#include "tests/fiscal/books/SmallShop.h"

namespace {

using namespace testing;

// A copy of a coupon's record appended to its day file, as a restore or a copy gone wrong leaves it: every file that
// declares the day's sales would declare that coupon twice, so none of them is written or signed.
class RepeatedCOO : public SmallShop {
protected:
    struct File {
        std::string_view name;
        std::function<bool(RepeatedCOO&, std::string&)> generate;  // gives the path written
    };

    template <class Generator, class... Arguments>
    static bool Run(RepeatedCOO& test, std::string& path, const Arguments&... arguments) {
        auto generator = test.Start<Generator>();
        test.clock_.Advance(std::chrono::seconds(1));  // each attempt names a file of its own
        const bool written = generator.GerarArquivo(arguments...);
        path = generator.GetNomeArquivo();
        return written;
    }

    const uint32_t branch_ = till_.branch;
    const _REG_CF_PARAMETROS_COTEPE_0908PS month_{.ulDataInicial = 20260101,
                                                  .ulDataFinal = 20260131,
                                                  .ulPonteiroFilial = branch_,
                                                  .ucPerfil = PerfilCotepe0908::A};

    const std::vector<File> files_{
        {"SPED Fiscal",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoCotepe0908>(
                 t, path,
                 CCFGeradorArquivoCotepe0908::REG_PARAMETROS{.ulPonteiroFilial = t.branch_,
                                                             .ulDataInicial = 20260101,
                                                             .ulDataFinal = 20260131,
                                                             .ucPerfil = 'A'});
         }},
        {"LFPD",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoCotepe3505>(t, path, t.branch_, 20260101u, 20260131u);
         }},
        {"SEF II",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoSEFIIPE>(
                 t, path, REG_CF_FILTRO_SEF{.ulPonteiroFilial = t.branch_, .ulDataInicial = kDay, .ulDataFinal = kDay});
         }},
        {"1600", [](RepeatedCOO& t, std::string& path) { return Run<CCFGeradorArquivoSped1600>(t, path, t.month_); }},
        {"1600 KR",
         [](RepeatedCOO& t, std::string& path) { return Run<CCFGeradorArquivoSpedKRFiscal>(t, path, t.month_); }},
        {"registers",
         [](RepeatedCOO& t, std::string& path) {
             REG_CF_PARAMETROS_REGISTROS_PAF parameters{
                 .ulPonteiroFilial = t.branch_, .ulDataInicial = 20260101, .ulDataFinal = 20260131};
             return Run<CCFGeradorArquivoRegistrosPAF>(t, path, &parameters, nullptr);
         }},
    };
};

TEST_F(RepeatedCOO, NoFileDeclaresADayThatHoldsOnePrintersCOOTwice) {
    std::string folder;
    for (const File& file : files_) {
        std::string path;
        EXPECT_TRUE(file.generate(*this, path)) << file.name << " " << LastMessage();
        folder = platform::ParentFolder(path);
    }
    for (const std::string& name : platform::ListFiles(folder))
        platform::RemoveFile(folder + "/" + name);

    const std::string day = shop_.Folder() + "CFCXCF20260115.DAT";
    const std::string bytes = platform::ReadFile(day);
    ASSERT_EQ(bytes.size(), 5 * sizeof(REG_CF_CUPOM));  // record 0 and four sales, 601 first
    platform::ReplaceFile(day, bytes + bytes.substr(sizeof(REG_CF_CUPOM), sizeof(REG_CF_CUPOM)));
    const std::string said =
        PreencheMensagem(LeTextoMensagem(Msg::COORepetidoNoPeriodo), "601", demo::kPrinter.serial, "15/01/2026");
    for (const File& file : files_) {
        std::string path;
        EXPECT_FALSE(file.generate(*this, path)) << file.name;
        EXPECT_EQ(LastMessage(), Msg::COORepetidoNoPeriodo) << file.name;
        EXPECT_EQ(shop_.Server().GetUltimoErro()->GetMensagemErro(), said) << file.name;
    }
    EXPECT_THAT(platform::ListFiles(folder), IsEmpty());
}

}  // namespace
