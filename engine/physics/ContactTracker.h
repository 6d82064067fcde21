#pragma once
// Finds the contacts of one physics step by overlap and remembers them between steps, so that
// each step yields the exits (pairs no longer touching) and the enters (new pairs). A pair is a
// trigger contact when either side is a trigger (no body needed), or a collision when a dynamic
// body's solid collider touches a static (bodyless) solid one. Colliders of one object or of one
// body never pair. Dynamic bodies with depenetration are pushed out of static colliders first.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

class ContactTracker {
public:
    enum class Kind { Trigger, Collision };
    struct Contact {
        Kind kind;
        uint64_t first;   // sequence of the older collider
        uint64_t second;  // sequence of the younger one
        Ref<Collider> a;  // the older collider
        Ref<Collider> b;
        Vector3 normal;  // collisions: from the static side towards the body
        bool aIsBody;    // collisions: true when a is the body's collider
    };
    struct Events {
        std::vector<Contact> exits;
        std::vector<Contact> enters;
    };

    // One step over the simulated colliders (creation order), with the global depenetration
    // setting. Returns the exits and enters in pair order, valid until the next update.
    const Events& update(const std::vector<Collider*>& colliders, bool depenetrateByDefault);
    // Forgets every pair of this collider without events.
    void drop(uint64_t sequence);
    // Whether a pair is remembered as touching.
    bool touching(uint64_t first, uint64_t second) const;
    void clear() { m_pairs.clear(); }
    std::size_t pairCount() const { return m_pairs.size(); }

private:
    struct Entry {
        Collider* collider;
        uint64_t sequence;
        const void* object;
        Rigidbody* body;  // attached body or nullptr
        bool dynamic;     // attached body active and not kinematic
        Collider::Shape shape;
    };
    void depenetrate(std::vector<Entry>& entries, bool byDefault);
    void detect(const std::vector<Entry>& entries, std::vector<Contact>& found);

    std::vector<Contact> m_pairs;  // sorted by (first, second)
    // Working lists of one update, kept so that a steady step allocates nothing.
    std::vector<Entry> m_entries;
    std::vector<Contact> m_found;
    std::vector<std::size_t> m_statics;
    std::vector<std::size_t> m_order;
    Events m_events;
};

}  // namespace engine
