// dying_host   serves as PXHOST does, and ends at the write that the file "dies-at" in the root names: its first line
//              is the start of a file's name and a count, "XXCHAMADAS 2" for the second write to a file whose name
//              starts so, as a kill at that moment would. Without the file it serves as PXHOST does.

#include <fstream>

#include <unistd.h>

#include "host/Classes.h"
#include "host/PXHOSTModule.h"
#include "platform/Path.h"
#include "sim/common/EnvironmentLayer.h"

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
    return Failed(CPXHOSTModule(ClassesServidas()).Executa(true)) ? 1 : 0;
}
