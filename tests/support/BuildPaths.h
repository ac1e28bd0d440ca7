#pragma once

#include <string>
#include <string_view>

// A path inside the source tree, such as "resources", or inside the build tree, such as "bin/zqsetup".
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);
