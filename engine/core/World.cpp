/*
 * Keeps scene objects and behaviours in one shared State and carries them through creation,
 * waking, disabling and destruction. Lists hold raw positions: a behaviour or object remembers its
 * own index, a death leaves a null slot, and compactStorage later closes the gaps and rewrites the
 * indices. Hooks can re-enter these functions, so loops that run them walk copies made of Refs and
 * check again after each call. Deferred destroys queue as ids until flushDestroys, while a
 * WakeHold postpones waking until the outermost one ends.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>

#include "engine/core/Guard.h"
#include "engine/core/LentVector.h"
#include "engine/core/Log.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {

struct State {
    std::vector<std::unique_ptr<SceneObject>> objects;  // creation order; nullptr once freed
    std::vector<SceneObject*> roots;                    // root sibling order
    std::vector<Behaviour*> behaviours;                 // creation order; nullptr once gone
    // Per pass, the behaviours overriding its hook, in creation order; empty entries once gone.
    std::array<std::vector<World::PassEntry>, kBehaviourPassCount> passes;
    std::vector<Behaviour*> unstarted;  // creation order; nullptr once gone, dropped once started
    bool dirty = false;                 // something died since the last compaction
    // Ids rather than pointers, because a target may be freed by another path before flushDestroys
    // reaches it.
    std::vector<ObjectId> pending;                      // deferred destroys in request order
    // Number of WakeHolds alive. Above zero, componentAdded does not wake and compactStorage does
    // nothing.
    int hold = 0;
    // Count of non-null entries in objects, kept by hand so that objectCount needs no scan past
    // freed slots.
    std::size_t live = 0;
};

State& state() {
    // Never destroyed: objects still alive at exit would otherwise be torn down after the
    // object table and the routine scheduler they reach from their destructors.
    static State* s = new State;
    return *s;
}

// A lent copy: hooks run while it is walked may add or remove components (and nest).
LentVector<Ref<Behaviour>> behavioursOf(const SceneObject& o) {
    static auto* home = new std::vector<Ref<Behaviour>>;
    LentVector<Ref<Behaviour>> out(*home);
    for (std::size_t i = 0; i < o.componentCount(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(&o.componentAt(i))) out->emplace_back(b);
    return out;
}

// Children come before their parent: for A with children B and C, where B has child D, the order
// is D, B, C, A. Destruction relies on this.
void collectPostOrder(SceneObject& o, std::vector<Ref<SceneObject>>& out) {
    for (SceneObject* c : o.children()) collectPostOrder(*c, out);
    out.emplace_back(&o);
}

// Parents come before their children: for A with children B and C, where B has child D, the order
// is A, B, D, C. Waking relies on this.
void collectPreOrder(SceneObject& o, std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(&o);
    for (SceneObject* c : o.children()) collectPreOrder(*c, out);
}

}  // namespace

// ---- creation ----

Ref<SceneObject> World::createObjectWith(std::unique_ptr<Transform> transform, std::string name,
                                         Transform* parent) {
    State& s = state();
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), std::move(transform)));
    SceneObject* o = owned.get();
    // The index must be taken before the push, while size() is still the slot the object is about
    // to get. destroyObjectNow frees the object through this index.
    o->m_worldIndex = s.objects.size();
    s.objects.push_back(std::move(owned));
    ++s.live;
    if (parent) {
        SceneObject& p = parent->sceneObject();
        o->m_parent = &p;
        p.m_children.push_back(o);
        // The new object has no components besides its transform yet, so the flag is simply copied
        // from the parent and no hooks need to run.
        o->m_activeInHierarchy = p.m_activeInHierarchy;
        o->m_transform->onHierarchyChanged();
    } else {
        s.roots.push_back(o);
    }
    return Ref<SceneObject>(o);
}

// Enters a behaviour in the registry, in the list of each pass whose bit is set in m_passes, and
// in the unstarted list, noting its index in each so that behaviourGone can find the slots without
// a search. With m_passes 0b101 it joins passes 0 and 2. The wake comes last, since onAwake may
// already destroy the component.
void World::componentAdded(SceneObject& object, Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    State& s = state();
    b->m_registryIndex = s.behaviours.size();
    s.behaviours.push_back(b);
    for (std::size_t p = 0; p < kBehaviourPassCount; ++p) {
        if (!(b->m_passes & (1u << p))) continue;
        b->m_passIndex[p] = static_cast<uint32_t>(s.passes[p].size());
        s.passes[p].push_back(PassEntry{b, b->m_runs});
    }
    b->m_unstartedIndex = static_cast<uint32_t>(s.unstarted.size());
    s.unstarted.push_back(b);
    if (object.m_activeInHierarchy && s.hold == 0) wakeBehaviour(*b);
}

// ---- activation ----

void World::wakeBehaviour(Behaviour& b) {
    Ref<Behaviour> ref(&b);
    if (b.m_destroying) return;
    if (!b.m_awake) {
        b.m_awake = true;
        b.refreshRuns();
        guarded([&] { b.onAwake(); });
        if (!ref) return;
    }
    // Read only after onAwake, which may have disabled the behaviour, deactivated the object, or
    // already caused onEnable to run.
    if (b.m_enabled && !b.m_enabledActive && b.sceneObject().m_activeInHierarchy) {
        b.m_enabledActive = true;
        guarded([&] { b.onEnable(); });
    }
}

void World::wakeObject(SceneObject& object) {
    Ref<SceneObject> self(&object);
    const bool held = state().hold > 0;
    for (Ref<Behaviour>& ref : behavioursOf(object)) {
        // A hook may have destroyed or deactivated the object meanwhile.
        if (!self || !object.m_activeInHierarchy) return;
        Behaviour* b = ref.get();
        // During a hold, behaviours that have not woken yet are left for the end of the hold;
        // those already awake still get their onEnable.
        if (!b || (held && !b->m_awake)) continue;
        wakeBehaviour(*b);
    }
}

void World::disableObject(SceneObject& object) {
    Ref<SceneObject> self(&object);
    for (Ref<Behaviour>& ref : behavioursOf(object)) {
        // Stops if a hook has freed the object or made it active again; self has to be tested
        // first, because object dangles once it is empty.
        if (!self || object.m_activeInHierarchy) return;
        Behaviour* b = ref.get();
        if (!b) continue;
        // Routines stop when their host becomes inactive, enabled or not.
        b->stopAllRoutines();
        if (b->m_enabledActive) {
            b->m_enabledActive = false;
            guarded([&] { b->onDisable(); });
        }
    }
}

void World::activityChanged(SceneObject& object) {
    // Recompute active-in-hierarchy below the object; collect the objects that changed, in
    // hierarchy order, then run their hooks (each reads the flag as it stands by then).
    static auto* home = new std::vector<Ref<SceneObject>>;
    LentVector<Ref<SceneObject>> changed(*home);
    auto recompute = [&](auto& self, SceneObject& o, bool parentActive) -> void {
        bool now = o.m_activeSelf && parentActive;
        // An unchanged flag means nothing below can change either, so the whole subtree is
        // skipped. A child with m_activeSelf false stays inactive when its parent becomes active,
        // and its descendants are not visited.
        if (now == o.m_activeInHierarchy) return;
        o.m_activeInHierarchy = now;
        for (const auto& c : o.m_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->refreshRuns();
        changed->emplace_back(&o);
        for (SceneObject* c : o.m_children) self(self, *c, now);
    };
    recompute(recompute, object, object.m_parent ? object.m_parent->m_activeInHierarchy : true);
    for (Ref<SceneObject>& ref : changed) {
        SceneObject* o = ref.get();
        if (!o) continue;
        if (o->m_activeInHierarchy)
            wakeObject(*o);
        else
            disableObject(*o);
    }
}

void World::enabledChanged(Behaviour& b) {
    // A behaviour that has not woken needs nothing here: wakeBehaviour reads m_enabled when its
    // time comes.
    if (!b.m_awake || b.m_destroying || !b.sceneObject().m_activeInHierarchy) return;
    if (b.m_enabled && !b.m_enabledActive) {
        wakeBehaviour(b);
    } else if (!b.m_enabled && b.m_enabledActive) {
        b.m_enabledActive = false;
        guarded([&] { b.onDisable(); });
    }
}

// Empties the slots instead of erasing them, so other behaviours' indices and index loops over
// these lists stay valid until compactStorage.
void World::behaviourGone(Behaviour& b) {
    State& s = state();
    if (b.m_registryIndex < s.behaviours.size() && s.behaviours[b.m_registryIndex] == &b)
        s.behaviours[b.m_registryIndex] = nullptr;
    for (std::size_t p = 0; p < kBehaviourPassCount; ++p) {
        auto& list = s.passes[p];
        if ((b.m_passes & (1u << p)) && b.m_passIndex[p] < list.size() && list[b.m_passIndex[p]].behaviour == &b)
            list[b.m_passIndex[p]] = PassEntry{nullptr, false};
    }
    // The identity check matters because dropStarted leaves a started behaviour's index stale. If
    // A, B, C become B, C after A starts, A still holds index 0, which is now B's slot and must
    // not be cleared when A goes.
    if (b.m_unstartedIndex < s.unstarted.size() && s.unstarted[b.m_unstartedIndex] == &b)
        s.unstarted[b.m_unstartedIndex] = nullptr;
    s.dirty = true;
}

// Copies m_runs into the pass entries, so that a pass can skip the behaviour without touching it.
// Has to be called whenever m_runs changes after registration.
void World::takingPartChanged(Behaviour& b) {
    State& s = state();
    for (std::size_t p = 0; p < kBehaviourPassCount; ++p) {
        auto& list = s.passes[p];
        if ((b.m_passes & (1u << p)) && b.m_passIndex[p] < list.size() && list[b.m_passIndex[p]].behaviour == &b)
            list[b.m_passIndex[p]].takesPart = b.m_runs;
    }
}

// ---- hierarchy ----

std::vector<SceneObject*>& World::siblingsOf(const SceneObject& object) {
    return object.m_parent ? object.m_parent->m_children : state().roots;
}

void World::reparent(SceneObject& object, SceneObject* newParent) {
    // siblingsOf looks at m_parent, so the erase must come before the new parent is stored and the
    // push after it. The object ends up last among its new siblings, even when the parent is the
    // same.
    std::erase(siblingsOf(object), &object);
    object.m_parent = newParent;
    siblingsOf(object).push_back(&object);
    activityChanged(object);
}

// ---- destruction ----

void World::destroy(Ref<SceneObject> object) {
    SceneObject* o = object.get();
    if (!o || o->m_destroyPending || o->m_destroying) return;
    // Blocks a second request, but not destroyImmediate, which looks only at m_destroying and may
    // overtake the queued one.
    o->m_destroyPending = true;
    state().pending.push_back(o->objectId());
}

void World::destroy(Ref<Component> component) {
    Component* c = component.get();
    if (!c || c->m_destroyPending || c->m_destroying) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::error("Destroying the transform of '" + c->name() +
                   "' is not allowed; destroy its object instead");
        return;
    }
    c->m_destroyPending = true;
    state().pending.push_back(c->objectId());
}

void World::destroyImmediate(Ref<SceneObject> object) {
    if (SceneObject* o = object.get()) destroyObjectNow(*o);
}

void World::destroyImmediate(Ref<Component> component) {
    Component* c = component.get();
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::error("Destroying the transform of '" + c->name() +
                   "' is not allowed; destroy its object instead");
        return;
    }
    destroyComponentNow(*c);
}

void World::destroyObjectNow(SceneObject& object) {
    if (object.m_destroying) return;
    Ref<SceneObject> self(&object);
    std::vector<Ref<SceneObject>> tree;
    collectPostOrder(object, tree);
    // The whole tree is marked before the first hook runs, so a hook that destroys any object or
    // component in it returns early instead of freeing something this loop still uses.
    for (auto& r : tree) {
        r->m_destroying = true;
        r->m_destroyPending = true;
    }
    // Children first: every onDisable of an object, then its onDestroy.
    for (auto& r : tree) {
        SceneObject* o = r.get();
        if (!o) continue;
        auto behaviours = behavioursOf(*o);
        for (auto& ref : behaviours) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->stopAllRoutines();
            if (b->m_enabledActive) {
                b->m_enabledActive = false;
                guarded([&] { b->onDisable(); });
            }
        }
        for (auto& ref : behaviours) {
            Behaviour* b = ref.get();
            // A behaviour that never woke gets no onDestroy, matching the onAwake it never had.
            if (!b || !b->m_awake) continue;
            b->m_destroying = true;
            guarded([&] { b->onDestroy(); });
            // A routine started by onDestroy would outlive its host.
            if (Behaviour* still = ref.get()) still->stopAllRoutines();
        }
    }
    if (!self) return;
    std::erase(siblingsOf(object), &object);
    // Collect again: a hook may have attached new children; they go too, without hooks.
    tree.clear();
    collectPostOrder(object, tree);
    State& s = state();
    // All links are cut before anything is freed, so no object in the tree is left pointing at a
    // freed parent or child.
    for (auto& r : tree) {
        r->m_children.clear();
        r->m_parent = nullptr;
    }
    for (auto& r : tree) {
        SceneObject* o = r.get();
        // Only empties the slot; later objects keep their m_worldIndex until compactStorage.
        s.objects[o->m_worldIndex].reset();
        --s.live;
        s.dirty = true;
    }
}

void World::destroyComponentNow(Component& component) {
    if (component.m_destroying || component.m_object->m_destroying) return;
    if (dynamic_cast<Transform*>(&component)) return;
    component.m_destroying = true;
    component.m_destroyPending = true;
    Ref<Component> ref(&component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        b->stopAllRoutines();
        if (b->m_enabledActive) {
            b->m_enabledActive = false;
            guarded([&] { b->onDisable(); });
        }
        if (ref && b->m_awake) guarded([&] { b->onDestroy(); });
        if (ref) b->stopAllRoutines();
    }
    // A hook may have destroyed the owning object, and this component with it; from here on
    // component and its object are touched only if the Ref still holds.
    if (!ref) return;
    auto& list = component.m_object->m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it == list.end()) return;
    // Taken out of the list before it dies: the destructor runs at the end of the function, when
    // the object no longer lists the component.
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
}

void World::flushDestroys() {
    State& s = state();
    // Hooks of destroyed objects may destroy more; those go in the next round. The bound keeps a
    // hook that destroys a fresh object every time from looping for ever.
    for (int round = 0; round < 64 && !s.pending.empty(); ++round) {
        std::vector<ObjectId> batch;
        // Swapping leaves pending empty for requests made by the hooks below. Whatever remains
        // after 64 rounds stays queued for the next call.
        batch.swap(s.pending);
        for (ObjectId id : batch) {
            Object* target = Object::resolve(id);
            if (auto* o = dynamic_cast<SceneObject*>(target))
                destroyObjectNow(*o);
            else if (auto* c = dynamic_cast<Component*>(target))
                destroyComponentNow(*c);
        }
    }
}

std::size_t World::pendingDestroyCount() { return state().pending.size(); }

void World::markKeepAlive(Ref<SceneObject> object) {
    if (SceneObject* o = object.get()) o->m_keepAlive = true;
}

void World::markKeepAlive(Ref<Component> component) {
    if (Component* c = component.get()) c->m_object->m_keepAlive = true;
}

void World::destroyNonKeepAlive() {
    // A copy, since destroyObjectNow erases from the live root list. Roots that hooks create
    // meanwhile are not in it and survive, and the mark is read only when each root's turn comes.
    std::vector<Ref<SceneObject>> roots(state().roots.begin(), state().roots.end());
    for (auto& r : roots) {
        SceneObject* o = r.get();
        if (o && !o->m_keepAlive) destroyObjectNow(*o);
    }
}

// ---- queries ----

const World::ObjectList& World::objects() { return state().objects; }

Ref<SceneObject> World::findWithTag(std::string_view tag) {
    for (const auto& o : state().objects)
        if (o && o->m_activeInHierarchy && o->m_tag == tag) return Ref<SceneObject>(o.get());
    return {};
}

std::vector<Ref<SceneObject>> World::findObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> out;
    for (const auto& o : state().objects)
        if (o && o->m_activeInHierarchy && o->m_tag == tag) out.emplace_back(o.get());
    return out;
}

// A plain name is matched against active objects at any depth. For a path such as "a/b/c", roots
// named "a" are searched for "b/c", and a root without an active match gives way to the next of
// that name. "a/" yields the root itself.
Ref<SceneObject> World::find(std::string_view nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : state().objects)
            if (o && o->m_activeInHierarchy && o->m_name == nameOrPath) return Ref<SceneObject>(o.get());
        return {};
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (SceneObject* root : state().roots) {
        if (root->m_name != rootName) continue;
        Ref<SceneObject> found = rest.empty() ? Ref<SceneObject>(root) : root->find(rest);
        if (found && found->m_activeInHierarchy) return found;
    }
    return {};
}

const std::vector<SceneObject*>& World::roots() { return state().roots; }
std::size_t World::objectCount() { return state().live; }
std::size_t World::behaviourSlotCount() { return state().behaviours.size(); }
Behaviour* World::behaviourAt(std::size_t index) {
    const State& s = state();
    return index < s.behaviours.size() ? s.behaviours[index] : nullptr;
}

// ---- storage ----

const std::vector<World::PassEntry>& World::passEntries(BehaviourPass pass) {
    return state().passes[static_cast<std::size_t>(pass)];
}

const std::vector<Behaviour*>& World::unstartedBehaviours() { return state().unstarted; }

void World::dropStarted() {
    State& s = state();
    std::erase_if(s.unstarted, [](const Behaviour* b) { return !b || b->m_started; });
    // Survivors have moved forward, so their stored indices must follow, or behaviourGone would
    // miss their slots.
    for (std::size_t i = 0; i < s.unstarted.size(); ++i) s.unstarted[i]->m_unstartedIndex = static_cast<uint32_t>(i);
}

void World::compactStorage() {
    State& s = state();
    // Nothing to rewrite in a frame without deaths.
    if (s.hold > 0 || !s.dirty) return;
    s.dirty = false;
    // Erasing keeps the relative order, so the lists stay in creation order: A, null, C becomes A,
    // C, and C's index goes from 2 to 1.
    std::erase(s.objects, nullptr);
    for (std::size_t i = 0; i < s.objects.size(); ++i) s.objects[i]->m_worldIndex = i;
    std::erase(s.behaviours, nullptr);
    for (std::size_t i = 0; i < s.behaviours.size(); ++i) s.behaviours[i]->m_registryIndex = i;
    for (std::size_t p = 0; p < kBehaviourPassCount; ++p) {
        auto& list = s.passes[p];
        std::erase_if(list, [](const PassEntry& e) { return !e.behaviour; });
        for (std::size_t i = 0; i < list.size(); ++i) list[i].behaviour->m_passIndex[p] = static_cast<uint32_t>(i);
    }
    dropStarted();
}

void World::reset() {
    State& s = state();
    // The objects are moved out before the state is replaced, so destructors that reach
    // behaviourGone meet empty lists and its bounds checks turn them away.
    std::vector<std::unique_ptr<SceneObject>> old = std::move(s.objects);
    s = State{};
    for (auto& o : old) {
        if (!o) continue;
        o->m_children.clear();
        o->m_parent = nullptr;
    }
    old.clear();
}

// ---- wake hold ----

World::WakeHold::WakeHold()
    : m_firstCreated(state().objects.size()), m_firstBehaviour(state().behaviours.size()) {
    ++state().hold;
}

World::WakeHold::~WakeHold() {
    State& s = state();
    // An inner hold leaves the waking to the outermost one, whose start positions are lower or
    // equal and so cover everything made under the inner hold too.
    if (--s.hold > 0 || m_discarded) return;
    // The instance's tree first, in hierarchy order; then whatever else was made meanwhile.
    std::vector<Ref<SceneObject>> order;
    if (SceneObject* root = m_root.get()) collectPreOrder(*root, order);
    for (std::size_t i = m_firstCreated; i < s.objects.size(); ++i)
        if (s.objects[i] && !(m_root && s.objects[i]->transform().isChildOf(m_root->transform())))
            order.emplace_back(s.objects[i].get());
    // The hold count is zero by now, so components that these hooks add are woken directly by
    // componentAdded. The order was gathered beforehand because hooks may grow the object list.
    for (auto& r : order)
        if (SceneObject* o = r.get(); o && o->m_activeInHierarchy) wakeObject(*o);
    // Components added meanwhile to objects that existed before the hold, in creation order.
    std::vector<Ref<Behaviour>> added;
    for (std::size_t i = m_firstBehaviour; i < s.behaviours.size(); ++i)
        if (Behaviour* b = s.behaviours[i]; b && !b->m_awake) added.emplace_back(b);
    for (auto& r : added)
        if (Behaviour* b = r.get(); b && !b->m_awake && b->sceneObject().m_activeInHierarchy)
            wakeBehaviour(*b);
}

void World::WakeHold::discard() {
    // Keeps the destructor from waking anything, while it still lowers the hold count.
    m_discarded = true;
    State& s = state();
    // Refs, because destroying one object also frees its children, which may come later in this
    // list and are then skipped.
    std::vector<Ref<SceneObject>> made;
    for (std::size_t i = m_firstCreated; i < s.objects.size(); ++i)
        if (s.objects[i]) made.emplace_back(s.objects[i].get());
    for (auto& r : made)
        if (SceneObject* o = r.get()) destroyObjectNow(*o);
}

namespace {
const StateReset kWorldReset{ResetOrder::kWorld, "World", &World::reset};
}  // namespace

}  // namespace engine
