#include "content/shell/WindowBuild.h"

#include "engine/ui/CanvasGroup.h"
#include "game/data/text/UIStringTableApplyer.h"

namespace tidewake::content {

WindowParts makeWindow(const std::string& name, engine::Vector2 bodySize, const std::string& bodySprite,
                       float dimAlpha) {
    WindowParts parts;
    parts.root = makeStretched(name, {});
    parts.root->addComponent<engine::CanvasGroup>();
    parts.block = makeStretched("WindowBlock", parts.root);
    addImage(parts.block, "ui_dim", engine::Color(0.0f, 0.0f, 0.0f, dimAlpha));
    parts.block->addComponent<UIWindowBlock>();
    parts.body = makeRect("Window", parts.root, bodySize);
    addImage(parts.body, bodySprite);
    return parts;
}

engine::Ref<engine::Button> makeButton(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                       engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                                       int32_t labelId) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, size);
    object->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    addImage(object, sprite);
    engine::Ref<engine::Button> button = object->addComponent<engine::Button>();
    if (labelId > 0) {
        engine::Ref<engine::Text> label = makeText("Text", object, size, 30);
        label->setRaycastTarget(false);
        label->sceneObject().addComponent<UIStringTableApplyer>()->setStringId(labelId);
    }
    return button;
}

engine::Ref<engine::Text> makeLabel(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                    engine::Vector2 position, engine::Vector2 size, int32_t fontSize) {
    engine::Ref<engine::Text> text = makeText(name, parent, size, fontSize);
    text->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    text->setRaycastTarget(false);
    return text;
}

}  // namespace tidewake::content
