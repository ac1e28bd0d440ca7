#include "platform/ConfinedFolder.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/Descriptors.h"
#include "platform/Environment.h"
#include "platform/Path.h"
#include "platform/Posix.h"

namespace platform {
namespace {

constexpr mode_t kPermissionBits = 0777;

// The kernel gives up a resolution that a rename elsewhere in the folder may have misled; it is safe to try again.
constexpr int kResolutionTries = 8;

std::string ThroughDescriptor(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// Opens `native` only as a place, resolved from `folder` without ever leaving it.
long OpenBeneath(int folder, const std::string& native, int flags, uint64_t moreChecks) {
    open_how how{.flags = static_cast<uint64_t>(flags | O_PATH | O_CLOEXEC),
                 .mode = 0,
                 .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS | moreChecks};
    long descriptor = -1;
    for (int tries = 0; tries < kResolutionTries; ++tries) {
        descriptor = OpenWithinReserve(
            [&] { return static_cast<int>(::syscall(SYS_openat2, folder, native.c_str(), &how, sizeof how)); });
        if (descriptor >= 0 || errno != EAGAIN)
            break;
    }
    return descriptor;
}

// The name's real place relative to the folder's, when the name, links followed, reaches inside it. A missing end
// is taken as it is written.
std::optional<std::string> WithinFolder(int folder, const std::string& native) {
    const auto real = [](const std::string& path) -> std::optional<std::string> {
        std::error_code error;
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (error)
            return std::nullopt;
        return resolved.native();
    };
    const std::optional<std::string> root = real(ThroughDescriptor(folder));
    const std::optional<std::string> target = real(ThroughDescriptor(folder) + "/" + native);
    if (!root || !target)
        return std::nullopt;
    if (*target == *root)
        return ".";
    const std::string prefix = *root == "/" ? *root : *root + "/";
    if (!target->starts_with(prefix))
        return std::nullopt;
    return target->substr(prefix.size());
}

}  // namespace

LeavesFolder::LeavesFolder(std::string path)
    : FileError(SystemError::AccessDenied, std::move(path), "leva para fora da sua pasta") {}

// A descriptor that is closed with its holder, and the path that reaches it without resolving anything again.
class ConfinedFolder::Held {
public:
    explicit Held(int descriptor) : descriptor_(descriptor) {}
    Held(Held&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Held& operator=(Held&&) = delete;
    ~Held() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int Descriptor() const { return descriptor_; }
    std::string Path() const { return ThroughDescriptor(descriptor_); }
    std::string PathOf(std::string_view name) const { return Path().append("/").append(name); }

private:
    int descriptor_;
};

ConfinedFolder::ConfinedFolder(std::string_view path) : path_(path) {
    descriptor_ = OpenWithinReserve([&] { return ::open(NativePath(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor_ < 0)
        ThrowErrno(errno, path);
}

ConfinedFolder::~ConfinedFolder() {
    ::close(descriptor_);
}

ConfinedFolder::Held ConfinedFolder::Resolve(std::string_view name, int flags) const {
    const std::string native = name.empty() ? std::string(".") : NativePath(name);
    long descriptor = OpenBeneath(descriptor_, native, flags, 0);
    if (descriptor < 0 && errno == EXDEV) {
        // The kernel refuses every absolute link on the way, even one that comes back inside. Such a name is followed
        // here, and what it reaches, if inside, is opened by a way that admits no link at all.
        const std::optional<std::string> inside = WithinFolder(descriptor_, native);
        descriptor = inside ? OpenBeneath(descriptor_, *inside, flags, RESOLVE_NO_SYMLINKS) : -1;
        // A place that changed between the two is taken for one outside.
        if (descriptor < 0 && !(inside && errno == ENOENT))
            errno = EXDEV;
    }
    if (descriptor >= 0)
        return Held(static_cast<int>(descriptor));

    const std::string full = Shown(name);
    if (errno == EXDEV)
        throw LeavesFolder(full);
    if (errno == ENOENT) {
        // Missing on the way there, or only at the end.
        const size_t separator = name.find_last_of(kSeparators);
        const std::string_view folder = separator == std::string_view::npos ? "" : name.substr(0, separator);
        const bool folderMissing = (flags & O_DIRECTORY) != 0 || !Attempt([&] { Resolve(folder, O_DIRECTORY); });
        throw FileError(folderMissing ? SystemError::PathNotFound : SystemError::FileNotFound, full, "não existe");
    }
    ThrowErrno(errno, full);
}

std::pair<ConfinedFolder::Held, std::string> ConfinedFolder::Split(std::string_view name) const {
    const std::string path = WithForwardSlashes(name);
    const size_t separator = path.rfind('/');
    if (separator == std::string::npos)
        return {Resolve("", O_DIRECTORY), path};
    return {Resolve(std::string_view(path).substr(0, separator), O_DIRECTORY), path.substr(separator + 1)};
}

File ConfinedFolder::OpenForReading(std::string_view name) const {
    const Held held = Resolve(name, 0);
    return File(held.Path(), OpenMode::Read);
}

bool ConfinedFolder::CreateFileWithContent(std::string_view name, std::string_view content) const {
    return Publish(name, content, false);
}

void ConfinedFolder::ReplaceFile(std::string_view name, std::string_view content) const {
    Publish(name, content, true);
}

bool ConfinedFolder::RemoveFile(std::string_view name) const {
    const auto [folder, last] = Split(name);
    if (::unlinkat(folder.Descriptor(), NativePath(last).c_str(), 0) == 0)
        return true;
    if (errno != ENOENT)
        ThrowErrno(errno, Shown(name));
    return false;
}

// As FileSystem.h's: a draft beside the file, synced and renamed, then its folder synced, all inside the folder held
// open. The writes and syncs go by the environment under the name as the caller knows it.
bool ConfinedFolder::Publish(std::string_view name, std::string_view content, bool replace) const {
    const auto [folder, last] = Split(name);
    const std::string nativeLast = NativePath(last);
    struct stat old {};
    const bool exists = ::fstatat(folder.Descriptor(), nativeLast.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !replace)
        return false;

    std::random_device random;
    const std::string draft = ".~" + std::to_string(uint64_t{random()} << 32 | random()) + ".tmp";
    const std::string path = WithForwardSlashes(name);
    const std::string prefix = path.substr(0, path.rfind('/') + 1);
    const std::string shownDraft = Shown(prefix + draft);
    const mode_t permissions = exists && S_ISREG(old.st_mode) ? old.st_mode & kPermissionBits : 0666;
    const Held written(OpenWithinReserve([&] {
        return ::openat(folder.Descriptor(), draft.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    }));
    if (written.Descriptor() < 0)
        ThrowErrno(errno, shownDraft);
    const auto fail = [&](int error, const std::string& shown) {
        ::unlinkat(folder.Descriptor(), draft.c_str(), 0);
        ThrowErrno(error, shown);
    };
    if (exists && S_ISREG(old.st_mode))
        ::fchmod(written.Descriptor(), permissions);  // past the umask, as the old file had them
    if (const int error = CurrentEnvironment().Write(written.Descriptor(), shownDraft, 0, AsBytes(content)))
        fail(error, shownDraft);
    if (const int error = CurrentEnvironment().Sync(written.Descriptor(), shownDraft))
        fail(error, shownDraft);
    if (::renameat2(folder.Descriptor(), draft.c_str(), folder.Descriptor(), nativeLast.c_str(),
                    replace ? 0 : RENAME_NOREPLACE) != 0) {
        const int error = errno;
        ::unlinkat(folder.Descriptor(), draft.c_str(), 0);
        if (error == EEXIST && !replace)
            return false;
        ThrowErrno(error, Shown(name));
    }
    // The new name is durable only once its folder is. Some shares can't sync a folder, and say so with EINVAL.
    const Held synced(
        OpenWithinReserve([&] { return ::openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    const std::string shownFolder = Shown(prefix);
    if (synced.Descriptor() < 0)
        ThrowErrno(errno, shownFolder);
    if (const int error = CurrentEnvironment().Sync(synced.Descriptor(), shownFolder); error != 0 && error != EINVAL)
        ThrowErrno(error, shownFolder);
    return true;
}

std::string ConfinedFolder::Shown(std::string_view name) const {
    std::string shown = path_;
    if (!shown.empty() && kSeparators.find(shown.back()) == std::string_view::npos)
        shown += '/';
    return shown.append(name);
}

void ConfinedFolder::CreateFolders(std::string_view name) const {
    const std::string path = WithForwardSlashes(name);
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string_view made = std::string_view(path).substr(0, end);
        if (!made.empty()) {
            const auto [folder, last] = Split(made);
            if (!last.empty() && ::mkdirat(folder.Descriptor(), NativePath(last).c_str(), kPermissionBits) != 0 &&
                errno != EEXIST)
                ThrowErrno(errno, Shown(made));
            // What was there, or made, must be a folder inside.
            (void)Resolve(made, O_DIRECTORY);
        }
        if (end == std::string::npos)
            break;
    }
}

}  // namespace platform
