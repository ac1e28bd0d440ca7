#include <filesystem>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/data/files/FilesFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

using ArqMarca = FilesFixture;

// Runs the work in a child process, whose exit status is 0 when it returns true.
pid_t Fork(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    return child;
}

int Wait(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(ArqMarca, GivesUpAfterFiftySeconds) {
    FakeClock clock;
    CCFArqMarca holder, waiter;
    ASSERT_EQ(holder.Marcar(folder, CF_MARCA_CUPOM, "first"), S_OK);
    EXPECT_EQ(holder.Marcar(folder, CF_MARCA_MESTRE, "again"), Falha(1981));
    EXPECT_EQ(CCFArqMarca().Marcar(folder, CF_MARCA_MESTRE, "other group"), S_OK);
    EXPECT_EQ(clock.Slept(), 0ms);

    StartTrace();
    EXPECT_EQ(waiter.Marcar(folder.substr(0, folder.size() - 1), CF_MARCA_CUPOM, "second"), Falha(1981));
    EXPECT_GE(clock.Slept(), 50'000ms);
    EXPECT_LT(clock.Slept(), 50'040ms);
    EXPECT_THAT(ReadTrace(), HasSubstr("Bloqueado marca arquivo " + folder + "XXMARCA5.DAT (Origem = second)"));

    clock.OnSleep([&] { holder.Desmarcar(); });
    EXPECT_EQ(waiter.Marcar(folder, CF_MARCA_CUPOM, "third"), S_OK);
    EXPECT_THAT(ReadTrace(), HasSubstr("Desmarcou arquivo " + folder + "XXMARCA5.DAT"));
    EXPECT_THAT(ReadTrace(), HasSubstr("Marcou arquivo " + folder + "XXMARCA5.DAT (Origem = third)"));
}

// A lock whose file is a folder, or a link to itself, can never be taken: the caller hears why without waiting.
TEST_F(ArqMarca, ALockThatCanNeverBeTakenSaysSoAtOnce) {
    FakeClock clock;
    platform::CreateFolder(folder + "XXMARCA5.DAT");
    std::filesystem::create_symlink(folder + "XXMARCA1.DAT", folder + "XXMARCA1.DAT");
    std::filesystem::create_symlink(folder + "missing/XXMARCA2.DAT", folder + "XXMARCA2.DAT");
    platform::File(folder + "plain", platform::OpenMode::OpenOrCreate);
    StartTrace();
    EXPECT_EQ(CCFArqMarca().Marcar(folder, CF_MARCA_CUPOM, "folder"), Falha(Msg::NaoEhArquivo));
    EXPECT_EQ(ArquivoDaFalha(Falha(Msg::NaoEhArquivo)), folder + "XXMARCA5.DAT");
    EXPECT_EQ(CCFArqMarca().Marcar(folder, CF_MARCA_MESTRE, "loop"), Falha(Msg::AtalhosEmLaco));
    EXPECT_EQ(ArquivoDaFalha(Falha(Msg::AtalhosEmLaco)), folder + "XXMARCA1.DAT");
    EXPECT_EQ(CCFArqMarca().Marcar(folder, CF_MARCA_PVDAV, "link to nowhere"), Falha(Msg::ArquivoNaoEncontrado));
    EXPECT_EQ(CCFArqMarca().Marcar(folder + "plain", CF_MARCA_MESTRE, "file as folder"), Falha(Msg::CaminhoInvalido));
    EXPECT_EQ(ArquivoDaFalha(Falha(Msg::CaminhoInvalido)), folder + "plain/XXMARCA1.DAT");
    EXPECT_EQ(CCFArqMarca().Marcar(folder + "plain/sub", CF_MARCA_MESTRE, "file on the way"),
              Falha(Msg::CaminhoInvalido));
    EXPECT_EQ(CCFArqMarca().Marcar(folder + std::string(300, 'x'), CF_MARCA_MESTRE, "too long"),
              Falha(Msg::CaminhoInvalido));
    EXPECT_EQ(clock.Slept(), 0ms);
    EXPECT_THAT(ReadTrace(), HasSubstr(folder + "XXMARCA5.DAT"));
}

// A lock folder that is missing may be made by whoever is about to use it.
TEST_F(ArqMarca, AMissingFolderIsWaitedFor) {
    FakeClock clock;
    EXPECT_EQ(CCFArqMarca().Marcar(folder + "never/made", CF_MARCA_CUPOM, "never"), Falha(Msg::MarcaOcupada));
    EXPECT_EQ(ArquivoDaFalha(Falha(Msg::MarcaOcupada)), folder + "never/made/XXMARCA5.DAT");
    EXPECT_GE(clock.Slept(), 50'000ms);

    const auto before = clock.Slept();
    int sleeps = 0;
    clock.OnSleep([&] {
        if (++sleeps == 3)
            platform::CreateFolders(folder + "made/later");
    });
    CCFArqMarca lock;
    EXPECT_EQ(lock.Marcar(folder + "made/later", CF_MARCA_CUPOM, "later"), S_OK);
    EXPECT_EQ(sleeps, 3);
    EXPECT_LT(clock.Slept() - before, 200ms);
}

TEST_F(ArqMarca, AKilledHolderFreesTheLockAndTheTableAtOnce) {
    const auto take = [](CCFArqBufferCliente& table) {
        return table.Marcar(CF_MARCA_MESTRE, "") == S_OK && table.Abrir(ModoArquivo::Gravacao) == S_OK;
    };
    const pid_t child = Fork([&] {
        CCFArqBufferCliente table(owner, false);
        return take(table) && raise(SIGSTOP) == 0;
    });
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status));

    FakeClock clock;
    CCFArqBufferCliente table(owner, false);
    EXPECT_EQ(table.Marcar(CF_MARCA_MESTRE, ""), Falha(Msg::MarcaOcupada));
    EXPECT_EQ(table.Abrir(ModoArquivo::Gravacao), Falha(Msg::ArquivoEmUso));
    kill(child, SIGKILL);
    Wait(child);
    const auto slept = clock.Slept();
    EXPECT_TRUE(take(table));
    EXPECT_EQ(clock.Slept(), slept);
}

// A process that dies holding a group's lock and a file of it lets the group's go first as often as not (the system
// closes its files one at a time), and the next writer finds the group free and the file still locked for a moment.
TEST_F(ArqMarca, AWriterUnderTheGroupsLockWaitsForAFileThatADyingHolderStillKeeps) {
    const std::string file = folder + "CFCLIENT.DAT";
    ASSERT_EQ(CCFArqBufferCliente(owner, false).Abrir(ModoArquivo::Gravacao), S_OK);
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "a holder that dies" : "a holder that never lets go");
        std::optional<platform::File> dying{std::in_place, file, platform::OpenMode::ReadWrite};
        ASSERT_TRUE(dying->TryLock());
        FakeClock clock;
        int sleeps = 0;
        clock.OnSleep([&] {
            if (++sleeps == 3 && dies)
                dying.reset();
        });
        CCFArqBufferCliente table(owner, false);
        ASSERT_EQ(table.Marcar(CF_MARCA_MESTRE, ""), S_OK);
        if (dies) {
            EXPECT_EQ(table.Abrir(ModoArquivo::Gravacao), S_OK);
            EXPECT_EQ(sleeps, 3);
            EXPECT_EQ(table.Conclui(), S_OK);
        } else {
            EXPECT_EQ(table.Abrir(ModoArquivo::Gravacao), Falha(Msg::ArquivoEmUso));
            EXPECT_GE(clock.Slept(), 50s);
            EXPECT_LT(clock.Slept(), 51s);
        }
    }
    // Without a group's lock a writer is told at once, as before; and so under a lock of another folder only, whose
    // group covers none of this folder's files: their holder may be a writer at work, whom no wait would see end.
    platform::File holder(file, platform::OpenMode::ReadWrite);
    ASSERT_TRUE(holder.TryLock());
    const std::string elsewhere = TestPath("elsewhere/");
    platform::CreateFolder(elsewhere);
    for (const std::string& lockFolder : {std::string(), elsewhere}) {
        SCOPED_TRACE(lockFolder.empty() ? "no group's lock" : "a group's lock of another folder");
        CCFArqMarca other;
        if (!lockFolder.empty()) {
            ASSERT_EQ(other.Marcar(lockFolder, CF_MARCA_MESTRE, ""), S_OK);
        }
        FakeClock clock;
        EXPECT_EQ(CCFArqBufferCliente(owner, false).Abrir(ModoArquivo::Gravacao), Falha(Msg::ArquivoEmUso));
        EXPECT_EQ(clock.Slept(), 0ms);
    }
}

TEST_F(ArqMarca, ManyWritersLoseDoubleAndTearNothing) {
    constexpr uint32_t kProcesses = 8, kThreads = 4, kRecords = 25, kDay = 20260310;
    // Each record numbers itself after the last one that its writer read, so a stale read shows too.
    const auto append = [&](uint32_t id) {
        CCFArqBufferCOO table(owner, false);
        CF_RETORNA_SE_FALHA(table.Marcar(CF_MARCA_CUPOM, ""));
        CF_RETORNA_SE_FALHA(table.Abrir(kDay, ModoArquivo::Gravacao));
        REG_CF_LOG_COO last;
        CF_RETORNA_SE_FALHA(table.log.Le(table.log.GetQuantidadeRegistros(), last));
        CF_RETORNA_SE_FALHA(table.log.Acrescenta({.ulNumeroCOO = last.ulNumeroCOO + 1, .ulNumeroCCF = id}));
        return table.Conclui();
    };
    const auto runThreads = [&](uint32_t process) {
        std::atomic<bool> ok = true;
        std::vector<std::jthread> threads;
        for (uint32_t thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (uint32_t i = 0; i < kRecords; ++i)
                    if (append((process * kThreads + thread) * kRecords + i) != S_OK)
                        ok = false;
            });
        }
        threads.clear();
        return ok.load();
    };
    std::vector<pid_t> children;
    for (uint32_t process = 0; process < kProcesses; ++process)
        children.push_back(Fork([&] { return runThreads(process); }));
    for (const pid_t child : children)
        EXPECT_EQ(Wait(child), 0);

    CCFArqBufferCOO table(owner, false);
    ASSERT_EQ(table.Abrir(kDay, ModoArquivo::Leitura), S_OK);
    std::set<uint32_t> ids;
    const auto check = [&](uint32_t position, const REG_CF_LOG_COO& record) {
        EXPECT_TRUE(TemSeloValido(record));
        EXPECT_EQ(record.ulNumeroCOO, position);
        EXPECT_TRUE(ids.insert(record.ulNumeroCCF).second);
    };
    EXPECT_EQ(table.log.Percorre(check), S_OK);
    EXPECT_EQ(ids.size(), kProcesses * kThreads * kRecords);
}

}  // namespace
