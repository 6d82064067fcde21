#pragma once
// The player's option items (consumables, saved under "OptionItem"): units held per item and at
// most one equipped item per ability. Leaving a slot destroys the units held.

#include <cstdint>
#include <map>
#include <memory>

#include "game/data/enums/eAbilityType.h"
#include "game/data/records/UserOptionItemData.h"

namespace tidewake {

class UserOptionItem {
public:
    struct Item {
        // Bought or won and not yet looked at.
        bool isNewAcquired = false;
        int32_t count = 0;
        int32_t maxCount = 0;
    };
    using Items = std::map<int32_t, Item>;
    using Equips = std::map<eAbilityType, int32_t>;

    // One item per option-item row (none held), every ability slot empty.
    void initialize();
    // With a record: resetData, then each known item's units and new mark; an item held and
    // saved equipped becomes its ability's item (a later entry of the same ability wins).
    void setData(const std::shared_ptr<UserOptionItemData::Data>& data);
    void saveData() const;
    // Every slot empty; every item none held and not new.
    void resetData();

    const Equips& getEquipsEnumerator() const { return m_equips; }
    const Items& getItemsEnumerator() const { return m_items; }
    // With an item equipped for the ability: its row's abilityValue and true; else -1 and false.
    bool tryGetEquipAbilityValue(eAbilityType type, float& value) const;
    bool isEquip(eAbilityType type) const;
    // That item is equipped for some ability.
    bool isEquip(int32_t tableId) const;
    // Replaces the ability's item (its units are lost); false for an ability without a slot.
    bool equip(eAbilityType type, int32_t tableId);
    // Empties the ability's slot and destroys the units of the item that was in it.
    void unequip(eAbilityType type);
    // Uses up the equipped item of the ability (end of reeling).
    void useItem(eAbilityType type);
    // A known item: marked new, units raised by count up to maxCount, saved.
    void acquire(int32_t tableId, int32_t count);
    bool canAcquire(int32_t tableId, int32_t count) const;
    // Some item whose ability has nothing equipped costs no more than the current gold.
    bool canAcquires() const;
    // Units have reached maxCount; true for an unknown id.
    bool isMax(int32_t tableId) const;
    int32_t getCount(int32_t tableId) const;
    bool isNewAcquired(int32_t tableId) const;
    // Clears the new mark without saving; the next save writes it.
    void disableNewAcquired(int32_t tableId);

private:
    int32_t equippedId(eAbilityType type) const;

    Items m_items;
    Equips m_equips;
};

}  // namespace tidewake
