#pragma once
// The quest entry of the play HUD: the quest's name (long names shortened), its target fish
// and whether it is complete; a tap in fishing Idle opens the book.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/data/enums/eQuestSlot.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UIFishLayoutGroup;

class UIQuestMiniLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    eQuestSlot _eQuestSlot = eQuestSlot::Normal;
};

class UIQuestMiniLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    using UILayoutGroupItem::initialize;

    // Authored.
    engine::Ref<engine::Text> m_textQuestName;
    engine::Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;
    engine::Ref<engine::SceneObject> m_objQuestMark;
    engine::Ref<engine::SceneObject> m_objQuestCompleteMark;

    // Longest name shown whole, in UTF-16 code units; longer ones keep kCutLength and "...".
    static constexpr std::size_t kMaxNameLength = 22;
    static constexpr std::size_t kCutLength = 21;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    // Marks and name of that slot's quest.
    void refreshByData(eQuestSlot slot);
    // Marks and name, then the fish cards.
    void refresh() override;
    // In "Play" with fishing Idle: the book window.
    void onClick() override;

    // The name as shown: whole up to 22 UTF-16 code units, else its first 21 (never half of a
    // surrogate pair) followed by "...".
    static std::string shortName(const std::string& name);

    eQuestSlot questSlot() const { return m_eQuestSlot; }

protected:
    void onAwake() override;

private:
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
};

}  // namespace tidewake
