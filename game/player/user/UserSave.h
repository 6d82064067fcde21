#pragma once
// What every part of the player's state shares: its tables, and the save of its one record
// through a fresh store (one entry written and committed per save).

#include <cstdint>
#include <memory>

#include "framework/console/Console.h"
#include "framework/table/KeyNotFound.h"
#include "game/data/enums/eTable.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/tables/GameTableManager.h"

namespace tidewake {

class UserSave {
public:
    // Writes the part's record under key at once; false (logged by the store) when it failed.
    template <class T, class R>
    static bool write(eUserDataKey key, const R& record) {
        UserDataSerializer store;
        return store.setData<T, R>(key, record);
    }
    // The design table under key; throws Zelkor::KeyNotFound before the tables are loaded.
    template <class T>
    static const T& table(eTable key) {
        const T* found = GameTableManager::instance().getTable<T>(key);
        if (found == nullptr) throw Zelkor::KeyNotFound("table of another type");
        return *found;
    }
    // The row with that id, or nullptr without a log (ids read from records are checked with this).
    template <class TRow, class TTable>
    static std::shared_ptr<const TRow> findRow(eTable key, int32_t id) {
        const TTable& t = table<TTable>(key);
        if (id == 0 || !t.existRow(id)) return nullptr;
        return t.template getRow<TRow>(id);
    }
    // True when the table has a row with that id.
    template <class TTable>
    static bool hasRow(eTable key, int32_t id) {
        return table<TTable>(key).existRow(id);
    }
};

}  // namespace tidewake
