#include "tests/support/host/HostProcess.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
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

namespace {

// The system closes a dying process's descriptors in no set order, so that its lock may be free while its connections
// are still open: a process has closed them all once it is gone or a zombie.
bool Ended(int32_t id) {
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const size_t name = line.rfind(')');
    return name == std::string::npos || name + 2 >= line.size() || line[name + 2] == 'Z' || line[name + 2] == 'X';
}

}  // namespace

void HostProcess::Kill() const {
    for (int32_t id = Id(); id != 0; id = Id()) {
        ::kill(id, SIGKILL);
        for (int tries = 0; tries < 10000 && !Ended(id); ++tries)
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
