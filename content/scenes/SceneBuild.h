#pragma once
// What every scene of the build list holds: the event system, the main camera and the root
// canvas tagged "RootCanvas".

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tidewake::content {

// The event system, an orthographic main camera of that size (none for 0: the scene brings its
// own) and the root canvas; returns the root canvas object.
engine::Ref<engine::SceneObject> makeSceneBasics(float orthographicSize);
// A full-screen canvas object with its scaler and raycaster (portrait 1080 x 1920).
engine::Ref<engine::SceneObject> makeCanvas(const std::string& name, int32_t sortingOrder);
// The scene's root object with its UI root stretched under the root canvas; S is the scene
// object, U its UI root (or void for none).
template <class S, class U>
engine::Ref<S> makeSceneObject(const std::string& name, engine::Ref<engine::SceneObject> rootCanvas);

}  // namespace tidewake::content

#include "content/scenes/SceneBuild.inl"
