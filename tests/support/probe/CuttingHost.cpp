/*
 * Plays a gRPC host over raw HTTP/2 frames, so that a test can have a stream reset at a chosen
 * moment. One thread accepts connections and starts a thread for each, which runs Serve: it reads
 * a frame, gathers the data of each stream into whole messages, and sends back a reply or a reset
 * for each as the cut demands. The connection threads share only the fixed settings and the atomic
 * count of resets; the lists of sockets and threads belong to the accepting thread until the
 * destructor has joined it.
 */
#include "tests/support/probe/CuttingHost.h"

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/settings/Paths.h"
#include "data/access/Interface.h"
#include "data/access/remote/Identidade.h"
#include "data/access/remote/Parametros.h"
#include "data/access/remote/ProgressoRemoto.h"
#include "data/access/remote/RegistroHost.h"
#include "platform/Path.h"
#include "platform/SocketFolder.h"
#include "tests/support/probe/Frames.h"

namespace {

enum FrameType : uint8_t { kData = 0, kHeaders = 1, kReset = 3, kSettings = 4, kPing = 6, kWindowUpdate = 8 };
constexpr uint8_t kAck = 1;
constexpr uint8_t kEndHeaders = 4;
constexpr uint8_t kPadded = 8;
constexpr uint16_t kInitialWindowSize = 4;
// A window that never runs out within a test, and the protocol's own, which a large request does.
constexpr uint32_t kWideWindow = 0x7FFFFFFF;
// Where both the connection's window and each stream's start in HTTP/2. Settings change only the
// streams'; the connection's grows by window updates alone.
constexpr uint32_t kProtocolWindow = 65'535;
constexpr size_t kPrefaceBytes = 24;
constexpr size_t kFrameHeaderBytes = 9;
constexpr size_t kMessagePrefixBytes = 5;

// The first byte weighs most: 00 01 02 gives 258. The text must hold at least that many bytes.
uint32_t GetBigEndian(std::string_view in, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<uint8_t>(in[i]);
    return value;
}

// The gRPC prefix is a zero byte for "not compressed" and the length in four bytes, so a result of
// 4 bytes goes out as 9.
std::string Message(std::string_view bytes) {
    std::string message(1, '\0');
    PutBigEndian(message, bytes.size(), 4);
    message += bytes;
    return message;
}

std::string Result(HRESULT result) {
    return {reinterpret_cast<const char*>(&result), sizeof result};
}

// A recv may bring less than asked, hence the loop. False means that the connection ended or
// failed, which ends Serve.
bool ReadAll(int socket, std::string& bytes, size_t count) {
    bytes.resize(count);
    for (size_t done = 0; done < count;) {
        const ssize_t read = ::recv(socket, bytes.data() + done, count - done, 0);
        if (read <= 0)
            return false;
        done += static_cast<size_t>(read);
    }
    return true;
}

bool Is(std::string_view message, uint16_t method) {
    return message.size() >= sizeof method && std::memcmp(message.data(), &method, sizeof method) == 0;
}

struct Stream {
    std::string arriving;   // the bytes of messages not yet whole
    bool answered = false;  // its reply headers have gone
    bool created = false;   // its object's creation has been answered
    bool cut = false;
};

}  // namespace

// The socket listens before the thread starts, so a client may connect as soon as the constructor
// returns.
CuttingHost::CuttingHost(size_t bytes, Cut cut, uint32_t resetCode) : bytes_(bytes), cut_(cut), resetCode_(resetCode) {
    const platform::SocketFolder folder(platform::PathInRoot(kPastaHost));
    listener_ = std::make_unique<platform::UnixListener>(folder.Address(kSocketHost));
    accept_ = std::thread([this] {
        // The descriptor is made blocking, since ReadAll would take "nothing yet" for the end of
        // the connection.
        while (const auto connection = listener_->Accept()) {
            ::fcntl(connection->descriptor, F_SETFL, ::fcntl(connection->descriptor, F_GETFL) & ~O_NONBLOCK);
            const std::lock_guard guard(mutex_);
            sockets_.push_back(connection->descriptor);
            connections_.emplace_back([this, socket = connection->descriptor] { Serve(socket); });
        }
    });
}

// The order matters: once the accepting thread is joined no socket is added, the shutdown wakes
// threads blocked in recv, and the descriptors are closed last, so that no thread uses a number
// that the system has given out again.
CuttingHost::~CuttingHost() {
    listener_->Stop();
    accept_.join();
    for (const int socket : sockets_)
        ::shutdown(socket, SHUT_RDWR);
    for (std::thread& connection : connections_)
        connection.join();
    for (const int socket : sockets_)
        ::close(socket);
}

void CuttingHost::Serve(int socket) {
    const bool wide = cut_ != Cut::BeforeWhole;
    std::string settings;
    PutBigEndian(settings, kInitialWindowSize, 2);
    PutBigEndian(settings, wide ? kWideWindow : kProtocolWindow, 4);
    std::string connectionWindow;
    // Raises the connection's window from 65,535 to exactly the largest that the protocol allows;
    // more would be an overflow.
    PutBigEndian(connectionWindow, kWideWindow - kProtocolWindow, 4);
    std::string bytes;
    if (!WriteAll(socket, Frame(kSettings, 0, 0, settings) +
                              (wide ? Frame(kWindowUpdate, 0, 0, connectionWindow) : std::string())) ||
        !ReadAll(socket, bytes, kPrefaceBytes))
        return;

    std::map<uint32_t, Stream> streams;
    // The reply headers go once, before the stream's first message. Nothing here ends the stream,
    // so it can carry further calls.
    const auto reply = [&](uint32_t id, Stream& stream, std::string_view message) {
        std::string frames;
        if (!std::exchange(stream.answered, true))
            frames =
                Frame(kHeaders, kEndHeaders, id, Field(":status", "200") + Field("content-type", "application/grpc"));
        return frames + Frame(kData, 0, id, Message(message));
    };
    // Counted before the frame is sent, so a client that has seen the reset finds it in Resets().
    const auto reset = [&](uint32_t id, Stream& stream) {
        std::string code;
        PutBigEndian(code, resetCode_, 4);
        stream.cut = true;
        ++resets_;
        return Frame(kReset, 0, id, code);
    };
    // What goes back for a message that has arrived whole.
    const auto answer = [&](uint32_t id, Stream& stream, std::string_view message) -> std::string {
        const auto cutOr = [&](Cut at, HRESULT result) {
            return cut_ == at ? reset(id, stream) : reply(id, stream, Result(result));
        };
        // A stream's first message counts as the creation whatever its size, so this stands before
        // the check of the size.
        if (!std::exchange(stream.created, true))
            return cutOr(Cut::AtCreation, S_OK);
        // Size is judged before the method, so the questions below are answered only while they
        // are shorter than `bytes_`.
        if (message.size() >= bytes_) {
            if (cut_ == Cut::AfterProgress)
                return reply(id, stream, MensagemProgresso("Gravando", 0, 1)) + reset(id, stream);
            return reset(id, stream);
        }
        if (Is(message, kMetodoIdentificado))
            return cutOr(Cut::AtIdentityQuestion, RPC_S_PROCNUM_OUT_OF_RANGE);
        // As a host of an older build, which asks for no room before a large request.
        if (Is(message, kMetodoAdmissao))
            return reply(id, stream, Result(RPC_S_PROCNUM_OUT_OF_RANGE));
        if (message == PedidoProgresso())
            return cutOr(Cut::AtProgressQuestion, S_OK);
        // The client's answer to a progress message gets nothing back; a reply would be taken for
        // that of a call.
        if (Is(message, kMetodoProgresso) && LeRespostaProgresso(message))
            return {};
        return reply(id, stream, Result(S_OK));
    };

    // A frame's header is 3 bytes of length, 1 of type, 1 of flags and 4 of stream, whose top bit
    // is reserved and masked off.
    for (std::string header; ReadAll(socket, header, kFrameHeaderBytes);) {
        const uint32_t length = GetBigEndian(header, 3);
        const auto type = static_cast<uint8_t>(header[3]);
        const auto flags = static_cast<uint8_t>(header[4]);
        const uint32_t id = GetBigEndian(header.substr(5), 4) & 0x7FFFFFFF;
        std::string payload;
        // Read even for frames that are then ignored, or the next header would be read from the
        // middle of this payload.
        if (!ReadAll(socket, payload, length))
            return;
        std::string out;
        // Only settings that are not themselves an acknowledgement are acknowledged; the same
        // holds for pings, whose payload goes back unchanged.
        if (type == kSettings && (flags & kAck) == 0)
            out = Frame(kSettings, kAck, 0, "");
        else if (type == kPing && (flags & kAck) == 0)
            out = Frame(kPing, kAck, 0, payload);
        else if (type == kHeaders)
            streams.try_emplace(id);
        else if (type == kData && streams.contains(id) && !streams[id].cut) {
            Stream& stream = streams[id];
            std::string_view data = payload;
            // The first byte gives the padding at the end: of 10 bytes starting with 3, the 6
            // after the first are data. The padding is capped at what is left, so the length can't
            // wrap below zero.
            if ((flags & kPadded) != 0 && !data.empty())
                data =
                    data.substr(1, data.size() - 1 - std::min<size_t>(static_cast<uint8_t>(data[0]), data.size() - 1));
            stream.arriving += data;
            // Padding counts against the window too, so the whole payload is given back. An
            // increment of zero would be a protocol error, hence the check for an empty one.
            if (wide && !payload.empty()) {
                std::string taken;
                PutBigEndian(taken, payload.size(), 4);
                out = Frame(kWindowUpdate, 0, 0, taken);
            }
            // Frames and messages don't line up: one frame may end a message and hold several
            // more, or only part of a prefix, which waits for the next.
            while (!stream.cut && stream.arriving.size() >= kMessagePrefixBytes) {
                const size_t size = GetBigEndian(std::string_view(stream.arriving).substr(1), 4);
                if (stream.arriving.size() < kMessagePrefixBytes + size) {
                    // The prefix tells the full size early: a message of 100,000 bytes is reset on
                    // its first frame if `bytes_` is no more than that.
                    if (cut_ == Cut::BeforeWhole && size >= bytes_)
                        out += reset(id, stream);
                    break;
                }
                const std::string message = stream.arriving.substr(kMessagePrefixBytes, size);
                stream.arriving.erase(0, kMessagePrefixBytes + size);
                out += answer(id, stream, message);
            }
        }
        if (!out.empty() && !WriteAll(socket, out))
            return;
    }
}
