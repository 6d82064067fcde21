/*
 * Checks which fish the bait tip window lists for a given fish, how their cards behave and what
 * its description says. The expected ids are read from the fish table at run time, so adding or
 * switching off a fish there needs no change here.
 */
#include "game/windows/catch/UIBaitTipWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"
#include "game/windows/catch/UIBaitTipLayoutGroup.h"
#include "game/data/enums/eString.h"
#include "game/data/text/StringHelper.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIBaitTipWindowTest : public windows_test::WindowsTest {
protected:
    // Keeps the table's row order, which matters because the result is compared with the cards one
    // by one.
    static std::vector<int32_t> activeFish(eSizeType size) {
        std::vector<int32_t> ids;
        const auto* table = GameTableManager::instance().getTable<FishTable>(eTable::Fish);
        for (const auto& row : *table->getRowsBySizeType(size))
            if (row->active()) ids.push_back(row->id());
        return ids;
    }
};

TEST_F(UIBaitTipWindowTest, AFishListsTheActiveFishOneSizeUpAndHugeListsHuge) {
    struct Case {
        int32_t fishId;
        eSizeType listed;
    };
    // Fish 1 leads to the Large fish. Fish 22 is Huge already, with no size above it, so it lists
    // its own size.
    for (const Case& c : {Case{1, eSizeType::Large}, Case{22, eSizeType::Huge}}) {
        SCOPED_TRACE(c.fishId);
        auto data = std::make_shared<UIBaitTipWindowCreateData>();
        data->fishTableId = c.fishId;
        ui().openBaitTipWindow(data);
        engine::Ref<UIBaitTipWindow> tip = window<UIBaitTipWindow>(eWindow::BaitTipWindow);
        ASSERT_TRUE(tip);
        std::vector<int32_t> shown;
        for (const auto& item : tip->m_uiBaitTipLayoutGroup->getEnumerator()) {
            auto* card = dynamic_cast<UIFishLayoutGroupItem*>(item.get());
            ASSERT_TRUE(card);
            // A card in the tip is only a picture: taps are off, and the icon is forced active,
            // because an uncaught fish would otherwise be drawn in black.
            EXPECT_FALSE(card->canClick());
            EXPECT_TRUE(card->forceActiveIcon());
            EXPECT_EQ(card->m_fishIcon->color(), engine::Color::white());  // none of them caught yet
            shown.push_back(card->tableId());
        }
        EXPECT_EQ(shown, activeFish(c.listed));
        // Two empty lists would also compare equal, so this makes sure that something was listed.
        EXPECT_FALSE(shown.empty());
        tip->onCloseImmediate();
        // Lets the closed window go before the next case opens its own.
        frames(1);
    }
    auto data = std::make_shared<UIBaitTipWindowCreateData>();
    // The description names the fish the window was opened for, not the ones it lists: the name of
    // fish 1 is filled into string 2519.
    data->fishTableId = 1;
    ui().openBaitTipWindow(data);
    EXPECT_EQ(window<UIBaitTipWindow>(eWindow::BaitTipWindow)->m_desc->text(),
              StringHelper::get(2519, StringHelper::get(GameTableManager::instance().getRow<FishRow>(eTable::Fish, 1)->nameId())));
}

}  // namespace
}  // namespace tidewake
