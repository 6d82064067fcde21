/*
 * Ends a step on the first tap accepted after a short delay. Touches on the block and the back key
 * both lead to onTap(), which m_isDoneTapDelay guards: coTapDelay() sets it once the delay has
 * passed, and the first accepted tap clears it. That tap plays an effect at the pointer, records
 * the step, runs the tap event and closes.
 */
#include "game/windows/tutorial/TapTutorial.h"

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/CanvasHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/windows/effect/UICommonEffect.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {
constexpr float kTapDelay = 0.3f;

// The pointer on the plane of the game's root canvas.
engine::Vector3 pointerOnCanvas() {
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    engine::Canvas* canvas = windows ? windows->getCanvas().get() : nullptr;
    if (canvas) {
        engine::Canvas& root = canvas->rootCanvas();
        // Under a camera canvas screen pixels are not world units, so the pointer has to be
        // converted; any other case falls through to the raw pixel position.
        if (root.renderMode() == engine::RenderMode::ScreenSpaceCamera && root.renderCamera())
            return Zelkor::CanvasHelper::mouseToScreenSpacePosition(engine::Ref<engine::Canvas>(&root));
    }
    // An overlay canvas's world units are screen pixels.
    const engine::Vector2 pointer = engine::Input::mousePosition();
    return {pointer.x, pointer.y, 0.0f};
}
}  // namespace

void TapTutorial::onAwake() {
    Zelkor::Console::assert_(m_textDesc.isValid(), "m_textDesc is null");
    Zelkor::Console::assert_(m_block.isValid(), "m_block is null");
}

void TapTutorial::initialize(const TutorialCreateData& createData) {
    Tutorial::initialize(createData);
    if (engine::Text* text = m_textDesc.get()) {
        // A missing row or an id of 0 or less clears the text instead of looking it up.
        const int32_t descId = m_tutorialRow ? m_tutorialRow->descId() : 0;
        text->setText(descId > 0 ? StringHelper::get(descId) : std::string());
    }
    engine::Ref<TapTutorial> self(this);
    // Set while the step is still opening; taps that arrive before the delay has passed are
    // dropped in onTap().
    if (UIWindowBlock* block = m_block.get()) block->setOnClick([self] { if (self) self->onTap(); });
}

void TapTutorial::begin() { startRoutine(coTapDelay()); }

engine::Routine TapTutorial::coTapDelay() {
    // Counted in real time because the row may have stopped the game's time.
    co_await Zelkor::RoutineHelper::coWaitUnscaleDeltaTimeWait(kTapDelay);
    m_isDoneTapDelay = true;
    // The back key released counts as a tap, until a tap has been taken.
    while (m_isDoneTapDelay) {
        // The frame is awaited before the key is read, so a touch may take the tap in between; the
        // flag is then false and onTap() ignores the key.
        co_await engine::nextFrame();
        if (engine::Input::getKeyUp(engine::kBackKey)) {
            onTap();
            break;
        }
    }
}

void TapTutorial::onTap() {
    if (!m_isDoneTapDelay) return;
    // Cleared before anything else, so further taps during the fade-out do nothing and the loop in
    // coTapDelay() ends.
    m_isDoneTapDelay = false;
    // The effect is optional: without a pool or a free effect the tap still ends the step.
    if (engine::Ref<GamePoolManager> pools = GamePoolManager::instance())
        if (engine::Ref<UICommonEffect> effect = pools->pop<UICommonEffect>(ePool::TapEffect))
            effect->initialize(pointerOnCanvas(), {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    // The step is recorded before the tap event runs, so the event's handlers already find it
    // cleared.
    complete();
    if (m_tapEvent) m_tapEvent();
    close();
}

void TapTutorial::Dispose(bool disposing) {
    if (disposing) {
        // The block may still get taps until its object is gone, so the handler is taken off
        // first.
        if (UIWindowBlock* block = m_block.get()) block->setOnClick(nullptr);
    }
    Tutorial::Dispose(disposing);
}

}  // namespace tidewake
