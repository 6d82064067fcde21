/*
 * Turns the simulated colliders of one step into enter and exit events. Update snapshots every
 * collider into an entry, pushes dynamic bodies out of static colliders, sweeps the corrected
 * shapes for contacts, and merges the sorted result with the pairs remembered from the previous
 * step. The entries' shapes are the state shared by these stages, so whatever moves a body must
 * also refresh them.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

float axisOf(Vector3 v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }
Vector3 unit(int k, float sign) { return {k == 0 ? sign : 0.0f, k == 1 ? sign : 0.0f, k == 2 ? sign : 0.0f}; }

// The shortest way out of `fixed` for `moving`: the axis of least overlap, the direction (a unit
// normal from fixed towards moving) and the depth.
struct Separation {
    Vector3 normal;
    float depth = 0.0f;
    int axis = 0;
};
// For each axis, up is the distance to leave through the fixed box's upper face and down the
// distance through its lower one. With fixed spanning 0 to 10 and moving 9 to 11, up is 1 and down
// is 11, so the way out is 1 along the positive axis.
Separation separation(const Bounds& moving, const Bounds& fixed) {
    Separation best;
    best.depth = Mathf::Infinity;
    for (int k = 0; k < 3; ++k) {
        const float up = axisOf(fixed.max(), k) - axisOf(moving.min(), k);
        const float down = axisOf(moving.max(), k) - axisOf(fixed.min(), k);
        const float depth = std::fmin(up, down);
        // The strict comparison lets the earlier axis win a tie, x before y before z.
        if (depth < best.depth) {
            best.depth = depth;
            best.axis = k;
            best.normal = unit(k, up <= down ? 1.0f : -1.0f);
        }
    }
    return best;
}

// A depenetrated body is left this far inside, so that the contact holds (touching counts) in
// spite of rounding; grows with the coordinate's magnitude.
float skinAt(float coordinate) { return 1e-4f * std::fmax(1.0f, std::fabs(coordinate) * 0.01f); }

bool keyLess(const ContactTracker::Contact& x, const ContactTracker::Contact& y) {
    return std::tie(x.first, x.second) < std::tie(y.first, y.second);
}

}  // namespace

const ContactTracker::Events& ContactTracker::update(const std::vector<Collider*>& colliders, bool byDefault) {
    std::vector<Entry>& entries = m_entries;
    entries.clear();
    for (Collider* c : colliders) {
        Rigidbody* body = c->attachedRigidbody().get();
        // Kinematic or inactive bodies still fill the entry's body field, so their colliders count
        // neither as dynamic nor as static.
        const bool dynamic = body && !body->isKinematic() && body->sceneObject().activeInHierarchy();
        entries.push_back(Entry{c, c->sequence(), &c->sceneObject(), body, dynamic, c->worldShape()});
    }
    // Runs before detect so that contacts and normals come from the corrected positions.
    depenetrate(entries, byDefault);

    std::vector<Contact>& found = m_found;
    found.clear();
    detect(entries, found);
    // The merge below walks two lists in step and needs both in key order; m_pairs already has it
    // from the previous update.
    std::sort(found.begin(), found.end(), keyLess);

    // Merge the remembered pairs with the found ones: what only the old has ended, what only the
    // new has begun. A pair whose kind changed ends and begins again.
    Events& events = m_events;
    events.exits.clear();
    events.enters.clear();
    std::size_t i = 0, j = 0;
    while (i < m_pairs.size() || j < found.size()) {
        // With remembered pairs (1,2), (1,5) and found pairs (1,5), (2,3), the merge exits (1,2),
        // keeps (1,5) silently and enters (2,3).
        if (j == found.size() || (i < m_pairs.size() && keyLess(m_pairs[i], found[j]))) {
            events.exits.push_back(m_pairs[i]);
            events.exits.back().normal = Vector3::zero();
            ++i;
        } else if (i == m_pairs.size() || keyLess(found[j], m_pairs[i])) {
            events.enters.push_back(found[j++]);
        } else {
            if (m_pairs[i].kind != found[j].kind) {
                events.exits.push_back(m_pairs[i]);
                events.exits.back().normal = Vector3::zero();
                events.enters.push_back(found[j]);
            }
            ++i;
            ++j;
        }
    }
    // Unchanged pairs also take this step's normal and references; the old list's storage goes to
    // m_found for reuse.
    m_pairs.swap(found);
    return events;
}

void ContactTracker::depenetrate(std::vector<Entry>& entries, bool byDefault) {
    std::vector<std::size_t>& statics = m_statics;
    statics.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].body && !entries[i].collider->isTrigger()) statics.push_back(i);
    if (statics.empty()) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        // A body's own depenetration setting, when it has one, overrides the global default.
        if (!e.dynamic || e.collider->isTrigger() || !e.body->depenetration().value_or(byDefault)) continue;
        bool moved = false;
        for (std::size_t si : statics) {
            const Entry& s = entries[si];
            if (s.object == e.object) continue;
            if (!Collider::overlap(e.shape, s.shape)) continue;
            const Separation out = separation(e.shape.bounds, s.shape.bounds);
            const float coordinate = axisOf(s.shape.bounds.center, out.axis);
            // At coordinate 500 the skin is 0.0005, so a depth of 0.2 gives a push of 0.1995. An
            // overlap already within the skin gives no push.
            const float push = std::fmax(0.0f, out.depth - skinAt(coordinate));
            if (push > 0.0f) {
                e.body->setPosition(e.body->position() + out.normal * push);
                // Refreshed at once because the next static must be tested against the new
                // position, not the one before the push.
                e.shape = e.collider->worldShape();
                moved = true;
            }
            const Vector3 v = e.body->velocity();
            const float into = Vector3::dot(v, out.normal);
            // Removes just the part of the velocity heading into the static collider and keeps the
            // sliding part. This happens even without a push, so a body resting within the skin
            // does not build up speed into the surface.
            if (into < 0.0f) e.body->setVelocity(v - out.normal * into);
        }
        if (!moved) continue;
        // Setting the position moved the whole body, so the snapshots of its other colliders are
        // stale too.
        for (Entry& other : entries)
            if (other.body == e.body) other.shape = other.collider->worldShape();
    }
}

void ContactTracker::detect(const std::vector<Entry>& entries, std::vector<Contact>& found) {
    // Sweep along x: only pairs whose x ranges overlap are tested further.
    std::vector<std::size_t>& order = m_order;
    order.resize(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        const float mx = entries[x].shape.bounds.min().x, my = entries[y].shape.bounds.min().x;
        // Equal left edges fall back to creation order, which makes the sweep order repeatable.
        return mx != my ? mx < my : entries[x].sequence < entries[y].sequence;
    });
    for (std::size_t oi = 0; oi < order.size(); ++oi) {
        const Entry& p = entries[order[oi]];
        const float reach = p.shape.bounds.max().x;
        for (std::size_t oj = oi + 1; oj < order.size(); ++oj) {
            const Entry& q = entries[order[oj]];
            // Entries are sorted by left edge, so all later ones start beyond p's reach as well.
            // The strict comparison keeps boxes that merely touch.
            if (q.shape.bounds.min().x > reach) break;
            if (p.object == q.object || (p.body && p.body == q.body)) continue;
            const Entry& older = p.sequence < q.sequence ? p : q;
            const Entry& younger = p.sequence < q.sequence ? q : p;
            Contact c{Kind::Trigger,
                      older.sequence,
                      younger.sequence,
                      Ref<Collider>(older.collider),
                      Ref<Collider>(younger.collider),
                      Vector3::zero(),
                      false};
            // The trigger test comes first, so a trigger on either side never yields a collision,
            // whatever the bodies are.
            if (older.collider->isTrigger() || younger.collider->isTrigger()) {
                c.kind = Kind::Trigger;
            } else if (older.dynamic && !younger.body) {
                c.kind = Kind::Collision;
                c.aIsBody = true;
            } else if (younger.dynamic && !older.body) {
                c.kind = Kind::Collision;
                c.aIsBody = false;
            } else {
                // Two solid colliders that both have bodies, or both lack one, make no contact,
                // nor does a kinematic body against a static.
                continue;
            }
            if (!Collider::overlap(p.shape, q.shape)) continue;
            if (c.kind == Kind::Collision) {
                const Entry& moving = c.aIsBody ? older : younger;
                const Entry& fixed = c.aIsBody ? younger : older;
                c.normal = separation(moving.shape.bounds, fixed.shape.bounds).normal;
            }
            found.push_back(c);
        }
    }
}

void ContactTracker::drop(uint64_t sequence) {
    // Erasing keeps the remaining pairs in order, which the next merge depends on.
    std::erase_if(m_pairs, [&](const Contact& c) { return c.first == sequence || c.second == sequence; });
}

// The older collider's sequence must come first, since pairs are stored that way round; swapped
// arguments find nothing.
bool ContactTracker::touching(uint64_t first, uint64_t second) const {
    return std::any_of(m_pairs.begin(), m_pairs.end(),
                       [&](const Contact& c) { return c.first == first && c.second == second; });
}

}  // namespace engine
