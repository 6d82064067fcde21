#include "engine/render/RenderPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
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
    std::vector<TrailRenderer*> trails = TrailRenderer::all();
    for (TrailRenderer* t : trails)
        if (std::find(TrailRenderer::all().begin(), TrailRenderer::all().end(), t) !=
            TrailRenderer::all().end())
            t->sample();
    std::vector<CullingGroup*> groups = CullingGroup::all();
    for (CullingGroup* g : groups)
        if (std::find(CullingGroup::all().begin(), CullingGroup::all().end(), g) != CullingGroup::all().end())
            g->evaluate();
    std::vector<Ref<Camera>> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a.get()->depth() < b.get()->depth();
    });
    for (const Ref<Camera>& c : cameras)
        if (Camera* camera = c.get(); camera && camera->isActiveAndEnabled())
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
