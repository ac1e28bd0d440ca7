/*
 * Counts the opens, reads, writes and syncs of matching paths and turns chosen ones into errors.
 * Each override asks Fails, with its own Plan, whether this call is the one to break, and
 * otherwise passes it to EnvironmentLayer. One mutex guards the plans, the path lists and the
 * failure count. Write and Sync hold it during the real call, while Open and Read release it
 * first.
 */
#include "tests/support/FailingWrites.h"

#include <algorithm>

void FailingWrites::Schedule(Plan& plan, int n, Fault fault) {
    const std::lock_guard lock(mutex_);
    // The count goes on and the target becomes absolute: after 3 writes, n = 1 gives failAt = 4. A
    // second schedule for the same plan replaces the first, fault included.
    plan = {plan.count, plan.count + n, fault};
}

void FailingWrites::FailWrite(int n, Fault fault) {
    Schedule(writes_, n, fault);
}

void FailingWrites::FailSync(int n, Fault fault) {
    Schedule(syncs_, n, fault);
}

void FailingWrites::FailOpen(int n, Fault fault) {
    Schedule(opens_, n, fault);
}

void FailingWrites::FailRead(int n, Fault fault) {
    Schedule(reads_, n, fault);
}

void FailingWrites::Heal() {
    const std::lock_guard lock(mutex_);
    // Zero is the mark for no planned failure, which Fails tests for; the counts stay as they are.
    writes_.failAt = syncs_.failAt = opens_.failAt = reads_.failAt = 0;
}

int FailingWrites::Opens() const {
    const std::lock_guard lock(mutex_);
    return opens_.count;
}

int FailingWrites::Reads() const {
    const std::lock_guard lock(mutex_);
    return reads_.count;
}

std::vector<std::string> FailingWrites::PathsOpened() const {
    const std::lock_guard lock(mutex_);
    return opened_;
}

std::vector<std::string> FailingWrites::PathsRead() const {
    const std::lock_guard lock(mutex_);
    return read_;
}

int FailingWrites::Writes() const {
    const std::lock_guard lock(mutex_);
    return writes_.count;
}

int FailingWrites::Syncs() const {
    const std::lock_guard lock(mutex_);
    return syncs_.count;
}

int FailingWrites::Failures() const {
    const std::lock_guard lock(mutex_);
    return failures_;
}

int FailingWrites::Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) {
    const std::lock_guard lock(mutex_);
    if (!Fails(writes_, path))
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    // The part that still reaches the disk is clamped to the size of the write, because first()
    // must not be asked for more. Its own result is dropped in favour of the planned error.
    EnvironmentLayer::Write(descriptor, path, offset, bytes.first(std::min(writes_.fault.bytesWritten, bytes.size())));
    // Under a lasting fault only the first failing write leaves a part behind; the later ones
    // write nothing.
    writes_.fault.bytesWritten = 0;
    return writes_.fault.error;
}

int FailingWrites::Sync(int descriptor, std::string_view path) {
    const std::lock_guard lock(mutex_);
    return Fails(syncs_, path) ? syncs_.fault.error : EnvironmentLayer::Sync(descriptor, path);
}

// Call it with mutex_ held. A path without pathPart_ is neither counted nor failed, and an empty
// pathPart_ is found in every path.
bool FailingWrites::Fails(Plan& plan, std::string_view path) {
    if (path.find(pathPart_) == std::string_view::npos)
        return false;
    ++plan.count;
    // With failAt = 4 a single fault hits call 4 and lets call 5 through, while a lasting one hits
    // both.
    const bool fails = plan.failAt > 0 && (plan.fault.lasting ? plan.count >= plan.failAt : plan.count == plan.failAt);
    failures_ += fails;
    return fails;
}

namespace {

void NoteOnce(std::vector<std::string>& paths, std::string_view path) {
    if (std::ranges::find(paths, path) == paths.end())
        paths.emplace_back(path);
}

}  // namespace

int FailingWrites::Open(const std::string& path, int flags, uint32_t permissions, int& descriptor) {
    {
        const std::lock_guard lock(mutex_);
        // Noted before the verdict, so a path whose open fails is listed too.
        if (path.find(pathPart_) != std::string::npos)
            NoteOnce(opened_, path);
        if (Fails(opens_, path)) {
            descriptor = -1;
            return opens_.fault.error;
        }
    }
    return EnvironmentLayer::Open(path, flags, permissions, descriptor);
}

int FailingWrites::Read(int descriptor, std::string_view path, uint64_t offset, std::span<uint8_t> buffer,
                        size_t& count) {
    {
        const std::lock_guard lock(mutex_);
        if (path.find(pathPart_) != std::string_view::npos)
            NoteOnce(read_, path);
        if (Fails(reads_, path)) {
            count = 0;
            return reads_.fault.error;
        }
    }
    return EnvironmentLayer::Read(descriptor, path, offset, buffer, count);
}
