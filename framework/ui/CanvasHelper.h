#pragma once
// Static tools for canvas layout: re-parenting with full-screen stretch, bringing an object to
// the front, converting world, viewport and screen points to canvas positions, the pointer on a
// canvas plane, a grayscale image material and a text's preferred size. Missing arguments are
// logged as failed assertions; nothing is dereferenced then.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zelkor {

class CanvasHelper {
public:
    // Name of the grayscale image shader and its amount property.
    static constexpr const char* kGrayScaleShader = "Zelkor/UIGrayScale";
    static constexpr const char* kGrayScaleAmount = "_GrayScaleAmount";
    // The grayscale shader (0 draws the image as it is, 1 fully grey), added when missing.
    static std::shared_ptr<const engine::Shader> grayScaleShader();

    // Makes child a child of parent keeping its world placement, then resets local position,
    // scale and rotation as asked, and last stretches it over the parent.
    static void setParent(engine::Ref<engine::Transform> parent, engine::Ref<engine::Transform> child,
                          bool isFullScreen, bool resetLocalPosition, bool resetLocalScale,
                          bool resetLocalRotation);
    // Anchors (0, 0)-(1, 1) and zero offsets: the rectangle fills its parent.
    static void setFullScreen(engine::Ref<engine::Transform> obj);
    // Re-attaches child to parent as its last child (drawn in front), local position zero and
    // local scale one.
    static void setFront(engine::Ref<engine::Transform> parent, engine::Ref<engine::Transform> child);

    // Canvas position (relative to the canvas pivot) of a world point seen by camera.
    static engine::Vector2 worldToCanvasPosition(engine::Ref<engine::Camera> camera,
                                                 engine::Ref<engine::RectTransform> canvasRect,
                                                 engine::Vector3 worldPosition);
    // The same, assigned to setObject's anchored position.
    static engine::Vector2 worldToCanvasPosition(engine::Ref<engine::Camera> camera,
                                                 engine::Ref<engine::RectTransform> canvasRect,
                                                 engine::Vector3 worldPosition,
                                                 engine::Ref<engine::RectTransform> setObject);
    // (viewport - (0.5, 0.5, 0)) times the canvas size; (0.5, 0.5) is the centre (0, 0, 0).
    static engine::Vector3 viewportToCanvasPosition(engine::Ref<engine::RectTransform> canvasRect,
                                                    engine::Vector3 viewportPosition);
    // A screen point in pixels to a canvas position.
    static engine::Vector3 ScreenToCanvasPosition(engine::Ref<engine::RectTransform> canvasRect,
                                                  engine::Vector3 screenPosition);
    // The pointer at the canvas's plane distance, as a world point of the canvas's camera; zero
    // (logged) without a camera.
    static engine::Vector3 mouseToScreenSpacePosition(engine::Ref<engine::Canvas> canvas);
    // Gives image a new grayscale material with the amount value (0..1).
    static void setGrayScale(engine::Ref<engine::Image> image, float value);
    // Preferred width and height of str in text's rectangle with text's settings, each capped at
    // the rectangle's size, plus margin.
    static engine::Vector2 getTextPreferredSize(engine::Ref<engine::Text> text, const std::string& str,
                                                engine::Vector2 margin);
};

}  // namespace Zelkor
