#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RunningProcess {
    int32_t id = 0;
    std::string program;  // the file's name, without its folder
};

// The processes whose program we are allowed to see. Never throws: what can't be read is left out.
std::vector<RunningProcess> ListProcesses();

}  // namespace platform
