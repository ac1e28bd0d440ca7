#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/UnixListener.h"

// A host on the installation's socket that speaks just enough of the protocol, frame by frame, to make objects and to
// answer their calls with S_OK, and that ends the stream of each request of at least `bytes` bytes (or the one that
// `Cut` names) with a reset, as the library of a real host ends a stream when it runs short of memory. It knows no call
// identities and, as a host of an older build, no question before a large request, and tells the progress of a call
// to a client that asks for it. For one test at a time; serves each connection on a thread of its own until it is
// destroyed.
class CuttingHost {
public:
    enum class Cut {
        AtCreation,          // once the request that makes the object has arrived whole
        AtIdentityQuestion,  // once the question whether the host knows call identities has arrived whole
        AtProgressQuestion,  // once the question whether the host tells progress has arrived whole
        BeforeWhole,         // once part of the request has arrived, while the rest cannot: its window is kept small
        AfterWhole,          // once the whole request has arrived
        AfterProgress,       // once the whole request has arrived and one progress message has gone, before its answer
    };

    // The codes of a reset: the first is what a library short of memory sends.
    static constexpr uint32_t kEnhanceYourCalm = 0xB;
    static constexpr uint32_t kCancel = 0x8;

    CuttingHost(size_t bytes, Cut cut, uint32_t resetCode = kEnhanceYourCalm);
    CuttingHost(const CuttingHost&) = delete;
    ~CuttingHost();

    // The streams that it has reset.
    int Resets() const { return resets_.load(); }

private:
    void Serve(int socket);

    const size_t bytes_;
    const Cut cut_;
    const uint32_t resetCode_;
    std::atomic<int> resets_ = 0;
    std::unique_ptr<platform::UnixListener> listener_;
    std::mutex mutex_;
    std::list<int> sockets_;
    std::list<std::thread> connections_;
    std::thread accept_;
};
