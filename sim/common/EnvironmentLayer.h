#pragma once

#include "platform/Environment.h"

// Stands in front of the process's environment for as long as it lives, and passes on what it doesn't override.
// Layers stack; they must be destroyed in reverse order, after the threads that use them have ended.
class EnvironmentLayer : public platform::Environment {
public:
    EnvironmentLayer() : below_(platform::CurrentEnvironment()) { platform::SetEnvironment(*this); }
    EnvironmentLayer(const EnvironmentLayer&) = delete;
    ~EnvironmentLayer() override { platform::SetEnvironment(below_); }

    std::chrono::system_clock::time_point Now() override { return below_.Now(); }
    std::chrono::milliseconds Uptime() override { return below_.Uptime(); }
    void Sleep(std::chrono::milliseconds duration) override { below_.Sleep(duration); }
    int Sync(int descriptor, std::string_view path) override { return below_.Sync(descriptor, path); }
    int StartSync(int descriptor, std::string_view path) override { return below_.StartSync(descriptor, path); }
    int Open(const std::string& path, int flags, uint32_t permissions, int& descriptor) override {
        return below_.Open(path, flags, permissions, descriptor);
    }
    int Read(int descriptor, std::string_view path, uint64_t offset, std::span<uint8_t> buffer,
             size_t& count) override {
        return below_.Read(descriptor, path, offset, buffer, count);
    }
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        return below_.Write(descriptor, path, offset, bytes);
    }
    int StartThread(std::thread& thread, std::function<void()> body) override {
        return below_.StartThread(thread, std::move(body));
    }

private:
    platform::Environment& below_;
};
