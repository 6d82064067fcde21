#include "game/windows/hud/UIQuestMiniLayoutGroupItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace {

using tidewake::UIQuestMiniLayoutGroupItem;

std::string repeat(const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
}

// Names are cut by UTF-16 code units, as the game always counted them, never by bytes.
TEST(UIQuestMiniLayoutGroupItemTest, LongNamesAreCutToTwentyOneUnitsInEitherScript) {
    struct Case {
        std::string name;
        std::string shown;
    } cases[] = {
        {repeat("a", 22), repeat("a", 22)},
        {repeat("a", 23), repeat("a", 21) + "..."},
        {repeat("鱼", 22), repeat("鱼", 22)},
        {repeat("鱼", 23), repeat("鱼", 21) + "..."},
        // A pair across the cut is left out whole.
        {repeat("a", 20) + "🐟" + "bb", repeat("a", 20) + "..."},
        {repeat("a", 19) + "🐟" + "bb", repeat("a", 19) + "🐟" + "..."},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string shown = UIQuestMiniLayoutGroupItem::shortName(c.name);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_TRUE(engine::text::isValidUtf8(shown)) << c.name;
    }
}

}  // namespace
