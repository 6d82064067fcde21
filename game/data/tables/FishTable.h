#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eFishType.h"
#include "game/data/enums/eSizeType.h"

namespace tidewake {

// A fish: its template, icon, kind, texts, size class, power and the gold it is worth.
class FishRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    // Counted in the fish book.
    bool active() const { return m_active; }
    int32_t resId() const { return m_resId; }
    const std::string& spriteName() const { return m_spriteName; }
    tidewake::eFishType fishType() const { return m_fishType; }
    int32_t nameId() const { return m_nameId; }
    int32_t descId() const { return m_descId; }
    tidewake::eSizeType eSizeType() const { return m_eSizeType; }
    float power() const { return m_power; }
    // Gold when sold.
    int32_t price() const { return m_price; }
    // Gold a second while productive in an aquarium.
    int32_t collect() const { return m_collect; }
    // Seconds a fish stays productive in an aquarium after a feeding.
    float collectTime() const { return m_collectTime; }

private:
    bool m_active = false;
    int32_t m_resId = 0;
    std::string m_spriteName;
    tidewake::eFishType m_fishType = tidewake::eFishType::None;
    int32_t m_nameId = 0;
    int32_t m_descId = 0;
    tidewake::eSizeType m_eSizeType = tidewake::eSizeType::None;
    float m_power = 0.0f;
    int32_t m_price = 0;
    int32_t m_collect = 0;
    float m_collectTime = 0.0f;
};

class FishTable : public Zelkor::Table<FishRow> {
public:
    using RowList = std::vector<std::shared_ptr<const FishRow>>;
    using SizeLists = std::map<eSizeType, RowList>;

    // Rows whose active is true: the size of the fish book.
    int32_t activeRowCount() const { return m_activeRowCount; }
    // Size class to its rows in file order; classes Small, Large, Big, Huge in that order.
    const SizeLists& getSortFishSizeListsEnumerator() const { return m_sortFishSizeLists; }
    // The rows of a size class in file order; nullptr for a class without a list (None).
    const RowList* getRowsBySizeType(eSizeType type) const;

protected:
    // Groups the rows by size class and counts the active ones.
    void loadDone() override;

private:
    int32_t m_activeRowCount = 0;
    SizeLists m_sortFishSizeLists;
};

}  // namespace tidewake
