/*
 * Decides whether a book tab carries its marker: a completed quest in either slot, normal or hard,
 * marks the quest tab, while the other two tabs are cleared.
 */
#include "game/windows/book/UIBookWindowTabItem.h"

#include "game/player/user/User.h"
#include "game/windows/base/eBookTab.h"

namespace tidewake {

void UIBookWindowTabItem::refreshMarker() {
    const UserQuest& quests = User::instance().userQuest();
    switch (static_cast<eBookTab>(id())) {
        case eBookTab::Quest:
            setActiveMarker(quests.isCompleted(eQuestSlot::Normal) || quests.isCompleted(eQuestSlot::Hard));
            break;
        case eBookTab::Category:
        case eBookTab::Map: setActiveMarker(false); break;
    }
}

}  // namespace tidewake
