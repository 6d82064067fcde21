/*
 * Walks the rotation from the stored index, using getUnit to turn each number into a unit, and
 * stops at the first one that shows. The index outlives the call, so successive shows spread over
 * the units.
 */
#include "framework/ads/AdsPackage.h"

#include <memory>

#include "framework/console/Console.h"

namespace Zelkor {

bool AdsPackage::show(const GetUnit& getUnit, AdsUnit::ShowCallback callback) {
    Console::assert_(static_cast<bool>(getUnit));
    Console::assert_(!m_units.empty());
    const auto count = static_cast<int32_t>(m_units.size());
    Console::assert_(m_curShowIndex >= 0 && m_curShowIndex < count, "curShowIndex {0}", m_curShowIndex);
    // The asserts above only log, so the same conditions are handled again here.
    if (!getUnit || m_units.empty()) return false;
    if (m_curShowIndex < 0 || m_curShowIndex >= count) m_curShowIndex = 0;

    // One answer for the whole show: a refused unit that reports late and the unit that really
    // showed cannot both reach the caller.
    auto answered = std::make_shared<bool>(false);
    AdsUnit::ShowCallback once = [answered, callback = std::move(callback)](eAdsShowResult s, eAdsPlayResult p) {
        if (*answered) return;
        *answered = true;
        if (callback) callback(s, p);
    };
    for (int32_t tries = 0; tries < count; ++tries) {
        engine::Ref<AdsUnit> unit = getUnit(m_units[static_cast<std::size_t>(m_curShowIndex)]);
        if (show(unit, once)) return true;
    }
    return false;
}

bool AdsPackage::show(engine::Ref<AdsUnit> unit, const AdsUnit::ShowCallback& callback) {
    if (!unit) {
        nextShowIndex();
        return false;
    }
    const char* com = AdsUnit::comNameOf(unit->comType());
    const char* kind = AdsUnit::unitNameOf(unit->unitType());
    Console::trace("Ads show ready {0}, {1}", com, kind);
    // Advances before the attempt, so the next try starts at the following unit whatever the
    // outcome: with three units and index 2, that last unit is tried and the index wraps to 0.
    nextShowIndex();
    if (unit->isLoaded()) {
        if (unit->show(callback)) return true;
        // A unit may have kept the callback and raised its showing flag before refusing, as the
        // base does.
        unit->cancelShow();
        return false;
    }
    Console::trace("Ads is not loaded {0}, {1}", com, kind);
    unit->request();
    return false;
}

void AdsPackage::nextShowIndex() {
    ++m_curShowIndex;
    if (m_curShowIndex >= static_cast<int32_t>(m_units.size())) m_curShowIndex = 0;
}

}  // namespace Zelkor
