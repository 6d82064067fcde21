/*
 * Shows one quest slot's current quest as a card, pays its reward and swaps the quest for a new
 * one. refreshByData is the single place that reads the slot's quest and picks the button, so
 * initialize and replaceQuest both end there. Claiming a finished quest goes through onGetReward
 * and completeQuest, while both video buttons go through askVideoForNewQuest. Both paths meet in
 * replaceQuest, which acts only while the slot still holds the quest they started from. The row
 * kept in m_questRow supplies that quest id, so a card without a row ignores its buttons.
 */
#include "game/windows/book/UIQuestLayoutGroupItem.h"

#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshBookMarker.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/UIView.h"
#include "game/windows/book/UIQuestLayoutGroup.h"

namespace tidewake {

void UIQuestLayoutGroupItem::onAwake() {
    Zelkor::Console::assert_(m_textReward.isValid(), "m_textReward is null");
    Zelkor::Console::assert_(m_textQuestName.isValid(), "m_textQuestName is null");
    Zelkor::Console::assert_(m_textDesc.isValid(), "m_textDesc is null");
    Zelkor::Console::assert_(m_uiFishLayoutGroup.isValid(), "m_uiFishLayoutGroup is null");
    Zelkor::Console::assert_(m_btnSkip.isValid(), "m_btnSkip is null");
    Zelkor::Console::assert_(m_btnGetReward.isValid(), "m_btnGetReward is null");
    Zelkor::Console::assert_(m_btnComplete.isValid(), "m_btnComplete is null");
    Zelkor::Console::assert_(m_objAdsSkipIcon.isValid(), "m_objAdsSkipIcon is null");
    Zelkor::Console::assert_(m_objAdsCompleteIcon.isValid(), "m_objAdsCompleteIcon is null");
    Zelkor::Console::assert_(m_rectSkipText.isValid(), "m_rectSkipText is null");
    Zelkor::Console::assert_(m_rectCompleteText.isValid(), "m_rectCompleteText is null");
}

void UIQuestLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    // Create data of another type leaves m_slot as it was, which is Normal on a new card.
    if (auto data = std::dynamic_pointer_cast<UIQuestLayoutGroupItemCreateData>(createData)) m_slot = data->eQuestSlot;
    if (UIFishLayoutGroup* fish = m_uiFishLayoutGroup.get()) {
        auto fishData = std::make_shared<UIFishLayoutGroupCreateData>();
        fishData->type = UIFishLayoutGroup::eType::Quest;
        fishData->eQuestSlot = m_slot;
        // The fish group has to know its slot before refreshByData below, which refreshes it
        // again.
        fish->initialize(fishData);
    }
    refreshByData(m_slot);
}

void UIQuestLayoutGroupItem::refreshByData(eQuestSlot slot) {
    m_slot = slot;
    // Re-reads the slot's quest: a replaced quest's fish take the same cards.
    if (UIFishLayoutGroup* fish = m_uiFishLayoutGroup.get()) fish->refresh();
    const UserQuest& quests = User::instance().userQuest();
    // A slot without a quest (id 0) shows no row and no action.
    const int32_t questId = quests.getQuestId(slot);
    // The row also stays null when the table has no such id, and is then treated like an empty
    // slot.
    m_questRow = questId > 0 ? GameTableManager::instance().getRow<QuestRow>(eTable::Quest, questId) : nullptr;
    if (m_questRow) {
        UIView::setText(m_textReward, ExtensionHelper::intComma(m_questRow->reward()));
        UIView::setText(m_textQuestName, StringHelper::get(m_questRow->nameId()));
        UIView::setText(m_textDesc, StringHelper::get(m_questRow->descId()));
    }
    // Start with every button off, so that a card reused for another quest can't keep the previous
    // quest's button.
    UIView::show(m_btnSkip, false);
    UIView::show(m_btnGetReward, false);
    UIView::show(m_btnComplete, false);
    if (User::instance().userInfo().isNoAds()) {
        UIView::show(m_objAdsSkipIcon, false);
        UIView::show(m_objAdsCompleteIcon, false);
        // With the icon gone, the caption moves to x 0 of its anchor.
        UIView::setAnchoredX(m_rectSkipText, 0.0f);
        UIView::setAnchoredX(m_rectCompleteText, 0.0f);
    }
    if (!m_questRow) return;
    if (quests.isCompleted(slot)) {
        UIView::show(m_btnGetReward, true);
        return;
    }
    // An unfinished Hard quest can be skipped at any count. A Normal one depends on what remains:
    // 3 left shows skip, exactly 1 left shows complete instead, and 0 or less shows neither.
    switch (m_questRow->eQuestSlot()) {
        case eQuestSlot::Hard: UIView::show(m_btnSkip, true); break;
        case eQuestSlot::Normal:
            if (quests.getRemainCount(slot) > 1) UIView::show(m_btnSkip, true);
            else if (quests.getRemainCount(slot) == 1) UIView::show(m_btnComplete, true);
            break;
    }
}

void UIQuestLayoutGroupItem::onGetReward() {
    if (!m_questRow) return;
    UserQuest& quests = User::instance().userQuest();
    // Checked again at the tap, because the button reflects the state at the last refresh.
    if (!quests.isCompleted(m_slot)) return;
    // Copied before completeQuest, which makes m_questRow point to the next quest's row.
    const int32_t reward = m_questRow->reward();
    User::instance().userCurrency().increaseGold(reward);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openGoldToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Gold)), reward);
    completeQuest();
}

void UIQuestLayoutGroupItem::onAdSkip() { askVideoForNewQuest(); }

void UIQuestLayoutGroupItem::onAdsComplete() { askVideoForNewQuest(); }

void UIQuestLayoutGroupItem::askVideoForNewQuest() {
    engine::Ref<ADManager> ads = ADManager::Instance();
    if (!ads || !m_questRow) return;
    // The action may run much later, so it captures the slot and quest id by value instead of
    // reading the members then.
    const eQuestSlot slot = m_slot;
    const int32_t questId = m_questRow->id();
    engine::Ref<UIQuestLayoutGroupItem> self(this);
    ads->SetAction([slot, questId, self] {
        // If the slot held quest 12 at the tap and holds 15 when the reward arrives, nothing is
        // replaced and no toast appears.
        if (!replaceQuest(slot, questId, self)) return;
        if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
            windows->openToastWindow(StringHelper::get(eString::MsgChangedQuest));
    });
}

void UIQuestLayoutGroupItem::completeQuest() {
    if (!m_questRow) return;
    replaceQuest(m_slot, m_questRow->id(), engine::Ref<UIQuestLayoutGroupItem>(this));
}

bool UIQuestLayoutGroupItem::replaceQuest(eQuestSlot slot, int32_t questId,
                                          const engine::Ref<UIQuestLayoutGroupItem>& card) {
    UserQuest& quests = User::instance().userQuest();
    if (quests.getQuestId(slot) != questId) return false;
    quests.refreshQuest(slot);
    quests.setIsShowedToast(false);
    // The card may be gone by now; the quest is still replaced and the message below still posted.
    if (UIQuestLayoutGroupItem* item = card.get()) item->refreshByData(slot);
    GameMsgManager::post<MsgUIRefreshBookMarker>();
    return true;
}

}  // namespace tidewake
