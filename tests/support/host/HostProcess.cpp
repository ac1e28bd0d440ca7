#include "tests/support/host/HostProcess.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include "base/settings/Paths.h"
#include "data/access/remote/RegistroHost.h"
#include "platform/FileSystem.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRoot.h"

HostProcess::HostProcess(std::string_view program) {
    RegistraHost(BuildPath(program), EscopoRegistro::Maquina);
}

int32_t HostProcess::Id() const {
    const std::string lock = TestPath(ConcatenaPath(kPastaHost, kTravaHost));
    while (platform::FileExists(lock) && !platform::FileLock::TryAcquire(lock)) {
        if (const int32_t id = std::atoi(platform::ReadFile(lock).c_str()); id > 0)
            return id;
    }
    return 0;
}

void HostProcess::Kill() const {
    for (int32_t id = Id(); id != 0; id = Id()) {
        ::kill(id, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 6000; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
