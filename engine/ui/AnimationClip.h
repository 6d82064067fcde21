#pragma once
// An authored UI animation: a name, a length in seconds, whether it loops, named events at times
// within it, and an optional sampler that applies the animated values at a clip time.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

struct AnimationEvent {
    // Seconds from the start of the clip (0..length).
    float time = 0.0f;
    // Name of the function the event calls on the animated object (see Animator::bindEvent).
    std::string functionName;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    // Sets the animated values at a clip time (seconds); may be empty.
    std::function<void(SceneObject& object, float time)> sample;
};

}  // namespace engine
