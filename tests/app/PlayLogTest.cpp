// The run's log as a player reads it: names as the game shows them with the string table's
// English after them, one line per purchase, quests with their reward, catches with price and
// size, casts that came to nothing, and taps in words rather than control names.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/PlayReport.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/app/HeadlessPlayFixture.h"
#include "tests/support/EngineTest.h"

namespace {

// getline drops the newline, so a pattern ending in $ matches at the end of a printed line. A last
// line without a newline is kept, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Searches within one line at a time, so a pattern may match any part of a line but never spans
// two. The Chinese text in a pattern is compared byte for byte as UTF-8.
bool anyLine(const std::vector<std::string>& lines, const std::string& pattern) {
    const std::regex re(pattern);
    for (const std::string& line : lines)
        if (std::regex_search(line, re)) return true;
    return false;
}

}  // namespace

TEST_F(HeadlessPlayFixture, TheLogNamesWhatHappenedInTheGamesWordsWithTheirEnglish) {
    tidewake::AppOptions o = options(240.0);
    o.fresh = true;
    o.quiet = false;
    testing::internal::CaptureStdout();
    ASSERT_EQ(play(o), 0);
    const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStdout());
    // Without any lines the EXPECT_FALSE checks below would pass on nothing.
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(anyLine(lines, R"(caught 沙丁小鱼 \(Sand Sprat\), worth \d+ gold, size 小型 \(Small\))"));
    // A purchase is one line: the shown name, the English, the new level.
    EXPECT_TRUE(anyLine(lines, R"(: bought 鱼线 \(Fishing Line\) level 2 for 100 gold, gold \d+$)"));
    EXPECT_FALSE(anyLine(lines, "FishLine|upgrade 鱼线"));
    EXPECT_TRUE(anyLine(lines, R"(: claimed the quest \S+ \([^)]+\) for \d+ gold, gold \d+$)"));
    EXPECT_FALSE(anyLine(lines, "quest claimed|: got 150 gold"));
    // Either outcome of an empty cast is enough.
    EXPECT_TRUE(anyLine(lines, "reeled in: nothing bit|a fish took the bait and got away"));
    // The $ matters: the verbose log goes on after these words with the control's name in
    // brackets, which the default log must not do.
    EXPECT_TRUE(anyLine(lines, R"(tap 收入鱼舱 \(Keep\) in the success window$)"));
    EXPECT_TRUE(anyLine(lines, "tap the close button in the box menu window"));
    // Control names stay out of the default log.
    EXPECT_FALSE(anyLine(lines, R"(Btn[A-Z]|[A-Za-z]+Button\b|TabItem)"));
    // The closing line carries what is needed to repeat the run, and the state hash as 16 hex
    // digits.
    EXPECT_TRUE(anyLine(lines, ", seed 7, start 2026-05-01T08:00:00, state [0-9a-f]{16}$"));

    // The same fresh game again, only shorter, now with the control names added to the tap lines.
    // Stderr is captured too but dropped, since only stdout is checked.
    o.verbose = true;
    o.seconds = 60.0;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ASSERT_EQ(play(o), 0);
    testing::internal::GetCapturedStderr();
    const std::vector<std::string> verbose = linesOf(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(anyLine(verbose, R"(tap 收入鱼舱 \(Keep\) in the success window \[BtnCarry)"));
    EXPECT_TRUE(anyLine(verbose, R"(\[BtnUpgrade: upgrade 鱼线 for 100 gold\])"));
}

// Checks the wording of taps on a small hand-built object tree, without playing the game.
class TapWordsTest : public testing_support::EngineTest {
protected:
    // A null parent makes the object a root, as the window, the chest and the lone button below
    // are.
    static engine::Ref<engine::SceneObject> child(const std::string& name, engine::SceneObject* parent) {
        return engine::World::createObject<engine::RectTransform>(name, parent ? &parent->transform() : nullptr);
    }
    // The text sits on a child object and not on the control itself, so tapWords() has to look
    // beneath the control to find it.
    static void label(engine::SceneObject& parent, const std::string& text) {
        engine::Ref<engine::SceneObject> object = child("Text", &parent);
        object->addComponent<engine::Text>()->setText(text);
    }
};

// The words are built from the surroundings: Equip is the button's own label, Skiff comes from
// TextName on its card, and the shop window from the root two levels above the card. Controls
// without a label are described from their object name, so BtnClose becomes the close button and
// BtnAdsGet the ads get. The chest and the last button stand outside any window, so no window is
// named for them.
TEST_F(TapWordsTest, NamesTheControlByItsTextOrWhatItIsAndItsCardAndWindow) {
    tidewake::PlayReport report(true);
    engine::Ref<engine::SceneObject> window = child("UIShopWindow_0", nullptr);
    engine::Ref<engine::SceneObject> body = child("Window", window.get());
    engine::Ref<engine::SceneObject> card = child("UIBoatLayoutGroupItem", body.get());
    engine::Ref<engine::SceneObject> name = child("TextName", card.get());
    label(*name, "Skiff");
    engine::Ref<engine::SceneObject> equip = child("BtnEquip", card.get());
    label(*equip, "Equip");
    engine::Ref<engine::SceneObject> close = child("BtnClose", body.get());
    engine::Ref<engine::SceneObject> chest = child("UIPlayChestNotificatorItemSilver", nullptr);
    engine::Ref<engine::SceneObject> plain = child("BtnAdsGet", nullptr);
    EXPECT_EQ(report.tapWords(*equip), "Equip on the card Skiff in the shop window");
    EXPECT_EQ(report.tapWords(*close), "the close button in the shop window");
    EXPECT_EQ(report.tapWords(*card), "the card Skiff in the shop window");
    EXPECT_EQ(report.tapWords(*chest), "the silver chest on the chest strip");
    EXPECT_EQ(report.tapWords(*plain), "the ads get");
}
