/*
 * Tests a static logger that puts an optional time and prefix before each message and filters by a
 * numeric level. Its settings and the wall clock are global, so the fixture resets them before and
 * after each test to keep one test from changing the next. The captured lines are checked for
 * text, log type and order.
 */
#include "framework/console/Console.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/text/WallClock.h"
#include "tests/support/LogCapture.h"

using engine::LogType;
using testing_support::LogCapture;
using Zelkor::Console;

namespace {
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console::resetSettings();
        // Pins the time so that each line's head is exactly [14:03:09].
        engine::WallClock::setFixed(engine::DateTime(2026, 3, 1, 14, 3, 9));
    }
    void TearDown() override {
        Console::resetSettings();
        engine::WallClock::reset();
    }
    // As a fixture member it is built before SetUp() and destroyed after TearDown(), so it covers
    // the whole test.
    LogCapture log;
};
}  // namespace

TEST_F(ConsoleTest, LineHasTimeThenPrefixThenFormattedMessage) {
    Console::error("Failed setCase(), {0} type is not found", 7);
    Console::prefix = "P:";
    Console::info(std::string_view("x {0}"), Zelkor::Args{std::string("y")});
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].type, LogType::Error);
    // The prefix was set only after this line was written, so it is absent here.
    EXPECT_EQ(log.lines()[0].text, "[14:03:09] Failed setCase(), 7 type is not found");
    EXPECT_EQ(log.lines()[1].type, LogType::Normal);
    EXPECT_EQ(log.lines()[1].text, "[14:03:09] P:x y");
}

TEST_F(ConsoleTest, MessageFormIsNotFormattedAndNullWritesTheHeadAlone) {
    Console::showTime = false;
    // Without arguments the text is taken as it is, so braces in a plain message survive.
    Console::warning("{0} stays");
    Console::debug(nullptr);
    Console::trace(42);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "{0} stays");
    EXPECT_EQ(log.lines()[0].type, LogType::Warning);
    EXPECT_EQ(log.lines()[1].text, "");
    EXPECT_EQ(log.lines()[2].text, "42");
}

TEST_F(ConsoleTest, LevelGatesEachOperation) {
    struct Case {
        int32_t level;
        // An operation writes when the level is at least its own threshold, from 100 for fatal up
        // in steps of 100 to 600 for trace. Level 200 therefore lets through error and fatal,
        // which makes 2.
        size_t written;  // of trace, debug, info, warning, error, fatal
    } cases[] = {{600, 6}, {500, 5}, {400, 4}, {300, 3}, {200, 2}, {100, 1}, {0, 0}, {2147483647, 6}};
    for (const auto& c : cases) {
        log.clear();
        Console::level = c.level;
        Console::trace("t");
        Console::debug("d");
        Console::info("i");
        Console::warning("w");
        Console::error("e");
        Console::fatal("f");
        EXPECT_EQ(log.lines().size(), c.written) << "level " << c.level;
    }
    // The table only counts lines; this confirms that the two left at 200 are the severe ones, and
    // that fatal is logged under the Error type.
    Console::level = 200;
    log.clear();
    Console::warning("w");
    Console::error("e");
    Console::fatal("f");
    EXPECT_EQ(log.of(LogType::Error), (std::vector<std::string>{"[14:03:09] e", "[14:03:09] f"}));
}

TEST_F(ConsoleTest, AssertsOnlyLogOnFailure) {
    Console::showTime = false;
    Console::assert_(true);
    Console::assert_(true, "never {0}", 1);
    Console::assert_(false);
    Console::assert_(false, "bad {0}", 3);
    EXPECT_EQ(log.of(LogType::Error),
              (std::vector<std::string>{"Assertion failed:", "Assertion failed: bad 3"}));
}

TEST_F(ConsoleTest, ExceptionDependsOnlyOnActive) {
    Console::showTime = false;
    // One call makes two entries: a formatted error line and a separate Exception entry holding
    // the bare text.
    Console::exception(std::runtime_error("boom"));
    EXPECT_EQ(log.of(LogType::Error), std::vector<std::string>{"exception: boom"});
    EXPECT_EQ(log.of(LogType::Exception), std::vector<std::string>{"boom"});

    log.clear();
    // Level 0 silences the formatted line and the assertion, but the Exception entry still comes
    // through.
    Console::level = 0;
    Console::exception(std::runtime_error("quiet"));
    Console::assert_(false);
    EXPECT_TRUE(log.of(LogType::Error).empty());
    EXPECT_EQ(log.of(LogType::Exception), std::vector<std::string>{"quiet"});

    log.clear();
    Console::level = 2147483647;
    // Switching the console off wins over the highest level and also stops the Exception entry.
    Console::active = false;
    Console::exception(std::runtime_error("silent"));
    Console::error("e");
    Console::assert_(false, "x");
    EXPECT_TRUE(log.lines().empty());
}
