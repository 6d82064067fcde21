/*
 * Runs layout in four sweeps over a flat list of a tree's active objects. The list is in
 * parent-first order, so walking it backwards reaches children before parents. Each sweep looks up
 * the interfaces it needs on each object's components and calls them. The automatic entry first
 * reduces the registered groups and fitters to distinct outermost roots, so that no tree is laid
 * out twice.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/LentVector.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ActiveComponent.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// Homes of the lists the pass walks; a nested pass (a controller forcing a rebuild) gets its own.
std::vector<Ref<SceneObject>>& objectHome() {
    // Allocated once and not freed, so no destructor runs on the list at program exit.
    static auto* list = new std::vector<Ref<SceneObject>>;
    return *list;
}
std::vector<Ref<SceneObject>>& rootHome() {
    static auto* list = new std::vector<Ref<SceneObject>>;
    return *list;
}
std::vector<Ref<Component>>& componentHome() {
    static auto* list = new std::vector<Ref<Component>>;
    return *list;
}

// Adds the object before its children, which gives the parent-first order the sweeps rely on. An
// inactive or dying object cuts off its whole subtree.
void collect(SceneObject& o, std::vector<Ref<SceneObject>>& out) {
    if (!o.activeInHierarchy() || o.isDestroyPending()) return;
    out.emplace_back(&o);
    for (SceneObject* child : o.children()) collect(*child, out);
}

// Calls f on every active component of the object implementing I (within the call).
template <class I, class F>
void each(SceneObject& o, F&& f) {
    // The components are copied to a list of references first, because a callback may add, remove
    // or destroy components while the loop runs. Activity is tested right before each call, so a
    // component disabled by an earlier one is skipped.
    LentVector<Ref<Component>> components(componentHome());
    for (std::size_t i = 0; i < o.componentCount(); ++i) components->emplace_back(&o.componentAt(i));
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (!c || !isActiveComponent(*c)) continue;
        if (I* i = dynamic_cast<I*>(c)) guarded([&] { f(*i); });
    }
}

void controllers(SceneObject& o, bool horizontal) {
    auto run = [horizontal](ILayoutController& c) {
        if (horizontal)
            c.setLayoutHorizontal();
        else
            c.setLayoutVertical();
    };
    // Self controllers settle the object's own size before its group divides that size among the
    // children. The second round visits all controllers and skips the self controllers, which
    // would otherwise run twice.
    each<ILayoutSelfController>(o, run);
    each<ILayoutController>(o, [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) run(c);
    });
}

void pass(SceneObject& root) {
    // The order is fixed for all four sweeps: an object created during the pass is not visited,
    // and one destroyed meanwhile is skipped through its empty reference.
    LentVector<Ref<SceneObject>> order(objectHome());
    collect(root, *order);
    auto forward = [&](auto&& f) {
        for (const Ref<SceneObject>& o : order)
            if (SceneObject* p = o.get()) f(*p);
    };
    auto backward = [&](auto&& f) {
        for (auto it = order->rbegin(); it != order->rend(); ++it)
            if (SceneObject* p = it->get()) f(*p);
    };
    backward([](SceneObject& o) {
        each<ILayoutElement>(o, [](ILayoutElement& e) { e.calculateLayoutInputHorizontal(); });
    });
    forward([](SceneObject& o) { controllers(o, true); });
    backward([](SceneObject& o) {
        each<ILayoutElement>(o, [](ILayoutElement& e) { e.calculateLayoutInputVertical(); });
    });
    forward([](SceneObject& o) { controllers(o, false); });
}

// The top of the run of layout groups this object's layout belongs to.
SceneObject& layoutRoot(SceneObject& o) {
    // Climbs only while the direct parent has an active group. With groups on A and B in the chain
    // A > B > C, the root for C is A; a plain object between A and B would stop the climb at B.
    SceneObject* top = &o;
    while (SceneObject* p = top->parent()) {
        Ref<LayoutGroup> g = p->getComponent<LayoutGroup>();
        if (!g || !g->isActiveAndEnabled()) break;
        top = p;
    }
    return *top;
}

}  // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) { pass(root.sceneObject()); }

void LayoutRebuilder::rebuildAll() {
    LentVector<Ref<SceneObject>> roots(rootHome());
    auto addRoot = [&](Behaviour& b) {
        if (!b.isActiveAndEnabled() || b.isDestroyPending()) return;
        Ref<SceneObject> r(&layoutRoot(b.sceneObject()));
        // Siblings under one group resolve to the same root, which is kept once.
        if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots->push_back(r);
    };
    for (const Ref<LayoutGroup>& g : UiRegistry<LayoutGroup>::live()) addRoot(*g);
    for (const Ref<ContentSizeFitter>& f : UiRegistry<ContentSizeFitter>::live()) addRoot(*f);
    // A root inside another root's tree is laid out with it.
    for (const Ref<SceneObject>& r : roots) {
        SceneObject* o = r.get();
        if (!o) continue;
        bool nested = false;
        // Roots can still lie inside each other when a plain object separates two groups. The
        // outer root's pass reaches the inner one through its children, so only the outer one is
        // run.
        for (const Ref<SceneObject>& other : roots)
            if (other.get() != o && other && o->transform().isChildOf(other->transform())) nested = true;
        if (!nested) pass(*o);
    }
}

}  // namespace engine
