// The only source that is compiled with absolute paths, so that checkouts share every other object in the cache.
#include "tests/support/BuildPaths.h"

std::string SourcePath(std::string_view relative) {
    return std::string(ZQ_SOURCE_DIR "/").append(relative);
}

std::string BuildPath(std::string_view relative) {
    return std::string(ZQ_BINARY_DIR "/").append(relative);
}
