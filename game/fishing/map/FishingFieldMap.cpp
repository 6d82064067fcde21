/*
 * Sets up the fish and chests placed under the sea map, then lets camera visibility decide which
 * fish are active. Fish are kept both by uid, for lookups such as a respawn, and in a list whose
 * index matches their visibility sphere. Visibility events switch fish on or off through that
 * index, and the frame update runs the active ones and moves their spheres along. Pending respawn
 * work, looked up by uid, keeps a caught fish out of play when the map is set up again.
 */
#include "game/fishing/map/FishingFieldMap.h"

#include "engine/render/Camera.h"
#include "framework/console/Console.h"
#include "framework/math/SystemRandom.h"
#include "game/player/user/User.h"
#include "game/fishing/map/MapManager.h"
#include "game/fishing/rig/Player.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/services/scheduler/GameSchedulerManager.h"

namespace tidewake {

namespace {
bool hasWork(eScheduler kind, int32_t uid) {
    engine::Ref<GameSchedulerManager> scheduler = GameSchedulerManager::instance();
    // Without a scheduler this reports no work, so fish start patrolling and chests stay as they
    // are.
    return scheduler && scheduler->GetScheduleWork(kind, uid) != nullptr;
}
// The play scene's fishing manager's player's hook.
engine::Ref<FishHook> playHook() {
    engine::Ref<Player> player = SceneMaps::playPlayer();
    engine::Ref<FishHook> hook = player ? player->fishHook() : engine::Ref<FishHook>();
    Zelkor::Console::assert_(static_cast<bool>(hook), "fishHook is null");
    return hook;
}
}  // namespace

engine::Ref<FishingFieldMap> FishingFieldMap::current() {
    engine::Ref<MapManager> maps = SceneMaps::playMaps();
    return maps ? maps->getFieldMap<FishingFieldMap>() : engine::Ref<FishingFieldMap>();
}

void FishingFieldMap::initialize() {
    FieldMap::initialize();
    // The fish must come before the culling step, which builds one sphere for each entry of
    // m_cullFishes.
    initializeFish();
    initializeChest();
    initializeCulling();
}

void FishingFieldMap::initializeFish() {
    FishCreateData createData;
    createData.target = playHook();
    createData.createType = FishCreateData::eCreateType::None;
    for (engine::Ref<Fish>& fish : getComponentsInChildren<Fish>(true)) {
        // A repeated uid would leave the map half set up: that fish is left out instead.
        if (m_fishes.count(fish->uid()) != 0) {
            Zelkor::Console::error("Failed initializeFish(), uid {0} is already exist", fish->uid());
            fish->sceneObject().setActive(false);
            continue;
        }
        fish->transform().setRotation(engine::Quaternion::identity());
        fish->initialize(createData);
        fish->sceneObject().setActive(false);
        // Every fish starts hidden and is shown by a visibility event. One still waiting for its
        // respawn stays in None, which cullFish() skips, until the scheduled work calls respawn().
        if (!hasWork(eScheduler::RespawnFish, fish->uid())) fish->setStateCase(Fish::eState::Patrol);
        m_fishes.emplace(fish->uid(), fish);
        m_cullFishes.push_back(fish);
    }
    Zelkor::Console::trace("Init Fish Count : " + std::to_string(m_fishes.size()));
}

void FishingFieldMap::initializeChest() {
    for (engine::Ref<Chest>& chest : getComponentsInChildren<Chest>(true)) {
        if (m_chests.count(chest->uid()) != 0) {
            Zelkor::Console::error("Failed initializeChest(), uid {0} is already exist", chest->uid());
            chest->sceneObject().setActive(false);
            continue;
        }
        chest->initialize();
        if (engine::Transform* root = chest->root().get()) {
            // Drawn one by one: argument order is unspecified, the draw order must not be.
            const int32_t a = Zelkor::SystemRandom::range(-5, 5);
            const int32_t b = Zelkor::SystemRandom::range(-5, 5);
            const int32_t c = Zelkor::SystemRandom::range(-5, 5);
            root->setEulerAngles(engine::Vector3(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)));
        }
        // A chest waiting for its respawn is hidden but still registered below, so getChest() can
        // find it.
        if (hasWork(eScheduler::RespawnChest, chest->uid())) chest->sceneObject().setActive(false);
        m_chests.emplace(chest->uid(), chest);
    }
}

void FishingFieldMap::initializeCulling() {
    m_cullingGroup = std::make_unique<engine::CullingGroup>();
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    m_cullingGroup->setTargetCamera(camera);
    if (camera) m_cullingGroup->setDistanceReferencePoint(engine::Ref<engine::Transform>(&camera->transform()));
    m_bounds.clear();
    m_bounds.reserve(m_cullFishes.size());
    for (const engine::Ref<Fish>& fish : m_cullFishes)
        m_bounds.emplace_back(fish->transform().position(), kCullRadius);
    // Sphere i belongs to fish i. update() later changes positions in m_bounds in place and does
    // not hand the list over again, so neither list may be reordered or resized on its own.
    m_cullingGroup->setBoundingSpheres(m_bounds);
    m_cullingGroup->setBoundingSphereCount(static_cast<int32_t>(m_bounds.size()));
    m_cullingGroup->setOnStateChanged([this](const engine::CullingGroupEvent& ev) { onChange(ev); });
}

void FishingFieldMap::cullFish(const engine::CullingGroupEvent& ev) {
    if (ev.index < 0 || static_cast<std::size_t>(ev.index) >= m_cullFishes.size()) return;
    Fish* fish = m_cullFishes[static_cast<std::size_t>(ev.index)].get();
    // A fish in None is waiting for its respawn or has not been started, so the camera must not
    // bring it into view.
    if (!fish || fish->getCurStateCase() == Fish::eState::None) return;
    fish->sceneObject().setActive(ev.isVisible);
    // Only a patrolling fish under water may be hidden.
    if (fish->getCurStateCase() != Fish::eState::Patrol || fish->transform().position().y >= 0.0f) {
        fish->sceneObject().setActive(true);
        return;
    }
    // update() skips inactive fish, so one going out of view near a baited hook would not notice
    // it. It is kept active and sent after the hook from here.
    if (User::instance().userStatus().curBaitHp() > 0 && fish->canFollow()) {
        fish->sceneObject().setActive(true);
        fish->setStateCase(Fish::eState::Follow);
    }
}

void FishingFieldMap::update() {
    for (std::size_t i = 0; i < m_cullFishes.size(); ++i) {
        Fish* fish = m_cullFishes[i].get();
        // A hidden fish does not swim, so its sphere can stay where it was and still bring the
        // fish back when the camera reaches it.
        if (!fish || !fish->sceneObject().activeSelf()) continue;
        fish->update();
        m_bounds[i].position = fish->transform().position();
    }
}

engine::Ref<Fish> FishingFieldMap::getFish(int32_t uid) const {
    auto it = m_fishes.find(uid);
    return it == m_fishes.end() ? engine::Ref<Fish>() : it->second;
}

engine::Ref<Chest> FishingFieldMap::getChest(int32_t uid) const {
    auto it = m_chests.find(uid);
    return it == m_chests.end() ? engine::Ref<Chest>() : it->second;
}

void FishingFieldMap::Dispose(bool disposing) {
    // The destroy hook also disposes: the second call must not tear down twice.
    if (m_disposed) return;
    m_disposed = true;
    if (disposing && m_cullingGroup) {
        // The callback holds a plain pointer to this map, so it is removed before the group is
        // disposed and the map goes away.
        m_cullingGroup->setOnStateChanged({});
        m_cullingGroup->dispose();
        m_cullingGroup.reset();
    }
    FieldMap::Dispose(disposing);
}

void FishingFieldMap::onDestroy() { Dispose(true); }

}  // namespace tidewake
