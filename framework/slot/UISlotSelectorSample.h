#pragma once
// A demonstration driver of a slot reel: sets the reel up on its first frame; its button spins
// the reel to a fresh copy of the item template and is disabled until the reel stops.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/slot/UISlotSelector.h"

namespace Zelkor {

class UISlotSelectorSample : public engine::Behaviour {
public:
    // Binds the button to onChange.
    void onAwake() override;
    void onStart() override;
    // Disables the button, spins the reel to a copy "selectNodeItem" of the template and
    // enables the button again when it stops.
    void onChange();

    // Authored.
    engine::Ref<UISlotSelector> m_selector;
    engine::Ref<engine::SceneObject> m_nodeItemTemplate;
    engine::Ref<engine::Button> m_changeButton;
};

}  // namespace Zelkor
