// The file that a failure in the host met reaches the client, from a host of this build; a host of an older build,
// which has no method for it, leaves the failure as it was.

#include <cstring>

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
    using Metodos = ListaMetodos<Metodo<3, &S::Open>>;
};

namespace {

const ClasseServida kOpener = Serve<Opener>();

// The wire, to a host in this process that forgets between requests what this thread knows, as another process
// would. An older host answers the request for a failure's file as a method that it does not have.
class Wire : public CCFObjetoRemoto {
public:
    explicit Wire(bool older) : older_(older) {}

    HRESULT Troca(const std::string& request, std::string* reply) override {
        uint16_t method = 0;
        std::memcpy(&method, request.data(), sizeof method);
        requests.push_back(method);
        const bool asked = requests.back() == kMetodoFalhaAnterior;
        *reply = older_ && asked ? RespostaSemSaidas(RPC_S_PROCNUM_OUT_OF_RANGE) : host_.Atende(request);
        EsqueceArquivoDaFalha();
        return S_OK;
    }
    uint32_t GetNumero() const override { return 1; }

    std::vector<uint16_t> requests;

private:
    const bool older_;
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

}  // namespace
