#include "platform/SystemError.h"

#include <cerrno>

namespace platform {

SystemError SystemErrorFromErrno(int number) {
    switch (number) {
        case 0: return SystemError::None;
        case ENOENT: return SystemError::FileNotFound;
        case ENOTDIR: return SystemError::PathNotFound;
        case ELOOP: return SystemError::LinkLoop;
        case EMFILE:
        case ENFILE: return SystemError::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR: return SystemError::AccessDenied;
        case EBADF:
        case ESTALE: return SystemError::InvalidHandle;
        case ENOMEM: return SystemError::OutOfMemory;
        case EXDEV: return SystemError::NotSameDevice;
        case EROFS: return SystemError::WriteProtected;
        case ESPIPE:
        case EOVERFLOW: return SystemError::BadSeek;
        case EWOULDBLOCK:
        case EBUSY:
        case ETXTBSY: return SystemError::SharingViolation;
        case ENOLCK:
        case EDEADLK: return SystemError::LockViolation;
        case EEXIST: return SystemError::FileExists;
        case EINVAL: return SystemError::InvalidParameter;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SystemError::DiskFull;
        case EILSEQ: return SystemError::InvalidName;
        case ENOTEMPTY: return SystemError::FolderNotEmpty;
        case ENOEXEC: return SystemError::BadProgramFormat;
        case ENAMETOOLONG: return SystemError::NameTooLong;
        case EIO: return SystemError::DeviceFailure;
        default: return SystemError::GeneralFailure;
    }
}

FileError::FileError(SystemError code, std::string path, const std::string& cause)
    : std::runtime_error(path + ": " + cause), code_(code), path_(std::move(path)) {}

}  // namespace platform
