/*
 * Runs the base set-up, then walks the player's boats and hands addItem a fresh record for each,
 * with the table id set and the template index left at 0.
 */
#include "game/windows/list/UIBoatLayoutGroup.h"

#include "game/player/user/User.h"
#include "game/windows/list/UIBoatLayoutGroupItem.h"

namespace tidewake {

void UIBoatLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    for (const auto& [tableId, boat] : User::instance().userBoat().getBoatsEnumerator()) {
        (void)boat;
        auto data = std::make_shared<UIBoatLayoutGroupItemCreateData>();
        data->tableId = tableId;
        addItem<UIBoatLayoutGroupItem>(data);
    }
}

}  // namespace tidewake
