#pragma once
// Null-safe shortcuts the game windows use on their authored parts: a part missing from a
// template is asserted when its component wakes, so here it is simply skipped.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tidewake {

class UIView {
public:
    static void show(const engine::Ref<engine::SceneObject>& object, bool active) {
        if (engine::SceneObject* o = object.get()) o->setActive(active);
    }
    template <class C>
    static void show(const engine::Ref<C>& component, bool active) {
        if (C* c = component.get()) c->sceneObject().setActive(active);
    }
    static void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
        if (engine::Text* t = text.get()) t->setText(value);
    }
    // A sprite of the game's atlases by name (kept as it is when no atlas holds one).
    static void setSprite(const engine::Ref<engine::Image>& image, const std::string& spriteName);
    // Anchored x := x, y kept.
    static void setAnchoredX(const engine::Ref<engine::RectTransform>& rect, float x) {
        if (engine::RectTransform* r = rect.get()) r->setAnchoredPosition({x, r->anchoredPosition().y});
    }
};

}  // namespace tidewake
