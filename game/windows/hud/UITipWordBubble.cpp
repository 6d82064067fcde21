/*
 * Runs a loop that sets a tip's text while the bubble is invisible, fades it in, waits, and fades
 * it out. The index moves on as soon as a tip is set, so it names the next tip and not the one on
 * screen, and switching the bubble on again continues from there.
 */
#include "game/windows/hud/UITipWordBubble.h"

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "game/data/text/StringHelper.h"
#include "game/services/tween/TweenHelper.h"

namespace tidewake {

namespace {
constexpr float kHiddenSeconds = 5.0f;
constexpr float kShownSeconds = 5.0f;
constexpr float kGapSeconds = 3.0f;
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void UITipWordBubble::onAwake() {
    Zelkor::Console::assert_(m_text.isValid(), "m_text is null");
    // Uses the object's own canvas group or adds one, then starts invisible so that the bubble
    // does not flash before the first fade.
    m_canvasGroup = sceneObject().getComponent<engine::CanvasGroup>();
    if (!m_canvasGroup) m_canvasGroup = sceneObject().addComponent<engine::CanvasGroup>();
    m_canvasGroup->setAlpha(0.0f);
}

void UITipWordBubble::onEnable() { run(); }

void UITipWordBubble::run() {
    if (!showNextTip()) return;
    // The old loop is stopped first, otherwise two loops would fade the same group and advance the
    // same index.
    if (m_routine) stopRoutine(m_routine);
    m_routine = startRoutine(coTip());
}

bool UITipWordBubble::showNextTip() {
    if (m_tipStringIds.empty()) return false;
    // Brings an index outside the list back to the first tip before it is used.
    if (m_curIndex < 0 || m_curIndex >= static_cast<int32_t>(m_tipStringIds.size())) m_curIndex = 0;
    if (engine::Text* text = m_text.get())
        text->setText(StringHelper::get(m_tipStringIds[static_cast<std::size_t>(m_curIndex)]));
    // With three tips the index runs 0, 1, 2, 0.
    m_curIndex = (m_curIndex + 1) % static_cast<int32_t>(m_tipStringIds.size());
    return true;
}

// Each cycle ends with the next tip (what run() does) without restarting itself from inside.
engine::Routine UITipWordBubble::coTip() {
    // The first tip was set by run(), so the test comes at the end. The fades are not awaited:
    // each 0.25 s fade runs inside the wait after it, and a full cycle takes 5 + 5 + 3 = 13 s.
    do {
        if (engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(0.0f);
        co_await engine::seconds(kHiddenSeconds);
        TweenHelper::fadeCanvasGroup(m_canvasGroup, 0.0f, 1.0f, kFadeSeconds, false, engine::Ease::Linear);
        co_await engine::seconds(kShownSeconds);
        TweenHelper::fadeCanvasGroup(m_canvasGroup, 1.0f, 0.0f, kFadeSeconds, false, engine::Ease::Linear);
        co_await engine::seconds(kGapSeconds);
    } while (showNextTip());
}

}  // namespace tidewake
