// The file that a failure in the host met reaches the client, from a host of this build; a host of an older build,
// which has no method for it, leaves the failure as it was.

#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "base/Codigos.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqEx.h"
#include "host/CFObjetoHost.h"
#include "tests/support/TestRoot.h"

namespace {

class Opener : public CServidor {
public:
    HRESULT Open(std::string_view name) {
        CCFArqEx file(8);
        return file.Abrir(std::string(name), ModoArquivo::Leitura, 8, Criacao::Nunca);
    }
};

}  // namespace

template <>
struct InterfaceDe<Opener> {
    using S = Opener;
    static constexpr const ClasseHost& classe = kZQCF_Mestre;
    using Metodos = ListaMetodos<Metodo<3, &S::Open, Natureza::Leitura>>;
};

namespace {

const ClasseServida kOpener = Serve<Opener>();

// What answers the request for a failure's file.
enum class Asked { Answered, Older, Gone };

// The wire, to a host in this process that serves each request on a thread of its own, so that neither side sees what
// the other's thread knows, as another process would. An older host answers the request for a failure's file as a
// method that it does not have; a host that is gone answers it not at all.
class Wire : public CCFObjetoRemoto {
public:
    explicit Wire(bool older) : asked_(older ? Asked::Older : Asked::Answered) {}
    explicit Wire(Asked asked) : asked_(asked) {}

    HRESULT Troca(const std::string& request, std::string* reply) override {
        uint16_t method = 0;
        std::memcpy(&method, request.data(), sizeof method);
        requests.push_back(method);
        const bool asked = requests.back() == kMetodoFalhaAnterior;
        if (asked && asked_ == Asked::Gone)
            return RPC_S_SERVER_UNAVAILABLE;
        std::thread([&] {
            *reply =
                asked && asked_ == Asked::Older ? RespostaSemSaidas(RPC_S_PROCNUM_OUT_OF_RANGE) : host_.Atende(request);
        }).join();
        return S_OK;
    }
    uint32_t GetNumero() const override { return 1; }

    std::vector<uint16_t> requests;

private:
    const Asked asked_;
    CCFObjetoHost host_{kOpener};
};

TEST(FailureFile, ComesFromAHostOfThisBuildAndIsGoneWithoutFromAnOlderOne) {
    const std::string missing = TestPath("CFNONE.DAT");
    const HRESULT notFound = MakeResult(0x80043EB7);
    for (const bool older : {false, true}) {
        Wire wire(older);
        EXPECT_EQ(ChamaRemoto<std::string_view>(wire, {3}, missing), notFound);
        EXPECT_EQ(ArquivoDaFalha(notFound), older ? "" : missing) << older;
        EXPECT_THAT(wire.requests, testing::ElementsAre(3, kMetodoFalhaAnterior));

        // A failure of the road itself, as a method that the host does not have, is not followed by the question.
        EXPECT_EQ(ChamaRemoto<std::string_view>(wire, {9}, missing), RPC_S_PROCNUM_OUT_OF_RANGE);
        EXPECT_EQ(wire.requests.size(), 3u);
    }
}

// The same client meets one failure on an object of a host that names its file, then another with the same code on an
// object whose host cannot say: the second is told without a file, never with the first one's.
TEST(FailureFile, OfAnEarlierObjectIsNeverPutOnALaterFailureWhoseHostCannotName) {
    const HRESULT notFound = MakeResult(0x80043EB7);
    for (const Asked later : {Asked::Older, Asked::Gone, Asked::Answered}) {
        Wire first(Asked::Answered);
        Wire second(later);
        EXPECT_EQ(ChamaRemoto<std::string_view>(first, {3}, TestPath("CFONE.DAT")), notFound);
        EXPECT_EQ(ArquivoDaFalha(notFound), TestPath("CFONE.DAT"));
        EXPECT_EQ(ChamaRemoto<std::string_view>(first, {9}, ""), RPC_S_PROCNUM_OUT_OF_RANGE);
        EXPECT_EQ(ChamaRemoto<std::string_view>(second, {3}, TestPath("CFTWO.DAT")), notFound);
        EXPECT_EQ(ArquivoDaFalha(notFound), later == Asked::Answered ? TestPath("CFTWO.DAT") : "")
            << static_cast<int>(later);
    }
}

}  // namespace
