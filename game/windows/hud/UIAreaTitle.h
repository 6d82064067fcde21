#pragma once
// The animated title of the area the boat enters (port, sea) or of the aquarium.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/fishing/area/eAreaType.h"

namespace tidewake {

class UIAreaTitle : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::Text> m_text;

    // Port text 2134, Sea 2135, Aquarium 2179 (other values keep the text), then restarts the
    // animation by switching the object off and on.
    void run(eAreaType type);
    void setActive(bool active);
    // Animation event at the end: switches the title off.
    void onEnd();
};

}  // namespace tidewake
