/*
 * Turns a touch by the hook or the boat into a stored chest. onTriggerEnter calls acquire, which
 * draws a reward, tries to store it and, on success, hides the chest, shows an effect and
 * schedules respawn. The two static callbacks are shared by all chests and may be unset, so they
 * are tested before each call.
 */
#include "game/fishing/map/Chest.h"

#include "engine/physics/Collider.h"
#include "framework/console/Console.h"
#include "framework/math/SystemRandom.h"
#include "game/data/enums/eChestType.h"
#include "game/data/enums/eRewardType.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/ChestTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/services/names/eTag.h"
#include "engine/text/WallClock.h"
#include "game/data/enums/eString.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/fishing/effect/CommonEffect.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/map/FishingFieldMap.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIPopTriggerTextEffect.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

// Remembered before anything can move the chest, as respawn puts it back here.
void Chest::onAwake() { m_defaultPos = transform().position(); }

void Chest::onTriggerEnter(engine::Collider& other) {
    Zelkor::Console::trace("TriggerEnter : Chest");
    // Other colliders, such as one with neither tag, pass through without picking the chest up.
    if (other.compareTag(eTag::Hook) || other.compareTag(eTag::Boat)) {
        Zelkor::Console::trace("TriggerEnter : Chest");
        acquire();
    }
}

bool Chest::drawReward(tidewake::eChest chest, Reward& reward) {
    const GameTableManager& tables = GameTableManager::instance();
    // None is turned away without a table lookup and ends in the same error as a missing row.
    auto row = chest == tidewake::eChest::None ? nullptr : tables.getRow<ChestRow>(eTable::Chest, static_cast<int32_t>(chest));
    if (!row) {
        Zelkor::Console::error("Chest {0} has no chest row", static_cast<int32_t>(chest));
        return false;
    }
    if (row->chestType() == eChestType::None) {
        Zelkor::Console::error("ChestType is None");
        return false;
    }
    auto rewardRow = tables.getRow<RewardRow>(eTable::Reward, row->rewardId());
    if (!rewardRow) {
        Zelkor::Console::error("Chest {0} has no reward row {1}", static_cast<int32_t>(chest), row->rewardId());
        return false;
    }
    // Cleared only once both rows are found, so a caller that gets false keeps its old values. An
    // option item fills just itemId and gold just rewardCount; another reward type leaves both at
    // 0 and still counts as drawn.
    reward = {};
    if (rewardRow->rewardType() == eRewardType::OptionItem) {
        if (const auto* items = tables.getTable<OptionItemTable>(eTable::OptionItem)) reward.itemId = items->getRandId();
    } else if (rewardRow->rewardType() == eRewardType::Gold) {
        reward.rewardCount = Zelkor::SystemRandom::range(rewardRow->minCount(), rewardRow->maxCount());
    }
    return true;
}

bool Chest::acquire() {
    // Runs on every attempt, even one that then fails on a missing row or a full store.
    if (s_touched) s_touched();
    Reward reward;
    if (!drawReward(m_eChest, reward)) return false;
    int32_t uid = 0;
    // The reward is drawn before the store is asked, so a full store discards it and the next
    // touch draws a new one. The uid filled in here belongs to the stored chest and is separate
    // from m_uid, which names the chest on the map.
    if (!User::instance().userChest().acquireChest(static_cast<int32_t>(m_eChest), uid, reward.itemId, reward.rewardCount)) {
        // The store is full: the chest stays for the next touch.
        GameMsgManager::post<MsgUIPopTriggerTextEffect>(Fish::kFishingText, StringHelper::get(eString::ChestFull),
                                                        Zelkor::Args{});
        playSound(11005);
        return false;
    }
    // Hidden only after the store has accepted it, so a refused chest stays visible and can be
    // touched again.
    sceneObject().setActive(false);
    if (s_stored) s_stored(*this, uid);
    // Only the position is set, so the effect keeps its own rotation and scale. CommonEffect
    // counts down its duration and returns to the pool by itself.
    if (engine::Ref<GamePoolManager> pools = GamePoolManager::instance())
        if (engine::Ref<CommonEffect> effect = pools->pop<CommonEffect>(ePool::ChestGetEffect))
            effect->transform().setPosition(transform().position());
    if (engine::Ref<GameSchedulerManager> scheduler = GameSchedulerManager::instance()) {
        // The work finds the chest again by uid in whatever sea map is loaded when it fires.
        scheduler->CreateScheduler(eScheduler::RespawnChest, m_uid, engine::WallClock::now(),
                                   engine::TimeSpan::fromSeconds(m_respawnTime),
                                   [chestUid = m_uid](int32_t) {
                                       // Both lookups may come up empty, for example when no sea
                                       // map is loaded at that moment, and then the work ends
                                       // without doing anything.
                                       engine::Ref<FishingFieldMap> map = FishingFieldMap::current();
                                       engine::Ref<Chest> chest = map ? map->getChest(chestUid) : engine::Ref<Chest>();
                                       if (chest) chest->respawn();
                                   },
                                   false);
    }
    playSound(11002);
    return true;
}

void Chest::playSound(int32_t resId) {
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->play(resId, SoundType::SE);
}

// No reward is prepared here, since acquire draws one at each touch.
void Chest::respawn() {
    sceneObject().setActive(true);
    transform().setPosition(m_defaultPos);
}

}  // namespace tidewake
