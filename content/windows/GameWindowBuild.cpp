/*
 * Places the parts of a tabbed window by arithmetic on the body size, with positions measured from
 * the body's centre. makeTabBar in the header calls the bar, tab and page builders in turn and
 * wires their results to the tab item class; makeList does the same with addListLayout. The work
 * that does not depend on a template parameter stays here.
 */
#include "content/windows/GameWindowBuild.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tidewake::content {

namespace {
constexpr float TabBarHeight = 72.0f;
constexpr float TabBarTop = 40.0f;   // below the body's top edge
constexpr float PageTop = 160.0f;    // tab bar and description above the page
}  // namespace

engine::Ref<engine::Button> placeCornerClose(const WindowParts& parts) {
    // The corner follows the body's own size: a body of 860 by 940 puts the button's centre at
    // 400, 440.
    const engine::Vector2 bodySize = parts.body->getComponent<engine::RectTransform>()->sizeDelta();
    return placeButton("BtnClose", parts.body, {bodySize.x / 2.0f - 30.0f, bodySize.y / 2.0f - 30.0f},
                       {64.0f, 64.0f}, "ui_button_close");
}

engine::Ref<engine::SceneObject> makeTabBarObject(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize) {
    // For a body 940 high the centre is 470 - 40 - 36 = 394, so the bar runs from 430 down to 358.
    return placeRect("Tab", body, {0.0f, bodySize.y / 2.0f - TabBarTop - TabBarHeight / 2.0f},
                     {bodySize.x - 80.0f, TabBarHeight});
}

engine::Ref<engine::SceneObject> makeTabObject(engine::Ref<engine::SceneObject> bar, int32_t index, int32_t count,
                                               const TabSpec& spec, engine::Ref<engine::Text>& name,
                                               engine::Ref<engine::RectTransform>& marker) {
    constexpr float width = 180.0f;
    // Centres the row on the bar whatever the count. Tabs are 192 apart, so three sit at -192, 0
    // and 192, and two at -96 and 96.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * (width + 12.0f);
    engine::Ref<engine::Button> button =
        placeButton("TabItem" + std::to_string(spec.id), bar, {x, 0.0f}, {width, TabBarHeight}, "ui_tab_off");
    name = placeText("TabName", objectOf(button), {0.0f, 0.0f}, {width, TabBarHeight}, 26, spec.nameId);
    engine::Ref<engine::SceneObject> mark = placeImage(
        "Marker", objectOf(button), {-width / 2.0f - 20.0f, -5.0f}, {28.0f, 28.0f}, "ui_marker_new");
    marker = mark->getComponent<engine::RectTransform>();
    return objectOf(button);
}

engine::Ref<engine::SceneObject> makePage(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize,
                                          int32_t index) {
    // The page ends 30 above the body's bottom edge. For a height of 940 it is 750 high and
    // centred at -65, so it spans 310 to -440, and 310 is PageTop below the top edge at 470.
    const engine::Vector2 size{bodySize.x - 60.0f, bodySize.y - PageTop - 30.0f};
    engine::Ref<engine::SceneObject> page =
        placeRect("Page" + std::to_string(index), body, {0.0f, -(PageTop - 30.0f) / 2.0f}, size);
    page->addComponent<engine::CanvasGroup>();
    // Shown by its tab.
    page->setActive(false);
    return page;
}

engine::Ref<engine::LayoutGroup> addListLayout(engine::Ref<engine::SceneObject> list, engine::Vector2 cellSize,
                                               int32_t columns) {
    // A count of zero or less also gets the vertical layout, and cellSize is ignored there. Both
    // branches return the base type, so makeList can store either.
    if (columns <= 1) {
        engine::Ref<engine::VerticalLayoutGroup> vertical = list->addComponent<engine::VerticalLayoutGroup>();
        vertical->setSpacing(12.0f);
        return engine::Ref<engine::LayoutGroup>(vertical.get());
    }
    engine::Ref<engine::GridLayoutGroup> grid = list->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize(cellSize);
    grid->setSpacing({12.0f, 12.0f});
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(columns);
    return engine::Ref<engine::LayoutGroup>(grid.get());
}

}  // namespace tidewake::content
