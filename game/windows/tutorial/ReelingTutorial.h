#pragma once
// The reeling step: stops time, shows its OK button and figure, and finishes 0.1 s of real time
// after it begins (or when the template's finish handler runs first), once.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/windows/tutorial/Tutorial.h"

namespace tidewake {

class ReelingTutorial : public Tutorial {
public:
    using Tutorial::Dispose;

    // Authored.
    engine::Ref<engine::Button> m_btnOk;
    engine::Ref<engine::SceneObject> m_objSkeleton;

    void initialize(const TutorialCreateData& createData) override;
    void begin() override;
    // Ends the step; a second call does nothing.
    void onFinish();

protected:
    void onAwake() override;

private:
    engine::Routine coFinish();

    bool m_isFinished = false;
};

}  // namespace tidewake
