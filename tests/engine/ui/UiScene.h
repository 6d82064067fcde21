#pragma once
// Small UI scene builders shared by the UI tests: a full-screen overlay canvas that receives
// pointer events, and rectangles, images and buttons placed by centre and size on it.

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiInput.h"

namespace ui_test {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// A rectangle under parent, anchored at the parent's lower-left corner, centred at `center`.
inline Ref<SceneObject> makeRect(const std::string& name, Ref<SceneObject> parent, Vector2 center,
                                 Vector2 size) {
    Ref<SceneObject> o =
        engine::World::createObject<RectTransform>(name, parent ? &parent->transform() : nullptr);
    auto& rt = static_cast<RectTransform&>(o->transform());
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({0, 0});
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(center);
    return o;
}

inline RectTransform& rectOf(Ref<SceneObject> o) { return static_cast<RectTransform&>(o->transform()); }

// A root overlay canvas with a raycaster.
inline Ref<SceneObject> makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Ref<SceneObject> o = engine::World::createObject<RectTransform>(name);
    Ref<engine::Canvas> canvas = o->addComponent<engine::Canvas>();
    canvas->setSortingOrder(sortingOrder);
    o->addComponent<engine::GraphicRaycaster>();
    return o;
}

inline Ref<engine::Image> makeImage(const std::string& name, Ref<SceneObject> parent, Vector2 center,
                                    Vector2 size) {
    return makeRect(name, parent, center, size)->addComponent<engine::Image>();
}

// A button with an image as its target graphic.
inline Ref<engine::Button> makeButton(const std::string& name, Ref<SceneObject> parent, Vector2 center,
                                      Vector2 size = {200, 100}) {
    Ref<engine::Image> image = makeImage(name, parent, center, size);
    Ref<engine::Button> button = image->sceneObject().addComponent<engine::Button>();
    button->setTargetGraphic(image);
    return button;
}

class UiTest : public testing_support::EngineTest {
protected:
    testing_support::UiInput ui() { return testing_support::UiInput(player(), input()); }
    // Empties the world and the UI between the cases of one test.
    void resetEngineForCase() {
        engine::World::reset();
        engine::UiSystem::reset();
    }
};

}  // namespace ui_test
