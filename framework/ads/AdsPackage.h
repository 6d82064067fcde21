#pragma once
// An ordered rotation of advertisement units: showing tries the units in turn, starting where
// the last try left off, until a loaded one shows; unloaded ones are asked to load.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ads/AdsUnit.h"

namespace Zelkor {

class AdsPackage {
public:
    using GetUnit = std::function<engine::Ref<AdsUnit>(int32_t uuid)>;

    virtual ~AdsPackage() = default;
    void Dispose() { Dispose(true); }
    virtual void initialize(int32_t uuid) { m_uuid = uuid; }
    virtual void Dispose(bool disposing) { (void)disposing; }

    void addUnit(int32_t unitUuid) { m_units.push_back(unitUuid); }
    // Tries at most every unit once; true when one shows. The callback reaches the caller at
    // most once, whichever units report.
    bool show(const GetUnit& getUnit, AdsUnit::ShowCallback callback);

    int32_t uuid() const { return m_uuid; }
    const std::vector<int32_t>& units() const { return m_units; }
    int32_t curShowIndex() const { return m_curShowIndex; }

private:
    bool show(engine::Ref<AdsUnit> unit, const AdsUnit::ShowCallback& callback);
    void nextShowIndex();

    int32_t m_uuid = 0;
    std::vector<int32_t> m_units;
    int32_t m_curShowIndex = 0;
};

}  // namespace Zelkor
