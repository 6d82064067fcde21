/*
 * Places UI objects under a parent and converts points between world, viewport, screen and canvas
 * space, with a few helpers for images and texts. The methods keep no state of their own; the
 * shader is looked up by name in the engine. Screen points are first turned into viewport points
 * and then take the viewport path, while world points go through the camera and are measured from
 * the canvas pivot. Arguments are asserted and then tested again, so a missing one ends in an
 * early return or a plain default value.
 */
#include "framework/ui/CanvasHelper.h"

#include <algorithm>
#include <memory>

#include "engine/core/Input.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextGenerator.h"
#include "framework/console/Console.h"

namespace Zelkor {

namespace {

// Null both for an empty reference and for a transform that is not a RectTransform, so callers
// need only one check.
engine::RectTransform* rectOf(const engine::Ref<engine::Transform>& t) {
    return dynamic_cast<engine::RectTransform*>(t.get());
}

engine::Vector2 sizeOf(const engine::RectTransform& r) {
    const engine::Rect rect = r.rect();
    return {rect.width, rect.height};
}

}  // namespace

void CanvasHelper::setParent(engine::Ref<engine::Transform> parent, engine::Ref<engine::Transform> child,
                             bool isFullScreen, bool resetLocalPosition, bool resetLocalScale,
                             bool resetLocalRotation) {
    Console::assert_(parent.isValid(), "parent is null");
    Console::assert_(child.isValid(), "child is null");
    engine::Transform* c = child.get();
    if (!c) return;
    // A missing parent makes the child a root, as re-parenting to none does.
    c->setParent(parent.get(), true);
    // The resets must come after the re-parenting, which keeps the world placement and so changes
    // the local values.
    if (resetLocalPosition) c->setLocalPosition(engine::Vector3::zero());
    if (resetLocalScale) c->setLocalScale(engine::Vector3::one());
    if (resetLocalRotation) c->setLocalRotation(engine::Quaternion::identity());
    if (isFullScreen) setFullScreen(child);
}

void CanvasHelper::setFullScreen(engine::Ref<engine::Transform> obj) {
    engine::RectTransform* r = rectOf(obj);
    Console::assert_(r != nullptr, "obj is null");
    if (!r) return;
    r->setAnchorMin({0.0f, 0.0f});
    r->setAnchorMax({1.0f, 1.0f});
    r->setOffsetMin({0.0f, 0.0f});
    r->setOffsetMax({0.0f, 0.0f});
}

void CanvasHelper::setFront(engine::Ref<engine::Transform> parent, engine::Ref<engine::Transform> child) {
    Console::assert_(parent.isValid(), "parent is null");
    Console::assert_(child.isValid(), "child is null");
    engine::Transform* c = child.get();
    if (!c) return;
    // Detached first, so that attaching appends child as the last one even when parent already was
    // its parent.
    c->setParent(nullptr, true);
    c->setParent(parent.get(), true);
    c->setLocalPosition(engine::Vector3::zero());
    c->setLocalScale(engine::Vector3::one());
}

engine::Vector2 CanvasHelper::worldToCanvasPosition(engine::Ref<engine::Camera> camera,
                                                    engine::Ref<engine::RectTransform> canvasRect,
                                                    engine::Vector3 worldPosition) {
    Console::assert_(camera.isValid(), "camera is null");
    Console::assert_(canvasRect.isValid(), "canvasRect is null");
    if (!camera || !canvasRect) return {};
    const engine::Vector3 v = camera->worldToViewportPoint(worldPosition);
    const engine::Vector2 s = sizeOf(*canvasRect);
    const engine::Vector2 p = canvasRect->pivot();
    // The viewport share times the size counts from the canvas's lower left corner; taking off the
    // pivot's share moves the origin to the pivot. On an 800 x 600 canvas with pivot (0.5, 0.5),
    // viewport (0.75, 0.5) gives (600 - 400, 300 - 300) = (200, 0). The depth v.z is not used.
    return {v.x * s.x - s.x * p.x, v.y * s.y - s.y * p.y};
}

engine::Vector2 CanvasHelper::worldToCanvasPosition(engine::Ref<engine::Camera> camera,
                                                    engine::Ref<engine::RectTransform> canvasRect,
                                                    engine::Vector3 worldPosition,
                                                    engine::Ref<engine::RectTransform> setObject) {
    Console::assert_(setObject.isValid(), "setObject is null");
    const engine::Vector2 position = worldToCanvasPosition(camera, canvasRect, worldPosition);
    // Without a camera or canvas the position is (0, 0), and setObject is still moved there.
    if (engine::RectTransform* target = setObject.get()) target->setAnchoredPosition(position);
    return position;
}

engine::Vector3 CanvasHelper::viewportToCanvasPosition(engine::Ref<engine::RectTransform> canvasRect,
                                                       engine::Vector3 viewportPosition) {
    Console::assert_(canvasRect.isValid(), "canvasRect is null");
    if (!canvasRect) return {};
    const engine::Vector2 s = sizeOf(*canvasRect);
    // Measured from the canvas centre whatever its pivot, unlike worldToCanvasPosition: on an 800
    // x 600 canvas (0.75, 0.5) gives (200, 0, 0) even with pivot (0, 0). The zero in the scale
    // drops any depth.
    const engine::Vector3 centred = viewportPosition - engine::Vector3{0.5f, 0.5f, 0.0f};
    return engine::Vector3::scale(centred, {s.x, s.y, 0.0f});
}

engine::Vector3 CanvasHelper::ScreenToCanvasPosition(engine::Ref<engine::RectTransform> canvasRect,
                                                     engine::Vector3 screenPosition) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On a 1920 x 1080 screen the pixel (480, 540) becomes viewport (0.25, 0.5), which on a canvas
    // 800 wide lies at x = -200.
    return viewportToCanvasPosition(canvasRect, {screenPosition.x / w, screenPosition.y / h, 0.0f});
}

engine::Vector3 CanvasHelper::mouseToScreenSpacePosition(engine::Ref<engine::Canvas> canvas) {
    Console::assert_(canvas.isValid(), "obj is null");
    engine::Canvas* c = canvas.get();
    engine::Camera* camera = c ? c->renderCamera().get() : nullptr;
    // Asserted only when there is a canvas, so a missing canvas is reported once and not as a
    // missing camera too.
    Console::assert_(!c || camera != nullptr, "camera is null");
    if (!camera) return {};
    const engine::Vector2 pointer = engine::Input::mousePosition();
    return camera->screenToWorldPoint({pointer.x, pointer.y, c->planeDistance()});
}

std::shared_ptr<const engine::Shader> CanvasHelper::grayScaleShader() {
    // The framework's own shader: added on first use, and again after the engine's shaders were
    // reset, so it never depends on who registered what.
    if (auto shader = engine::Shader::find(kGrayScaleShader)) return shader;
    return engine::Shader::add(kGrayScaleShader, {{"_Color", engine::Color::white()}}, {{kGrayScaleAmount, 0.0f}});
}

void CanvasHelper::setGrayScale(engine::Ref<engine::Image> image, float value) {
    Console::assert_(image.isValid(), "obj is null");
    engine::Image* target = image.get();
    if (!target) return;
    // A new material on each call, so the amount set here does not reach other images using the
    // same shader. It replaces the material the image had.
    auto material = std::make_shared<engine::Material>(grayScaleShader());
    material->setFloat(kGrayScaleAmount, value);
    target->setMaterial(std::move(material));
}

engine::Vector2 CanvasHelper::getTextPreferredSize(engine::Ref<engine::Text> text, const std::string& str,
                                                   engine::Vector2 margin) {
    Console::assert_(text.isValid(), "obj is null");
    engine::Text* t = text.get();
    engine::RectTransform* rect = t ? t->rectTransform() : nullptr;
    // Without a text or its rectangle there is nothing to measure, and the margin alone is the
    // size.
    if (!rect) return margin;
    const engine::Vector2 size = sizeOf(*rect);
    const engine::TextGenerationSettings settings = t->generationSettings(size);
    // The cap applies before the margin is added, so the result can exceed the rectangle: a
    // preferred width of 250 in a rectangle 200 wide with margin 10 gives 210.
    const float w = std::min(engine::TextGenerator::getPreferredWidth(str, settings), size.x);
    const float h = std::min(engine::TextGenerator::getPreferredHeight(str, settings), size.y);
    return {w + margin.x, h + margin.y};
}

}  // namespace Zelkor
