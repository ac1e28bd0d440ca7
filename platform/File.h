#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/SystemError.h"

namespace platform {

enum class OpenMode {
    Read,          // must exist
    ReadWrite,     // must exist
    OpenOrCreate,  // read and write; keeps what is there
    Truncate,      // read and write; creates or empties
    CreateNew,     // read and write; FileExists when it is there
    Append,        // write only; creates; each write lands whole at the end, whoever else appends
};

// The permission bits of a new file, before the umask.
enum class Permissions : uint32_t { Shared = 0666, OwnerOnly = 0600 };

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// An open file, without buffer or position. Every failure throws FileError. Reads and writes may run on several
// threads at once. Programs that this process starts don't inherit it.
class File {
public:
    File() = default;
    File(std::string_view path, OpenMode mode, Permissions permissions = Permissions::Shared);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    // A folder can only be synced and locked.
    static File OpenFolder(std::string_view path);

    bool IsOpen() const { return descriptor_ >= 0; }
    const std::string& Path() const { return path_; }

    // Returns the bytes read, which are fewer than asked only at the end of the file.
    size_t ReadAt(uint64_t offset, std::span<uint8_t> buffer) const;
    // One read, for a small record of a file that may end before it: it saves the read that would only find the end.
    // The bytes may be fewer than asked though the file goes on, where a file system splits a read; a caller that
    // cannot take that reads with ReadAt.
    size_t ReadOnceAt(uint64_t offset, std::span<uint8_t> buffer) const;
    std::string ReadAll() const;

    // Writes everything; a gap before the offset reads as zeros. After a failure a part may have been written.
    void WriteAt(uint64_t offset, std::span<const uint8_t> bytes);
    void Append(std::span<const uint8_t> bytes);

    struct Status {
        uint64_t size = 0;
        bool readOnly = false;  // nobody has permission to write it, which does not stop a privileged process
        Time modified;          // when its data last changed, by the machine's own clock (MachineNow)
        bool named = true;      // false once the file has lost its last name: removed, or replaced by a rename
    };
    Status GetStatus() const;
    uint64_t Size() const;
    void Resize(uint64_t size);

    // Returns once the data is on the disk.
    void Sync();
    // Starts writing the data to the disk, for a Sync to come; a failure is left to that Sync.
    void StartSync() noexcept;

    // The exclusive lock excludes every other File of the same file that asks for it, in any thread or process, until
    // this one closes or its process dies. It doesn't stop reads or writes. TryLock is false when another holds it.
    bool TryLock();
    void Lock();
    // The shared lock excludes only the exclusive one: any number of Files may hold it together, and while one does,
    // TryLock fails. False when another holds the exclusive lock.
    bool TryLockShared();
    // Lets the lock go and keeps the file open.
    void Unlock() noexcept;

    // Unlike the destructor, reports an error that the system had put off. The file is closed either way.
    void Close();

private:
    void Open(int flags, Permissions permissions);
    int Release() noexcept;

    std::string path_;
    int descriptor_ = -1;
    bool locked_ = false;
};

// A lock file, held until the object is destroyed. The file is created when missing and never removed.
class FileLock {
public:
    // Empty when another thread or process holds it. Throws FileError when the file can't be opened.
    static std::optional<FileLock> TryAcquire(std::string_view path);

    const std::string& Path() const { return file_.Path(); }

private:
    explicit FileLock(File file) : file_(std::move(file)) {}

    File file_;
};

}  // namespace platform
