#pragma once
// The chest opening shown over the blurred game when a closed chest on the HUD is tapped. The
// blur sets the time scale to 0, so the opening runs on unscaled time; its end event hands over
// to the caller (the chest info window), which brings the HUD and the game back.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "game/data/enums/eChest.h"

namespace tidewake {

class UIChestOpen : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Authored.
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    std::shared_ptr<engine::Material> m_matSilver;
    std::shared_ptr<engine::Material> m_matGold;

    // Blur on, HUD off at once; the chest's material for Silver or Gold (others keep the
    // template's); callback runs at the end of the opening.
    void initialize(eChest type, Callback callback);
    // Animation event at the end: the callback, then the object is destroyed.
    void onEnd();

protected:
    void onAwake() override;

private:
    Callback m_callback;
};

}  // namespace tidewake
