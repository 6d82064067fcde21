#pragma once
// Keeps one phase hook registered on the current player for a facility that is made lazily
// (physics, skeletal animation, tweens, audio), at most once per player. The hook's closure holds a token
// that dies with the hook (player destroyed or hook removed), so a new player at a reused address is still
// told apart.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Phase.h"
#include "engine/core/Player.h"

namespace engine {

class PhaseBinding {
public:
    PhaseBinding(Phase phase, std::function<void(float)> hook, int order = 0)
        : m_phase(phase), m_order(order), m_hook(std::move(hook)) {}

    // Registers the hook on Player::current() unless it is registered there already; no-op
    // without a player.
    void ensure() {
        Player* player = Player::current();
        if (!player) return;
        std::erase_if(m_bound, [](const Bound& b) { return b.token.expired(); });
        for (const Bound& b : m_bound)
            if (b.player == player) return;
        auto token = std::make_shared<char>();
        auto hook = m_hook;
        player->addPhaseHook(
            m_phase, [token, hook](float dt) { hook(dt); }, m_order);
        m_bound.push_back(Bound{player, token});
    }

private:
    Phase m_phase;
    int m_order;
    std::function<void(float)> m_hook;
    // Players holding the hook; a live token means that player (not just its address) has it.
    struct Bound {
        Player* player;
        std::weak_ptr<char> token;
    };
    std::vector<Bound> m_bound;
};

}  // namespace engine
