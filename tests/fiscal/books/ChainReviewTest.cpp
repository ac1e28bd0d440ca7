#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/MsgPAF.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/FailingWrites.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

namespace {

using namespace testing;

// The printer's first reduction in the system, on the 13th, a day without sales, and the 15th's, whose sales are
// logged. The 13th's log holds only the entry that the till writes once the reduction is made.
class FirstReductionOfTheChain : public SmallShop {
protected:
    void SetUp() override {
        SmallShop::SetUp();
        const _REG_CF_MAPA_RESUMOPS& day = day_.Summary().GetDados();
        auto first = Make<CCFDadosMapaResumo>({.vTotalizadorGeral = day.vTotalizadorGeral - day.vVendaBruta,
                                               .ulPonteiroECF = till_.printer,
                                               .ulPonteiroFilial = till_.branch,
                                               .ulDataMovimentacao = kFirst,
                                               .ulDataEmissao = kFirst,
                                               .ulHoraEmissao = 200000,
                                               .ulCRO = day.ulCRO,
                                               .ulCRZ = day.ulCRZ - 1,
                                               .ulCOOReducaoZ = 600,
                                               .ulCOOInicial = 600,
                                               .ulCOOFinal = 599,
                                               .cOrigem = OrigemMapaResumo::ReducaoZ});
        CountedDay reduced;
        ASSERT_EQ(reduced.Begin(shop_.Server(), first), S_OK);
        ASSERT_EQ(reduced.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
        for (const uint32_t coo : {601u, 602u, 603u})
            ASSERT_NO_FATAL_FAILURE(Log(coo, kDay, TipoOperacao::FinalizacaoCupom, coo));
        ASSERT_EQ(day_.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
        dayLogged_ = true;
    }

    static constexpr uint32_t kFirst = 20260113;

    // Whether each file of January is written, and what the last refusal said.
    std::vector<bool> Written(std::string& said) {
        const uint32_t branch = till_.branch;
        std::vector<bool> written;
        const auto run = [&]<class Generator>(Generator generator, auto... arguments) {
            clock_.Advance(std::chrono::seconds(1));
            written.push_back(generator.GerarArquivo(arguments...));
            if (!written.back())
                said = shop_.Server().GetUltimoErro()->GetMensagemErro();
        };
        run(Start<CCFGeradorArquivoCotepe0908>(),
            CCFGeradorArquivoCotepe0908::REG_PARAMETROS{
                .ulPonteiroFilial = branch, .ulDataInicial = 20260101, .ulDataFinal = 20260131, .ucPerfil = 'A'});
        run(Start<CCFGeradorArquivoCotepe3505>(), branch, 20260101u, 20260131u);
        REG_CF_PARAMETROS_REGISTROS_PAF registers{
            .ulPonteiroFilial = branch, .ulDataInicial = 20260101, .ulDataFinal = 20260131};
        run(Start<CCFGeradorArquivoRegistrosPAF>(), &registers, nullptr);
        return written;
    }
};

// The first reduction of the chain has no summary before it to follow, but its own entry in the log names it: its
// summary removed, or every summary file of its day, refuses every file, naming printer, CRZ, day and file.
TEST_F(FirstReductionOfTheChain, ItsSummaryRemovedRefusesEveryFile) {
    std::string said;
    ASSERT_THAT(Written(said), Each(true)) << said;
    const std::string expected = PreencheMensagem(LeTextoMensagem(Msg::MapaResumoAusente), demo::kPrinter.serial,
                                                  Formata("%u", day_.Summary().GetCRZ() - 1), "13/01/2026",
                                                  "CFMRCAB20260113.DAT");
    for (const std::string prefix : {"CFMRCAB", "CFMR"}) {
        SCOPED_TRACE(prefix);
        std::map<std::string, std::string> removed;
        for (const std::string& name : platform::ListFiles(shop_.Folder()))
            if (name.starts_with(prefix) && name.ends_with("20260113.DAT")) {
                removed[name] = Read(shop_.Folder() + name);
                ASSERT_TRUE(platform::RemoveFile(shop_.Folder() + name));
            }
        ASSERT_FALSE(removed.empty());
        said.clear();
        EXPECT_THAT(Written(said), Each(false));
        EXPECT_EQ(said, expected);
        for (const auto& [name, bytes] : removed)
            platform::ReplaceFile(shop_.Folder() + name, bytes);
    }
    ASSERT_THAT(Written(said), Each(true)) << said;
}

// The sending goes up to the CRZ of the printer's last logged entry, which counts a last reduction whose summary the
// server lacks. That entry read from a disk that fails is no entry gone: the reductions are unknown, and the sending
// must not take the summaries' last for the printer's.
TEST_F(FirstReductionOfTheChain, TheLastReductionIsUnknownWhileItsEntryCannotBeRead) {
    auto entry = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till_.printer,
                                                   .ulNumeroCOO = 700,
                                                   .ulNumeroCRO = 1,
                                                   .ulNumeroCRZ = day_.Summary().GetCRZ() + 1,
                                                   .ulDataMovimentacao = 20260116,
                                                   .ulDataRegistro = 20260116,
                                                   .ulHoraRegistro = 200000,
                                                   .usTipoOperacao = TipoOperacao::InformacaoMapaResumo});
    entry.SetNumeroSerial(demo::kPrinter.serial);
    ASSERT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    CCFDadosEmissorECF printer;
    ASSERT_EQ(shop_.Server().LeEmissorECF(till_.printer, &printer, 1), S_OK);
    ReducoesDoECF reductions;
    ASSERT_EQ(LeReducoesDoECF(shop_.Server(), printer, &reductions), S_OK);
    EXPECT_EQ(reductions.primeiro, day_.Summary().GetCRZ() - 1);
    EXPECT_EQ(reductions.ultimo, day_.Summary().GetCRZ() + 1);
    for (const char* file : {"CFCTRECF", "CFCOO20260116"}) {
        SCOPED_TRACE(file);
        FailingWrites disk(file);
        disk.FailRead(1, {.error = EIO, .lasting = true});
        EXPECT_TRUE(Failed(LeReducoesDoECF(shop_.Server(), printer, &reductions)));
        EXPECT_GT(disk.Failures(), 0);
    }
    // The entry gone, as a log cut at its end, leaves the summaries' last, and the check refuses the period.
    ASSERT_TRUE(platform::RemoveFile(shop_.Folder() + "CFCOO20260116.DAT"));
    ASSERT_EQ(LeReducoesDoECF(shop_.Server(), printer, &reductions), S_OK);
    EXPECT_EQ(reductions.ultimo, day_.Summary().GetCRZ());
}

}  // namespace
