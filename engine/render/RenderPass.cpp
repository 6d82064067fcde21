#include "engine/render/RenderPass.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Player.h"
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

namespace engine {

namespace {
// The player hooked last and a token its hook holds: when that player dies its hooks (and the
// token) go with it, which tells attach to hook the next player.
struct Attachment {
    Player* player = nullptr;
    std::weak_ptr<int> token;
};
Attachment& attachment() {
    static Attachment a;
    return a;
}
}  // namespace

void RenderPass::attach() {
    // The UI's camera conversions go in whenever a camera appears (a UI reset removes them).
    UiCameraBridge::install();
    Player* player = Player::current();
    if (!player) return;
    Attachment& a = attachment();
    if (a.player == player && !a.token.expired()) return;
    auto token = std::make_shared<int>(0);
    player->addPhaseHook(
        Phase::Render,
        [token](float) {
            // Only the most recent attachment renders, so two live players never both run it.
            if (attachment().token.lock() == token) run();
        },
        HookOrder);
    a.player = player;
    a.token = token;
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

}  // namespace engine
