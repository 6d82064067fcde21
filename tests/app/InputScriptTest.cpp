/*
 * Checks that InputScript::parse turns script text into ordered events and rejects malformed lines
 * with a message.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

using tidewake::InputScript;

TEST(InputScript, ReadsEventsInFrameOrderAndSkipsComments) {
    std::string error;
    // Frame 3 is written after the first frame 10 line yet must become event 0.
    auto script = InputScript::parse("# replay\n10 tap 5 6\n\n3 back  # early\n10 down 1 2\n12 up 1.5 2\n", error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].frame, 3);
    EXPECT_EQ(e[0].kind, InputScript::Kind::Back);
    EXPECT_EQ(e[1].kind, InputScript::Kind::Tap);  // same frame: file order kept
    EXPECT_EQ(e[2].kind, InputScript::Kind::Down);
    EXPECT_FLOAT_EQ(e[3].position.x, 1.5f);
}

TEST(InputScript, RefusesBadLinesNamingTheLine) {
    for (const char* text : {"x tap 1 2", "-1 back", "4 tap 1", "4 swipe 1 2", "4 back 7", "4 tap nan 2"}) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(std::string("# ok\n") + text, error)) << text;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}
