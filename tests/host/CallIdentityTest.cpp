// A call sent again after its answer was lost is answered as it was the first time, by a host that knows identities;
// a host of an older build, which does not, serves the same client as before. The data files keep the identities of
// the calls that changed them within bounds.

#include <cstring>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "base/text/Formata.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/CFArqIntencao.h"
#include "host/CFObjetoHost.h"
#include "host/MemoriaChamadas.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"

namespace {

class Counter : public CServidor {
public:
    HRESULT Add(uint32_t amount, uint32_t* total) {
        *total = total_ += amount;
        return S_OK;
    }
    HRESULT Bytes(uint32_t count, std::vector<uint8_t>* bytes) {
        ++total_;
        bytes->assign(count, 'x');
        return S_OK;
    }

private:
    uint32_t total_ = 0;
};

}  // namespace

template <>
struct InterfaceDe<Counter> {
    using S = Counter;
    static constexpr const ClasseHost& classe = kZQCF_Mestre;
    using Metodos = ListaMetodos<Metodo<3, &S::Add, Natureza::Operacao>, Metodo<4, &S::Bytes, Natureza::Operacao>>;
};

namespace {

const ClasseServida kCounter = Serve<Counter>();

// The wire to one object of a host in this process, which loses the answer of the next call when told.
class Wire : public CCFObjetoRemoto {
public:
    explicit Wire(CCFObjetoHost& host) : host_(host) {}

    HRESULT Troca(const std::string& request, std::string* reply) override {
        uint16_t method = 0;
        std::memcpy(&method, request.data(), sizeof method);
        methods.push_back(method);
        *reply = host_.Atende(request);
        // The question of the host's incarnation is answered; the call after it is not.
        const bool call = method != kMetodoIdentificado || request.size() > kEspacoIdentidade;
        return call && std::exchange(lose, false) ? RPC_S_SERVER_UNAVAILABLE : S_OK;
    }
    uint32_t GetNumero() const override { return 1; }

    bool lose = false;
    std::vector<uint16_t> methods;

private:
    bool Identifica() const override { return true; }

    CCFObjetoHost& host_;
};

HRESULT Add(Wire& wire, uint32_t amount, uint32_t* total) {
    return ChamaRemoto<uint32_t, uint32_t*>(wire, {3}, amount, total);
}

TEST(CallIdentity, ACallSentAgainAfterItsAnswerWasLostIsAppliedOnceAndAnyOtherAnew) {
    CCFMemoriaChamadas memory;
    CCFObjetoHost first(kCounter, &memory);
    CCFObjetoHost second(kCounter, &memory);
    Wire before(first);
    uint32_t total = 0;
    before.lose = true;
    EXPECT_EQ(Add(before, 5, &total), RPC_S_SERVER_UNAVAILABLE);

    // The holder's next object shares the identity of the calls, and its service the files.
    Wire after(first);
    after.SetIdentidade(before.GetIdentidade());
    EXPECT_EQ(Add(after, 5, &total), S_OK);
    EXPECT_EQ(total, 5u);
    EXPECT_EQ(Add(after, 5, &total), S_OK) << "a call made again after its answer came is a new one";
    EXPECT_EQ(total, 10u);

    // A lost call that is not the one sent next is abandoned; the next is a new call.
    after.lose = true;
    EXPECT_EQ(Add(after, 1, &total), RPC_S_SERVER_UNAVAILABLE);
    EXPECT_EQ(Add(after, 2, &total), S_OK);
    EXPECT_EQ(total, 13u);
    EXPECT_EQ(Add(after, 1, &total), S_OK);
    EXPECT_EQ(total, 14u);

    // Another client's calls are its own, whatever their bytes.
    Wire other(second);
    EXPECT_EQ(Add(other, 5, &total), S_OK);
    EXPECT_EQ(total, 5u);
    EXPECT_THAT(before.methods, testing::ElementsAre(kMetodoIdentificado, kMetodoIdentificado));
}

TEST(CallIdentity, AnAnswerTooLargeToKeepIsNotGivenTwiceNorIsItsCallAppliedAgain) {
    CCFMemoriaChamadas memory;
    CCFObjetoHost host(kCounter, &memory);
    Wire wire(host);
    std::vector<uint8_t> bytes;
    for (const uint32_t count : {uint32_t{CCFMemoriaChamadas::kMaiorGuardada / 2}, uint32_t{2} << 20}) {
        SCOPED_TRACE(count);
        wire.lose = true;
        EXPECT_EQ((ChamaRemoto<uint32_t, std::vector<uint8_t>*>(wire, {4}, count, &bytes)), RPC_S_SERVER_UNAVAILABLE);
        const HRESULT again = ChamaRemoto<uint32_t, std::vector<uint8_t>*>(wire, {4}, count, &bytes);
        if (count < CCFMemoriaChamadas::kMaiorGuardada) {
            EXPECT_EQ(again, S_OK);
            EXPECT_EQ(bytes.size(), count);
        } else {
            EXPECT_EQ(again, Falha(Msg::RespostaNaoGuardada));
        }
    }
    uint32_t total = 0;
    EXPECT_EQ(Add(wire, 0, &total), S_OK);
    EXPECT_EQ(total, 2u);
}

TEST(CallIdentity, AHostThatKnowsNoIdentitiesServesTheCallsAloneAndAnOlderClientIsServedAsBefore) {
    CCFObjetoHost older(kCounter);
    Wire toOlder(older);
    uint32_t total = 0;
    EXPECT_EQ(Add(toOlder, 5, &total), S_OK);
    EXPECT_EQ(Add(toOlder, 5, &total), S_OK);
    EXPECT_EQ(total, 10u);
    // Asked once which host it is, then never again.
    EXPECT_THAT(toOlder.methods, testing::ElementsAre(kMetodoIdentificado, 3, 3));

    CCFMemoriaChamadas memory;
    CCFObjetoHost newer(kCounter, &memory);
    CCFEscritorMensagem request = detalhe::IniciaPedido({3});
    request.Escreve<uint32_t>(5);
    const std::string answer = newer.Atende(request.Bytes());
    CCFLeitorMensagem reply(answer);
    EXPECT_EQ(reply.Le<HRESULT>(), S_OK);
    EXPECT_EQ(reply.Le<uint32_t>(), 5u);
}

// The first sending still runs, on the thread of a stream that its client has left, when the call is sent again or the
// client's next call comes.
TEST(CallIdentity, ACallOfAClientWhoseLastCallStillRunsWaitsForItsEnd) {
    CCFMemoriaChamadas memory;
    int runs = 0;
    const struct {
        uint64_t first, later;
        const char* answer;
    } cases[] = {{1, 1, "first"}, {2, 3, "later"}};
    for (const auto& [firstCall, laterCall, answer] : cases) {
        SCOPED_TRACE(answer);
        std::promise<void> started, release;
        std::thread first([&] {
            EXPECT_EQ(memory.Atende({.chave = {7}, .sequencia = firstCall, .encarnacao = 0},
                                    [&](CCFMemoriaChamadas::Envio) {
                                        ++runs;
                                        started.set_value();
                                        release.get_future().wait();
                                        return std::string("first");
                                    }),
                      "first");
        });
        started.get_future().wait();
        std::future<std::string> later = std::async(std::launch::async, [&] {
            return memory.Atende({.chave = {7}, .sequencia = laterCall, .encarnacao = 0},
                                 [&](CCFMemoriaChamadas::Envio) {
                                     ++runs;
                                     return std::string("later");
                                 });
        });
        release.set_value();
        first.join();
        EXPECT_EQ(later.get(), answer);
    }
    EXPECT_EQ(runs, 3);
}

// A header cut short, or the question of the incarnation with a call behind it, is refused, and the object serves on.
TEST(CallIdentity, AMalformedEnvelopeIsRefused) {
    CCFMemoriaChamadas memory;
    CCFObjetoHost host(kCounter, &memory);
    std::string shortHeader(kEspacoIdentidade - 1, '\0');
    std::memcpy(shortHeader.data(), &kMetodoIdentificado, sizeof kMetodoIdentificado);
    std::string questionWithCall(kEspacoIdentidade + 2, '\0');
    std::memcpy(questionWithCall.data(), &kMetodoIdentificado, sizeof kMetodoIdentificado);
    for (const std::string& request : {shortHeader, questionWithCall})
        EXPECT_EQ(host.Atende(request), RespostaSemSaidas(RPC_X_BAD_STUB_DATA));
    Wire wire(host);
    uint32_t total = 0;
    EXPECT_EQ(Add(wire, 3, &total), S_OK);
    EXPECT_EQ(total, 3u);
}

}  // namespace

namespace {

// Keys that all go to one bucket of an identity file.
IdentidadeChamada InOneBucket(uint8_t client, uint64_t sequence) {
    IdentidadeChamada identity{.sequencia = sequence};
    identity.chave[15] = client;
    return identity;
}

void StoreCall(const std::string& folder, const IdentidadeChamada& identity, std::string_view answer) {
    CCFArqChamadas::Escopo call(identity, false);
    CCFArqIntencao operation;
    ASSERT_EQ(operation.Inicia(folder, CF_MARCA_CUPOM), S_OK);
    ASSERT_EQ(operation.Conclui(), S_OK);
    ASSERT_TRUE(call.Gravada());
    call.GuardaResposta(answer);
}

// The answer that the folder keeps for the call, or "" when it keeps nothing of it.
std::string Kept(const std::string& folder, const IdentidadeChamada& identity) {
    CCFArqChamadas::Escopo call(identity, true);
    const HRESULT hr = CCFArqChamadas::AoMarcar(folder);
    EXPECT_EQ(hr, call.GetAchada() ? Falha(Msg::ChamadaJaFeita) : S_OK);
    return call.GetAchada() ? call.GetAchada()->resposta : "";
}

// A key's next call takes its own slot. A key that finds its bucket full of calls too recent to forget, which may
// still be sent again, goes to one of the buckets after it; only an old call is forgotten, or a recent one when the
// neighbours too are full of recent calls.
TEST(CallIdentity, TheDataFilesKeepTheLastCallOfEachKeyAndForgetOnlyTheOldestOnceItIsOld) {
    FakeClock clock;
    const std::string folder = TestPath("data/");
    platform::CreateFolders(folder);
    for (uint8_t client = 1; client <= CCFArqChamadas::kPorBalde; ++client)
        StoreCall(folder, InOneBucket(client, 1), Formata("answer %d", client));
    StoreCall(folder, InOneBucket(1, 2), "answer 1 again");
    EXPECT_EQ(Kept(folder, InOneBucket(1, 1)), "") << "its own slot took the key's next call";
    EXPECT_EQ(Kept(folder, InOneBucket(1, 2)), "answer 1 again");

    StoreCall(folder, InOneBucket(9, 1), "answer 9");
    for (const uint8_t client : {2, 3, 4, 9})
        EXPECT_EQ(Kept(folder, InOneBucket(client, 1)), Formata("answer %d", client)) << "all recent";
    EXPECT_EQ(Kept(folder, InOneBucket(1, 2)), "answer 1 again");

    clock.Advance(CCFArqChamadas::kRecente);
    StoreCall(folder, InOneBucket(10, 1), "answer 10");
    EXPECT_EQ(Kept(folder, InOneBucket(2, 1)), "") << "the oldest key of the bucket, now old";
    for (const uint8_t client : {3, 4, 9, 10})
        EXPECT_EQ(Kept(folder, InOneBucket(client, 1)), Formata("answer %d", client));

    // The old ones go first; then, with every slot of the bucket and of its neighbours recent, the oldest of its own.
    constexpr uint8_t kLast = 10 + CCFArqChamadas::kVizinhos * CCFArqChamadas::kPorBalde;
    for (uint8_t client = 11; client <= kLast; ++client)
        StoreCall(folder, InOneBucket(client, 1), Formata("answer %d", client));
    for (const uint8_t client : {1, 3, 4, 9, 10})
        EXPECT_EQ(Kept(folder, InOneBucket(client, 1)), "") << int{client};
    for (const uint8_t client : {uint8_t{11}, uint8_t{12}, kLast})
        EXPECT_EQ(Kept(folder, InOneBucket(client, 1)), Formata("answer %d", client));

    // An answer too long to keep leaves the identity alone.
    StoreCall(folder, InOneBucket(3, 2), std::string(CCFArqChamadas::kMaiorResposta + 1, 'x'));
    CCFArqChamadas::Escopo call(InOneBucket(3, 2), true);
    EXPECT_EQ(CCFArqChamadas::AoMarcar(folder), Falha(Msg::ChamadaJaFeita));
    ASSERT_TRUE(call.GetAchada());
    EXPECT_EQ(call.GetAchada()->tipo, CCFArqChamadas::Resposta::Grande);
}

// A clock set back leaves the calls kept before it "later" than now, which may still be sent again: a key that finds
// its bucket full of them goes to a bucket after it, as it would among calls just made.
TEST(CallIdentity, ACallKeptBeforeTheClockWasSetBackIsNoOldOneToForget) {
    FakeClock clock;
    const std::string folder = TestPath("data/");
    platform::CreateFolders(folder);
    for (uint8_t client = 1; client <= CCFArqChamadas::kPorBalde; ++client)
        StoreCall(folder, InOneBucket(client, 1), Formata("answer %d", client));
    clock.Advance(-std::chrono::minutes(10));
    StoreCall(folder, InOneBucket(9, 1), "answer 9");
    for (const uint8_t client : {1, 2, 3, 4, 9})
        EXPECT_EQ(Kept(folder, InOneBucket(client, 1)), Formata("answer %d", client)) << int{client};
}

// A power cut in the middle of the write of an answer tears the slot, whose identity the operation had synced: the
// call still stands, applied, and is not applied again. A slot torn otherwise holds no call.
TEST(CallIdentity, AnIdentityWhoseAnswerWasTornStillTellsItsCallApplied) {
    const std::string folder = TestPath("data/");
    platform::CreateFolders(folder);
    StoreCall(folder, InOneBucket(1, 1), "answer 1");
    StoreCall(folder, InOneBucket(2, 1), "answer 2");
    const std::string file = CCFArqChamadas::NomeArquivo(folder, CF_MARCA_CUPOM);
    const std::string bytes = platform::ReadFile(file);
    const size_t first = bytes.find("answer 1") - CCFArqChamadas::kCabecalhoSlot;
    platform::File torn(file, platform::OpenMode::ReadWrite);
    const auto flip = [&](size_t at) {
        const uint8_t byte = static_cast<uint8_t>(bytes[at] ^ 0x01);
        torn.WriteAt(at, std::span(&byte, 1));
    };
    flip(first + CCFArqChamadas::kCabecalhoSlot);     // in the answer
    flip(first + CCFArqChamadas::kTamanhoSlot + 20);  // in the next slot's key

    CCFArqChamadas::Escopo call(InOneBucket(1, 1), true);
    EXPECT_EQ(CCFArqChamadas::AoMarcar(folder), Falha(Msg::ChamadaJaFeita));
    ASSERT_TRUE(call.GetAchada());
    EXPECT_EQ(call.GetAchada()->tipo, CCFArqChamadas::Resposta::Nenhuma);
    EXPECT_EQ(Kept(folder, InOneBucket(2, 1)), "") << "a key torn is no key";
}

// A call that answered a failure, whatever steps of it stood, is applied again when it is sent again, by the host that
// answered and by the next one: a failure of a disk since healed is never its answer again.
TEST(CallIdentity, ACallThatAnsweredAFailureIsAppliedAgainWhenSentAgainAndItsFailureIsNeverReplayed) {
    CCFMemoriaChamadas memory;
    std::vector<CCFMemoriaChamadas::Envio> runs;
    const auto send = [&](uint64_t incarnation, HRESULT hr) {
        return memory.Atende({.chave = {8}, .sequencia = 1, .encarnacao = incarnation},
                             [&](CCFMemoriaChamadas::Envio envio) {
                                 runs.push_back(envio);
                                 return RespostaSemSaidas(hr);
                             });
    };
    const HRESULT failedSync = FalhaDaCausa(platform::SystemError::DeviceFailure);
    EXPECT_EQ(send(0, failedSync), RespostaSemSaidas(failedSync));
    EXPECT_EQ(send(memory.GetEncarnacao(), S_OK), RespostaSemSaidas(S_OK));
    EXPECT_EQ(send(memory.GetEncarnacao(), E_FAIL), RespostaSemSaidas(S_OK)) << "a call that succeeded is not made again";
    EXPECT_THAT(runs, testing::ElementsAre(CCFMemoriaChamadas::Envio::Novo, CCFMemoriaChamadas::Envio::Novo));

    const std::string folder = TestPath("data/");
    platform::CreateFolders(folder);
    StoreCall(folder, InOneBucket(1, 1), RespostaSemSaidas(E_FAIL));
    EXPECT_EQ(Kept(folder, InOneBucket(1, 1)), "") << "an operation of the failed call stood, and keeps no identity";
    StoreCall(folder, InOneBucket(1, 2), RespostaSemSaidas(S_OK));
    EXPECT_EQ(Kept(folder, InOneBucket(1, 2)), RespostaSemSaidas(S_OK));
}

// A call sent again that its first sending did not make is applied anew, and the identity that its own first operation
// keeps is no earlier sending to the locks that it takes after: a list whose second coupon moves stock, or links the
// pre-sale that it took, goes on.
TEST(CallIdentity, ACallSentAgainAndAppliedAnewFindsNoEarlierSendingInItsOwnIdentity) {
    const std::string folder = TestPath("data/");
    platform::CreateFolders(folder);
    CCFArqChamadas::Escopo call(InOneBucket(1, 1), true);
    EXPECT_EQ(CCFArqChamadas::AoMarcar(folder), S_OK);
    for (int operation = 0; operation < 2; ++operation) {
        CCFArqIntencao first;
        ASSERT_EQ(first.Inicia(folder, CF_MARCA_CUPOM), S_OK);
        ASSERT_EQ(first.Conclui(), S_OK);
        ASSERT_TRUE(call.Gravada());
        EXPECT_EQ(CCFArqChamadas::AoMarcar(folder), S_OK) << operation;
        EXPECT_FALSE(call.GetAchada());
    }
}

}  // namespace
