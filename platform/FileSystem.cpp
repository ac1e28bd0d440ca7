#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Cp1252.h"
#include "platform/Descriptors.h"
#include "platform/Path.h"
#include "platform/Posix.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr mode_t kPermissionBits = 0777;
constexpr mode_t kWriteBits = 0222;
constexpr size_t kCopyBlockBytes = 256 * 1024;

void Check(int result, std::string_view path) {
    if (result != 0)
        ThrowErrno(errno, path);
}

std::optional<struct stat> Status(std::string_view path) {
    struct stat status {};
    if (path.find('\0') != std::string_view::npos || stat(NativePath(path).c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

// A new or traded name is durable only once its folder is. Some shares can't sync a folder, and say so with EINVAL.
// False where the folder cannot be synced.
template <class Sync>
bool SyncUnlessUnsupported(Sync&& sync) {
    try {
        sync();
        return true;
    } catch (const FileError& error) {
        if (error.Code() != SystemError::InvalidParameter)
            throw;
        return false;
    }
}

// The folders that have refused a sync of themselves. There a trade of names may not be on the disk when the power
// goes, and the name may come back to the file that has since become the spare and is being written over: their files
// are replaced through drafts of their own.
class FoldersWithoutSync {
public:
    bool Contains(const std::string& folder) {
        const std::lock_guard lock(mutex_);
        return folders_.contains(folder);
    }
    void Add(const std::string& folder) {
        const std::lock_guard lock(mutex_);
        folders_.insert(folder);
    }

private:
    std::mutex mutex_;
    std::set<std::string> folders_;
};

FoldersWithoutSync& WithoutSync() {
    // Never destroyed: a file may be replaced as the program ends.
    static auto* folders = new FoldersWithoutSync;
    return *folders;
}

void SyncFolderOf(std::string_view path) {
    SyncUnlessUnsupported([&] { File::OpenFolder(ParentFolder(path)).Sync(); });
}

constexpr std::string_view kDraftEnd = ".tmp";

File CreateUniqueFile(const std::string& pathPrefix, Permissions permissions) {
    std::random_device random;
    const uint64_t number = uint64_t{random()} << 32 | random();
    return File(pathPrefix + std::to_string(number) + std::string(kDraftEnd), OpenMode::CreateNew, permissions);
}

int RenameWithoutReplacing(const char* from, const char* to) {
    const int result = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
    if (result == 0 || (errno != EINVAL && errno != ENOSYS))
        return result;
    // Network file systems lack the flag, but a hard link refuses an existing name too.
    return link(from, to) == 0 ? unlink(from) : -1;
}

// Fills a draft beside the path and gives it its name once it is on the disk. The draft's name begins with a dot and
// shares nothing with the final one, so that no search for data or exchange files picks it up.
void Publish(std::string_view path, IfExists ifExists, Permissions permissions,
             const std::function<void(File&)>& write) {
    if (path.empty())
        ThrowErrno(ENOTDIR, path);
    File draft = CreateUniqueFile(ParentFolder(path) + "/.", permissions);
    const std::string nativeDraft = NativePath(draft.Path());
    try {
        if (const auto old = Status(path); old && permissions == Permissions::Shared)
            chmod(nativeDraft.c_str(), old->st_mode & kPermissionBits);  // some shares have no permissions to keep
        write(draft);
        draft.Sync();
        draft.Close();
        RenameFile(draft.Path(), path, ifExists);
    } catch (...) {
        unlink(nativeDraft.c_str());
        throw;
    }
}

// The spare is written over where it stands, so it must be a file of its own that this user may write: whatever else
// holds its name (a folder, a FIFO, a link that leads elsewhere, another name of some other file, a file of another
// user) would be written through, torn along with what it shares, or refuse every save. It is taken away first; a
// folder cannot be, and that throws.
File OpenSpare(std::string_view spare) {
    const std::string native = NativePath(spare);
    struct stat status {};
    if (lstat(native.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || status.st_nlink != 1 ||
                                                faccessat(AT_FDCWD, native.c_str(), W_OK, AT_EACCESS) != 0))
        RemoveFile(spare);
    return File(spare, OpenMode::OpenOrCreate);
}

// Whether an entry of the folder is a folder, its links followed; not when it has vanished meanwhile.
bool IsFolderEntry(int folder, const dirent& entry) {
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat status {};
    return ::fstatat(folder, entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

std::vector<std::string> List(std::string_view folder, std::string_view pattern, bool folders) {
    // A listing holds a descriptor as a file does, and leaves the host its last ones as a file does.
    const std::string native = NativePath(folder);
    const int descriptor =
        OpenWithinReserve([&] { return ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK); });
    if (descriptor < 0) {
        if (errno == ENOENT)
            return {};
        ThrowErrno(errno, folder);
    }
    DIR* listing = ::fdopendir(descriptor);
    if (listing == nullptr) {
        const int error = errno;
        ::close(descriptor);
        ThrowErrno(error, folder);
    }
    std::vector<std::pair<std::string, std::string>> found;
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        const std::string_view raw = entry->d_name;
        if (raw == "." || raw == "..")
            continue;
        std::string name = Cp1252::FromUtf8(raw);
        if (MatchesWildcard(name, pattern) && IsFolderEntry(descriptor, *entry) == folders)
            found.emplace_back(Cp1252::ToUpper(name), name);
    }
    ::closedir(listing);
    if (error != 0)
        ThrowErrno(error, folder);
    std::ranges::sort(found);
    std::vector<std::string> names;
    for (auto& [sortKey, name] : found)
        names.push_back(std::move(name));
    return names;
}

}  // namespace

void ThrowErrno(int number, std::string_view path) {
    const bool folderMissing = number == ENOENT && !FolderExists(ParentFolder(path));
    throw FileError(folderMissing ? SystemError::PathNotFound : SystemErrorFromErrno(number), std::string(path),
                    Cp1252::FromUtf8(std::generic_category().message(number)));
}

size_t RemoveDrafts(std::string_view folder) {
    size_t removed = 0;
    for (const std::string& name : ListFiles(folder, ".*" + std::string(kDraftEnd))) {
        const std::string_view digits =
            std::string_view(name).substr(1, name.size() - 1 - std::min(name.size() - 1, kDraftEnd.size()));
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string path =
            folder.empty() || folder.back() == '/' ? std::string(folder) + name : std::string(folder) + "/" + name;
        if (Attempt([&] { RemoveFile(path); }))
            ++removed;
    }
    return removed;
}

std::optional<FileInfo> GetFileInfo(std::string_view path) {
    const auto status = Status(path);
    if (!status)
        return std::nullopt;
    return FileInfo{.size = static_cast<uint64_t>(status->st_size),
                    .modified = Time(seconds(status->st_mtim.tv_sec) + nanoseconds(status->st_mtim.tv_nsec)),
                    .isFolder = S_ISDIR(status->st_mode),
                    .readOnly = (status->st_mode & kWriteBits) == 0};
}

bool FileExists(std::string_view path) {
    const auto info = GetFileInfo(path);
    return info && !info->isFolder;
}

bool FolderExists(std::string_view path) {
    const auto info = GetFileInfo(path);
    return info && info->isFolder;
}

std::string ReadFile(std::string_view path) {
    return File(path, OpenMode::Read).ReadAll();
}

void ReplaceFile(std::string_view path, std::string_view content, Permissions permissions) {
    Publish(path, IfExists::Replace, permissions, [&](File& file) { file.WriteAt(0, AsBytes(content)); });
}

void ReplaceFileThroughSpare(std::string_view path, std::string_view spare, std::string_view content) {
    // Two writers filling the one spare at once would trade in a mix of both, so they take turns on the folder. Where a
    // folder cannot be locked, or the spare cannot be had, each writer makes a draft of its own instead.
    const std::string folderPath = ParentFolder(path);
    if (WithoutSync().Contains(folderPath))
        return ReplaceFile(path, content);
    File folder;
    File draft;
    if (!Attempt([&] {
            folder = File::OpenFolder(folderPath);
            folder.Lock();
            draft = OpenSpare(spare);
        }))
        return ReplaceFile(path, content);
    // Written over rather than emptied first, so that the blocks that it has are kept instead of freed and found again.
    draft.WriteAt(0, AsBytes(content));
    if (draft.Size() > content.size())
        draft.Resize(content.size());
    draft.Sync();
    draft.Close();
    const std::string from = NativePath(spare);
    const std::string to = NativePath(path);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0) {
        // The first time there is nothing to trade with; some file systems cannot trade.
        if (errno != ENOENT && errno != EINVAL && errno != ENOSYS)
            ThrowErrno(errno, path);
        RenameFile(spare, path, IfExists::Replace);
        return;
    }
    if (!SyncUnlessUnsupported([&] { folder.Sync(); }))
        WithoutSync().Add(folderPath);
}

void ReplaceFileWith(std::string_view path, const std::function<void(File&)>& write, Permissions permissions) {
    Publish(path, IfExists::Replace, permissions, write);
}

bool CreateFileWithContent(std::string_view path, std::string_view content) {
    if (FileExists(path))
        return false;
    try {
        Publish(path, IfExists::Fail, Permissions::Shared, [&](File& file) { file.WriteAt(0, AsBytes(content)); });
        return true;
    } catch (const FileError& error) {
        if (error.Code() != SystemError::FileExists)
            throw;
        return false;
    }
}

std::string CreateTemporaryFile(std::string_view prefix) {
    std::string folder = TemporaryFolder();
    if (folder.empty())
        throw FileError(SystemError::PathNotFound, "ZQECF_ROOT", "a variável não está definida");
    return CreateUniqueFile(folder.append("/").append(prefix), Permissions::OwnerOnly).Path();
}

void RenameFile(std::string_view from, std::string_view to, IfExists ifExists) {
    const std::string source = NativePath(from);
    const std::string target = NativePath(to);
    const auto move = ifExists == IfExists::Replace ? rename : RenameWithoutReplacing;
    if (move(source.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ThrowErrno(error, Status(from) ? to : from);
    }
    SyncFolderOf(to);
}

void CopyFile(std::string_view from, std::string_view to, IfExists ifExists) {
    const File source(from, OpenMode::Read);
    const auto info = GetFileInfo(from);
    Publish(to, ifExists, Permissions::Shared, [&](File& copy) {
        std::vector<uint8_t> block(kCopyBlockBytes);
        for (uint64_t offset = 0; const size_t count = source.ReadAt(offset, block); offset += count)
            copy.WriteAt(offset, std::span(block).first(count));
        if (info)
            SetModificationTime(copy.Path(), info->modified);
    });
}

bool RemoveFile(std::string_view path) {
    const std::string native = NativePath(path);
    if (unlink(native.c_str()) == 0)
        return true;
    if (errno != ENOENT)
        ThrowErrno(errno, path);
    return false;
}

void SetModificationTime(std::string_view path, Time time) {
    const auto whole = floor<seconds>(time);
    const timespec times[] = {{.tv_nsec = UTIME_OMIT},
                              {whole.time_since_epoch().count(), nanoseconds(time - whole).count()}};
    Check(utimensat(AT_FDCWD, NativePath(path).c_str(), times, 0), path);
}

void SetReadOnly(std::string_view path, bool readOnly) {
    const std::string native = NativePath(path);
    struct stat status {};
    Check(stat(native.c_str(), &status), path);
    const mode_t mode = status.st_mode & kPermissionBits;
    Check(chmod(native.c_str(), readOnly ? mode & ~kWriteBits : mode | S_IWUSR), path);
}

void CreateFolder(std::string_view path) {
    const std::string native = NativePath(path);
    if (mkdir(native.c_str(), kPermissionBits) == 0)
        return;
    if (const int error = errno; !FolderExists(path))
        ThrowErrno(error, path);
}

void CreateFolders(std::string_view path) {
    std::error_code error;
    std::filesystem::create_directories(NativePath(path), error);
    if (error)
        ThrowErrno(error.value(), path);
}

void RemoveFolder(std::string_view path) {
    Check(rmdir(NativePath(path).c_str()), path);
}

std::string ParentFolder(std::string_view path) {
    const size_t separator = path.find_last_of(kSeparators);
    if (separator == std::string_view::npos)
        return ".";
    return std::string(path.substr(0, std::max<size_t>(separator, 1)));
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern) {
    return List(folder, pattern, false);
}

std::vector<std::string> ListFolders(std::string_view folder, std::string_view pattern) {
    return List(folder, pattern, true);
}

}  // namespace platform
