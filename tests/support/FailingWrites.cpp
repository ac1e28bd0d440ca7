#include "tests/support/FailingWrites.h"

#include <algorithm>

void FailingWrites::FailWrite(int n, Fault fault) {
    const std::lock_guard lock(mutex_);
    writes_ = {writes_.count, writes_.count + n, fault};
}

void FailingWrites::FailSync(int n, Fault fault) {
    const std::lock_guard lock(mutex_);
    syncs_ = {syncs_.count, syncs_.count + n, fault};
}

void FailingWrites::Heal() {
    const std::lock_guard lock(mutex_);
    writes_.failAt = syncs_.failAt = 0;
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
    EnvironmentLayer::Write(descriptor, path, offset, bytes.first(std::min(writes_.fault.bytesWritten, bytes.size())));
    writes_.fault.bytesWritten = 0;
    return writes_.fault.error;
}

int FailingWrites::Sync(int descriptor, std::string_view path) {
    const std::lock_guard lock(mutex_);
    return Fails(syncs_, path) ? syncs_.fault.error : EnvironmentLayer::Sync(descriptor, path);
}

bool FailingWrites::Fails(Plan& plan, std::string_view path) {
    if (path.find(pathPart_) == std::string_view::npos)
        return false;
    ++plan.count;
    const bool fails = plan.failAt > 0 && (plan.fault.lasting ? plan.count >= plan.failAt : plan.count == plan.failAt);
    failures_ += fails;
    return fails;
}
