#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/LentVector.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

struct Candidate {
    RaycastResult result;
    int modeRank = 0;
    // Its hierarchy path (root index, then sibling indices) in the shared path list.
    std::size_t pathStart = 0;
    std::size_t pathSize = 0;
};

// Working lists of one raycast (never destroyed; a nested raycast gets lists of its own).
std::vector<Candidate>& candidateHome() {
    static auto* list = new std::vector<Candidate>;
    return *list;
}
std::vector<int32_t>& pathHome() {
    static auto* list = new std::vector<int32_t>;
    return *list;
}

// False when a canvas above is disabled or none above receives events.
bool receivesEvents(const SceneObject& object) {
    bool anyRaycaster = false;
    bool anyCanvas = false;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        Ref<Canvas> canvas = o->getComponent<Canvas>();
        if (!canvas) continue;
        anyCanvas = true;
        if (!canvas->enabled()) return false;
        if (Ref<GraphicRaycaster> r = o->getComponent<GraphicRaycaster>(); r && r->enabled())
            anyRaycaster = true;
    }
    return anyCanvas && anyRaycaster;
}

// Appends the object's hierarchy path: its root's index, then the sibling index of each object
// on the way down.
void appendHierarchyPath(const SceneObject& object, std::vector<int32_t>& paths) {
    const std::size_t start = paths.size();
    const SceneObject* o = &object;
    for (; o->parent(); o = o->parent()) paths.push_back(o->transform().siblingIndex());
    const auto& roots = World::roots();
    paths.push_back(static_cast<int32_t>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(paths.begin() + static_cast<std::ptrdiff_t>(start), paths.end());
}

int modeRank(RenderMode mode) {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay:
            return 2;
        case RenderMode::ScreenSpaceCamera:
            return 1;
        case RenderMode::WorldSpace:
            return 0;
    }
    return 0;
}

// Every graphic the point hits, in registry order, their paths appended to `paths`.
void collectHits(Vector2 screenPoint, std::vector<Candidate>& hits, std::vector<int32_t>& paths) {
    for (const Ref<Graphic>& ref : UiRegistry<Graphic>::live()) {
        Graphic* g = ref.get();
        if (!g || !g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        Canvas* canvas = g->canvas();
        if (!canvas || !receivesEvents(g->sceneObject())) continue;
        if (!CanvasGroup::allowsRaycasts(g->sceneObject())) continue;
        if (!g->raycast(screenPoint)) continue;
        Candidate c;
        c.result.object = Ref<SceneObject>(&g->sceneObject());
        c.result.graphic = ref;
        c.result.sortingOrder = canvas->effectiveSortingOrder();
        c.modeRank = modeRank(canvas->rootCanvas().renderMode());
        c.pathStart = paths.size();
        appendHierarchyPath(g->sceneObject(), paths);
        c.pathSize = paths.size() - c.pathStart;
        hits.push_back(c);
    }
}

// True when a is strictly in front of b: overlay before camera before world canvases, then the
// higher sorting order, then later in hierarchy order.
bool inFront(const Candidate& a, const Candidate& b, const std::vector<int32_t>& paths) {
    if (a.modeRank != b.modeRank) return a.modeRank > b.modeRank;
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    const auto path = [&paths](const Candidate& c) {
        return paths.begin() + static_cast<std::ptrdiff_t>(c.pathStart);
    };
    return std::lexicographical_compare(path(b), path(b) + static_cast<std::ptrdiff_t>(b.pathSize), path(a),
                                        path(a) + static_cast<std::ptrdiff_t>(a.pathSize));
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::raycastAll(Vector2 screenPoint) {
    LentVector<Candidate> hits(candidateHome());
    LentVector<int32_t> paths(pathHome());
    collectHits(screenPoint, *hits, *paths);
    // Front-most first; hits alike keep their registry order.
    std::stable_sort(hits.begin(), hits.end(),
                     [&](const Candidate& a, const Candidate& b) { return inFront(a, b, *paths); });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (Candidate& c : hits) out.push_back(std::move(c.result));
    return out;
}

RaycastResult GraphicRaycaster::raycastFront(Vector2 screenPoint) {
    LentVector<Candidate> hits(candidateHome());
    LentVector<int32_t> paths(pathHome());
    collectHits(screenPoint, *hits, *paths);
    // The first of the front-most, as the sorted list has it.
    const Candidate* front = nullptr;
    for (const Candidate& c : hits)
        if (!front || inFront(c, *front, *paths)) front = &c;
    return front ? front->result : RaycastResult{};
}

}  // namespace engine
