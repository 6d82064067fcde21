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
#include "game/shell/names/eTag.h"

namespace tidewake {

void Chest::onAwake() { m_defaultPos = transform().position(); }

void Chest::onTriggerEnter(engine::Collider& other) {
    Zelkor::Console::trace("TriggerEnter : Chest");
    if (other.compareTag(eTag::Hook) || other.compareTag(eTag::Boat)) {
        Zelkor::Console::trace("TriggerEnter : Chest");
        acquire();
    }
}

bool Chest::drawReward(tidewake::eChest chest, Reward& reward) {
    const GameTableManager& tables = GameTableManager::instance();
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
    reward = {};
    if (rewardRow->rewardType() == eRewardType::OptionItem) {
        if (const auto* items = tables.getTable<OptionItemTable>(eTable::OptionItem)) reward.itemId = items->getRandId();
    } else if (rewardRow->rewardType() == eRewardType::Gold) {
        reward.rewardCount = Zelkor::SystemRandom::range(rewardRow->minCount(), rewardRow->maxCount());
    }
    return true;
}

bool Chest::acquire() {
    // TutorialManager::runTutorial(900, false): tutorials are not on main yet.
    Reward reward;
    if (!drawReward(m_eChest, reward)) return false;
    // UserChest::acquireChest, the chest strip, the "ChestGetEffect" pool, the RespawnChest
    // scheduler work and the sounds are not on main yet.
    return false;
}

void Chest::respawn() {
    sceneObject().setActive(true);
    transform().setPosition(m_defaultPos);
}

}  // namespace tidewake
