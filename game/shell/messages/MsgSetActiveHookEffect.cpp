/*
 * Switches the hook effect that belongs to an ability in the play scene. Three abilities map
 * straight to an effect on the hook; BaitGrade instead stores a bait size in the user's status.
 */
#include "game/shell/messages/MsgSetActiveHookEffect.h"

#include "game/data/user/User.h"
#include "game/fishing/manager/FishingManager.h"
#include "game/fishing/rig/Player.h"
#include "game/shell/names/eScene.h"
#include "game/shell/scene/GameSceneManager.h"
#include "game/shell/scene/PlayScene.h"

namespace tidewake {

MsgSetActiveHookEffect::MsgSetActiveHookEffect(eAbilityType type, bool active) : Msg(0, 0.0f) {
    const auto kind = static_cast<int32_t>(type);
    // Ability values outside 1 to 4 have no hook effect and leave before the scene is looked up.
    if (kind < 1 || kind > 4) return;
    engine::Ref<GameSceneManager> scenes = GameSceneManager::instance();
    engine::Ref<PlayScene> play;
    if (!scenes || !scenes->tryGetCurrentScene(eScene::Play, play)) return;
    FishingManager* fishing = play->fishingMgr().get();
    Player* rig = fishing ? fishing->player().get() : nullptr;
    FishHook* hook = rig ? rig->fishHook().get() : nullptr;
    if (!hook) return;
    switch (type) {
        case eAbilityType::BaitGuard: hook->setActiveBaitGuardEffect(active); return;
        case eAbilityType::HideBait: hook->setActiveHideBaitEffect(active); return;
        case eAbilityType::Fish: hook->setActiveSpecialHookEffect(active); return;
        case eAbilityType::BaitGrade: break;
        case eAbilityType::None: return;
    }
    // Switching BaitGrade off changes nothing: the stored bait size stays.
    if (!active) return;
    User& user = User::instance();
    // Starts at 0, so a lookup that writes nothing ends at the check below.
    float value = 0.0f;
    user.userOptionItem().tryGetEquipAbilityValue(eAbilityType::BaitGrade, value);
    // Written as a negated comparison, so NaN is refused along with zero and negatives. The limit
    // is then tested in float before the cast, which cuts off fractions: 2.7 gives grade 2.
    if (!(value > 0.0f)) return;
    // The grade is a size class (1..4); anything past the largest class is held there.
    const int32_t grade = value >= static_cast<float>(eSizeType::Huge) ? static_cast<int32_t>(eSizeType::Huge)
                                                                          : static_cast<int32_t>(value);
    user.userStatus().setEBaitSize(static_cast<eSizeType>(grade));
    if (user.userOptionItem().isEquip(eAbilityType::HideBait)) hook->setActiveHideBaitEffect(true);
}

}  // namespace tidewake
