#include "platform/Thread.h"

#include <memory>
#include <system_error>
#include <utility>

#include <pthread.h>

#include "platform/Environment.h"

namespace platform {
namespace {

static_assert(sizeof(pthread_t) == sizeof(uint64_t));

void* RunBody(void* argument) {
    const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(argument));
    (*body)();
    return nullptr;
}

}  // namespace

std::thread StartThread(std::function<void()> body) {
    std::thread thread;
    if (const int error = CurrentEnvironment().StartThread(thread, std::move(body)); error != 0)
        throw std::system_error(error, std::generic_category(), "thread");
    return thread;
}

SizedThread::SizedThread(std::function<void()> body, size_t stackBytes) {
    pthread_attr_t attributes;
    if (const int error = pthread_attr_init(&attributes); error != 0)
        throw std::system_error(error, std::generic_category(), "thread");
    int error = pthread_attr_setstacksize(&attributes, stackBytes);
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    pthread_t id{};
    if (error == 0)
        error = pthread_create(&id, &attributes, RunBody, owned.get());
    pthread_attr_destroy(&attributes);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "thread");
    owned.release();
    m_id = static_cast<uint64_t>(id);
    m_running = true;
}

SizedThread::SizedThread(SizedThread&& other) noexcept
    : m_id(other.m_id), m_running(std::exchange(other.m_running, false)) {}

SizedThread& SizedThread::operator=(SizedThread&& other) noexcept {
    if (this != &other) {
        Join();
        m_id = other.m_id;
        m_running = std::exchange(other.m_running, false);
    }
    return *this;
}

SizedThread::~SizedThread() {
    Join();
}

void SizedThread::Join() noexcept {
    if (std::exchange(m_running, false))
        pthread_join(static_cast<pthread_t>(m_id), nullptr);
}

}  // namespace platform
