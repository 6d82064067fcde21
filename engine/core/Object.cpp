#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
    uint32_t live = 0;
};
Table& table() {
    // Never destroyed, like the world that owns the objects: a Ref resolved or an object freed
    // during exit still finds the table.
    static Table* t = new Table;
    return *t;
}
}  // namespace

Object::Object() {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = this;
    m_id = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Slot& slot = t.slots[m_id.index];
    slot.object = nullptr;
    // Generation 0 is reserved for "no object"; skip it when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    t.free.push_back(m_id.index);
    --t.live;
}

Object* Object::resolve(ObjectId id) {
    const Table& t = table();
    if (id.generation == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

uint32_t Object::liveCount() { return table().live; }

}  // namespace engine
