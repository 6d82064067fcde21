#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/ePriceType.h"

namespace tidewake {

// A card of the shop: template, texts, price kind and what it grants.
class ShopRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    // Card template of the shop list.
    int32_t templateIndex() const { return m_templateIndex; }
    int32_t titleId() const { return m_titleId; }
    int32_t descId() const { return m_descId; }
    tidewake::ePriceType priceType() const { return m_priceType; }
    int32_t rewardId() const { return m_rewardId; }
    int32_t adsSystemId() const { return m_adsSystemId; }
    int32_t inAppId() const { return m_inAppId; }
    bool active() const { return m_active; }

private:
    int32_t m_templateIndex = 0;
    int32_t m_titleId = 0;
    int32_t m_descId = 0;
    tidewake::ePriceType m_priceType = tidewake::ePriceType::None;
    int32_t m_rewardId = 0;
    int32_t m_adsSystemId = 0;
    int32_t m_inAppId = 0;
    bool m_active = false;
};

class ShopTable : public Zelkor::Table<ShopRow> {};

}  // namespace tidewake
