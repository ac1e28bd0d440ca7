#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "base/ResultadosConexao.h"
#include "base/text/Mensagens.h"
#include "data/access/remote/RegistroHost.h"
#include "data/files/CFArqBase.h"
#include "data/files/Catalogo.h"
#include "data/files/MsgArquivos.h"
#include "fiscal/paf/MsgPAF.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/fiscal/EveryBook.h"

namespace {

using namespace testing;

// A record that could not be read is a failure of the run, never a finding about the data: every tax and PAF-ECF
// file that meets one answers with the read's own failure and words that tell it, and writes nothing. Its answer
// carries no message number of a finding, so that a caller tells a disk or a host that failed from a damaged day.
class ReadFailures : public SmallShop {
protected:
    explicit ReadFailures(Host host = Host::InProcess) : SmallShop(host) {}

    void SetUp() override {
        SmallShop::SetUp();
        for (const uint32_t coo : {601u, 602u, 603u})
            ASSERT_NO_FATAL_FAILURE(Log(coo, kDay, TipoOperacao::FinalizacaoCupom));
        ASSERT_EQ(day_.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
    }

    bool Write(const fiscal::Book& book, std::string& path) {
        clock_.Advance(std::chrono::seconds(1));  // each names a file of its own
        return book.write(shop_.Server(), shop_.Identity(), january_, path);
    }

    // The refusal of a run that failed with `cause`: its result, no message of a finding, the cause in words.
    void ExpectRefusedWith(HRESULT cause, const std::string& path) {
        const CCFDadosErro& error = *shop_.Server().GetUltimoErro();
        EXPECT_EQ(error.GetHr(), cause) << TextoDoErro(error);
        EXPECT_THAT(error.GetCodigoErro(), AnyOf(0u, MensagemDaFalha(cause))) << TextoDoErro(error);
        const std::string words = TextoDaFalhaDeArquivo(cause);
        EXPECT_THAT(TextoDoErro(error), HasSubstr(words.substr(0, words.find('.')))) << TextoDoErro(error);
        // The files may be sound: nothing asks for them to be restored.
        EXPECT_THAT(TextoDoErro(error), Not(HasSubstr("restaurad"))) << TextoDoErro(error);
        EXPECT_FALSE(platform::FileExists(path)) << path;
    }

    const fiscal::BookPeriod january_{.branch = till_.branch, .first = 20260101, .last = 20260131};
};

// Every file, with each of the record files that hold what the printer counted, and the printer's registration,
// failing at its first read, or unable to be opened for want of descriptors, from then on.
TEST_F(ReadFailures, EveryFileAnswersARecordThatCouldNotBeReadWithTheReadsOwnFailure) {
    const DescricaoArquivo* const kFiles[] = {
        &Catalogo::CupomCupom,      &Catalogo::CupomItem,   &Catalogo::CupomPagamento,
        &Catalogo::CupomFormaPagto, &Catalogo::MapaResumo,  &Catalogo::MapaResumoTotalizador,
        &Catalogo::ControleCOO,     &Catalogo::ControleECF, &Catalogo::EmissoraECF};
    const struct {
        const char* what;
        void (FailingWrites::*fail)(int, FailingWrites::Fault);
        int error;
        NumeroMensagem cause;
    } kFaults[] = {
        {"read", &FailingWrites::FailRead, EIO, Msg::FalhaNoDisco},
        {"open", &FailingWrites::FailOpen, EMFILE, Msg::MuitosArquivosAbertos},
    };
    for (const fiscal::Book& book : fiscal::EveryBook()) {
        std::string path;
        ASSERT_TRUE(Write(book, path)) << book.name << ": " << TextoDoErro(*shop_.Server().GetUltimoErro());
        platform::RemoveFile(path);
        for (const DescricaoArquivo* file : kFiles) {
            for (const auto& fault : kFaults) {
                SCOPED_TRACE(std::string(book.name) + ", " + fault.what + " of " + std::string(file->nome));
                FailingWrites disk{std::string(file->nome)};
                std::invoke(fault.fail, disk, 1, FailingWrites::Fault{.error = fault.error, .lasting = true});
                EXPECT_FALSE(Write(book, path));
                ASSERT_GT(disk.Failures(), 0) << "the file was not reached";
                ExpectRefusedWith(Falha(fault.cause), path);
            }
        }
    }
}

// The host that goes away while a file reads the coupons, and comes back for the calls after the one that found it
// gone: the file answers with the road's failure, as a caller that tells a host gone from a fault takes it.
class HostGoneUnderACoupon : public ReadFailures {
protected:
    HostGoneUnderACoupon() : ReadFailures(Host::Real) {}

    // Ends the host as the file is about to visit its first coupon, where none can take its place until the file goes
    // on to its next coupon or step, and empties the connection's caches, so that the visit reads from the host.
    class KillAtFirstCoupon : public CCFProgresso {
    public:
        explicit KillAtFirstCoupon(HostProcess& host) : host_(host) {}
        bool killed = false;
        bool back = false;

        ~KillAtFirstCoupon() override { ComesBack(); }

    protected:
        void OnAvanca(std::string_view step, uint64_t done, uint64_t) override {
            if (killed) {
                ComesBack();
                return;
            }
            if (step != "Cupons" || done != 0)
                return;
            killed = true;
            RegistraHost("/bin/false", EscopoRegistro::Maquina);
            host_.Kill();
        }

    private:
        void ComesBack() {
            if (killed && !back)
                RegistraHost(BuildPath("bin/PXHOST"), EscopoRegistro::Maquina);
            back = killed;
        }

        HostProcess& host_;
    };
};

// A file whose visits read nothing from the host before it came back met no record that could not be read, and is
// written.
TEST_F(HostGoneUnderACoupon, EveryFileAnswersWithTheRoadsFailure) {
    int refused = 0;
    for (const fiscal::Book& book : fiscal::EveryBook()) {
        SCOPED_TRACE(book.name);
        std::string path;
        bool written = false;
        {
            KillAtFirstCoupon kill(shop_.RealHost());
            shop_.Server().LimparBuffer();
            shop_.Server().SetProgresso(&kill);
            written = Write(book, path);
            shop_.Server().SetProgresso(nullptr);
            ASSERT_TRUE(kill.killed);
        }
        if (written) {
            platform::RemoveFile(path);
            continue;
        }
        ++refused;
        const HRESULT hr = shop_.Server().GetUltimoErro()->GetHr();
        EXPECT_THAT(hr, AnyOf(RPC_S_SERVER_UNAVAILABLE, RPC_S_CALL_FAILED, CO_E_SERVER_EXEC_FAILURE))
            << TextoDoErro(*shop_.Server().GetUltimoErro());
        ExpectRefusedWith(hr, path);
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
