#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/text/Formatter.h"
#include "framework/console/Console.h"
#include "framework/core/DuplicateKey.h"
#include "framework/singleton/PlainSingleton.h"
#include "framework/table/ITable.h"
#include "framework/table/KeyNotFound.h"

namespace Zelkor {

// Registry of design tables under integer keys, a plain singleton of the game's subclass:
//     class GameTableManager : public TableManager<GameTableManager> {
//         using TableManager::load;  // the table form, hidden by the override below
//     protected:
//         void load() override { load<FishTable>(1, "Table/FishTable", iv, key); ... }
//     };
template <class T>
class TableManager : public PlainSingleton<T> {
public:
    using LoadingCallback = std::function<void()>;

    TableManager() = default;
    virtual ~TableManager() = default;

    // Keeps the callback (run after each table is registered; may be empty), then loads.
    virtual void initialize(LoadingCallback loadingCallback) {
        m_loadingCallback = std::move(loadingCallback);
        load();
    }
    // Number of registered tables.
    int32_t tableCount() const { return static_cast<int32_t>(m_tables.size()); }

    // The table under key as B; null when it is of another type. Throws KeyNotFound for a key
    // without a table.
    template <class B>
    B* getTable(int32_t key) const {
        return dynamic_cast<B*>(&tableAt(key));
    }
    // The row of the table under key as R; null when absent (logged by the table) or of another
    // type. Asserts a non-zero row id but still looks 0 up. Throws KeyNotFound as getTable.
    template <class R>
    std::shared_ptr<const R> getRow(int32_t key, int32_t row) const {
        Console::assert_(row != 0, "row {0}", row);
        return std::dynamic_pointer_cast<const R>(tableAt(key).getRow(row));
    }
    // Whether the table under key has the row. Throws KeyNotFound as getTable.
    bool existRow(int32_t key, int32_t row) const { return tableAt(key).existRow(row); }
    // Rows of the table under key. Throws KeyNotFound as getTable.
    int32_t getRowCount(int32_t key) const { return tableAt(key).rowCount(); }

protected:
    // Registers the tables; empty here.
    virtual void load() {}
    // Makes a TTable, loads it and registers it under key, then runs the loading callback. A
    // load that throws leaves nothing registered; a key already used throws DuplicateKey
    // and the new table is dropped.
    template <class TTable>
    requires std::derived_from<TTable, ITable>
    void load(int32_t key, std::string_view filename, std::string_view cryptoIv, std::string_view cryptoKey) {
        auto table = std::make_unique<TTable>();
        table->load(filename, cryptoIv, cryptoKey);
        if (m_tables.contains(key)) throw DuplicateKey(std::to_string(key));
        m_tables.emplace(key, std::move(table));
        if (m_loadingCallback) m_loadingCallback();
    }

    std::map<int32_t, std::unique_ptr<ITable>> m_tables;
    LoadingCallback m_loadingCallback;

private:
    ITable& tableAt(int32_t key) const {
        const auto it = m_tables.find(key);
        if (it == m_tables.end())
            throw KeyNotFound(engine::format("Failed getTable(), {0} is not found", key));
        return *it->second;
    }
};

}  // namespace Zelkor
