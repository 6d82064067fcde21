/*
 * Builds the basic UI objects from which the shell's templates are put together. Everything goes
 * through the first makeRect, which creates the object with its RectTransform; the other builders
 * then change its anchors or position, or add components. The results are plain Refs that the
 * caller may adjust further, as makeGoldCounter does with the text it gets from makeText.
 */
#include "content/shell/ShellBuild.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "game/player/user/GoldTextCounterListener.h"

namespace tidewake::content {

engine::Ref<engine::SceneObject> makeRect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                          engine::Vector2 size) {
    engine::Ref<engine::SceneObject> object =
        engine::World::createObject<engine::RectTransform>(name, parent ? &parent->transform() : nullptr);
    object->getComponent<engine::RectTransform>()->setSizeDelta(size);
    return object;
}

engine::Ref<engine::SceneObject> makeRect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                          engine::Vector2 size, engine::Vector2 position) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, size);
    object->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    return object;
}

engine::Ref<engine::SceneObject> makeStretched(const std::string& name, engine::Ref<engine::SceneObject> parent) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, {0.0f, 0.0f});
    engine::Ref<engine::RectTransform> rect = object->getComponent<engine::RectTransform>();
    // With the anchors on opposite corners, the size delta is added to the parent's size, so zero
    // means an exact fit that follows the parent.
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setSizeDelta({0.0f, 0.0f});
    return object;
}

engine::Ref<engine::Image> addImage(engine::Ref<engine::SceneObject> object, const std::string& spriteName,
                                    engine::Color color) {
    engine::Ref<engine::Image> image = object->addComponent<engine::Image>();
    // If the atlas does not load, the image is still added and coloured, only without a sprite.
    if (!spriteName.empty())
        if (auto atlas = engine::Resources::load<engine::SpriteAtlas>("Atlas/UIAtlas"))
            image->setSprite(atlas->getSprite(spriteName));
    image->setColor(color);
    return image;
}

engine::Ref<engine::Text> makeText(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                   engine::Vector2 size, int32_t fontSize, const std::string& text) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, size);
    engine::Ref<engine::Text> label = object->addComponent<engine::Text>();
    label->setFontSize(fontSize);
    label->setAlignment(engine::TextAnchor::MiddleCenter);
    label->setText(text);
    return label;
}

engine::Ref<engine::Text> makeGoldCounter(engine::Ref<engine::SceneObject> parent, engine::Vector2 position,
                                          int32_t fontSize) {
    // The row grows with the font: size 36 gives a height of 50 and a width of 290. The icon then
    // spans -145 to -95, flush with the left edge, and the text -85 to 135, leaving 10 units on
    // either side of it.
    const float height = static_cast<float>(fontSize) + 14.0f;
    engine::Ref<engine::SceneObject> counter = makeRect("PlayerGold", parent, {height + 240.0f, height}, position);
    engine::Ref<engine::SceneObject> icon = makeRect("IconGold", counter, {height, height}, {-120.0f, 0.0f});
    addImage(icon, "ui_icon_gold")->setRaycastTarget(false);
    engine::Ref<engine::Text> text = makeText("TextPlayerGold", counter, {220.0f, height}, fontSize, "0");
    text->getComponent<engine::RectTransform>()->setAnchoredPosition({height / 2.0f, 0.0f});
    // Replaces makeText's centring, so the number starts beside the icon however many digits it
    // has.
    text->setAlignment(engine::TextAnchor::MiddleLeft);
    text->setRaycastTarget(false);
    // After the text: the listener takes it when it wakes.
    text->sceneObject().addComponent<GoldTextCounterListener>();
    return text;
}

// The copy is a direct child of the list, outside any "Content" child that carries a layout group.
// Callers must test the result before storing it, as makeContentList does.
engine::Ref<engine::SceneObject> keepItemTemplate(engine::Ref<engine::SceneObject> list,
                                                  std::string_view path) {
    engine::Ref<engine::SceneObject> item = engine::instantiate(path, &list->transform());
    if (item) item->setActive(false);
    return item;
}

}  // namespace tidewake::content
