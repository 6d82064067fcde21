#pragma once
// The component singleton that creates pools under itself and finds them by name (the file
// name of the template's resource path). Derive one manager T from ObjectPoolManager<T, POOL>,
// POOL being ObjectPool or a subclass.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "framework/core/DuplicateKey.h"
#include "framework/pool/ObjectPool.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Zelkor {

template <class T, class POOL = ObjectPool>
class ObjectPoolManager : public ComponentSingleton<T> {
public:
    // Disposes every pool: each takes its handed-out objects back. Pools stay registered.
    virtual void Dispose() { Dispose(true); }
    // Empty; subclasses create their pools here.
    virtual void initialize() {}

    // The named pool's pop<P>(), or empty when there is no such pool.
    template <class P>
    engine::Ref<P> pop(const std::string& poolName) {
        POOL* pool = findPool(poolName);
        return pool ? pool->template pop<P>() : engine::Ref<P>();
    }
    // Hands basePool back to the pool its name names; nothing without such a pool.
    void push(engine::Ref<BasePool> basePool) {
        BasePool* pooled = basePool.get();
        if (!pooled) return;
        if (POOL* pool = findPool(pooled->poolName())) pool->push(basePool);
    }
    bool existPool(const std::string& poolName) const { return findPool(poolName) != nullptr; }
    // False without such a pool.
    bool isAsyncLoading(const std::string& poolName) const {
        POOL* pool = findPool(poolName);
        return pool && pool->isAsyncLoading();
    }
    // True without such a pool.
    bool isMaxCount(const std::string& poolName) const {
        POOL* pool = findPool(poolName);
        return !pool || pool->isMaxCount();
    }
    // The named pool, or empty.
    engine::Ref<POOL> getPool(const std::string& poolName) const {
        return engine::Ref<POOL>(findPool(poolName));
    }

protected:
    ObjectPoolManager() = default;

    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        for (auto& [name, pool] : m_pools)
            if (POOL* p = pool.get()) p->Dispose();
    }

    // Makes a pool object named resPath under the manager, initialises its pool and registers it
    // under the file name of resPath (DuplicateKey when taken; the new object then stays).
    engine::Ref<POOL> createPool(const std::string& resPath, int32_t initCount, int32_t maxCount, bool isUi,
                                 bool isAsync) {
        engine::Ref<engine::SceneObject> object = engine::World::createObject(resPath, &this->transform());
        object->transform().setLocalPosition(engine::Vector3::zero());
        engine::Ref<POOL> pool = object->template addComponent<POOL>();
        pool->initialize(resPath, initCount, maxCount, isUi, isAsync);
        insertUnique(m_pools, engine::Resources::fileName(resPath), pool);
        return pool;
    }

private:
    POOL* findPool(const std::string& poolName) const {
        auto it = m_pools.find(poolName);
        return it == m_pools.end() ? nullptr : it->second.get();
    }

    std::map<std::string, engine::Ref<POOL>> m_pools;
};

}  // namespace Zelkor
