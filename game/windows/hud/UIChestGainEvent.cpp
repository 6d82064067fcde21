// UI effects: chest opening and gains, text pops, click sounds.
#include "game/windows/hud/UIChestGainEvent.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasHelper.h"
#include "game/windows/hud/UIChestGainItem.h"
#include "game/windows/hud/HudState.h"
#include "game/windows/hud/UIPlayScene.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {
// Passed on to ItemGainEvent as moveSpeed.
constexpr float kMoveSpeed = 8.0f;
}  // namespace

// Turns two world positions into points on the window canvas, marks them with temporary objects
// and lets ItemGainEvent run the flight between them. The done callback is handed on, or called
// here when no flight can start.
void UIChestGainEvent::create(engine::Vector3 startPos, engine::Vector3 destPos, int32_t itemType,
                              int32_t eventcount, DoneCallback doneCallback) {
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    engine::Ref<engine::Canvas> canvas = windows ? windows->getCanvas() : engine::Ref<engine::Canvas>();
    engine::Ref<engine::RectTransform> canvasRect =
        canvas ? canvas->sceneObject().getComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    // Empty when the window manager, the canvas or its rect is missing, so past this point canvas
    // is set too. The callback still runs, so a caller waiting for the end is not left hanging.
    if (!canvasRect) {
        if (doneCallback) doneCallback();
        return;
    }
    // The position is set as an anchored position under the canvas, the same space the conversions
    // below give their results in.
    auto makeRect = [&](engine::Vector2 position) {
        engine::Ref<engine::SceneObject> object =
            engine::World::createObject<engine::RectTransform>("rect", &canvasRect->sceneObject().transform());
        object->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
        return object;
    };
    engine::Vector2 start;
    // The start is seen by the main camera and goes through its viewport; the destination below
    // uses the canvas's own render camera. Swapping the cameras would put the points in the wrong
    // place.
    if (engine::Ref<engine::Camera> main = engine::Camera::main()) {
        const engine::Vector3 p =
            Zelkor::CanvasHelper::viewportToCanvasPosition(canvasRect, main->worldToViewportPoint(startPos));
        start = {p.x, p.y};
    }
    const engine::Vector2 dest = Zelkor::CanvasHelper::worldToCanvasPosition(canvas->renderCamera(), canvasRect, destPos);
    engine::Ref<engine::SceneObject> startObject = makeRect(start);
    engine::Ref<engine::SceneObject> destObject = makeRect(dest);
    Data data;
    data.startObject = startObject;
    data.destObject = destObject;
    data.moveSpeed = kMoveSpeed;
    data.eventCount = eventcount;
    data.itemType = itemType;
    data.poolName = std::string(ePool::UIChestGainItem);
    data.isRotation = false;
    data.rotationSpeed = 0.0f;
    ItemGainEvent::create<UIChestGainEvent>(data, std::move(doneCallback));
    // The two markers serve only the call above; nothing may count on them once it has returned.
    engine::World::destroy(startObject);
    engine::World::destroy(destObject);
}

// Picks one of two mirrored angles, so that items swing out to either side.
float UIChestGainEvent::getCenterPositionAngle() { return engine::Random::range(0, 2) == 0 ? 160.0f : -160.0f; }

// Takes one item from the pool and places it in the HUD's holder. An empty Ref means there is no
// play HUD, no pool manager or no item to be had.
engine::Ref<Zelkor::BasePool> UIChestGainEvent::createItemObject(int32_t itemType, const std::string& poolName) {
    // Both ends are 9, so this range has no spread, unlike the one below. Both are set ahead of
    // the early returns.
    m_centerScaleRange = {9.0f, 9.0f};
    m_centerTRange = {0.2f, 0.3f};
    engine::Ref<UIPlayScene> ui = HudState::playUI();
    engine::Ref<GamePoolManager> pools = GamePoolManager::instance();
    if (!ui || !pools) return {};
    engine::Ref<UIChestGainItem> item = pools->pop<UIChestGainItem>(poolName);
    if (!item) return {};
    if (engine::RectTransform* holder = ui->gainItemHolder().get()) {
        engine::Transform& t = item->sceneObject().transform();
        // Parent first, since the local values that follow are relative to it. A pooled item can
        // still carry the position and scale of its last use, so both are reset.
        t.setParent(holder, false);
        t.setLocalPosition({0.0f, 0.0f, 0.0f});
        t.setLocalScale({1.0f, 1.0f, 1.0f});
    }
    item->initialize(itemType);
    return engine::Ref<Zelkor::BasePool>(item.get());
}

}  // namespace tidewake
