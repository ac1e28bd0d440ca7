/*
 * Breaks a printer's stored records in one way at a time, sends its reductions through the server
 * to the simulated tax office, and checks what went, what was answered and how far the server's
 * mark moved. Both that mark, the last CRZ sent, and the office's list of accepted files outlive a
 * sending, so each case first sets the mark back to 0 and `Send` looks only at the list's new
 * entries. The damaged files are put back after each case, or faults would pile up. A second test
 * makes reads fail instead of changing what the files hold.
 */
#include <cerrno>

#include "base/text/Formata.h"
#include "data/files/Catalogo.h"
#include "data/files/MsgArquivos.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "sim/demo/TaxOffice.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/fiscal/books/PrinterChain.h"
#include "tests/support/FailingWrites.h"

namespace {

using namespace testing;

// The sending of the Z reductions holds the printer's days against what it counted, as every tax file does: of its
// reductions 5, 6 and 7 (the 13th, 14th and 15th), one whose day breaks the chain is refused, naming its CRZ, the
// printer, its day and what disagrees; those before it go, and it and those after it stay pending.
class SendingChain : public PrinterChain {
public:
    using PrinterChain::Cut;
    using PrinterChain::shop_;

protected:
    void SetUp() override {
        PrinterChain::SetUp();
        sim::demo::SetUpTaxOffice(shop_.Identity());
        LogReductionOnce();
    }

    // The CRZs that the tax office took in this sending.
    std::vector<uint32_t> Send(HRESULT& result, std::string& said) {
        // The list keeps what earlier sendings added, so its size before the call marks where this
        // call's entries begin: with 2 held, the loop starts at index 2.
        const size_t before = sim::fisco::Accepted().size();
        CCFDadosRetornoFisco answer;
        // The result is handed back unchecked, because a sending that fails may still have sent
        // the reductions before the refused one.
        result = shop_.Server().EnviarArquivosXMLReducaoZ(serial_, 7, &answer);
        said = answer.GetMensagem();
        std::vector<uint32_t> went;
        const std::vector<std::string> accepted = sim::fisco::Accepted();
        // An entry's CRZ is what follows its last space, so one ending in " 6" gives 6.
        for (size_t i = before; i < accepted.size(); ++i)
            went.push_back(static_cast<uint32_t>(std::stoul(accepted[i].substr(accepted[i].rfind(' ') + 1))));
        return went;
    }

    uint32_t LastSent() {
        uint32_t crz = 0;
        EXPECT_EQ(shop_.Server().LeCRZEnvioFisco(serial_, &crz), S_OK);
        return crz;
    }

    const std::string serial_{demo::kPrinter.serial};
};

TEST_F(SendingChain, AReductionWhoseDayBreaksTheChainIsRefusedWithItsCauseAndThoseBeforeItGo) {
    const std::map<std::string, std::string> whole = DataFiles();
    const struct {
        const char* damage;
        // The damage reaches the fixture through a `SendingChain&`. A test's own class derives
        // from it and may not use protected members through that reference, hence the public
        // using-declarations above.
        std::function<void(SendingChain&)> apply;
        uint32_t refused;  // the CRZ
        const char* day;
        NumeroMensagem message;  // 0: any that names the day
    } kCases[] = {
        {"the 13th's summary removed", [](SendingChain& t) { platform::RemoveFile(t.Summary(20260113)); }, 5,
         "13/01/2026", Msg::MapaResumoAusente},
        {"the 14th's summary removed", [](SendingChain& t) { platform::RemoveFile(t.Summary(20260114)); }, 6,
         "14/01/2026", Msg::MapaResumoAusente},
        {"a million on the 14th's grand total",
         [](SendingChain& t) {
             t.Patch(20260114, [](REG_CF_MAPA_RESUMO& summary) { summary.vTotalizadorGeral += 1'000'000_cy; });
         },
         6, "14/01/2026", Msg::MapaResumoDifereDoLog},
        {"the 14th's CRZ made 7",
         [](SendingChain& t) { t.Patch(20260114, [](REG_CF_MAPA_RESUMO& summary) { summary.ulCRZ = 7; }); }, 6,
         "14/01/2026", 0},
        {"the 15th's CRO made 2",
         [](SendingChain& t) { t.Patch(20260115, [](REG_CF_MAPA_RESUMO& summary) { summary.ulCRO = 2; }); }, 7,
         "15/01/2026", Msg::MapaResumoDifereDoLog},
        {"the 15th's COO of reduction one less",
         [](SendingChain& t) { t.Patch(20260115, [](REG_CF_MAPA_RESUMO& summary) { --summary.ulCOOReducaoZ; }); }, 7,
         "15/01/2026", Msg::MapaResumoSemLog},
        {"the 15th's summary stored twice",
         [](SendingChain& t) {
             // Everything after the first record-sized block is appended again, so that block
             // stays single and the records behind it stand twice.
             const std::string bytes = Read(t.Summary(20260115));
             platform::ReplaceFile(t.Summary(20260115), bytes + bytes.substr(sizeof(REG_CF_MAPA_RESUMO)));
         },
         7, "15/01/2026", Msg::MapaResumoRepetido},
        {"a coupon of the 15th removed", [](SendingChain& t) { t.Cut(602, false); }, 7, "15/01/2026",
         Msg::COOsNaoGravados},
        {"the 15th's coupons removed", [](SendingChain& t) { t.RemoveDay(20260115, "CFCX"); }, 7, "15/01/2026",
         Msg::COOsNaoGravados},
        {"the printer's whole log removed with its control record",
         [](SendingChain& t) {
             for (const std::string& name : platform::ListFiles(t.shop_.Folder(), "CFCOO*.DAT"))
                 platform::RemoveFile(t.shop_.Folder() + name);
             platform::RemoveFile(t.shop_.Folder() + "CFCTRECF.DAT");
         },
         5, "13/01/2026", Msg::ECFSemLogCOO},
    };
    for (const auto& damage : kCases) {
        SCOPED_TRACE(damage.damage);
        // With the mark at 0 the three reductions are pending again, however far the case before
        // got.
        ASSERT_EQ(shop_.Server().AtualizaCRZEnvioFisco(serial_, 0, true), S_OK);
        ASSERT_NO_FATAL_FAILURE(damage.apply(*this));
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            HRESULT result = S_OK;
            std::string said;
            std::vector<uint32_t> expected;
            // Only the first attempt has anything to send before the refused reduction. With 7
            // refused it sends 5 and 6; the second starts after 6, meets 7 at once and sends
            // nothing, which shows that a refusal neither skips a reduction nor repeats one.
            for (uint32_t crz = 5; attempt == 0 && crz < damage.refused; ++crz)
                expected.push_back(crz);
            EXPECT_EQ(Send(result, said), expected);
            EXPECT_TRUE(Failed(result));
            if (damage.message != 0) {
                EXPECT_EQ(result, Falha(damage.message));
            }
            EXPECT_THAT(said, StartsWith(Formata("A Redução Z de CRZ %04u do ECF %s, do movimento de %s, não foi enviada",
                                                 damage.refused, serial_.c_str(), damage.day)));
            // What disagrees, as the books tell it, names the printer and the day.
            EXPECT_THAT(said.substr(std::min(said.find("gravados:"), said.size())), AllOf(HasSubstr(serial_), HasSubstr(damage.day)));
            // With 5 refused nothing has gone, so the mark is still the 0 it was set to, not 4.
            EXPECT_EQ(LastSent(), damage.refused == 5 ? 0u : damage.refused - 1);
        }
        RestoreDataFiles(whole);
    }
    // Sound again, every reduction goes, once.
    ASSERT_EQ(shop_.Server().AtualizaCRZEnvioFisco(serial_, 0, true), S_OK);
    HRESULT result = E_FAIL;
    std::string said;
    EXPECT_THAT(Send(result, said), ElementsAre(5, 6, 7));
    EXPECT_EQ(result, S_OK) << said;
    EXPECT_EQ(LastSent(), 7u);
}

// A record of the printer's days that could not be read breaks no chain: the sending fails with the read's own failure,
// and nothing goes.
TEST_F(SendingChain, ADayThatCouldNotBeReadFailsTheSendingWithTheReadsFailure) {
    const DescricaoArquivo* const kFiles[] = {&Catalogo::CupomCupom,
                                              &Catalogo::CupomItem,
                                              &Catalogo::CupomPagamento,
                                              &Catalogo::MapaResumo,
                                              &Catalogo::MapaResumoTotalizador,
                                              &Catalogo::ControleCOO,
                                              &Catalogo::ControleECF};
    for (const DescricaoArquivo* file : kFiles) {
        SCOPED_TRACE(file->nome);
        ASSERT_EQ(shop_.Server().AtualizaCRZEnvioFisco(serial_, 0, true), S_OK);
        HRESULT result = S_OK;
        std::string said;
        {
            // The failing disk lives only in this block, so that `LastSent` below reads without
            // it.
            FailingWrites disk{std::string(file->nome)};
            disk.FailRead(1, {.error = EIO, .lasting = true});
            EXPECT_THAT(Send(result, said), IsEmpty());
            // An empty sending alone would prove little: this shows that the failure came from a
            // read of this very file.
            ASSERT_GT(disk.Failures(), 0) << "the file was not reached";
        }
        EXPECT_EQ(result, Falha(Msg::FalhaNoDisco)) << said;
        EXPECT_EQ(LastSent(), 0u);
    }
}

}  // namespace
