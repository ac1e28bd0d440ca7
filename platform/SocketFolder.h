#pragma once

#include <string>
#include <string_view>

namespace platform {

// A folder for Unix sockets that only its owner and group can enter. Throws FileError.
class SocketFolder {
public:
    // Creates it when missing.
    explicit SocketFolder(std::string_view path);
    SocketFolder(const SocketFolder&) = delete;
    SocketFolder& operator=(const SocketFolder&) = delete;
    ~SocketFolder();

    // A native path to a socket in the folder, valid in this process while the object lives. It is short and plain
    // wherever the folder is: a socket's address holds only 107 bytes.
    std::string Address(std::string_view name) const;

    // Opens a socket that has just been bound to the group, whatever the umask.
    void Share(std::string_view name) const;

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace platform
