/*
 * Words the contents of a reward package as the toast's text, one line for each no-ads or gold
 * reward.
 */
#include "game/shell/window/UIPackageToastWindow.h"

#include <cstdint>
#include <string>

#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/StringHelper.h"

namespace tidewake {

void UIPackageToastWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIToastWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UIPackageToastWindowCreateData>(createData);
    // With another record type the window keeps what the base set-up gave it.
    if (!data) return;
    GameTableManager& tables = GameTableManager::instance();
    auto package = tables.getRow<RewardPackageRow>(eTable::RewardPackage, data->rewardPackageId);
    std::string text;
    if (package) {
        for (const RewardPackageRow::Reward& entry : package->getPackageEnumerator()) {
            auto reward = tables.getRow<RewardRow>(eTable::Reward, entry.rewardItemId);
            // A reward without a table row is skipped and the rest are still listed.
            if (!reward) continue;
            // Other reward types add no line. A package with NoAds and a Gold reward of maxCount
            // 500 gives two lines, the second built around "500" joined to the Gold string.
            if (reward->rewardType() == eRewardType::NoAds)
                text += StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::NoAds)) + "\n";
            else if (reward->rewardType() == eRewardType::Gold)
                text += StringHelper::get(eString::MsgAcquire,
                                          std::to_string(reward->maxCount()) + StringHelper::get(eString::Gold)) +
                        "\n";
        }
    }
    // An unknown package id ends here too, with empty text.
    if (engine::Text* desc = m_desc.get()) desc->setText(text);
}

}  // namespace tidewake
