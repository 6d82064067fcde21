#pragma once
// A silver or gold chest floating at sea; the hook or the boat picks it up into the player's
// chest store, and it comes back after its respawn time.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/data/enums/eChest.h"

namespace tidewake {

class Chest : public engine::Behaviour {
public:
    // What a pick-up grants, drawn from the chest's reward row.
    struct Reward {
        int32_t itemId = 0;
        int32_t rewardCount = 0;
    };

    using Touched = void (*)();
    using Stored = void (*)(Chest& chest, int32_t uid);

    // The play scene registers what a pick-up starts (the chest tutorial) and how a stored chest
    // reaches the HUD's chest strip.
    static void join(Touched touched, Stored stored) {
        s_touched = touched;
        s_stored = stored;
    }

    // Does nothing (kept for the map's set-up order).
    void initialize() {}
    // Picks the chest up: reward drawn, chest stored, hidden and its return scheduled; a full
    // store leaves it where it is. False when nothing was picked up.
    bool acquire();
    // Shows the chest again at the place it woke at.
    void respawn();
    // The reward of a chest kind; false (logged) for a kind without a chest or reward row, or a
    // chest whose type is None.
    static bool drawReward(eChest chest, Reward& reward);

    void onAwake() override;
    void onTriggerEnter(engine::Collider& other) override;

    int32_t uid() const { return m_uid; }
    void setUid(int32_t uid) { m_uid = uid; }
    tidewake::eChest eChest() const { return m_eChest; }
    engine::Ref<engine::Transform> root() const { return m_root; }
    engine::Transform& cachedTransform() const { return transform(); }
    float respawnTime() const { return m_respawnTime; }
    engine::Vector3 defaultPos() const { return m_defaultPos; }

    // ---- authored ----
    int32_t m_uid = 0;
    tidewake::eChest m_eChest = tidewake::eChest::None;
    float m_respawnTime = 60.0f;
    engine::Ref<engine::Transform> m_root;

private:
    static inline Touched s_touched = nullptr;
    static inline Stored s_stored = nullptr;

    static void playSound(int32_t resId);

    engine::Vector3 m_defaultPos;
};

}  // namespace tidewake
