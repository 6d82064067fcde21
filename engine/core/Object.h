#pragma once
// Base of every engine object that a Ref can point at (scene objects and components). Each live
// object owns a slot in one table; a slot's generation changes when its object dies, so a stale
// (index, generation) pair resolves to nothing.

#include <cstdint>

namespace engine {

// Identity of an object: slot index plus generation. Generation 0 means "no object".
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNone() const { return generation == 0; }
    friend bool operator==(ObjectId a, ObjectId b) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // This object's identity; stays the same for its whole life.
    ObjectId objectId() const { return m_id; }

    // The live object with this identity, or nullptr when it is none or has died.
    static Object* resolve(ObjectId id);
    // Number of live objects (scene objects and components).
    static uint32_t liveCount();

private:
    ObjectId m_id;
};

}  // namespace engine
