#pragma once
// A tab that owns a page: selecting it brightens its name, fades and slides its page in and
// shows its description under the bar; unselecting fades the page out. All on unscaled time, so
// the tabs also move under a blurred window. A small marker sits left of the tab.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tab/UITabItem.h"

namespace tidewake {

class UIWindowTabItem : public Zelkor::UITabItem, public engine::ILayoutSelfController {
public:
    // Authored (asserted when the component wakes).
    engine::Ref<engine::Text> m_textTabName;
    engine::Ref<engine::SceneObject> m_objTabWindow;
    int32_t m_tabDescStringId = 0;  // above 0
    engine::Ref<engine::RectTransform> m_uiMarker;

    void initialize(engine::Ref<Zelkor::UITab> tab) override { Zelkor::UITabItem::initialize(tab); }
    void unselect() override;
    void select() override;
    // Each layout pass: the marker 20 units left of the tab's left half-width, 5 below its centre.
    void setLayoutHorizontal() override;
    void setLayoutVertical() override {}
    // Shows or hides the marker.
    void setActiveMarker(bool active);
    // Switches the marker; nothing in the base (the windows' tabs decide).
    virtual void refreshMarker() {}

    engine::Vector2 defaultTabWindowPos() const { return m_defaultTabWindowPos; }

protected:
    void onAwake() override;

private:
    engine::Vector2 m_defaultTabWindowPos;
};

}  // namespace tidewake
