#include "sim/common/Libraries.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"

namespace sim {

void LinkLibrary(std::string_view name, std::string_view path) {
    const std::string prefix = platform::ParentFolder(platform::ParentFolder(platform::ExecutablePath()));
    const std::string library = prefix + "/lib/sim/" + std::string(name) + ".so";
    platform::CreateFolders(platform::ParentFolder(path));
    platform::RemoveFile(path);
    std::error_code error;
    std::filesystem::create_symlink(platform::NativePath(library), platform::NativePath(path), error);
    if (error)
        throw platform::FileError(platform::SystemErrorFromErrno(error.value()), std::string(path), error.message());
}

}  // namespace sim
