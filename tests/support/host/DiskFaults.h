#pragma once

#include <optional>
#include <string>

#include "tests/support/FailingWrites.h"

// How the disk of a host that a test starts (bin/dying_host) fails: the test writes the setting in its root before
// the host starts, and the host reads it as it starts. The writes and syncs of the paths that contain `pathPart` are
// counted from the host's start on; the n-th of them ends the host before it is made, or fails in `fault`'s way.
//
//     DiskFaultSetting{.pathPart = company.Folder(), .what = DiskFaultSetting::What::Sync, .n = 12,
//                      .fault = {.error = EIO, .lasting = true}}.Write();
//
// Only that test program reads it: PXHOST has no such setting.
struct DiskFaultSetting {
    enum class What { Count, Kill, Write, Sync };

    std::string pathPart;
    What what = What::Count;
    int n = 0;
    FailingWrites::Fault fault;

    // Into the current root, for the next host to start.
    void Write() const;
    // No host started from now on fails.
    static void Remove();
    // The current root's, as the host reads it.
    static std::optional<DiskFaultSetting> Read();
};

// What the host counted since its start, as the file beside the setting holds it after each write and sync counted.
struct DiskCounts {
    int writes = 0;
    int syncs = 0;
    int failures = 0;

    // Zeros when no host has counted anything since the setting was written.
    static DiskCounts Read();
};

// The host's side: while it lives, the process's disk counts and fails as the setting says.
class HostDisk : public FailingWrites {
public:
    explicit HostDisk(const DiskFaultSetting& setting);

    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override;
    int Sync(int descriptor, std::string_view path) override;

private:
    void Report();

    const DiskFaultSetting setting_;
};
