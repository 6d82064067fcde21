#pragma once
// Authored pieces of the fishing rig shared by the rig's templates and the tests: the angler's
// skeleton data.

#include <cstdint>
#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tidewake::content {

// Seconds into "casting" at which the angler lets the cast go (the "casting" event).
inline constexpr float kCastingEventTime = 0.45f;
// Length of the one-shot "casting" animation.
inline constexpr float kCastingDuration = 0.9f;

// Layer of the sea floor ("3DGroundObject"), named when the rig's templates register.
inline constexpr int32_t kGroundLayer = 8;

// The play scene's rig (boat, angler seat, camera dummy, hook and line) and main camera.
inline constexpr const char* kRigPath = "Fishing/PlayerRig";
inline constexpr const char* kPlayCameraPath = "Fishing/PlayCamera";
// The fishing manager with the rig, the casting dummies, the move-end marker and the port box.
inline constexpr const char* kFishingPath = "Fishing/FishingManager";

// Builders behind those templates (for scene builders, tests and benchmarks).
engine::Ref<engine::SceneObject> buildRig();
engine::Ref<engine::SceneObject> buildPlayCamera();
engine::Ref<engine::SceneObject> buildFishing();

// The shaders of the rig's materials (bait, line, blur); the engine's reset drops them.
void registerRigShaders();

// The angler skeleton: bones body, arm, rod, rodEnd; animations idle, casting (with its
// event), hook, reeling.
std::shared_ptr<const engine::SkeletonData> anglerSkeleton();

}  // namespace tidewake::content
