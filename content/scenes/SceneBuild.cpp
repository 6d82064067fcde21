/*
 * Creates the objects that scenes have in common. makeSceneBasics adds the event system, a main
 * camera if a size is given, and a root canvas from makeCanvas, which it returns so that the
 * caller can put its UI beneath it. makeCanvas also serves on its own for canvases outside a
 * scene's root.
 */
#include "content/scenes/SceneBuild.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/services/names/eTag.h"
#include "game/windows/screen/CanvasMatchWidthOrHeight.h"
#include "game/windows/screen/Fps.h"
#include "game/windows/screen/FrameRate.h"
#include "game/windows/screen/SafeAreaApplyer.h"

namespace tidewake::content {

// The object is created with a RectTransform from the start, as a canvas needs one. A higher
// sortingOrder draws in front.
engine::Ref<engine::SceneObject> makeCanvas(const std::string& name, int32_t sortingOrder) {
    engine::Ref<engine::SceneObject> canvas = engine::World::createObject<engine::RectTransform>(name);
    canvas->addComponent<engine::Canvas>()->setSortingOrder(sortingOrder);
    canvas->addComponent<engine::CanvasScaler>()->setReferenceResolution({1080.0f, 1920.0f});
    canvas->addComponent<CanvasMatchWidthOrHeight>();
    canvas->addComponent<engine::GraphicRaycaster>();
    return canvas;
}

namespace {
void makeMainCamera(float orthographicSize) {
    engine::Ref<engine::SceneObject> camera = engine::World::createObject("Main Camera");
    camera->setTag("MainCamera");
    // Ten units back from the z 0 plane, looking at the origin.
    camera->transform().setPosition({0.0f, 0.0f, -10.0f});
    engine::Ref<engine::Camera> view = camera->addComponent<engine::Camera>();
    view->setOrthographic(true);
    view->setOrthographicSize(orthographicSize);
}
}  // namespace

engine::Ref<engine::SceneObject> makeSceneBasics(float orthographicSize) {
    engine::World::createObject("EventSystem")->addComponent<engine::EventSystem>();
    // Zero or a negative size means no camera; a caller passing it must supply its own.
    if (orthographicSize > 0.0f) makeMainCamera(orthographicSize);
    engine::Ref<engine::SceneObject> root = makeCanvas("RootCanvas", 0);
    root->setTag(std::string(eTag::RootCanvas));
    // The HUD stays clear of notches and bars.
    makeStretched("SafeArea", root)->addComponent<SafeAreaApplyer>();
    // The frame-rate label of debug builds.
    root->addComponent<Fps>();
    root->addComponent<FrameRate>();
    return root;
}

}  // namespace tidewake::content
