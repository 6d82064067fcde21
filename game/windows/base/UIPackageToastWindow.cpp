/*
 * Turns a reward package into the text of a toast. The base toast is set up first, with its timing
 * and close callback, and then its description is replaced by one line for each gold or no-ads
 * reward found in the tables.
 */
#include "game/windows/base/UIPackageToastWindow.h"

#include <cstdint>
#include <string>

#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"

namespace tidewake {

namespace {

// "{0} gold": the amount grouped like every other gold amount and joined to the word the way
// the language joins them ("20,000 gold", "20,000金币").
constexpr int32_t kGoldAmountText = 2522;

}  // namespace

void UIPackageToastWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIToastWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIPackageToastWindowCreateData>(createData);
    // Without a package record the description set by the base stays on screen.
    if (!data) return;
    GameTableManager& tables = GameTableManager::instance();
    auto package = tables.getRow<RewardPackageRow>(eTable::RewardPackage, data->rewardPackageId);
    std::string text;
    // An unknown package id skips the loop and leaves the text empty, which still overwrites the
    // base's description.
    if (package) {
        for (const RewardPackageRow::Reward& entry : package->getPackageEnumerator()) {
            auto reward = tables.getRow<RewardRow>(eTable::Reward, entry.rewardItemId);
            // A reward id with no row is passed over, and so is a reward of another type below;
            // the remaining entries still get their lines. For gold, a maxCount of 20000 is first
            // grouped to "20,000", then put into the gold text, and that result goes into the
            // acquire message.
            if (!reward) continue;
            if (reward->rewardType() == eRewardType::NoAds)
                text += StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::NoAds)) + "\n";
            else if (reward->rewardType() == eRewardType::Gold)
                text += StringHelper::get(
                            eString::MsgAcquire,
                            StringHelper::get(kGoldAmountText, ExtensionHelper::longComma(reward->maxCount()))) +
                        "\n";
        }
    }
    if (engine::Text* desc = m_desc.get()) desc->setText(text);
}

}  // namespace tidewake
