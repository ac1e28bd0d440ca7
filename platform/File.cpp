/*
 * Ties a descriptor to the path it was opened by, so that errors can name the file. Opening goes
 * through Open, which turns away whatever is not a regular file unless a folder was asked for.
 * Reads, writes and syncs then go through CurrentEnvironment(), while status, resizing and locks
 * call the system directly. Closing, destruction and move assignment end in Release, which drops a
 * held lock before the descriptor.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Descriptors.h"
#include "platform/Environment.h"
#include "platform/Path.h"
#include "platform/Posix.h"

namespace platform {
namespace {

int FlagsOf(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: return O_RDONLY;
        case OpenMode::ReadWrite: return O_RDWR;
        case OpenMode::OpenOrCreate: return O_RDWR | O_CREAT;
        case OpenMode::Truncate: return O_RDWR | O_CREAT | O_TRUNC;
        case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
        case OpenMode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

}  // namespace

File::File(std::string_view path, OpenMode mode, Permissions permissions) : path_(path) {
    Open(FlagsOf(mode), permissions);
}

// The members start at their defaults, so the Release inside the assignment finds no descriptor to
// close.
File::File(File&& other) noexcept {
    *this = std::move(other);
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // Whatever this object held is closed first, or its descriptor would leak. The source is
        // left at -1 and unlocked, so its destructor does nothing.
        Release();
        path_ = std::move(other.path_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        locked_ = std::exchange(other.locked_, false);
    }
    return *this;
}

File::~File() {
    Release();
}

File File::OpenFolder(std::string_view path) {
    File folder;
    folder.path_ = path;
    folder.Open(O_RDONLY | O_DIRECTORY, Permissions::Shared);
    return folder;
}

void File::Open(int flags, Permissions permissions) {
    const std::string native = NativePath(path_);
    // Without O_NONBLOCK a FIFO put in a file's place would hold this thread until some writer came along.
    int error = 0;
    descriptor_ = OpenWithinReserve([&] {
        int descriptor = -1;
        error = CurrentEnvironment().Open(native, flags | O_CLOEXEC | O_NONBLOCK, static_cast<uint32_t>(permissions),
                                          descriptor);
        // The environment returns an error number; the lambda restates it as open does, with -1
        // and errno.
        errno = error;
        return error == 0 ? descriptor : -1;
    });
    if (descriptor_ < 0) {
        error = errno;
        descriptor_ = -1;
        // A FIFO without a reader refuses a writer in the same way.
        if (error == EISDIR || error == ENXIO)
            throw FileError(SystemError::NotAFile, path_, "is not a regular file");
        ThrowErrno(error, path_);
    }
    // O_DIRECTORY has already made the kernel refuse anything but a folder, and the test for a
    // regular file below would refuse the folder itself.
    if ((flags & O_DIRECTORY) != 0)
        return;
    // A device, a FIFO or a folder would block, never end or refuse the reads and writes of a file.
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
        // Saved because the calls in Release may overwrite errno. Release is needed here: when a
        // constructor throws, the object's destructor doesn't run.
        const int error = errno;
        Release();
        ThrowErrno(error, path_);
    }
    // Opening a folder to write fails with EISDIR, but opening it to read succeeds, so
    // OpenMode::Read relies on this test.
    if (!S_ISREG(status.st_mode)) {
        Release();
        throw FileError(SystemError::NotAFile, path_, "is not a regular file");
    }
    // O_NONBLOCK stays: the reads, writes and locks of a regular file do not heed it.
}

size_t File::ReadAt(uint64_t offset, std::span<uint8_t> buffer) const {
    size_t done = 0;
    while (done < buffer.size()) {
        size_t count = 0;
        // A short read is continued: if 100 bytes are asked at offset 1000 and 60 come, the next
        // read asks for 40 at 1060. A count of 0 is the end of the file.
        if (const int error = CurrentEnvironment().Read(descriptor_, path_, offset + done, buffer.subspan(done), count))
            ThrowErrno(error, path_);
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

size_t File::ReadOnceAt(uint64_t offset, std::span<uint8_t> buffer) const {
    size_t count = 0;
    if (const int error = CurrentEnvironment().Read(descriptor_, path_, offset, buffer, count))
        ThrowErrno(error, path_);
    return count;
}

std::string File::ReadAll() const {
    // The size is only a hint: the file may be growing.
    constexpr size_t kSpareBytes = 4096;
    std::string content;
    size_t done = 0;
    do {
        // The spare bytes let a file of the hinted size leave the buffer unfilled, which ends the
        // loop: 10000 bytes are read into 14096. If the file has grown and fills those, the next
        // buffer has at least 2 * 14096 + 4096 = 32288.
        content.resize(std::max<size_t>(Size(), 2 * done) + kSpareBytes);
        done += ReadAt(done, {reinterpret_cast<uint8_t*>(content.data()) + done, content.size() - done});
    } while (done == content.size());
    content.resize(done);
    return content;
}

void File::WriteAt(uint64_t offset, std::span<const uint8_t> bytes) {
    if (const int error = CurrentEnvironment().Write(descriptor_, path_, offset, bytes))
        ThrowErrno(error, path_);
}

void File::Append(std::span<const uint8_t> bytes) {
    // In Append mode the kernel ignores the offset and finds the end by itself.
    WriteAt(Size(), bytes);
}

File::Status File::GetStatus() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0)
        ThrowErrno(errno, path_);
    // Size, and through it ReadAll and Append, therefore fails on a File from OpenFolder.
    if (S_ISDIR(status.st_mode))
        ThrowErrno(EISDIR, path_);
    return {.size = static_cast<uint64_t>(status.st_size),
            .readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0,
            .modified =
                Time(std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)),
            .named = status.st_nlink > 0};
}

uint64_t File::Size() const {
    return GetStatus().size;
}

void File::Resize(uint64_t size) {
    if (Uninterrupted([&] { return ftruncate(descriptor_, static_cast<off_t>(size)); }) != 0)
        ThrowErrno(errno, path_);
}

void File::Sync() {
    if (const int error = CurrentEnvironment().Sync(descriptor_, path_))
        ThrowErrno(error, path_);
}

void File::StartSync() noexcept {
    CurrentEnvironment().StartSync(descriptor_, path_);
}

bool File::TryLock() {
    // flock belongs to the open file, not to the process, so two Files opened on one path exclude
    // each other even within a thread. EWOULDBLOCK means that another holds the lock, and is an
    // answer rather than an error.
    locked_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    if (!locked_ && errno != EWOULDBLOCK)
        ThrowErrno(errno, path_);
    return locked_;
}

bool File::TryLockShared() {
    locked_ = flock(descriptor_, LOCK_SH | LOCK_NB) == 0;
    if (!locked_ && errno != EWOULDBLOCK)
        ThrowErrno(errno, path_);
    return locked_;
}

void File::Lock() {
    if (Uninterrupted([&] { return flock(descriptor_, LOCK_EX); }) != 0)
        ThrowErrno(errno, path_);
    locked_ = true;
}

void File::Unlock() noexcept {
    // Clearing the flag here keeps Release from unlocking a second time.
    if (std::exchange(locked_, false))
        flock(descriptor_, LOCK_UN);
}

void File::Close() {
    // Release leaves path_ alone, so the error can still name the file; a second Close finds
    // nothing open and succeeds.
    if (const int error = Release())
        ThrowErrno(error, path_);
}

int File::Release() noexcept {
    if (!IsOpen())
        return 0;
    // A program that another thread is starting shares the descriptor for a moment, and would keep the lock alive.
    if (std::exchange(locked_, false))
        flock(descriptor_, LOCK_UN);
    // Linux has let the descriptor go even when close reports EINTR, so that counts as success.
    // Trying again could close a descriptor that another thread has just been given the same
    // number for.
    return close(std::exchange(descriptor_, -1)) == 0 || errno == EINTR ? 0 : errno;
}

std::optional<FileLock> FileLock::TryAcquire(std::string_view path) {
    File file(path, OpenMode::OpenOrCreate);
    if (!file.TryLock())
        return std::nullopt;
    // The move takes the descriptor and the lock flag along, so the end of the local File releases
    // nothing. On the refusal above, it closes the file.
    return FileLock(std::move(file));
}

}  // namespace platform
