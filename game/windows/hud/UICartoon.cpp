/*
 * Plays the hand-over from the opening cartoon to the game. onAwake places the letterbox bars,
 * starts the routine for the cuts and calls onSkip itself, so the hand-over begins at once. onSkip
 * chains two fades of the cover, and the end of the second posts the Intro state and destroys the
 * panel. m_skipping lets only the first request through.
 */
#include "game/windows/hud/UICartoon.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Screen.h"
#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgSetPlayState.h"
#include "game/services/resource/eResource.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake {

namespace {
constexpr float kCutSeconds = 2.0f;
constexpr std::size_t kCuts = 5;
constexpr float kFadeSeconds = 1.0f;
// Screens this tall or taller (height / width) get the bars moved toward the centre.
constexpr float kTallScreen = 0.6f;
constexpr float kBarShift = 60.0f;
}  // namespace

void UICartoon::onAwake() {
    Zelkor::Console::assert_(m_imgPanel.isValid(), "m_imgPanel is null");
    Zelkor::Console::assert_(m_btnSkip.isValid(), "m_btnSkip is null");
    Zelkor::Console::assert_(m_objCutContent.isValid(), "m_objCutContent is null");
    Zelkor::Console::assert_(m_rectTopBlock.isValid(), "m_rectTopBlock is null");
    Zelkor::Console::assert_(m_rectBottomBlock.isValid(), "m_rectBottomBlock is null");
    // The width check avoids a division by zero. A 1920 x 1200 screen gives 0.625 and moves the
    // bars; 1920 x 1080 gives 0.5625 and leaves them as authored.
    const int32_t width = engine::Screen::width();
    if (width > 0 && static_cast<float>(engine::Screen::height()) / static_cast<float>(width) >= kTallScreen) {
        if (engine::RectTransform* top = m_rectTopBlock.get())
            top->setAnchoredPosition({top->anchoredPosition().x, -kBarShift});
        if (engine::RectTransform* bottom = m_rectBottomBlock.get())
            bottom->setAnchoredPosition({bottom->anchoredPosition().x, kBarShift});
    }
    startRoutine(coCuts());
    onSkip();
}

// Each wait comes before its cut and is kept even when obj has no such entry, so the back key is
// looked at only after 5 x 2 = 10 s.
engine::Routine UICartoon::coCuts() {
    for (std::size_t i = 0; i < kCuts; ++i) {
        co_await engine::realtimeSeconds(kCutSeconds);
        if (i < obj.size())
            if (engine::SceneObject* cut = obj[i].get()) cut->setActive(true);
    }
    while (!engine::Input::getKeyUp(engine::kBackKey)) co_await engine::nextFrame();
    onSkip();
}

void UICartoon::onSkip() {
    // The skip button and the back key may both ask; one hand-over only.
    if (m_skipping) return;
    m_skipping = true;
    // Marked before the fades, so it does not depend on their reaching the end.
    User::instance().userInfo().setIsShowCartoon(true);
    if (engine::Button* skip = m_btnSkip.get()) skip->setInteractable(false);
    if (engine::Ref<SoundManager> sound = SoundManager::instance()) sound->stop(eResource::BgmCartoon, 1.0f);
    engine::Image* cover = m_imgPanel.get();
    if (!cover) return;
    // The tweens finish after this call has returned, so they hold Refs and check them before
    // touching the panel or the cover.
    engine::Ref<UICartoon> self(this);
    engine::Ref<engine::Image> coverRef = m_imgPanel;
    engine::UiTweens::fade(*cover, 1.0f, kFadeSeconds)
        .setEase(engine::Ease::Linear)
        .setUnscaledTime()
        .onComplete([self, coverRef] {
            if (!self || !coverRef) return;
            // The cuts go while the cover is fully opaque, so the player does not see them vanish.
            if (engine::SceneObject* cuts = self->m_objCutContent.get()) cuts->setActive(false);
            engine::UiTweens::fade(*coverRef, 0.0f, kFadeSeconds)
                .setEase(engine::Ease::Linear)
                .setUnscaledTime()
                .onComplete([self] {
                    // Posted outside the check on self: play moves on to Intro even if the panel
                    // is already gone.
                    GameMsgManager::post<MsgSetPlayState>(ePlayCase::Intro, Zelkor::Args{});
                    if (self) engine::World::destroy(engine::Ref<engine::SceneObject>(&self->sceneObject()));
                });
        });
}

}  // namespace tidewake
