#include <optional>

#include <gmock/gmock.h>

#include "tests/support/TestRoot.h"

namespace {

class FreshRootForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { root_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { root_.reset(); }

    std::optional<TestRoot> root_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshRootForEachTest>().release());
    return RUN_ALL_TESTS();
}
