#pragma once

#include <string>
#include <string_view>

namespace platform {

// The file of a shared library that this process has loaded, by the beginning of its name ("libz.so"); empty for none.
std::string LoadedLibraryPath(std::string_view name);

}  // namespace platform
