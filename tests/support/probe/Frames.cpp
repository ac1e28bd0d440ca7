#include "tests/support/probe/Frames.h"

#include <sys/socket.h>

void PutBigEndian(std::string& out, uint64_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
}

std::string Frame(uint8_t type, uint8_t flags, uint32_t stream, std::string_view payload) {
    std::string frame;
    PutBigEndian(frame, payload.size(), 3);
    frame += static_cast<char>(type);
    frame += static_cast<char>(flags);
    PutBigEndian(frame, stream, 4);
    frame += payload;
    return frame;
}

std::string Field(std::string_view name, std::string_view value) {
    std::string field(1, '\0');
    field += static_cast<char>(name.size());
    field += name;
    field += static_cast<char>(value.size());
    field += value;
    return field;
}

bool WriteAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}
