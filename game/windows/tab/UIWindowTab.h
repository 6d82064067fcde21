#pragma once
// The tab bar of the game's tabbed windows (shop, box menu, book): the framework's bar with a
// description text under it and the tabs' markers.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Text.h"
#include "framework/tab/UITab.h"

namespace tidewake {

class UIWindowTabItem;

class UIWindowTab : public Zelkor::UITab {
public:
    using Zelkor::UITab::Dispose;

    // Authored on the bar; the tab animations use fixed colours instead.
    engine::Color m_selectColor = engine::Color::white();
    engine::Color m_unselectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.3f);
    // Authored: the description under the bar (asserted).
    engine::Ref<engine::Text> m_textTabDesc;

    // refreshMarker() of every tab, in order.
    void refreshMarker();

    engine::Color selectColor() const { return m_selectColor; }
    engine::Color unselectColor() const { return m_unselectColor; }
    engine::Ref<engine::Text> textTabDesc() const { return m_textTabDesc; }
    const std::vector<engine::Ref<UIWindowTabItem>>& tabItems() const { return m_tabItems; }

protected:
    // Collects every tab among the children (inactive ones too), then refreshes the markers.
    void onAwake() override;

private:
    std::vector<engine::Ref<UIWindowTabItem>> m_tabItems;
};

}  // namespace tidewake
