#include "engine/render/RenderPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/LentVector.h"
#include "engine/core/PhaseBinding.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/GUI.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UiCameraBridge.h"
#include "engine/ui/Screen.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
// Never destroyed: cameras and trails may outlive other statics at exit.
PhaseBinding& binding() {
    static PhaseBinding* b = new PhaseBinding{{FrameSchedule::kRenderPass, [](const FrameContext&) { RenderPass::run(); }}};
    return *b;
}

// A camera of the pass and its place in the registry, which breaks ties of depth.
struct RankedCamera {
    Ref<Camera> camera;
    float depth;
    std::size_t order;
};

// Homes of the copies the pass walks (never destroyed, like the binding).
template <class T>
std::vector<T>& home() {
    static auto* list = new std::vector<T>;
    return *list;
}
}  // namespace

void RenderPass::attach() {
    // The UI's camera conversions go in whenever a camera appears (a UI reset removes them).
    UiCameraBridge::install();
    // Only the latest player renders, so two live players never both run the pass.
    if (Player* player = Player::current()) binding().moveTo(*player);
}

void RenderPass::run() {
    Graphics::clearBlits();
    UiCameraBridge::followCameras();
    // Copies of the lists: a callback may create or destroy trails, groups and cameras.
    LentVector<TrailRenderer*> trails(home<TrailRenderer*>());
    trails->assign(TrailRenderer::all().begin(), TrailRenderer::all().end());
    for (TrailRenderer* t : trails)
        if (std::find(TrailRenderer::all().begin(), TrailRenderer::all().end(), t) !=
            TrailRenderer::all().end())
            t->sample();
    LentVector<CullingGroup*> groups(home<CullingGroup*>());
    groups->assign(CullingGroup::all().begin(), CullingGroup::all().end());
    for (CullingGroup* g : groups)
        if (std::find(CullingGroup::all().begin(), CullingGroup::all().end(), g) != CullingGroup::all().end())
            g->evaluate();
    // By depth, ties in registry order (a sort that needs no buffer, unlike a stable one).
    LentVector<RankedCamera> cameras(home<RankedCamera>());
    for (Camera* c : Camera::registry())
        if (c->isActiveAndEnabled()) cameras->push_back(RankedCamera{Ref<Camera>(c), c->depth(), cameras.size()});
    std::sort(cameras.begin(), cameras.end(), [](const RankedCamera& a, const RankedCamera& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const RankedCamera& ranked : cameras)
        if (Camera* camera = ranked.camera.get(); camera && camera->isActiveAndEnabled())
            guarded([&] { camera->renderImageEffects(); });
}

void RenderPass::reset() {
    Shader::reset();
    RenderSettings::reset();
    RenderTexture::resetPool();
    Graphics::reset();
    GUI::reset();
}

namespace {
const StateReset kRenderPassReset{ResetOrder::kRender, "RenderPass", &RenderPass::reset};
}  // namespace

}  // namespace engine
