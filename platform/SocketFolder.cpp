#include "platform/SocketFolder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Path.h"
#include "platform/Posix.h"

namespace platform {
namespace {

constexpr mode_t kOwnerAndGroup = S_IRWXU | S_IRWXG;

}  // namespace

SocketFolder::SocketFolder(std::string_view path) : path_(path) {
    const std::string native = NativePath(path);
    const bool created = ::mkdir(native.c_str(), kOwnerAndGroup) == 0;
    struct stat status {};
    if (::stat(native.c_str(), &status) != 0)
        ThrowErrno(errno, path_);
    if ((created || (status.st_mode & S_IRWXO) != 0) &&
        ::chmod(native.c_str(), (status.st_mode & S_ISGID) | kOwnerAndGroup) != 0)
        ThrowErrno(errno, path_);
    descriptor_ = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        ThrowErrno(errno, path_);
}

SocketFolder::~SocketFolder() {
    ::close(descriptor_);
}

std::string SocketFolder::Address(std::string_view name) const {
    return "/proc/self/fd/" + std::to_string(descriptor_) + "/" + std::string(name);
}

void SocketFolder::Share(std::string_view name) const {
    if (::chmod(Address(name).c_str(), kOwnerAndGroup) != 0)
        ThrowErrno(errno, path_);
}

}  // namespace platform
