#include "game/shell/messages/MsgSetActiveHookEffect.h"

#include "engine/core/math/Mathf.h"
#include "game/data/enums/eSizeType.h"
#include "game/data/user/User.h"
#include "game/shell/messages/PlaySceneTarget.h"

namespace tidewake {

MsgSetActiveHookEffect::MsgSetActiveHookEffect(eAbilityType type, bool active) : Msg(0, 0.0f) {
    Player* player = currentPlayer();
    FishHook* hook = player ? player->fishHook().get() : nullptr;
    if (!hook) return;
    UserOptionItem& items = User::instance().userOptionItem();
    switch (type) {
        case eAbilityType::BaitGuard: hook->setActiveBaitGuardEffect(active); break;
        case eAbilityType::HideBait: hook->setActiveHideBaitEffect(active); break;
        case eAbilityType::Fish: hook->setActiveSpecialHookEffect(active); break;
        case eAbilityType::BaitGrade: {
            float value = 0.0f;
            if (!active || !items.tryGetEquipAbilityValue(eAbilityType::BaitGrade, value) || !(value > 0.0f)) return;
            // Truncated to a size class (range-checked conversion).
            User::instance().userStatus().setEBaitSize(static_cast<eSizeType>(engine::Mathf::toInt(value)));
            if (items.isEquip(eAbilityType::HideBait)) hook->setActiveHideBaitEffect(true);
            break;
        }
        default: break;
    }
}

}  // namespace tidewake
