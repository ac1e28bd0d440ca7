#pragma once

#include <cerrno>
#include <mutex>
#include <string>

#include "sim/common/EnvironmentLayer.h"

// While it lives, counts this process's file writes and syncs and makes chosen ones fail. A rename syncs its folder,
// and that counts too.
class FailingWrites : public EnvironmentLayer {
public:
    struct Fault {
        int error = ENOSPC;
        bool lasting = false;     // every later one fails too, as on a disk that stays full
        size_t bytesWritten = 0;  // what a failing write still gets onto the disk
    };

    // With a text, only paths that contain it are counted and fail. A file that is replaced whole is written under
    // another name, so name its folder.
    explicit FailingWrites(std::string pathPart = {}) : pathPart_(std::move(pathPart)) {}

    // The n-th from now on; 1 is the next.
    void FailWrite(int n) { FailWrite(n, Fault{}); }
    void FailWrite(int n, Fault fault);
    void FailSync(int n) { FailSync(n, Fault{.error = EIO}); }
    void FailSync(int n, Fault fault);

    // Nothing fails any more.
    void Heal();

    int Writes() const;
    int Syncs() const;
    int Failures() const;

    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override;
    int Sync(int descriptor, std::string_view path) override;

private:
    struct Plan {
        int count = 0;
        int failAt = 0;
        Fault fault;
    };

    bool Fails(Plan& plan, std::string_view path);

    const std::string pathPart_;
    mutable std::mutex mutex_;
    Plan writes_;
    Plan syncs_;
    int failures_ = 0;
};
