/*
 * Covers typed reading from a list of loosely typed arguments: numbers convert between types when
 * the value fits, and a failed read gives nullopt and logs an error instead of throwing.
 */
#include "framework/console/ArgReader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/EngineTest.h"

namespace {

using Zelkor::Args;

class ArgReaderTest : public testing_support::EngineTest {};

TEST_F(ArgReaderTest, ReadsValuesAndConvertsNumbers) {
    Args args{1, 0.25, 2.5f, std::string("text"), int64_t{7}};
    EXPECT_EQ(Zelkor::argAt<int>(args, 0), 1);
    EXPECT_EQ(Zelkor::argAt<float>(args, 1), 0.25f);
    EXPECT_EQ(Zelkor::argAt<float>(args, 0), 1.0f);
    EXPECT_EQ(Zelkor::argAt<double>(args, 2), 2.5);
    EXPECT_EQ(Zelkor::argAt<std::string>(args, 3), "text");
    EXPECT_EQ(Zelkor::argAt<int32_t>(args, 4), 7);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ArgReaderTest, MissingIndexWrongTypeAndOutOfRangeAreLoggedNotRead) {
    // 1e30 is a valid double but far beyond the range of int, and NaN has no integer value at all.
    Args args{std::string("x"), 1e30, std::nan("")};
    EXPECT_EQ(Zelkor::argAt<int>(args, 5), std::nullopt);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "no argument at index 5 (count 3)"));
    EXPECT_EQ(Zelkor::argAt<float>(args, 0), std::nullopt);
    EXPECT_EQ(Zelkor::argAt<int>(args, 1), std::nullopt);
    EXPECT_EQ(Zelkor::argAt<int64_t>(args, 2), std::nullopt);
    EXPECT_EQ(Zelkor::argOr<int>(Args{}, 0, -1), -1);
    // Four failed argAt() calls and one argOr() call: falling back to the default still logs the
    // missing argument.
    EXPECT_EQ(errors().size(), 5u);
}

}  // namespace
