/*
 * Checks that each logging call reaches the active capture with its type and text, and that
 * captures nest.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "tests/support/LogCapture.h"

using engine::Log;
using engine::LogType;
using testing_support::LogCapture;

TEST(Log, CaptureReceivesEachSinkAndNests) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::normal("a");
        Log::warning("b");
        Log::error("c");
        Log::exception(std::runtime_error("d"));
        // A null exception pointer is still logged, as an unknown exception, instead of being
        // rethrown.
        Log::exception(std::exception_ptr{});
        ASSERT_EQ(inner.lines().size(), 5u);
        EXPECT_EQ(inner.of(LogType::Warning), std::vector<std::string>{"b"});
        EXPECT_TRUE(inner.contains(LogType::Exception, "d"));
        EXPECT_TRUE(inner.contains(LogType::Exception, "unknown exception"));
    }
    Log::error("after");
    // The innermost capture takes the lines; none of the inner five reach the outer one.
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0].text, "after");
}
