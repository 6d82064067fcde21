#include "game/windows/hud/UIWaterDepth.h"

#include <cmath>
#include <string>

#include "engine/text/Formatter.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/text/eStringDistance.h"

namespace tidewake {

void UIWaterDepth::setActive(bool active) { sceneObject().setActive(active); }

void UIWaterDepth::setDepth(float depth) {
    // Cut toward zero in float, so that a huge or non-finite depth never converts out of range.
    const float whole = std::isfinite(depth) ? std::trunc(depth) : 0.0f;
    const char unit =
        GameSettings::instance().app().language == eLanguage::En ? eStringDistance::Yard : eStringDistance::Meter;
    engine::Text* text = m_textWaterDepth.get();
    // The text is made only when what it shows changes, not every frame of a sinking hook.
    if (!text || (m_shown && m_shownWhole == whole && m_shownUnit == unit && text->text() == m_shownText)) return;
    text->setText(engine::format("{0:0.#}{1}", whole, std::string(1, unit)));
    m_shown = true;
    m_shownWhole = whole;
    m_shownUnit = unit;
    m_shownText = text->text();
}

}  // namespace tidewake
