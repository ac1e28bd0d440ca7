// A write that the host refuses is not done, and one that it may have done is never told as refused: both over the real
// client, against the real host short of memory and against a host whose library ends the stream as one at its limit.

#include <thread>

#include <gmock/gmock.h>

#include "base/Progresso.h"
#include "base/text/Mensagens.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRoot.h"
#include "tests/support/host/HostProcess.h"
#include "tests/support/probe/CuttingHost.h"
#include "tests/support/probe/ProbeClient.h"

using namespace std::chrono_literals;
using Cut = CuttingHost::Cut;

namespace {

constexpr uint32_t kLargeBytes = 1 << 20;

// Tells the progress of a call to no one, and lets it go on: the client then asks its object to carry progress.
class Watcher : public CCFProgresso {
protected:
    void OnAvanca(std::string_view, uint64_t, uint64_t) override {}
};

// A host that finds no memory for its copy of a request answers it with 0x8007000E: the write is not done, and the same
// object takes the next call, a write included, where it once ended the stream and its client was told the host gone.
TEST(RefusedWrite, ThatTheHostHasNoMemoryForIsNotDoneAndItsObjectServesOn) {
    HostProcess host{"bin/probe_host"};
    platform::Process starved(BuildPath("bin/probe_host"), {"starved", std::to_string(kLargeBytes)});
    ASSERT_TRUE(Eventually([&] { return host.Id() == starved.Id(); }));
    ProbeClient client;
    int32_t calls = 0;
    ASSERT_EQ(client.Call<&Probe::Calls>(&calls), S_OK);
    ASSERT_EQ(calls, 1);

    const std::string large = TestPath("large");
    EXPECT_EQ(client.Call<&Probe::Store>(large, std::vector<uint8_t>(kLargeBytes, 'a')), E_OUTOFMEMORY);
    EXPECT_FALSE(platform::FileExists(large)) << "a write told as refused was done";

    EXPECT_EQ(client.Call<&Probe::Calls>(&calls), S_OK);
    EXPECT_EQ(calls, 2) << "the object was made anew";
    const std::string small = TestPath("small");
    EXPECT_EQ(client.Call<&Probe::Store>(small, std::vector<uint8_t>(16, 'b')), S_OK);
    EXPECT_EQ(platform::ReadFile(small), std::string(16, 'b'));
    EXPECT_EQ(client.Call<&Probe::Calls>(&calls), S_OK);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(starved.TryWait(), std::nullopt) << "the host died";
}

struct Ending {
    const char* name;
    Cut cut;
    uint32_t resetCode;
    bool watched;  // someone waits for the call, which then carries its progress
    HRESULT told;
};

class EndOfAWrite : public testing::TestWithParam<Ending> {};

// What a write is told when the host's end resets its stream: refused when the request could not have arrived whole,
// or when the reset came as its object was made or asked what the host knows, before the request went; possibly done
// once it had arrived whole, whether or not its call had begun to tell its progress; and the host gone when the reset
// is for another reason than memory.
TEST_P(EndOfAWrite, IsToldAsTheMomentOfTheResetSays) {
    const Ending& ending = GetParam();
    const CuttingHost cutting(kLargeBytes, ending.cut, ending.resetCode);
    ProbeClient client;
    Watcher watcher;
    std::optional<CCFEsperaDaThread> wait;
    if (ending.watched)
        wait.emplace(watcher);
    const HRESULT told = client.Call<&Probe::Store>(TestPath("file"), std::vector<uint8_t>(kLargeBytes, 'a'));
    EXPECT_EQ(told, ending.told) << std::hex << told;
    EXPECT_EQ(cutting.Resets(), 1);
    if (ending.told == RPC_S_CALL_FAILED) {
        EXPECT_THAT(TextoDaFalha(told), testing::HasSubstr("a operação pode ter sido feita"));
    }
}

INSTANTIATE_TEST_SUITE_P(Host, EndOfAWrite,
                         testing::Values(Ending{"ShortOfMemoryAsItsObjectWasMade", Cut::AtCreation,
                                                CuttingHost::kEnhanceYourCalm, false, E_OUTOFMEMORY},
                                         Ending{"ShortOfMemoryAsTheHostWasAskedForIdentities", Cut::AtIdentityQuestion,
                                                CuttingHost::kEnhanceYourCalm, false, E_OUTOFMEMORY},
                                         Ending{"ShortOfMemoryAsTheHostWasAskedForProgress", Cut::AtProgressQuestion,
                                                CuttingHost::kEnhanceYourCalm, true, E_OUTOFMEMORY},
                                         Ending{"ShortOfMemoryBeforeTheRequestWasWhole", Cut::BeforeWhole,
                                                CuttingHost::kEnhanceYourCalm, false, E_OUTOFMEMORY},
                                         Ending{"ShortOfMemoryAfterTheWholeRequest", Cut::AfterWhole,
                                                CuttingHost::kEnhanceYourCalm, false, RPC_S_CALL_FAILED},
                                         Ending{"ShortOfMemoryOnceTheCallToldItsProgress", Cut::AfterProgress,
                                                CuttingHost::kEnhanceYourCalm, true, RPC_S_CALL_FAILED},
                                         Ending{"CancelledAfterTheWholeRequest", Cut::AfterWhole, CuttingHost::kCancel,
                                                false, RPC_S_SERVER_UNAVAILABLE}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
