#include "game/services/messages/MsgSetActiveHookEffect.h"

#include "game/player/user/User.h"
#include "game/fishing/rig/FishHook.h"
#include "game/scenes/messages/PlaySceneTarget.h"

namespace tidewake {

namespace {

void work(eAbilityType type, bool active) {
    const auto kind = static_cast<int32_t>(type);
    if (kind < 1 || kind > 4 || !currentPlayScene()) return;
    FishHook* hook = currentFishHook();
    switch (type) {
        case eAbilityType::BaitGuard:
            if (hook) hook->setActiveBaitGuardEffect(active);
            return;
        case eAbilityType::HideBait:
            if (hook) hook->setActiveHideBaitEffect(active);
            return;
        case eAbilityType::Fish:
            if (hook) hook->setActiveSpecialHookEffect(active);
            return;
        case eAbilityType::BaitGrade: break;
        case eAbilityType::None: return;
    }
    if (!active) return;
    User& user = User::instance();
    float value = 0.0f;
    user.userOptionItem().tryGetEquipAbilityValue(eAbilityType::BaitGrade, value);
    if (!(value > 0.0f)) return;
    // The grade is a size class (1..4): a larger table value is held at the largest class, so
    // the truncation stays in range and the bait never takes a class no table knows.
    const int32_t grade = value >= static_cast<float>(eSizeType::Huge) ? static_cast<int32_t>(eSizeType::Huge)
                                                                          : static_cast<int32_t>(value);
    user.userStatus().setEBaitSize(static_cast<eSizeType>(grade));
    if (hook && user.userOptionItem().isEquip(eAbilityType::HideBait)) hook->setActiveHideBaitEffect(true);
}

const bool kWorkJoined = (MsgSetActiveHookEffect::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
