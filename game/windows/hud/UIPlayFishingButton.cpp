/*
 * Switches the button's two faces, its effect and the button as a whole. The tutorial check is
 * made afresh on each call and nothing is cached, so completing tutorial 5 does not reveal the
 * button by itself; the next setActive(true) or initialize() does.
 */
#include "game/windows/hud/UIPlayFishingButton.h"

#include "framework/console/Console.h"
#include "game/player/user/User.h"

namespace tidewake {

namespace {
constexpr int32_t kTutorialFishingStart = 5;

bool fishingStartDone() { return User::instance().userTutorial().isCompleted(kTutorialFishingStart); }

// A reference that is not set is skipped, so the mode and effect switches work with a part
// missing.
void show(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.get()) o->setActive(active);
}
}  // namespace

void UIPlayFishingButton::onAwake() {
    Zelkor::Console::assert_(m_btnCasting.isValid(), "m_btnCasting is null");
    Zelkor::Console::assert_(m_btnReeling.isValid(), "m_btnReeling is null");
    Zelkor::Console::assert_(m_objEffect.isValid(), "m_objEffect is null");
}

void UIPlayFishingButton::initialize() {
    UITouchPanel::initialize();
    setMode(Mode::Casting);
    sceneObject().setActive(fishingStartDone());
}

// Touches the two faces only; whether the button itself is on is left to setActive().
void UIPlayFishingButton::setMode(Mode mode) {
    switch (mode) {
    case Mode::None:
        show(m_btnCasting, false);
        show(m_btnReeling, false);
        break;
    case Mode::Casting:
        show(m_btnCasting, true);
        show(m_btnReeling, false);
        break;
    case Mode::Reeling:
        show(m_btnCasting, false);
        show(m_btnReeling, true);
        break;
    }
}

void UIPlayFishingButton::setActive(bool active) { sceneObject().setActive(active && fishingStartDone()); }

void UIPlayFishingButton::setActiveEffect(bool active) { show(m_objEffect, active); }

}  // namespace tidewake
