#pragma once
// One map's card: name, price and icon; coming soon, locked behind its opening fish, current, or
// a tap away from sailing there.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tables/MapTable.h"
#include "game/windows/layout/UILayoutGroupItem.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

class UIMapLayoutGroupItem : public UILayoutGroupItem {
public:
    // Authored (asserted when the component wakes).
    engine::Ref<engine::Image> m_imgMapIcon;
    engine::Ref<engine::SceneObject> m_objLockImage;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::SceneObject> m_objPricePanel;
    engine::Ref<engine::SceneObject> m_objNamePanel;
    engine::Ref<engine::SceneObject> m_objMovePanel;
    engine::Ref<engine::SceneObject> m_objCurPanel;
    engine::Ref<engine::SceneObject> m_objCommingSoonText;
    // The fish whose catch opens the map, always in colour.
    engine::Ref<UIFishLayoutGroupItem> m_uiFishLayoutGroupItem;
    engine::Ref<engine::SceneObject> m_objOpenConditionPanel;
    engine::Ref<engine::Text> m_textOpenCondition;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    void refresh() override;
    // Another owned map: asks, then sails there through "LoadMap".
    void onClick() override;

    const std::shared_ptr<const MapRow>& mapRow() const { return m_mapRow; }
    // The scene change to that map behind the overlay.
    static void moveToMap(int32_t mapId);

protected:
    void onAwake() override;

private:
    std::shared_ptr<const MapRow> m_mapRow;
};

}  // namespace tidewake
