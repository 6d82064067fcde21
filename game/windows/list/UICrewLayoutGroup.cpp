/*
 * Runs the base set-up, then adds a card for each of the player's crew entries, passing the table
 * id in a new record that keeps template index 0.
 */
#include "game/windows/list/UICrewLayoutGroup.h"

#include "game/player/user/User.h"
#include "game/windows/list/UICrewLayoutGroupItem.h"

namespace tidewake {

void UICrewLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(createData);
    for (const auto& [tableId, crew] : User::instance().userCrew().getCrewsEnumerator()) {
        (void)crew;
        auto data = std::make_shared<UICrewLayoutGroupItemCreateData>();
        data->tableId = tableId;
        addItem<UICrewLayoutGroupItem>(data);
    }
}

}  // namespace tidewake
