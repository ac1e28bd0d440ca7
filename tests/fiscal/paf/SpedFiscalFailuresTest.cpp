#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "sim/erp/Simulator.h"
#include "tests/fiscal/paf/PafFixture.h"
#include "tests/support/FailingWrites.h"

namespace {

using namespace testing;

// One day closed by its reduction, with one sale.
class SpedFiscalFailures : public PafFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(day_.Begin(shop_.Server(), CountedSummary(till_, 5)), S_OK);
        Store(CashCoupon(till_, 401));
    }

    // A generator whose folder holds the file, when it is written.
    bool Generate(uint8_t profile = PerfilCotepe0908::A) {
        auto generator = Start<CCFGeradorArquivoCotepe0908>();
        folder_ = platform::ParentFolder(generator.GetNomeArquivo());
        clock_.Advance(std::chrono::seconds(1));  // each attempt names a file of its own
        return generator.GerarArquivo(
            {.ulPonteiroFilial = till_.branch, .ulDataInicial = 20260101, .ulDataFinal = kDay, .ucPerfil = profile});
    }

    std::vector<std::string> Files() const { return platform::ListFiles(folder_); }

    std::string folder_;
};

// Every answer of the ERP that the file needs, refused; and products that cannot be read.
TEST_F(SpedFiscalFailures, AFailedReadGivesFalseAndWritesNothing) {
    for (const std::string call :
         {"GetDadosAtoCotepe", "GetListaNotasFiscais", "GetNaturezaOperacao", "GetListaSaldoEstoque", "GetCliente"}) {
        sim::erp::Inject({.call = call});
        EXPECT_FALSE(Generate()) << call;
        if (call == "GetNaturezaOperacao") {
            EXPECT_EQ(LastMessage(), Msg::NaturezaOperacaoNaoInformada) << "not an empty nature";
        }
        sim::erp::ClearFaults();
        EXPECT_THAT(Files(), IsEmpty()) << call;
    }

    ASSERT_TRUE(platform::RemoveFile(shop_.Folder() + "CFPROSRV.DAT"));
    shop_.Reconnect();
    for (const uint8_t profile : {PerfilCotepe0908::A, PerfilCotepe0908::B}) {
        EXPECT_FALSE(Generate(profile)) << int{profile};
        EXPECT_TRUE(Failed(shop_.Server().GetUltimoErro()->GetHr())) << "the reason is left for the caller";
        EXPECT_THAT(Files(), IsEmpty());
    }
}

// The file is written beside itself and renamed once it is whole and signed.
TEST_F(SpedFiscalFailures, AFailedWriteOrSyncGivesFalseAndLeavesNoFile) {
    ASSERT_TRUE(Generate());
    const std::vector<std::string> written = Files();
    ASSERT_THAT(written, SizeIs(1));
    for (const int failing : {1, 2}) {
        for (const bool sync : {false, true}) {
            FailingWrites writes(folder_);
            sync ? writes.FailSync(failing) : writes.FailWrite(failing);
            EXPECT_FALSE(Generate()) << failing << sync;
            EXPECT_EQ(LastMessage(), Msg::ArquivoFiscalNaoGerado);
            // The file that failed and the cause, as a full disk or a failing disk, in words.
            const std::string text = shop_.Server().GetUltimoErro()->GetMensagemErro();
            EXPECT_THAT(text, StartsWith("O arquivo " + folder_)) << failing << sync;
            EXPECT_THAT(text, HasSubstr(sync ? "O disco falhou" : "O disco está cheio")) << failing << sync;
            EXPECT_EQ(Files(), written) << failing << sync;
        }
    }
}

}  // namespace
