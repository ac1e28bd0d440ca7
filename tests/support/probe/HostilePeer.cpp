#include "tests/support/probe/HostilePeer.h"

#include <thread>

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/settings/Paths.h"
#include "data/access/remote/Parametros.h"
#include "data/access/remote/RegistroHost.h"
#include "platform/Path.h"
#include "platform/SocketFolder.h"
#include "tests/support/probe/Frames.h"

namespace {

constexpr const char* kObjectMethod = "/zqecf.PXHOST/Objeto";

}  // namespace

SilentConnection::SilentConnection() {
    const platform::SocketFolder folder(platform::PathInRoot(kPastaHost));
    const std::string path = folder.Address(kSocketHost);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.size() >= sizeof(address.sun_path))
        return;
    path.copy(address.sun_path, path.size());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    constexpr uint8_t kSettings = 4;
    if (socket_ >= 0 && (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
                         !WriteAll(socket_, "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n") ||
                         !WriteAll(socket_, Frame(kSettings, 0, 0, "")))) {
        ::close(socket_);
        socket_ = -1;
    }
}

SilentConnection::~SilentConnection() {
    if (socket_ >= 0)
        ::close(socket_);
}

bool SilentConnection::Open(int streams) {
    constexpr uint8_t kHeaders = 1;
    constexpr uint8_t kEndHeaders = 4;
    static const std::string fields = Field(":method", "POST") + Field(":scheme", "http") +
                                      Field(":path", kObjectMethod) + Field(":authority", "localhost") +
                                      Field("content-type", "application/grpc") + Field("te", "trailers");
    std::string frames;
    for (int i = 0; i < streams; ++i, nextStream_ += 2)
        frames += Frame(kHeaders, kEndHeaders, nextStream_, fields);
    return socket_ >= 0 && WriteAll(socket_, frames);
}

struct StoppedReader::Call {
    // The library moves a client's streams on only while a thread waits on its queue.
    void Drain() {
        void* tag = nullptr;
        bool ok = false;
        while (queue.Next(&tag, &ok)) {
        }
    }

    std::shared_ptr<grpc::Channel> channel;
    grpc::CompletionQueue queue;
    grpc::ClientContext context;
    std::unique_ptr<grpc::GenericClientAsyncReaderWriter> stream;
    std::thread drain;
};

StoppedReader::StoppedReader(const ClasseHost& type, const std::vector<std::string>& requests)
    : call_(std::make_unique<Call>()) {
    const platform::SocketFolder folder(platform::PathInRoot(kPastaHost));
    grpc::ChannelArguments arguments;
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    arguments.SetInt(GRPC_ARG_HTTP2_BDP_PROBE, 0);
    arguments.SetInt(GRPC_ARG_HTTP2_STREAM_LOOKAHEAD_BYTES, 64 << 10);
    arguments.SetInt(GRPC_ARG_MAX_RECEIVE_MESSAGE_LENGTH, -1);
    call_->channel =
        grpc::CreateCustomChannel("unix:" + folder.Address(kSocketHost), grpc::InsecureChannelCredentials(), arguments);
    call_->stream = grpc::GenericStub(call_->channel).PrepareCall(&call_->context, kObjectMethod, &call_->queue);
    void* tag = nullptr;
    bool ok = false;
    const auto wait = [&] { return call_->queue.Next(&tag, &ok) && ok; };
    const auto send = [&](const std::string& message) {
        const grpc::Slice slice(message);
        call_->stream->Write(grpc::ByteBuffer(&slice, 1), nullptr);
        return wait();
    };
    call_->stream->StartCall(nullptr);
    CCFEscritorMensagem creation;
    EscreveSequencia(creation, type.clsid.data(), type.clsid.size());
    EscreveSequencia(creation, type.iid.data(), type.iid.size());
    grpc::ByteBuffer reply;
    if (!wait() || !send(creation.Bytes()) || (call_->stream->Read(&reply, nullptr), !wait()))
        return;
    sent_ = true;
    for (const std::string& request : requests) {
        if (!send(request)) {
            sent_ = false;
            break;
        }
    }
    call_->drain = std::thread([call = call_.get()] { call->Drain(); });
}

StoppedReader::~StoppedReader() {
    call_->context.TryCancel();
    call_->queue.Shutdown();
    if (call_->drain.joinable())
        call_->drain.join();
    else
        call_->Drain();
}

bool SendInflating(size_t bytes) {
    static const std::string zeros(bytes, '\0');
    const platform::SocketFolder folder(platform::PathInRoot(kPastaHost));
    grpc::ChannelArguments arguments;
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    arguments.SetCompressionAlgorithm(GRPC_COMPRESS_GZIP);
    const auto channel =
        grpc::CreateCustomChannel("unix:" + folder.Address(kSocketHost), grpc::InsecureChannelCredentials(), arguments);
    grpc::CompletionQueue queue;
    grpc::ClientContext context;
    const auto stream = grpc::GenericStub(channel).PrepareCall(&context, kObjectMethod, &queue);
    void* tag = nullptr;
    bool ok = false;
    const auto wait = [&] { return queue.Next(&tag, &ok) && ok; };
    stream->StartCall(nullptr);
    const grpc::Slice slice(zeros.data(), zeros.size(), grpc::Slice::STATIC_SLICE);
    grpc::ByteBuffer reply;
    bool answered = false;
    if (wait() && (stream->Write(grpc::ByteBuffer(&slice, 1), nullptr), wait()))
        answered = (stream->Read(&reply, nullptr), wait());
    grpc::Status status;
    stream->Finish(&status, nullptr);
    wait();
    return answered;
}
