#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/console/Console.h"
#include "framework/core/DuplicateKey.h"
#include "framework/table/ITable.h"
#include "framework/table/TableRow.h"
#include "framework/table/TableText.h"

namespace Zelkor {

// One design table: rows of type T keyed by their id, kept in the order of the file's lines.
// Rows are made once at load and never changed; they are handed out as shared const rows.
template <class T>
requires std::derived_from<T, TableRow> && std::default_initializable<T>
class Table : public ITable {
public:
    using Entry = std::pair<int32_t, std::shared_ptr<const T>>;

    Table() = default;
    ~Table() override = default;

    // Loads the text resource at filename (see TableText for the format). A missing resource
    // asserts and leaves the table without rows, loadDone not run. A duplicate id throws
    // DuplicateKey and a short line std::out_of_range: the rows read so far stay and
    // loadDone does not run.
    void load(std::string_view filename, std::string_view cryptoIv, std::string_view cryptoKey) override {
        Console::assert_(!filename.empty());
        const std::shared_ptr<engine::TextAsset> asset = engine::Resources::load<engine::TextAsset>(filename);
        if (!asset) {
            Console::assert_(false, "Failed load table, not found {0}", std::string(filename));
            return;
        }
        loadText(asset->text(), cryptoIv, cryptoKey);
    }
    // Reads rows from a table text as load does, then runs loadDone.
    void loadText(std::string_view text, std::string_view cryptoIv, std::string_view cryptoKey) {
        TableText::forEachLine(text, cryptoIv, cryptoKey, [this](const TableRow::Cells& cells) {
            auto row = std::make_shared<T>();
            int32_t i = 0;
            row->parse(cells, i);
            add(std::move(row));
        });
        loadDone();
    }

    std::shared_ptr<const TableRow> getRow(int32_t row) const override {
        const auto it = m_index.find(row);
        if (it == m_index.end()) {
            Console::error("Failed {0} getRow(), {1} is not found", TableText::className(typeid(*this)), row);
            return nullptr;
        }
        return m_rows[it->second].second;
    }
    // The row as R; null when it is of another type; null with an error when absent.
    template <class R>
    std::shared_ptr<const R> getRow(int32_t row) const {
        const auto it = m_index.find(row);
        if (it == m_index.end()) {
            Console::error("Failed getRow(), {0} is not found", row);
            return nullptr;
        }
        return std::dynamic_pointer_cast<const R>(m_rows[it->second].second);
    }
    bool existRow(int32_t row) const override { return m_index.contains(row); }
    int32_t rowCount() const override { return static_cast<int32_t>(m_rows.size()); }

    // (id, row) pairs in file order.
    auto begin() const { return m_rows.cbegin(); }
    auto end() const { return m_rows.cend(); }
    const std::vector<Entry>& getEnumerator() const { return m_rows; }

    // All ids in file order.
    std::vector<int32_t> getIds() const {
        std::vector<int32_t> ids;
        ids.reserve(m_rows.size());
        for (const Entry& e : m_rows) ids.push_back(e.first);
        return ids;
    }
    // All ids ascending.
    std::vector<int32_t> getSortIds() const {
        std::vector<int32_t> ids = getIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // All ids in reverse file order (not sorted).
    std::vector<int32_t> getReverseIds() const {
        std::vector<int32_t> ids = getIds();
        std::reverse(ids.begin(), ids.end());
        return ids;
    }
    // The id at an index drawn from the engine's random source; 0 with an error for an empty table.
    int32_t getRandId() const {
        if (m_rows.empty()) {
            Console::error("Failed {0} getRandId(), the table is empty", TableText::className(typeid(*this)));
            return 0;
        }
        const int32_t index = engine::Random::range(0, rowCount());
        return m_rows[static_cast<std::size_t>(index)].first;
    }
    // Calls callback(id, row as R) for every row in file order (the row null when of another type).
    template <class R, class F>
    void forEach(F&& callback) const {
        for (const Entry& e : m_rows) callback(e.first, std::dynamic_pointer_cast<const R>(e.second));
    }
    // The first row (as R) in file order for which predicate(row) is true; rows of another type
    // are passed as null. Null when none.
    template <class R, class P>
    std::shared_ptr<const R> findRow(P&& predicate) const {
        for (const Entry& e : m_rows) {
            std::shared_ptr<const R> row = std::dynamic_pointer_cast<const R>(e.second);
            if (predicate(row)) return row;
        }
        return nullptr;
    }

protected:
    // Runs once after the last line; subclasses build derived data here.
    virtual void loadDone() {}
    // The row with that id, or nullptr (within a call).
    const T* find(int32_t row) const {
        const auto it = m_index.find(row);
        return it == m_index.end() ? nullptr : m_rows[it->second].second.get();
    }

private:
    void add(std::shared_ptr<T> row) {
        const int32_t id = row->id();
        if (m_index.contains(id)) throw DuplicateKey(std::to_string(id));
        m_index.emplace(id, m_rows.size());
        m_rows.emplace_back(id, std::move(row));
    }

    std::vector<Entry> m_rows;
    std::unordered_map<int32_t, std::size_t> m_index;
};

}  // namespace Zelkor
