/*
 * Passes a disk fault from a test to the host that it starts, and the host's counts back, through
 * two small text files in the installation's root. The test writes the setting before the start;
 * the host reads it and builds from it a HostDisk, which counts, fails or ends the process
 * accordingly and rewrites the counts after a write or sync.
 */
#include "tests/support/host/DiskFaults.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/Path.h"

namespace {

// Written and read past the process's environment layers, so that they count none of it.
std::string SettingPath() {
    return platform::NativePath(platform::PathInRoot("disk-faults"));
}

std::string CountsPath() {
    return platform::NativePath(platform::PathInRoot("disk-counts"));
}

}  // namespace

void DiskFaultSetting::Write() const {
    // An earlier host's counts go first, so that DiskCounts::Read gives zeros until a new host
    // reports.
    std::remove(CountsPath().c_str());
    std::ofstream(SettingPath(), std::ios::trunc) << pathPart << '\n'
                                                  << static_cast<int>(what) << ' ' << n << ' ' << fault.error << ' '
                                                  << fault.lasting << ' ' << fault.bytesWritten << '\n';
}

void DiskFaultSetting::Remove() {
    std::remove(SettingPath().c_str());
    std::remove(CountsPath().c_str());
}

std::optional<DiskFaultSetting> DiskFaultSetting::Read() {
    std::ifstream file(SettingPath());
    DiskFaultSetting setting;
    int what = 0;
    // The path part has a line of its own, so it may hold blanks but no line break. A missing file
    // or an unreadable number gives no setting at all.
    if (!std::getline(file, setting.pathPart) ||
        !(file >> what >> setting.n >> setting.fault.error >> setting.fault.lasting >> setting.fault.bytesWritten))
        return std::nullopt;
    setting.what = static_cast<What>(what);
    return setting;
}

DiskCounts DiskCounts::Read() {
    DiskCounts counts;
    std::ifstream(CountsPath()) >> counts.writes >> counts.syncs >> counts.failures;
    return counts;
}

HostDisk::HostDisk(const DiskFaultSetting& setting) : FailingWrites(setting.pathPart), setting_(setting) {
    if (setting.what == DiskFaultSetting::What::Write)
        FailWrite(setting.n, setting.fault);
    else if (setting.what == DiskFaultSetting::What::Sync)
        FailSync(setting.n, setting.fault);
}

int HostDisk::Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) {
    // Writes() holds those already made: with n = 3 the process ends when it is 2, so the third is
    // neither made nor counted.
    if (setting_.what == DiskFaultSetting::What::Kill && path.find(setting_.pathPart) != std::string_view::npos &&
        Writes() + 1 == setting_.n)
        _exit(0);
    const int result = FailingWrites::Write(descriptor, path, offset, bytes);
    Report();
    return result;
}

int HostDisk::Sync(int descriptor, std::string_view path) {
    const int result = FailingWrites::Sync(descriptor, path);
    Report();
    return result;
}

void HostDisk::Report() {
    // Replaced whole, so that a reader never finds half of it.
    const std::string path = CountsPath();
    std::ofstream(path + ".new", std::ios::trunc) << Writes() << ' ' << Syncs() << ' ' << Failures() << '\n';
    std::rename((path + ".new").c_str(), path.c_str());
}
