#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// A store product and the reward it grants.
class InAppRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    // The Android store product identifier.
    const std::string& productId() const { return m_googleProductId; }
    const std::string& appleProductId() const { return m_appleProductId; }
    int32_t rewardId() const { return m_rewardId; }
    bool onlyOnce() const { return m_onlyOnce; }

private:
    std::string m_googleProductId;
    std::string m_appleProductId;
    int32_t m_rewardId = 0;
    bool m_onlyOnce = false;
};

class InAppTable : public Zelkor::Table<InAppRow> {
public:
    // Every row's Android product identifier, in file order.
    std::vector<std::string> getAllProductIds() const;
    // The first row whose product identifier equals productId exactly; nullptr when none.
    std::shared_ptr<const InAppRow> getRowByProductId(const std::string& productId) const;
};

}  // namespace tidewake
