// Long calls in the host that tell their progress to whoever waits for them, and are stopped by him.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "base/Progresso.h"
#include "base/settings/Registro.h"
#include "data/access/remote/CFObjetoRemoto.h"
#include "data/access/remote/Parametros.h"
#include "data/access/remote/ProgressoRemoto.h"
#include "data/access/remote/RegistroHost.h"
#include "data/access/remote/Transporte.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/mestre/FlagCadastro.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "sim/erp/Company.h"
#include "tests/support/data/DemoShop.h"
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

// Freezes, as a client stopped in a debugger does, at the first progress that it is told: it answers only once the
// import's lock of the master tables can be taken beside it, or after `patience`.
class FrozenWaiter : public CCFProgresso {
public:
    FrozenWaiter(std::string lockFile, std::chrono::seconds patience)
        : lockFile_(std::move(lockFile)), patience_(patience) {}
    std::optional<std::chrono::steady_clock::duration> freedAfter;

protected:
    void OnAvanca(std::string_view, uint64_t, uint64_t) override {
        if (frozen_)
            return;
        frozen_ = true;
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < patience_) {
            if (platform::FileLock::TryAcquire(lockFile_)) {
                freedAfter = std::chrono::steady_clock::now() - start;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    std::string lockFile_;
    std::chrono::seconds patience_;
    bool frozen_ = false;
};

// A client that stops answering the progress of an import in the real host has the import stopped after
// EsperaProgresso, which frees its locks while the client is still frozen; its answer, when it comes, gets the stopped
// call's reply, and no file of the company has changed. Answering again, the same import runs to its end.
TEST(ProgressOfACall, AClientThatStopsAnsweringHasTheWorkStoppedAndItsLocksFreed) {
    DemoShop shop(Host::Real);
    ASSERT_TRUE(GravaValorRegistro(GetChaveHost(), "EsperaProgresso", "1"));
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["branches"], "PonteiroFilial", demo::kMainBranch.key)["NomeFantasia"] = "Mercado Novo";
    });
    const auto files = [&] {
        std::map<std::string, std::string> read;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shop.Folder()))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with("XXMARCA"))
                read[entry.path().string()] = platform::ReadFile(entry.path().string());
        return read;
    };
    const std::map<std::string, std::string> before = files();
    {
        FrozenWaiter waiter(shop.Folder() + "XXMARCA1.DAT", std::chrono::seconds(8));
        const CCFEsperaDaThread wait(waiter);
        EXPECT_EQ(shop.Server().AtualizarBaseDados(FlagCadastro::Filiais), Falha(Msg::TrabalhoCancelado));
        ASSERT_TRUE(waiter.freedAfter.has_value()) << "the frozen client holds the import's locks";
        EXPECT_FALSE(waiter.Parou());
    }
    EXPECT_TRUE(files() == before);
    {
        Waiter waiter;
        const CCFEsperaDaThread wait(waiter);
        EXPECT_EQ(shop.Server().AtualizarBaseDados(FlagCadastro::Filiais), S_OK);
    }
    CCFDadosFilial branch;
    EXPECT_EQ(shop.Server().LeFilial(shop.Branch(), &branch), S_OK);
    EXPECT_EQ(branch.GetNomeFantasia(), "Mercado Novo");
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
