#pragma once
// The registry of the game's 24 design tables, loaded once at start-up with the build's cipher
// pair and read for the rest of the run. Tables are keyed by eTable.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/table/TableManager.h"
#include "game/data/enums/eAbilityType.h"
#include "game/data/enums/eCommon.h"
#include "game/data/enums/eTable.h"

namespace tidewake {

class GameTableManager : public Zelkor::TableManager<GameTableManager> {
public:
    using TableManager::getRow;
    using TableManager::getTable;

    GameTableManager() = default;

    // The resource path of every table load reads ("Table/FishTable"), in its order.
    static std::span<const std::string_view> tableFiles();

    // True once load has registered the last table.
    bool isLoaded() const { return m_isLoaded; }

    // The table under an eTable key as B; throws Zelkor::KeyNotFound for a key without a table.
    template <class B>
    B* getTable(eTable key) const {
        return TableManager::getTable<B>(static_cast<int32_t>(key));
    }
    // The row of the table under an eTable key; null when absent (logged) or of another type.
    template <class R>
    std::shared_ptr<const R> getRow(eTable key, int32_t row) const {
        return TableManager::getRow<R>(static_cast<int32_t>(key), row);
    }

    // "path/fileName" of that resource row; "" when the row is missing.
    std::string getResourceFullPath(int32_t resourceId) const;
    // fileName of that resource row; "" when the row is missing.
    std::string getResourceFileName(int32_t resourceId) const;
    // The ability of that option item; None when the row is missing.
    eAbilityType getOptionItemType(int32_t tableId) const;
    // The Common constant read as an integer, float or text; 0, 0 or "" when the row is missing.
    int32_t getCommonIntValue(eCommon id) const;
    float getCommonFloatValue(eCommon id) const;
    std::string getCommonStringValue(eCommon id) const;

protected:
    // Loads the 24 tables in their fixed order, then sets isLoaded. Tables already registered
    // are dropped first, so a second initialize reloads instead of failing on the first key.
    void load() override;
    // Loads one table with the build's initialisation vector and key.
    template <class T>
    void load(eTable key, std::string_view filename);

private:
    bool m_isLoaded = false;
};

}  // namespace tidewake
