// dying_host   serves as PXHOST does, and ends at the write that the file "dies-at" in the root names: its first line
//              is the start of a file's name and a count, "XXCHAMADAS 2" for the second write to a file whose name
//              starts so, as a kill at that moment would. Without the file it serves as PXHOST does.
//
//              Where the root holds the file "disk-faults", its disk fails as that file says, counting the writes and
//              syncs of the paths that contain the text of its first line from the host's start on; its second line
//              is what befalls which of them, in words that DiskFaults.h writes and reads. After each write and sync
//              counted, the file "disk-counts" beside it holds how many there were, so that a test finds where a call
//              of its own begins and ends.

#include <fstream>

#include <unistd.h>

#include "host/Classes.h"
#include "host/PXHOSTModule.h"
#include "platform/Path.h"
#include "sim/common/EnvironmentLayer.h"
#include "tests/support/host/DiskFaults.h"

namespace {

class DeathAtNamedWrite : public EnvironmentLayer {
public:
    DeathAtNamedWrite(std::string prefix, int count) : prefix_(std::move(prefix)), count_(count) {}
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        const std::string_view name = path.substr(path.find_last_of('/') + 1);
        if (!prefix_.empty() && name.starts_with(prefix_) && --count_ == 0)
            _exit(0);
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }

private:
    const std::string prefix_;
    int count_;
};

}  // namespace

int main() {
    std::string prefix;
    int count = 0;
    std::ifstream(platform::NativePath(platform::PathInRoot("dies-at"))) >> prefix >> count;
    DeathAtNamedWrite death(prefix, count);
    std::optional<HostDisk> disk;
    if (const std::optional<DiskFaultSetting> setting = DiskFaultSetting::Read(); setting)
        disk.emplace(*setting);
    const bool failed = Failed(CPXHOSTModule(ClassesServidas()).Executa(true));
    disk.reset();
    return failed ? 1 : 0;
}
