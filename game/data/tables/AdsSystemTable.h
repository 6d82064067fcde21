#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eAdsUnit.h"

namespace tidewake {

// One rewarded advertisement offer (the row id is its eAdsSystem value).
class AdsSystemRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    tidewake::eAdsUnit adsUnit() const { return m_adsUnit; }
    int32_t adsUnitIndex() const { return m_adsUnitIndex; }
    // Cool-down in seconds; 0 or less: none.
    int32_t intervalTime() const { return m_intervalTime; }
    int32_t rewardId() const { return m_rewardId; }
    // Only a cell of 1 is true.
    bool active() const { return m_active; }
    // The no-ads purchase switches the offer off.
    bool isAffectNoAds() const { return m_isAffectNoAds; }

private:
    tidewake::eAdsUnit m_adsUnit = tidewake::eAdsUnit::None;
    int32_t m_adsUnitIndex = 0;
    int32_t m_intervalTime = 0;
    int32_t m_rewardId = 0;
    bool m_active = false;
    bool m_isAffectNoAds = false;
};

class AdsSystemTable : public Zelkor::Table<AdsSystemRow> {};

}  // namespace tidewake
