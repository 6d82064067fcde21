#pragma once
// Keeps a facility's phase hooks on the players that run it, at most once per player: the
// facility's entries of FrameSchedule with the functions to run there. The closures hold a token that dies with
// them (player destroyed or hooks removed), so a new player at a reused address is told apart.

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/FrameContext.h"
#include "engine/core/FrameSchedule.h"
#include "engine/core/Player.h"

namespace engine {

class PhaseBinding {
public:
    struct Entry {
        HookSlot slot;
        std::function<void(const FrameContext&)> hook;
    };

    // Pause and quit listeners of the same facility, put on and taken off with its hooks.
    struct Listeners {
        std::function<void(bool paused)> onPause;
        std::function<void()> onQuit;
    };

    PhaseBinding(std::initializer_list<Entry> entries, Listeners listeners = {})
        : m_entries(entries), m_listeners(std::move(listeners)) {}
    ~PhaseBinding() { detach(); }
    PhaseBinding(const PhaseBinding&) = delete;
    PhaseBinding& operator=(const PhaseBinding&) = delete;

    // Puts the hooks on Player::current() unless they are there already (they stay on the players
    // that have them); no-op without a player.
    void ensure() {
        if (Player* player = Player::current()) ensure(*player);
    }
    // Puts the hooks on this player unless they are there already.
    void ensure(Player& player) { add(player); }
    // Puts the hooks on this player and takes them off every other one.
    void moveTo(Player& player) {
        if (isBoundTo(player) && m_bound.size() == 1) return;
        detach();
        add(player);
    }
    // Takes the hooks off every live player holding them.
    void detach() {
        for (Bound& b : m_bound)
            if (!b.token.expired())
                for (Player::HookId id : b.ids) {
                    b.player->removePhaseHook(id);
                    b.player->removeListener(id);
                }
        m_bound.clear();
    }
    // True while the hooks are on this live player.
    bool isBoundTo(const Player& player) const {
        for (const Bound& b : m_bound)
            if (b.player == &player && !b.token.expired()) return true;
        return false;
    }
    // True while the hooks are on a live player.
    bool isBound() const {
        for (const Bound& b : m_bound)
            if (!b.token.expired()) return true;
        return false;
    }

private:
    void add(Player& player) {
        std::erase_if(m_bound, [](const Bound& b) { return b.token.expired(); });
        if (isBoundTo(player)) return;
        auto token = std::make_shared<char>();
        Bound bound{&player, token, {}};
        for (const Entry& e : m_entries) {
            auto hook = e.hook;
            bound.ids.push_back(player.addPhaseHook(
                e.slot.phase, [token, hook](const FrameContext& frame) { hook(frame); }, e.slot.order));
        }
        if (auto onPause = m_listeners.onPause)
            bound.ids.push_back(player.addPauseListener([token, onPause](bool paused) { onPause(paused); }));
        if (auto onQuit = m_listeners.onQuit)
            bound.ids.push_back(player.addQuitListener([token, onQuit] { onQuit(); }));
        m_bound.push_back(std::move(bound));
    }

    // A player holding the hooks; a live token means that player (not just its address) has them.
    struct Bound {
        Player* player;
        std::weak_ptr<char> token;
        std::vector<Player::HookId> ids;
    };
    std::vector<Entry> m_entries;
    Listeners m_listeners;
    std::vector<Bound> m_bound;
};

}  // namespace engine
