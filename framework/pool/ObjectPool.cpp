/*
 * Fills a pool with copies of one template and takes used copies back. initialize loads the
 * template at once or through coAsyncLoad; both ways end in instantiatePool, which sends each new
 * copy through push, the same entry that returned objects use. push moves an object from m_pops to
 * the idle stack m_instance, and pop does the reverse. initialize has to come first, since without
 * m_object no copy can be made.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/routine/Wait.h"

namespace Zelkor {

void ObjectPool::initialize(const std::string& resPath, int32_t initCount, int32_t maxCount, bool isUi,
                            bool isAsync) {
    Console::assert_(!resPath.empty());
    Console::assert_(initCount >= 0, "initCount {0}", initCount);
    m_poolName = engine::Resources::fileName(resPath);
    m_maxCount = maxCount;
    m_isUi = isUi;
    if (!isAsync) {
        m_object = engine::Resources::load<engine::Template>(resPath);
        Console::assert_(m_object != nullptr, "Failed load resource {0}", resPath);
        instantiatePool(initCount);
        return;
    }
    m_resourceRequest = engine::Resources::loadAsync<engine::Template>(resPath);
    startRoutine(coAsyncLoad(m_resourceRequest, initCount));
}

engine::Routine ObjectPool::coAsyncLoad(std::shared_ptr<engine::ResourceRequest<engine::Template>> request,
                                        int32_t initCount) {
    while (!request->isDone()) co_await engine::nextFrame();
    m_object = request->asset();
    // Clearing the request ends isAsyncLoading(), which until then makes pop() return empty. The
    // routine's own request parameter keeps the object alive up to here.
    m_resourceRequest.reset();
    instantiatePool(initCount);
}

void ObjectPool::instantiatePool(int32_t count) {
    if (!m_object) {
        Console::warning("failed instantiatePool, m_object is null");
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (isMaxCount()) {
            Console::warning("pool is maxcount, pool name {0}, max count {1}", m_poolName, m_maxCount);
            return;
        }
        engine::Ref<engine::SceneObject> copy = engine::instantiate(*m_object, &transform());
        if (!copy) return;  // the engine logged the failed build
        copy->setName(m_poolName);
        engine::Ref<BasePool> pooled = copy->getComponent<BasePool>();
        if (!pooled) {
            Console::error("failed instantiatePool, {0} has no pooled component", m_poolName);
            engine::World::destroy(copy);
            return;
        }
        pooled->initializePool(m_uuid.make(), m_poolName);
        // A new copy goes through push too, so its onPushPool() runs once before it is ever handed
        // out.
        push(pooled);
    }
}

void ObjectPool::push(engine::Ref<BasePool> basePool) {
    BasePool* pooled = basePool.get();
    Console::assert_(pooled != nullptr, "basePool is null");
    if (!pooled) return;
    const bool idle = std::find(m_instance.begin(), m_instance.end(), basePool) != m_instance.end();
    const bool sameId =
        std::any_of(m_instance.begin(), m_instance.end(),
                    [&](const engine::Ref<BasePool>& o) { return o && o->poolUuid() == pooled->poolUuid(); });
    // A shared id is only logged, and only in debug mode; the object is still queued.
    if (idle || (isDebug && sameId))
        Console::error("Failed push, exist instance pool uuid {0}", pooled->poolUuid());
    // A second entry of the same object would hand it out twice.
    if (idle) return;

    pooled->onPushPool();
    // UI elements keep their local layout under the new parent; world objects their placement.
    pooled->transform().setParent(&transform(), !m_isUi);
    // Set after the reparenting because local values are relative to the new parent. Rotation is
    // not reset.
    pooled->transform().setLocalPosition(engine::Vector3::zero());
    pooled->transform().setLocalScale(engine::Vector3::one());
    pooled->sceneObject().setActive(false);
    m_instance.push_back(basePool);
    m_pops.erase(pooled->poolUuid());
}

bool ObjectPool::isMaxCount() const {
    // With a limit of 3, two idle and one handed-out object count as full. A limit of 0 is full
    // from the start.
    if (m_maxCount < 0) return false;
    return m_instance.size() + m_pops.size() >= static_cast<std::size_t>(m_maxCount);
}

void ObjectPool::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (!disposing) return;
    // The ids are copied first because push erases from m_pops, which would invalidate the
    // iterator of a loop running over it.
    std::vector<int32_t> ids;
    for (const auto& [id, pooled] : m_pops) ids.push_back(id);
    for (int32_t id : ids) {
        auto it = m_pops.find(id);
        if (it != m_pops.end()) push(it->second);
    }
    Console::assert_(m_pops.empty(), "count is {0}", static_cast<int32_t>(m_pops.size()));
}

}  // namespace Zelkor
