/*
 * Checks how a mail link is built: text is percent-escaped byte by byte, send() joins the escaped
 * parts into a mailto link and opens it, and a malformed address is logged with no link opened.
 */
#include "framework/utility/Mail.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "tests/support/EngineTest.h"

using Zelkor::Mail;

namespace {
class MailTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(MailTest, EscapeUrlEncodesSpacePlusAndUtf8) {
    EXPECT_EQ(Mail::escapeUrl("a b+c"), "a%20b%2Bc");
    EXPECT_EQ(Mail::escapeUrl("Fish-1_2.3~"), "Fish-1_2.3~");
    EXPECT_EQ(Mail::escapeUrl("x&y=z?#%"), "x%26y%3Dz%3F%23%25");
    // The two UTF-8 bytes of one accented letter are escaped separately, and the newline becomes
    // %0A.
    EXPECT_EQ(Mail::escapeUrl("\xC3\xA9\n"), "%C3%A9%0A");
}

TEST_F(MailTest, SendOpensTheEscapedLink) {
    Mail::send("help@tidewake.game", "Bug report", "Line 1\nA+B & C");
    // The & inside the body turns into %26, since a bare one would begin another field of the
    // link.
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{
                  "mailto:help@tidewake.game?subject=Bug%20report&body=Line%201%0AA%2BB%20%26%20C"}));
}

TEST_F(MailTest, SendRefusesWhatIsNotAnAddress) {
    for (const char* bad : {"", "nobody", "a@b@c.com", "@tidewake.game", "help@", "help@tide..game",
                            "help@tidewake.game?cc=all@x.com", "help me@tidewake.game", "help@-x.com",
                            "a&b@tidewake.game", "help@tidewake.game#x"}) {
        // Cleared for each address, so that an earlier message cannot satisfy the check.
        log().clear();
        Mail::send(bad, "s", "b");
        EXPECT_TRUE(log().contains(engine::LogType::Error, "invalid address")) << bad;
    }
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    EXPECT_TRUE(Mail::isMailAddress("first.last+tag@mail.tidewake.game"));
}
