/*
 * Drives one map card of the book. The card keeps its table row and derives everything else from
 * it and the user's map data, so refresh can be called again after that data changes. A click on a
 * map the player owns but is not on asks for confirmation, and a yes starts the move by loading
 * the map scene.
 */
#include "game/windows/book/UIMapLayoutGroupItem.h"

#include <memory>
#include <string>

#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetPlayState.h"
#include "game/services/messages/MsgYesNoMessageWindow.h"
#include "game/services/names/eScene.h"
#include "game/services/scene/LoadMapLoadSceneData.h"
#include "game/services/loading/SceneLoads.h"
#include "game/windows/UIView.h"
#include "game/windows/book/UIMapLayoutGroup.h"

namespace tidewake {

void UIMapLayoutGroupItem::onAwake() {
    Zelkor::Console::assert_(m_imgMapIcon.isValid(), "m_imgMapIcon is null");
    Zelkor::Console::assert_(m_objLockImage.isValid(), "m_objLockImage is null");
    Zelkor::Console::assert_(m_textName.isValid(), "m_textName is null");
    Zelkor::Console::assert_(m_textPrice.isValid(), "m_textPrice is null");
    Zelkor::Console::assert_(m_objPricePanel.isValid(), "m_objPricePanel is null");
    Zelkor::Console::assert_(m_objNamePanel.isValid(), "m_objNamePanel is null");
    Zelkor::Console::assert_(m_objMovePanel.isValid(), "m_objMovePanel is null");
    Zelkor::Console::assert_(m_objCurPanel.isValid(), "m_objCurPanel is null");
    Zelkor::Console::assert_(m_objCommingSoonText.isValid(), "m_objCommingSoonText is null");
    Zelkor::Console::assert_(m_uiFishLayoutGroupItem.isValid(), "m_uiFishLayoutGroupItem is null");
    Zelkor::Console::assert_(m_objOpenConditionPanel.isValid(), "m_objOpenConditionPanel is null");
    Zelkor::Console::assert_(m_textOpenCondition.isValid(), "m_textOpenCondition is null");
}

// The row must be stored before refresh, which does nothing without one.
void UIMapLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    if (auto data = std::dynamic_pointer_cast<UIMapLayoutGroupItemCreateData>(createData)) m_mapRow = data->mapRow;
    UIFishLayoutGroupItem* fish = m_uiFishLayoutGroupItem.get();
    if (fish && m_mapRow) {
        auto fishData = std::make_shared<UIFishLayoutGroupItemCreateData>();
        fishData->tableId = m_mapRow->openConditionFishId();
        fishData->itemType = UIFishLayoutGroupItem::ItemType::None;
        // Forced, unlike in the catalogue, so the fish needed to open the map is shown clearly
        // even before it has been caught.
        fishData->forceActiveIcon = true;
        fish->initialize(fishData);
    }
    refresh();
}

void UIMapLayoutGroupItem::refresh() {
    if (!m_mapRow) return;
    const MapRow& row = *m_mapRow;
    const std::string mapName = StringHelper::get(row.mapNameId());
    UIView::setText(m_textPrice, ExtensionHelper::intComma(row.price()));
    UIView::setText(m_textName, mapName);
    UIView::setSprite(m_imgMapIcon, row.iconName());
    auto fish = GameTableManager::instance().getRow<FishRow>(eTable::Fish, row.openConditionFishId());
    // A missing fish row gives an empty name, and the condition text is still written with the
    // map's name.
    const std::string fishName = fish ? StringHelper::get(fish->nameId()) : std::string();
    UIView::setText(m_textOpenCondition, StringHelper::get(eString::OpenMapCondition, fishName, mapName));

    const UserMap& maps = User::instance().userMap();
    const bool active = row.active();
    // The three flags build on each other: current implies owned, and owned implies active. An
    // inactive map therefore shows the lock and the coming-soon text, an active one not yet
    // acquired shows its open condition, and an owned one shows either the move panel or the
    // current panel. For example, with maps 1 and 2 acquired and the player on 1, card 2 shows the
    // move panel and card 1 the current panel.
    const bool owned = active && maps.isAcquired(row.id());
    const bool current = owned && maps.curMapId() == row.id();
    UIView::show(m_objCommingSoonText, !active);
    UIView::show(m_objLockImage, !active);
    UIView::show(m_objPricePanel, false);
    if (!active || !owned) UIView::show(m_objNamePanel, false);
    UIView::show(m_objMovePanel, owned && !current);
    UIView::show(m_objCurPanel, current);
    UIView::show(m_objOpenConditionPanel, active && !owned);
}

// Tests the same conditions that show the move panel, but against the user's data at the moment of
// the click, so a card drawn earlier cannot offer a move to the map the player is already on.
void UIMapLayoutGroupItem::onClick() {
    if (!m_mapRow || !m_mapRow->active()) return;
    const UserMap& maps = User::instance().userMap();
    const int32_t mapId = m_mapRow->id();
    if (maps.curMapId() == mapId || !maps.isAcquired(mapId)) return;
    // The callback captures only the id, by value, and not the card, so it does not depend on the
    // card still existing when the player answers.
    GameMsgManager::post<MsgYesNoMessageWindow>(
        StringHelper::get(eString::MsgAskMoveMap, StringHelper::get(m_mapRow->mapNameId())),
        [mapId] { moveToMap(mapId); }, nullptr, nullptr, false, false, 0, 0.0f);
}

// The current map is not changed here: the id travels in the scene data to the LoadMap scene. The
// load is requested first, and then the play state is told that a scene move is under way.
void UIMapLayoutGroupItem::moveToMap(int32_t mapId) {
    auto data = std::make_shared<LoadMapLoadSceneData>();
    data->mapId = mapId;
    SceneLoads::loadBehindOverlay(eScene::LoadMap, data);
    GameMsgManager::post<MsgSetPlayState>(ePlayCase::MoveScene);
}

}  // namespace tidewake
