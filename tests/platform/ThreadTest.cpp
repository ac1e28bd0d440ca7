/*
 * Runs four short closures on SizedThread objects and checks, after the inner scope has closed,
 * that each has ended and that the stack size recorded inside the threads is exactly the one asked
 * for.
 */
#include <atomic>
#include <vector>

#include <gtest/gtest.h>
#include <pthread.h>

#include "platform/Thread.h"

namespace {

size_t StackOfThisThread() {
    pthread_attr_t attributes;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

}  // namespace

// Each thread has the stack asked for, and has ended once it is destroyed, moved from or not.
TEST(SizedThread, RunsOnAStackOfItsSizeAndIsJoinedWhenDestroyed) {
    constexpr size_t kStack = size_t{1} << 20;
    std::atomic<int> ended = 0;
    std::atomic<size_t> stack = 0;
    {
        std::vector<platform::SizedThread> threads;
        for (int i = 0; i < 3; ++i) {
            threads.emplace_back(
                [&] {
                    stack = StackOfThisThread();
                    ++ended;
                },
                kStack);
        }
        platform::SizedThread moved = std::move(threads.front());
        // Assigning over the moved-from element starts a fourth thread in its slot, so the count
        // after the scope is 3 + 1 = 4.
        threads.front() = platform::SizedThread([&] { ++ended; }, kStack);
    }
    EXPECT_EQ(ended, 4);
    EXPECT_EQ(stack, kStack);
}
