// Long calls in the host that tell their progress to whoever waits for them, and are stopped by him.

#include <gmock/gmock.h>

#include <atomic>
#include <new>

#include "base/Progresso.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "data/access/remote/Parametros.h"
#include "data/access/remote/ProgressoRemoto.h"
#include "data/access/remote/Transporte.h"
#include "tests/support/host/HostProcess.h"
#include "tests/support/probe/ProbeClient.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the steps that it is told, and asks the work to stop once it is told that one.
class Waiter : public CCFProgresso {
public:
    explicit Waiter(uint64_t stopAt = UINT64_MAX) : stopAt_(stopAt) {}
    std::vector<std::string> steps;

protected:
    void OnAvanca(std::string_view step, uint64_t done, uint64_t) override {
        steps.emplace_back(step);
        if (done == stopAt_)
            Cancela();
    }

private:
    uint64_t stopAt_;
};

class Progress : public testing::Test {
protected:
    HostProcess host{"bin/probe_host"};
    ProbeClient client;
};

// The work stops at the step that the waiter stopped, and tells its failure; not stopped, it runs to its end. Nobody
// waiting, the call runs as it always did.
TEST_F(Progress, ReachesTheWaiterAndAStopReachesTheWork) {
    uint32_t done = 0;
    {
        Waiter waiter(2);
        const CCFEsperaDaThread wait(waiter);
        EXPECT_EQ(client.Call<&Probe::Work>(5, &done), Falha(Msg::TrabalhoCancelado));
        EXPECT_EQ(done, 2u);
        EXPECT_THAT(waiter.steps, ElementsAre("Passo 0", "Passo 1", "Passo 2"));
        EXPECT_TRUE(waiter.Parou());
    }
    {
        Waiter waiter;
        const CCFEsperaDaThread wait(waiter);
        EXPECT_EQ(client.Call<&Probe::Work>(3, &done), S_OK);
        EXPECT_EQ(done, 3u);
        EXPECT_THAT(waiter.steps, ElementsAre("Passo 0", "Passo 1", "Passo 2"));
        EXPECT_FALSE(waiter.Parou());
    }
    EXPECT_EQ(client.Call<&Probe::Work>(4, &done), S_OK);
    EXPECT_EQ(done, 4u);
}

// On an object's own stream, an answer that no progress asked for (a stop that comes when nothing runs) gets no reply
// and stops nothing: the next call is answered as its own and runs to its end.
TEST_F(Progress, AStopWhenNothingRunsDoesNothing) {
    int32_t calls = 0;
    ASSERT_EQ(client.Call<&Probe::Calls>(&calls), S_OK);  // the first call starts the host
    std::unique_ptr<CCFFluxo> stream = AbreFluxo(LeConfiguracaoHost());
    CCFEscritorMensagem creation;
    EscreveSequencia(creation, kZQCF_Mestre.clsid.data(), kZQCF_Mestre.clsid.size());
    EscreveSequencia(creation, kZQCF_Mestre.iid.data(), kZQCF_Mestre.iid.size());
    std::string reply;
    ASSERT_TRUE(stream->Envia(creation.Bytes()) && stream->Recebe(&reply));
    ASSERT_TRUE(stream->Envia(PedidoProgresso()) && stream->Recebe(&reply));
    ASSERT_TRUE(stream->Envia(RespostaProgresso(false)));

    CCFEscritorMensagem work = detalhe::IniciaPedido({17});
    work.Escreve(uint32_t{3});
    ASSERT_TRUE(stream->Envia(work.Bytes()));
    std::vector<FigurasProgresso> told;
    for (;;) {
        ASSERT_TRUE(stream->Recebe(&reply));
        std::optional<FigurasProgresso> progress = LeMensagemProgresso(reply);
        if (!progress)
            break;
        told.push_back(*progress);
        ASSERT_TRUE(stream->Envia(RespostaProgresso(true)));
    }
    EXPECT_EQ(told.size(), 3u);
    CCFLeitorMensagem answer(reply);
    EXPECT_EQ(answer.Le<HRESULT>(), S_OK);
    EXPECT_EQ(answer.Le<uint32_t>(), 3u);
}


// A stream whose next reply (not a progress message) does not fit in the client's memory once `tooLarge` is set.
class ShortOfMemory : public CCFFluxo {
public:
    ShortOfMemory(std::unique_ptr<CCFFluxo> stream, std::atomic<bool>& tooLarge)
        : stream_(std::move(stream)), tooLarge_(tooLarge) {}
    bool Envia(std::string message) override { return stream_->Envia(std::move(message)); }
    bool Recebe(std::string* message) override {
        const bool received = stream_->Recebe(message);
        if (received && !LeMensagemProgresso(*message) && tooLarge_.exchange(false))
            throw std::bad_alloc();
        return received;
    }
    bool Perdido() const override { return stream_->Perdido(); }
    FimFluxo GetFim() const override { return stream_->GetFim(); }

private:
    std::unique_ptr<CCFFluxo> stream_;
    std::atomic<bool>& tooLarge_;
};

// A reply too large for the client fails its call, and the object still takes the calls that someone waits for.
TEST(ProgressOfACall, AReplyThatDoesNotFitLeavesTheObjectUsable) {
    HostProcess host{"bin/probe_host"};
    std::atomic<bool> tooLarge = false;
    SetCamadaFluxos([&](std::unique_ptr<CCFFluxo> stream) -> std::unique_ptr<CCFFluxo> {
        return std::make_unique<ShortOfMemory>(std::move(stream), tooLarge);
    });
    {
        ProbeClient client;
        Waiter waiter;
        const CCFEsperaDaThread wait(waiter);
        uint32_t done = 0;
        ASSERT_EQ(client.Call<&Probe::Work>(2, &done), S_OK);
        tooLarge = true;
        EXPECT_EQ(client.Call<&Probe::Work>(2, &done), E_OUTOFMEMORY);
        EXPECT_EQ(client.Call<&Probe::Work>(3, &done), S_OK);
        EXPECT_EQ(done, 3u);
    }
    SetCamadaFluxos({});
}

}  // namespace
