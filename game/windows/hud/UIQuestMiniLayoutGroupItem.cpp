/*
 * Shows one quest slot: the record given at creation selects the slot, the user's quest data gives
 * its state, and the quest table gives the name. The slot is stored once in initialize() and
 * reused by each refresh(), so a new quest in the same slot appears at the next refresh without
 * rebuilding the item. The fish cards are a nested list that gets the same slot.
 */
#include "game/windows/hud/UIQuestMiniLayoutGroupItem.h"

#include <memory>

#include "engine/text/Formatter.h"
#include "engine/text/Utf8.h"
#include "framework/console/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/QuestTable.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/windows/hud/HudState.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIOpenRecords.h"
#include "game/windows/fish/UIFishLayoutGroup.h"

namespace tidewake {

void UIQuestMiniLayoutGroupItem::onAwake() {
    Zelkor::Console::assert_(m_textQuestName.isValid(), "m_textQuestName is null");
    Zelkor::Console::assert_(m_uiFishLayoutGroup.isValid(), "m_uiFishLayoutGroup is null");
    Zelkor::Console::assert_(m_objQuestMark.isValid(), "m_objQuestMark is null");
    Zelkor::Console::assert_(m_objQuestCompleteMark.isValid(), "m_objQuestCompleteMark is null");
}

// The slot must be stored before the fish list is built and the marks are drawn, as both use it. A
// record of another type leaves the slot at its default, Normal.
void UIQuestMiniLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    if (auto* data = dynamic_cast<UIQuestMiniLayoutGroupItemCreateData*>(createData.get()))
        m_eQuestSlot = data->_eQuestSlot;
    if (UIFishLayoutGroup* fish = m_uiFishLayoutGroup.get()) {
        auto fishData = std::make_shared<UIFishLayoutGroupCreateData>();
        fishData->type = UIFishLayoutGroup::eType::Quest;
        fishData->eQuestSlot = m_eQuestSlot;
        fish->initialize(fishData);
    }
    refreshByData(m_eQuestSlot);
}

// Draws the slot passed in without storing it, so a later refresh() goes back to the item's own
// slot.
void UIQuestMiniLayoutGroupItem::refreshByData(eQuestSlot slot) {
    const UserQuest& quest = User::instance().userQuest();
    const bool completed = quest.isCompleted(slot);
    // Exactly one of the two marks is requested at a time, as they get opposite values.
    HudState::show(m_objQuestCompleteMark, completed);
    HudState::show(m_objQuestMark, !completed);
    std::shared_ptr<const QuestRow> row =
        GameTableManager::instance().getRow<QuestRow>(eTable::Quest, quest.getQuestId(slot));
    // Without a table row the marks are already up to date, but the name text keeps what it showed
    // before.
    if (!row) return;
    if (engine::Text* text = m_textQuestName.get()) text->setText(shortName(StringHelper::get(row->nameId())));
}

void UIQuestMiniLayoutGroupItem::refresh() {
    refreshByData(m_eQuestSlot);
    if (UIFishLayoutGroup* fish = m_uiFishLayoutGroup.get()) fish->refresh();
}

void UIQuestMiniLayoutGroupItem::onClick() {
    // Taps in any other fishing state are dropped, not queued.
    if (!SceneMaps::isPlayFishingIdle()) return;
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openBookWindow(std::make_shared<UIBookWindowCreateData>());
}

// Length is counted in UTF-16 units, not in the bytes of the UTF-8 string, so accented or Asian
// letters are not cut too early. A name of 22 units is returned as it is; one of 23 becomes its
// first 21 units plus three dots.
std::string UIQuestMiniLayoutGroupItem::shortName(const std::string& name) {
    const std::u16string units = engine::text::toUtf16(name);
    if (units.size() <= kMaxNameLength) return name;
    // If an emoji takes units 20 and 21, the last kept unit would be its first half; the cut then
    // moves from 21 to 20 and the whole emoji is dropped.
    std::size_t cut = kCutLength;
    // A high surrogate at the cut would leave half a character.
    if (units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
    return engine::format("{0}{1}", engine::text::fromUtf16(units.substr(0, cut)), std::string("..."));
}

}  // namespace tidewake
