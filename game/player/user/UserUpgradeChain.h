#pragma once
// One upgrade level climbing a chain of table rows through nextId (rod, reel, line): the current
// row id and the value its row gives, saved as the id alone.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/console/Console.h"
#include "game/player/user/UserSave.h"

namespace tidewake {

// The chain's reach into the rest of the player's state (kept out of the template so that User
// can hold the chains).
class UserUpgradeLinks {
public:
    // Recomputes the status and tells the HUD that a level rose.
    static void upgraded();
    // The current gold covers price.
    static bool canPay(int64_t price);
};

template <class TRow, class TTable, class THolder, eTable kTable, eUserDataKey kKey, float (TRow::*kValue)() const>
class UserUpgradeChain {
public:
    // Row 1 of the chain.
    void initialize() { use(1); }
    // With a record: the smaller of the saved id and the row count; an id below 1 or without
    // its row falls back to row 1 (logged).
    void setData(const std::shared_ptr<typename THolder::Data>& data) {
        if (!data) return;
        const int32_t rows = UserSave::table<TTable>(kTable).rowCount();
        const int32_t id = data->tableId < rows ? data->tableId : rows;
        if (id < 1 || !row(id)) {
            Zelkor::Console::error("{0} setData(), row {1} is not found, row 1 is used", std::string(toName(kKey)), data->tableId);
            use(1);
            return;
        }
        use(id);
    }
    void saveData() const {
        typename THolder::Data record;
        record.tableId = m_tableId;
        UserSave::write<THolder>(kKey, record);
    }

    int32_t tableId() const { return m_tableId; }
    // The current row's level and price of the next level; 0 without a row.
    int32_t level() const {
        const auto current = row(m_tableId);
        return current ? current->level() : 0;
    }
    int32_t upgradePrice() const {
        const auto current = row(m_tableId);
        return current ? current->upgradePrice() : 0;
    }
    // Moves to the next row of the chain: saved, status recomputed, HUD told. At the end of the
    // chain nothing happens.
    void upgrade() {
        if (m_tableId <= 0) return;
        const auto next = nextRow();
        if (!next) return;
        use(next->id());
        saveData();
        UserUpgradeLinks::upgraded();
    }
    // Not at the end of the chain, and the gold covers the current row's price.
    bool canUpgrade() const {
        return !isMaxLevel() && UserUpgradeLinks::canPay(upgradePrice());
    }
    // No row follows the current one. Decided by the chain upgrade follows, so an upgrade that
    // was paid for always raises the level.
    bool isMaxLevel() const { return nextRow() == nullptr; }

protected:
    float value() const { return m_value; }

private:
    static std::shared_ptr<const TRow> row(int32_t id) { return UserSave::findRow<TRow, TTable>(kTable, id); }
    std::shared_ptr<const TRow> nextRow() const {
        const auto current = row(m_tableId);
        if (!current || current->nextId() <= 0) return nullptr;
        return row(current->nextId());
    }
    void use(int32_t id) {
        m_tableId = id;
        const auto current = row(id);
        m_value = current ? ((*current).*kValue)() : 0.0f;
    }

    int32_t m_tableId = 0;
    float m_value = 0.0f;
};

}  // namespace tidewake
