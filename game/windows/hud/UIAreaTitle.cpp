/*
 * Shows an area title for the length of its animation: run sets the text and restarts the object,
 * and onEnd hides it again.
 */
#include "game/windows/hud/UIAreaTitle.h"

#include "game/data/text/StringHelper.h"

namespace tidewake {

namespace {
constexpr int32_t kTextPort = 2134;
constexpr int32_t kTextSea = 2135;
constexpr int32_t kTextAquarium = 2179;
}  // namespace

void UIAreaTitle::run(eAreaType type) {
    int32_t id = 0;
    switch (type) {
    case eAreaType::Port: id = kTextPort; break;
    case eAreaType::Sea: id = kTextSea; break;
    case eAreaType::Aquarium: id = kTextAquarium; break;
    }
    if (id != 0)
        if (engine::Text* text = m_text.get()) text->setText(StringHelper::get(id));
    // Off first, so that a title still showing from an earlier run is switched on afresh as well.
    sceneObject().setActive(false);
    sceneObject().setActive(true);
}

void UIAreaTitle::setActive(bool active) { sceneObject().setActive(active); }

void UIAreaTitle::onEnd() { sceneObject().setActive(false); }

}  // namespace tidewake
