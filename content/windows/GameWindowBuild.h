#pragma once
// Builders of the tabbed game windows (shop, gear box, book) on the common window frame: the
// corner close button, a tab bar with its pages, and a list over a page.

#include <cstdint>
#include <string>
#include <vector>

#include "content/shell/WindowBuild.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/windows/layout/UILayoutGroup.h"
#include "game/windows/tab/UIWindowTab.h"
#include "game/windows/tab/UIWindowTabItem.h"

namespace tidewake::content {

// The font size of the tabbed windows' button labels.
inline constexpr int32_t kTabWindowLabelFont = 28;

// The close button in the body's top right corner.
engine::Ref<engine::Button> placeCornerClose(const WindowParts& parts);

struct TabSpec {
    int32_t id = 0;
    int32_t nameId = 0;
    int32_t descId = 0;
};

// A tab bar along the top of the body with one tab per spec (an item of type T each) and one
// page per tab below it, switched off until its tab is chosen. Returns the bar; pages in order.
template <class T>
engine::Ref<UIWindowTab> makeTabBar(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize,
                                    const std::vector<TabSpec>& tabs,
                                    std::vector<engine::Ref<engine::SceneObject>>& pages);

// A list over the page: a vertical (columns 1) or grid layout of cellSize cells, and copies of
// the item templates at those paths (kept switched off under the list).
template <class L>
engine::Ref<L> makeList(engine::Ref<engine::SceneObject> page, engine::Vector2 cellSize, int32_t columns,
                        const std::vector<std::string>& itemPaths);

// The tab bar's common part, whatever the tab item class.
engine::Ref<engine::SceneObject> makeTabBarObject(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize);
engine::Ref<engine::SceneObject> makeTabObject(engine::Ref<engine::SceneObject> bar, int32_t index, int32_t count,
                                               const TabSpec& spec, engine::Ref<engine::Text>& name,
                                               engine::Ref<engine::RectTransform>& marker);
engine::Ref<engine::SceneObject> makePage(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize,
                                          int32_t index);
engine::Ref<engine::LayoutGroup> addListLayout(engine::Ref<engine::SceneObject> list,
                                               engine::Vector2 cellSize, int32_t columns);

template <class T>
engine::Ref<UIWindowTab> makeTabBar(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize,
                                    const std::vector<TabSpec>& tabs,
                                    std::vector<engine::Ref<engine::SceneObject>>& pages) {
    engine::Ref<engine::SceneObject> bar = makeTabBarObject(body, bodySize);
    const int32_t count = static_cast<int32_t>(tabs.size());
    for (int32_t i = 0; i < count; ++i) {
        engine::Ref<engine::Text> name;
        engine::Ref<engine::RectTransform> marker;
        engine::Ref<engine::SceneObject> tab = makeTabObject(bar, i, count, tabs[static_cast<size_t>(i)], name, marker);
        engine::Ref<engine::SceneObject> page = makePage(body, bodySize, i);
        pages.push_back(page);
        T& item = *tab->template addComponent<T>();
        item.m_id = tabs[static_cast<size_t>(i)].id;
        item.m_text = name;
        item.m_textTabName = name;
        item.m_objTabWindow = page;
        item.m_tabDescStringId = tabs[static_cast<size_t>(i)].descId;
        item.m_uiMarker = marker;
        engine::Ref<T> self(&item);
        if (engine::Ref<engine::Button> button = tab->template getComponent<engine::Button>())
            button->onClick().addAuthoredListener([self] { if (self) self->onClick(); });
    }
    engine::Ref<engine::Text> desc = placeText("TabDesc", body, {0.0f, bodySize.y / 2.0f - 130.0f},
                                               {bodySize.x - 80.0f, 36.0f}, 24);
    // Added last: the bar collects its tabs when it wakes.
    UIWindowTab& tabBar = *bar->addComponent<UIWindowTab>();
    tabBar.m_textTabDesc = desc;
    return engine::Ref<UIWindowTab>(&tabBar);
}

template <class L>
engine::Ref<L> makeList(engine::Ref<engine::SceneObject> page, engine::Vector2 cellSize, int32_t columns,
                        const std::vector<std::string>& itemPaths) {
    engine::Ref<engine::SceneObject> object = makeStretched("List", page);
    engine::Ref<engine::LayoutGroup> layout = addListLayout(object, cellSize, columns);
    L& list = *object->template addComponent<L>();
    list.m_layoutGroup = layout;
    for (const std::string& path : itemPaths) list.m_itemTemplates.push_back(keepItemTemplate(object, path));
    return engine::Ref<L>(&list);
}

}  // namespace tidewake::content
