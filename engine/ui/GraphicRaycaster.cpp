#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <tuple>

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
    std::vector<int32_t> path;  // root index, then sibling indices: hierarchy order
};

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

std::vector<int32_t> hierarchyPath(const SceneObject& object) {
    std::vector<int32_t> path;
    const SceneObject* o = &object;
    for (; o->parent(); o = o->parent()) path.push_back(o->transform().siblingIndex());
    const auto& roots = World::roots();
    path.push_back(static_cast<int32_t>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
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

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::raycastAll(Vector2 screenPoint) {
    std::vector<Candidate> hits;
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
        c.path = hierarchyPath(g->sceneObject());
        hits.push_back(std::move(c));
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.modeRank, a.result.sortingOrder, a.path) >
               std::tie(b.modeRank, b.result.sortingOrder, b.path);
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (Candidate& c : hits) out.push_back(std::move(c.result));
    return out;
}

}  // namespace engine
