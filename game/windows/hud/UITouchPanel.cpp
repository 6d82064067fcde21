/*
 * Turns pointer events into flags and clears the short-lived ones from routines that wait one
 * frame. The events set flags at once; the routines only clear them.
 */
#include "game/windows/hud/UITouchPanel.h"

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"

namespace tidewake {

namespace {
const char* boolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void UITouchPanel::onPointerDown() {
    m_isPointerDown = true;
    m_isPointerDowned = true;
    m_isPointerUp = false;
    Zelkor::Console::trace(std::string("PointerDown : ") + boolText(m_isPointerDown));
    // Clears just the press edge a frame later, so the held flag outlives it.
    startRoutine(coClearDown());
}

void UITouchPanel::onPointerUp() {
    m_isPointerUp = true;
    m_isPointerDown = false;
    m_isPointerDowned = false;
    Zelkor::Console::trace(std::string("PointerUp : ") + boolText(m_isPointerUp));
    startRoutine(coReset());
}

void UITouchPanel::reset() {
    m_isPointerDown = false;
    m_isPointerUp = false;
    m_isPointerDowned = false;
}

engine::Routine UITouchPanel::coClearDown() {
    co_await engine::nextFrame();
    m_isPointerDown = false;
    // Traces the held flag, which can still be True after the press edge is cleared.
    Zelkor::Console::trace(std::string("PointerDowned : ") + boolText(m_isPointerDowned));
}

// Clears all three flags, not just the release edge.
engine::Routine UITouchPanel::coReset() {
    co_await engine::nextFrame();
    reset();
}

}  // namespace tidewake
