#pragma once

#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "sim/common/EnvironmentLayer.h"

// While it lives, counts this process's file writes and syncs, and the opens and reads of its files, and makes chosen
// ones fail. A rename syncs its folder, and that counts too.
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

    // An open that fails opens nothing; a read that fails reads nothing.
    void FailOpen(int n, Fault fault);
    void FailRead(int n, Fault fault);

    // Nothing fails any more.
    void Heal();

    int Writes() const;
    int Syncs() const;
    int Failures() const;
    int Opens() const;
    int Reads() const;
    // The paths opened, each once, in the order of their first open.
    std::vector<std::string> PathsOpened() const;
    std::vector<std::string> PathsRead() const;

    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override;
    int Sync(int descriptor, std::string_view path) override;
    int Open(const std::string& path, int flags, uint32_t permissions, int& descriptor) override;
    int Read(int descriptor, std::string_view path, uint64_t offset, std::span<uint8_t> buffer,
             size_t& count) override;

private:
    struct Plan {
        int count = 0;
        int failAt = 0;
        Fault fault;
    };

    void Schedule(Plan& plan, int n, Fault fault);
    bool Fails(Plan& plan, std::string_view path);

    const std::string pathPart_;
    mutable std::mutex mutex_;
    Plan writes_;
    Plan syncs_;
    Plan opens_;
    Plan reads_;
    std::vector<std::string> opened_;
    std::vector<std::string> read_;
    int failures_ = 0;
};
