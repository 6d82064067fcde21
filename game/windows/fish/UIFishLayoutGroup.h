#pragma once
// A list of fish cards: the fish in the hold, or the target fish of a quest slot.

#include <cstdint>
#include <memory>

#include "game/data/enums/eQuestSlot.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIFishLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::initialize;

    enum class eType : int32_t {
        Carry = 0,
        Quest = 1,
    };

    // The record must be a UIFishLayoutGroupCreateData; adds the cards of its kind.
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    // Every card; a quest list reads its quest's fish again.
    void refresh() override;

    eType groupType() const { return m_eGroupType; }

private:
    eType m_eGroupType = eType::Carry;
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
};

class UIFishLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    UIFishLayoutGroup::eType type = UIFishLayoutGroup::eType::Carry;
    tidewake::eQuestSlot eQuestSlot = tidewake::eQuestSlot::Normal;
};

}  // namespace tidewake
