#include "content/windows/GameWindowBuild.h"

#include "engine/resources/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/data/text/UIStringTableApplyer.h"
#include "game/shell/window/UIWindowBlock.h"

namespace tidewake::content {

namespace {
constexpr float TabBarHeight = 72.0f;
constexpr float TabBarTop = 40.0f;   // below the body's top edge
constexpr float PageTop = 160.0f;    // tab bar and description above the page
}  // namespace

GameWindowFrame makeGameWindowFrame(const std::string& name, engine::Vector2 bodySize) {
    GameWindowFrame frame;
    frame.root = makeStretched(name, {});
    frame.root->addComponent<engine::CanvasGroup>();
    frame.block = makeStretched("WindowBlock", frame.root);
    addImage(frame.block, "ui_dim", engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    frame.block->addComponent<UIWindowBlock>();
    frame.body = makeRect("Window", frame.root, bodySize);
    addImage(frame.body, "ui_window_bg");
    return frame;
}

engine::Ref<engine::SceneObject> placeRect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                           engine::Vector2 position, engine::Vector2 size) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, size);
    object->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    return object;
}

engine::Ref<engine::Text> placeText(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                    engine::Vector2 position, engine::Vector2 size, int32_t fontSize,
                                    int32_t labelId) {
    engine::Ref<engine::Text> text = makeText(name, parent, size, fontSize);
    text->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    text->setRaycastTarget(false);
    if (labelId > 0) text->sceneObject().addComponent<UIStringTableApplyer>()->setStringId(labelId);
    return text;
}

engine::Ref<engine::Button> placeButton(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                        engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                                        int32_t labelId) {
    engine::Ref<engine::SceneObject> object = placeRect(name, parent, position, size);
    addImage(object, sprite);
    engine::Ref<engine::Button> button = object->addComponent<engine::Button>();
    if (labelId > 0) placeText("Text", object, {0.0f, 0.0f}, size, 28, labelId);
    return button;
}

engine::Ref<engine::SceneObject> placeImage(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                            engine::Vector2 position, engine::Vector2 size, const std::string& sprite) {
    engine::Ref<engine::SceneObject> object = placeRect(name, parent, position, size);
    addImage(object, sprite)->setRaycastTarget(false);
    object->setActive(false);
    return object;
}

engine::Ref<engine::SceneObject> makeTabBarObject(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize) {
    return placeRect("Tab", body, {0.0f, bodySize.y / 2.0f - TabBarTop - TabBarHeight / 2.0f},
                     {bodySize.x - 80.0f, TabBarHeight});
}

engine::Ref<engine::SceneObject> makeTabObject(engine::Ref<engine::SceneObject> bar, int32_t index, int32_t count,
                                               const TabSpec& spec, engine::Ref<engine::Text>& name,
                                               engine::Ref<engine::RectTransform>& marker) {
    constexpr float width = 180.0f;
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * (width + 12.0f);
    engine::Ref<engine::Button> button =
        placeButton("TabItem" + std::to_string(spec.id), bar, {x, 0.0f}, {width, TabBarHeight}, "ui_tab_off");
    name = placeText("TabName", engine::Ref<engine::SceneObject>(&button->sceneObject()), {0.0f, 0.0f}, {width, TabBarHeight}, 26, spec.nameId);
    engine::Ref<engine::SceneObject> mark =
        placeImage("Marker", engine::Ref<engine::SceneObject>(&button->sceneObject()), {-width / 2.0f - 20.0f, -5.0f}, {28.0f, 28.0f}, "ui_marker_new");
    marker = mark->getComponent<engine::RectTransform>();
    return engine::Ref<engine::SceneObject>(&button->sceneObject());
}

engine::Ref<engine::SceneObject> makePage(engine::Ref<engine::SceneObject> body, engine::Vector2 bodySize,
                                          int32_t index) {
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

engine::Ref<engine::SceneObject> keepTemplate(engine::Ref<engine::SceneObject> list, const std::string& itemPath) {
    engine::Ref<engine::SceneObject> item = engine::instantiate(std::string_view(itemPath), &list->transform());
    if (item) item->setActive(false);
    return item;
}

}  // namespace tidewake::content
