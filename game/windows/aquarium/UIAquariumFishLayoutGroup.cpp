// The aquarium HUD: tank slots, the safe, the fish list.
#include "game/windows/aquarium/UIAquariumFishLayoutGroup.h"

#include <memory>

#include "game/player/user/User.h"
#include "game/windows/aquarium/UIAquariumFishLayoutGroupItem.h"

namespace tidewake {

void UIAquariumFishLayoutGroup::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(std::move(createData));
    addItems();
}

void UIAquariumFishLayoutGroup::refresh() {
    UILayoutGroup::refresh();
    removeAll();
    addItems();
}

void UIAquariumFishLayoutGroup::addItems() {
    const int32_t aquariumId = User::instance().userInfo().curAquariumId();
    // A copy: an item's set-up must not see the aquarium's map change under it.
    const UserAquarium::Slots slots = User::instance().userAquarium().getSlotEnumerator(aquariumId);
    for (const auto& [slotId, slot] : slots) {
        auto data = std::make_shared<UIAquariumFishLayoutGroupItemCreateData>();
        data->aquariumId = aquariumId;
        data->slotId = slotId;
        data->aquariumSlot = slot;
        engine::Ref<UIAquariumFishLayoutGroupItem> item = addItem<UIAquariumFishLayoutGroupItem>(data);
        if (item) item->sceneObject().setActive(slot.isAquired);
    }
}

}  // namespace tidewake
