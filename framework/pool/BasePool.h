#pragma once
// Base of every pooled object: carries the pool name and id given by the pool that made it.
// Dispose() hands the object back through the subclass's pushPool().

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace Zelkor {

class BasePool : public engine::Behaviour {
public:
    // Calls Dispose(true), which hands the object back (pushPool).
    virtual void Dispose() { Dispose(true); }
    // Stores the id (1, 2, 3, ... within its pool) and the pool's name.
    virtual void initializePool(int32_t _uuid, std::string _poolName) {
        m_poolUuid = _uuid;
        m_poolName = std::move(_poolName);
    }

    const std::string& poolName() const { return m_poolName; }
    int32_t poolUuid() const { return m_poolUuid; }

protected:
    virtual void Dispose(bool disposing) {
        if (disposing) pushPool();
    }
    // Hands this object back to its pool.
    virtual void pushPool() = 0;
    // Runs when the pool takes the object back, before it goes idle; empty in the base.
    virtual void onPushPool() {}

private:
    friend class ObjectPool;
    std::string m_poolName;
    int32_t m_poolUuid = 0;
};

}  // namespace Zelkor
