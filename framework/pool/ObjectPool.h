#pragma once
// The idle and handed-out objects of one template. Objects are made in advance (and two more
// whenever the pool runs dry, up to an optional maximum), idle ones wait inactive under the
// pool's object on a last-in first-out stack, handed-out ones are kept by id.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "framework/console/Console.h"
#include "framework/core/DuplicateKey.h"
#include "framework/pool/UUID.h"
#include "framework/pool/BasePool.h"
#include "framework/singleton/DisposableBehaviour.h"

namespace Zelkor {

class ObjectPool : public DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    // When set, every return is checked against the idle objects' ids.
    static inline bool isDebug = false;

    // Loads the template at resPath (now, or over the next frames when isAsync) and makes
    // initCount idle objects; maxCount < 0 means no limit.
    void initialize(const std::string& resPath, int32_t initCount, int32_t maxCount, bool isUi, bool isAsync);
    // The T component of the most recently returned idle object, which is activated; empty
    // while the template loads, when the pool is at its limit or when the object has no T.
    template <class T>
    engine::Ref<T> pop();
    // Takes an object back: idle, inactive, under the pool's object. An object that is already
    // idle is refused (logged), so that it can never be handed out twice.
    void push(engine::Ref<BasePool> basePool);
    // False without a limit; else whether idle plus handed-out objects reach the limit.
    bool isMaxCount() const;
    // An asynchronous template load is pending.
    bool isAsyncLoading() const { return m_resourceRequest != nullptr; }
    // When disposing, takes every handed-out object back; idle objects and the pool stay.
    void Dispose(bool disposing) override;

    const std::string& poolName() const { return m_poolName; }
    // Idle objects, top of the stack last.
    const std::vector<engine::Ref<BasePool>>& idleObjects() const { return m_instance; }
    std::size_t popCount() const { return m_pops.size(); }

protected:
    // Objects made when a pop finds the pool empty.
    virtual int32_t reallocatedPoolCount() const { return 2; }

private:
    void instantiatePool(int32_t count);
    engine::Routine coAsyncLoad(std::shared_ptr<engine::ResourceRequest<engine::Template>> request,
                                int32_t initCount);

    std::shared_ptr<engine::Template> m_object;
    std::vector<engine::Ref<BasePool>> m_instance;
    std::map<int32_t, engine::Ref<BasePool>> m_pops;
    UUID m_uuid;
    std::string m_poolName;
    int32_t m_maxCount = -1;
    bool m_isUi = false;
    std::shared_ptr<engine::ResourceRequest<engine::Template>> m_resourceRequest;
};

template <class T>
engine::Ref<T> ObjectPool::pop() {
    if (isAsyncLoading()) {
        Console::warning("failed pop, isAsyncLoading");
        return {};
    }
    if (m_instance.empty()) instantiatePool(reallocatedPoolCount());
    // An idle object destroyed from outside is dropped rather than handed out.
    while (!m_instance.empty() && !m_instance.back()) m_instance.pop_back();
    if (m_instance.empty()) return {};
    engine::Ref<BasePool> pooled = m_instance.back();
    m_instance.pop_back();
    pooled->sceneObject().setActive(true);
    insertUnique(m_pops, pooled->poolUuid(), pooled);
    return pooled->sceneObject().template getComponent<T>();
}

}  // namespace Zelkor
