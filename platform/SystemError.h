#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Result.h"

namespace platform {

// Why a call to the operating system failed. The numbers travel inside results, so they are fixed.
enum class SystemError : uint32_t {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    OutOfMemory = 8,
    NotSameDevice = 17,
    WriteProtected = 19,
    BadSeek = 25,
    GeneralFailure = 31,
    SharingViolation = 32,
    LockViolation = 33,
    EndOfFile = 38,
    FileExists = 80,
    InvalidParameter = 87,
    DiskFull = 112,
    InvalidName = 123,
    LibraryNotFound = 126,
    FolderNotEmpty = 145,
    BadProgramFormat = 193,
    NameTooLong = 206,
    DeviceFailure = 1117,
    NotAFile = 1920,  // a folder, device, FIFO or socket where a file was expected
    LinkLoop = 1921,  // symbolic links that lead back to themselves
};

SystemError SystemErrorFromErrno(int number);

constexpr HRESULT ToResult(SystemError error) {
    return ResultFromSystemError(static_cast<uint32_t>(error));
}

// The one exception of the platform layer. what() names the path and the cause.
class FileError : public std::runtime_error {
public:
    FileError(SystemError code, std::string path, const std::string& cause);

    SystemError Code() const { return code_; }
    HRESULT Result() const { return ToResult(code_); }
    const std::string& Path() const { return path_; }

private:
    SystemError code_;
    std::string path_;
};

// Runs an operation for a caller that wants a code in place of an exception.
template <class Operation>
SystemError ErrorOf(Operation&& operation) {
    try {
        operation();
        return SystemError::None;
    } catch (const FileError& error) {
        return error.Code();
    }
}

// Whether an operation ran without a FileError: Attempt([&] { RemoveFile(path); }).
template <class Operation>
bool Attempt(Operation&& operation) {
    return ErrorOf(operation) == SystemError::None;
}

}  // namespace platform
