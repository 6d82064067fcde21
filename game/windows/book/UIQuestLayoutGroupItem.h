#pragma once
// One quest slot's card: the quest's target fish, its reward and one action (skip, complete
// after a video, or get the reward).

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/enums/eQuestSlot.h"
#include "game/data/tables/QuestTable.h"
#include "game/windows/layout/UILayoutGroupItem.h"
#include "game/windows/fish/UIFishLayoutGroup.h"

namespace tidewake {

class UIQuestLayoutGroupItem : public UILayoutGroupItem {
public:
    // Authored (asserted when the component wakes).
    engine::Ref<engine::Text> m_textReward;
    engine::Ref<engine::Text> m_textQuestName;
    engine::Ref<engine::Text> m_textDesc;
    // The quest's target fish (kind Quest): credited fish opaque, the others faded.
    engine::Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;
    engine::Ref<engine::Button> m_btnSkip;
    engine::Ref<engine::Button> m_btnGetReward;
    engine::Ref<engine::Button> m_btnComplete;
    engine::Ref<engine::SceneObject> m_objAdsSkipIcon;
    engine::Ref<engine::SceneObject> m_objAdsCompleteIcon;
    engine::Ref<engine::RectTransform> m_rectSkipText;
    engine::Ref<engine::RectTransform> m_rectCompleteText;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    void refreshByData(eQuestSlot slot);
    void onGetReward();
    void onAdSkip();
    void onAdsComplete();
    // A new quest for the card's slot.
    void completeQuest();

    eQuestSlot slot() const { return m_slot; }
    const std::shared_ptr<const QuestRow>& questRow() const { return m_questRow; }

    // Replaces the slot's quest while it is still questId (a video may end after the player got
    // another quest there); false when it was not. The card, when alive, shows the new quest.
    static bool replaceQuest(eQuestSlot slot, int32_t questId, const engine::Ref<UIQuestLayoutGroupItem>& card);

protected:
    void onAwake() override;

private:
    // Both video actions: toast 2159 and a new quest, when the reward arrives.
    void askVideoForNewQuest();

    eQuestSlot m_slot = eQuestSlot::Normal;
    std::shared_ptr<const QuestRow> m_questRow;
};

}  // namespace tidewake
