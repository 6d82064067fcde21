/*
 * Assembles the frame of a window and the pieces that go on its body. A template calls makeWindow
 * first, places its pieces on the returned body, then passes the same WindowParts to finishWindow,
 * which adds the screen block and the window class. The order in which the root's children are
 * created matters, because later siblings are drawn over earlier ones.
 */
#include "content/shell/WindowBuild.h"

#include "engine/ui/CanvasGroup.h"
#include "game/data/text/UIStringTableApplyer.h"

namespace tidewake::content {

WindowParts makeWindow(const std::string& name, engine::Vector2 bodySize, const std::string& bodySprite,
                       float dimAlpha) {
    WindowParts parts;
    parts.root = makeStretched(name, {});
    parts.root->addComponent<engine::CanvasGroup>();
    // Made before the body so that it lies behind it; created later, it would cover the body and
    // take the taps meant for its buttons.
    parts.block = makeStretched("WindowBlock", parts.root);
    addImage(parts.block, "ui_dim", engine::Color(0.0f, 0.0f, 0.0f, dimAlpha));
    parts.block->addComponent<UIWindowBlock>();
    parts.body = makeRect("Window", parts.root, bodySize);
    addImage(parts.body, bodySprite);
    // screenBlock is still empty at this point; finishWindow fills it, after the body, so that it
    // ends up in front.
    return parts;
}

engine::Ref<engine::SceneObject> placeRect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                           engine::Vector2 position, engine::Vector2 size) {
    // Position and size trade places here. Both are Vector2, so a mix-up between placeRect and
    // makeRect compiles without complaint.
    return makeRect(name, parent, size, position);
}

engine::Ref<engine::Text> placeText(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                    engine::Vector2 position, engine::Vector2 size, int32_t fontSize,
                                    int32_t labelId) {
    engine::Ref<engine::Text> text = makeText(name, parent, size, fontSize);
    text->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    text->setRaycastTarget(false);
    // With the default id of 0 no applyer is added and the text stays empty until someone sets it,
    // as with the description of a dialog.
    if (labelId > 0) text->sceneObject().addComponent<UIStringTableApplyer>()->setStringId(labelId);
    return text;
}

engine::Ref<engine::Button> placeButton(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                        engine::Vector2 position, engine::Vector2 size,
                                        const std::string& sprite, int32_t labelId, int32_t labelFontSize) {
    engine::Ref<engine::SceneObject> object = placeRect(name, parent, position, size);
    // Unlike placeIcon, this leaves the image's raycast setting alone, since a button has to
    // receive taps.
    addImage(object, sprite);
    engine::Ref<engine::Button> button = object->addComponent<engine::Button>();
    // The label takes the button's full size at its centre, so its text is centred on the sprite.
    // BtnClose passes no id and gets no text child.
    if (labelId > 0) placeText("Text", object, {0.0f, 0.0f}, size, labelFontSize, labelId);
    return button;
}

engine::Ref<engine::Image> placeIcon(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                     engine::Vector2 position, engine::Vector2 size,
                                     const std::string& sprite, engine::Color color) {
    engine::Ref<engine::Image> image = addImage(placeRect(name, parent, position, size), sprite, color);
    image->setRaycastTarget(false);
    return image;
}

engine::Ref<engine::SceneObject> placeImage(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                            engine::Vector2 position, engine::Vector2 size,
                                            const std::string& sprite) {
    // Goes back from the image to its object, because showing and hiding work on the object; the
    // caller has to activate it to make it visible.
    engine::Ref<engine::SceneObject> object = objectOf(placeIcon(name, parent, position, size, sprite));
    object->setActive(false);
    return object;
}

}  // namespace tidewake::content
