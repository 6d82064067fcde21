#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"
#include "game/data/enums/eAdsCom.h"
#include "game/data/enums/eAdsUnit.h"
#include "game/data/enums/eDevice.h"

namespace tidewake {

// An advertisement network's identifiers of one unit.
class AdsIdRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    tidewake::eAdsCom com() const { return m_com; }
    tidewake::eDevice device() const { return m_device; }
    tidewake::eAdsUnit unit() const { return m_unit; }
    int32_t unitIndex() const { return m_unitIndex; }
    const std::string& appId() const { return m_appId; }
    const std::string& unitId() const { return m_unitId; }

private:
    tidewake::eAdsCom m_com = tidewake::eAdsCom::None;
    tidewake::eDevice m_device = tidewake::eDevice::None;
    tidewake::eAdsUnit m_unit = tidewake::eAdsUnit::None;
    int32_t m_unitIndex = 0;
    std::string m_appId;
    std::string m_unitId;
};

class AdsIdTable : public Zelkor::Table<AdsIdRow> {
public:
    // The first row matching all four; nullptr when none.
    std::shared_ptr<const AdsIdRow> findRow(eAdsCom com, eDevice device, eAdsUnit unit,
                                            int32_t unitIndex) const;
    // The application id of the first row of that network and platform; nothing when none.
    std::optional<std::string> getAppId(eAdsCom com, eDevice device) const;
};

}  // namespace tidewake
