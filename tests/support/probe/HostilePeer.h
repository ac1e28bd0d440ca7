#pragma once

#include <memory>
#include <string>
#include <vector>

#include <cstdint>

#include "data/access/Interface.h"

// Peers of the installation's host that misbehave on its socket, for tests and the soak. Each holds what it opened until
// it is destroyed.

// A connection that speaks just enough of the protocol to open streams, and reads nothing that the host sends, not even
// the settings that bound its streams.
class SilentConnection {
public:
    // Connected, or not: Open then fails.
    SilentConnection();
    SilentConnection(const SilentConnection&) = delete;
    ~SilentConnection();

    // Opens that many more streams, each asking for an object, and sends nothing on them. False once the host is gone
    // or has ended the connection.
    bool Open(int streams);
    bool Connected() const { return socket_ >= 0; }

private:
    int socket_ = -1;
    uint32_t nextStream_ = 1;
};

// A client with a small window of its own that opens an object, sends its requests and never reads a reply, so that the
// host cannot hand it more than that window.
class StoppedReader {
public:
    StoppedReader(const ClasseHost& type, const std::vector<std::string>& requests);
    StoppedReader(const StoppedReader&) = delete;
    ~StoppedReader();

    // False when the object could not be opened or a request could not be sent.
    bool Sent() const { return sent_; }

private:
    struct Call;
    std::unique_ptr<Call> call_;
    bool sent_ = false;
};

// Sends one message of that many zero bytes, compressed, as the first of a stream of its own: a few hundred kilobytes
// on the wire that the host would inflate to the whole size. True when the host answered it with a message.
bool SendInflating(size_t bytes);
