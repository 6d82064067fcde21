// Localised texts through the string table, and the two components that show one.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TextMeshStringTableApplyer.h"
#include "game/data/text/UIStringTableApplyer.h"
#include "tests/game/data/GameDataTest.h"

namespace tidewake {
namespace {

// Loads a small English string table for each test. Rows 3001 to 3003 hold texts that cannot be
// formatted with the arguments the tests pass; the others are well formed.
class StringHelperTest : public game_data_test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Chosen before loadTables so that the En column is the one read: row 2113 would give
        // "{0}" from Kr but "Got {0}!" from En.
        useLanguage(eLanguage::En);
        write("Table/StringTable",
              "id\tKr\tEn\n"
              "2005\tGold\tGold\n"
              "2113\t{0}\tGot {0}!\n"
              "2182\t{0} {1}\tCatch {0} to open {1}\n"
              "3001\t-\tbrace {0 here\n"
              "3002\t-\tclosing } alone\n"
              "3003\t-\tneeds {0} and {1}\n"
              "3004\t-\tfirst\\nsecond\n");
        loadTables();
        // Several tests require an empty log, so lines written during set-up must not remain.
        log().clear();
    }
};

TEST_F(StringHelperTest, TextsOfTheLoadedLanguage) {
    EXPECT_EQ(StringHelper::get(2005), "Gold");
    EXPECT_EQ(StringHelper::get(eString::Gold), "Gold");
    // The table holds a backslash and an n as two characters, since a real line break would end
    // the row. The lookup returns them as one newline.
    EXPECT_EQ(StringHelper::get(3004), "first\nsecond");
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(StringHelperTest, AMissingRowGivesItsIdAsText) {
    EXPECT_EQ(StringHelper::get(2013), "2013");
    // eString::Success has the value 2013, so both calls miss the same row; the argument changes
    // nothing.
    EXPECT_EQ(StringHelper::get(eString::Success, Zelkor::Args{std::string("x")}), "2013");
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed StringTable getRow(), 2013 is not found"));
    log().clear();
    EXPECT_EQ(StringHelper::get(0), "0");
    EXPECT_TRUE(log().contains(engine::LogType::Error, "row 0"));
}

TEST_F(StringHelperTest, ArgumentsFillThePlaceholders) {
    EXPECT_EQ(StringHelper::get(eString::MsgAcquire, std::string("a boat")), "Got a boat!");
    EXPECT_EQ(StringHelper::get(2182, Zelkor::Args{std::string("Sandsprat"), std::string("Coral Shelf")}),
              "Catch Sandsprat to open Coral Shelf");
    // Numbers can be passed directly and are written without group separators.
    EXPECT_EQ(StringHelper::get(2182, 7, int64_t{1234567}), "Catch 7 to open 1234567");
    EXPECT_EQ(StringHelper::get(2005, std::string("unused")), "Gold");  // no placeholders
    EXPECT_EQ(StringHelper::getGoldRichText("120"), "<color=#FFE1AE>120</color>");
    EXPECT_TRUE(log().lines().empty());
}

// Each case must return the authored text unformatted and also log an error, so the mistake stays
// visible without breaking the caller.
TEST_F(StringHelperTest, ABadAuthoredTextNeverThrows) {
    struct Case {
        int32_t id;
        Zelkor::Args args;
        const char* text;
    };
    const Case cases[] = {
        {3001, {std::string("x")}, "brace {0 here"},
        {3002, {}, "closing } alone"},
        {3003, {std::string("one")}, "needs {0} and {1}"},  // fewer arguments than placeholders
        {2113, {}, "Got {0}!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log().clear();
        std::string text;
        // The assignment sits inside the macro; if the call threw, text would stay empty and the
        // next check would fail as well.
        EXPECT_NO_THROW(text = StringHelper::get(c.id, c.args));
        EXPECT_EQ(text, c.text);
        EXPECT_FALSE(log().of(engine::LogType::Error).empty());
    }
}

TEST_F(StringHelperTest, AppliersShowTheirTextWhenTheyStart) {
    auto label = makeObject("label");
    label->addComponent<engine::Text>();
    auto ui = label->addComponent<UIStringTableApplyer>();
    ui->setStringId(2005);
    auto mesh = makeObject("mesh");
    mesh->addComponent<engine::Text>();
    mesh->addComponent<TextMeshStringTableApplyer>()->setStringId(3004);
    auto bare = makeObject("bare");
    bare->addComponent<UIStringTableApplyer>()->setStringId(2005);
    // Setting the id alone shows nothing; the text appears with the first frame.
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "");
    frames(1);
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "Gold");
    EXPECT_EQ(mesh->getComponent<engine::Text>()->text(), "first\nsecond");
    // An applier without a Text beside it reports a logged assertion, and the other two still get
    // their texts.
    EXPECT_TRUE(
        log().contains(engine::LogType::Error, "Assertion failed: UIStringTableApplyer on bare has no text"));
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
}  // namespace tidewake
