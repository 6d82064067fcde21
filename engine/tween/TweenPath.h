#pragma once
// An authored path tween on a scene object (a template carries it with its waypoints set): moves
// the object's transform along the path when played, from where it stands at that moment.
// Callbacks given before play() are attached when the tween is made.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenPath : public Behaviour {
public:
    // ---- authored ----
    std::vector<Vector3> waypoints;
    float duration = 1.0f;  // seconds
    float delay = 0.0f;     // seconds
    PathType pathType = PathType::CatmullRom;
    PathSpace space = PathSpace::Local;
    Ease ease = Ease::Linear;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    bool autoPlay = false;  // plays when the component starts

    // Makes and starts the tween; when it is already made, resumes it (play after pause).
    void play();
    void pause() { m_tween.pause(); }
    // The tween, once play() made it.
    const Tween& tween() const { return m_tween; }
    // Runs after every advance of the tween / when it completes (also when set after play()).
    void setOnUpdate(std::function<void()> f);
    void setOnComplete(std::function<void()> f);

protected:
    void onStart() override;

private:
    Tween m_tween;
    bool m_made = false;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
};

}  // namespace engine
