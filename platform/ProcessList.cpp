#include "platform/ProcessList.h"

#include <charconv>
#include <filesystem>

#include "platform/Cp1252.h"

namespace platform {

std::vector<RunningProcess> ListProcesses() {
    namespace fs = std::filesystem;
    std::vector<RunningProcess> processes;
    std::error_code listing;
    for (fs::directory_iterator entry("/proc", listing); !listing && entry != fs::directory_iterator();
         entry.increment(listing)) {
        const std::string name = entry->path().filename();
        int32_t id = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc())
            continue;
        std::error_code unreadable;
        const fs::path program = fs::read_symlink(entry->path() / "exe", unreadable);
        if (!unreadable)
            processes.push_back({id, Cp1252::FromUtf8(program.filename().native())});
    }
    return processes;
}

}  // namespace platform
