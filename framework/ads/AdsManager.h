#pragma once
// Owns the advertisement units (scene components under the manager) and packages (rotations of
// units) and shows a package with fallback. A game derives from it:
// `class Ads : public Zelkor::AdsManager<Ads>`.

#include <cstdint>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "framework/ads/AdsPackage.h"
#include "framework/ads/AdsUnit.h"
#include "framework/console/Console.h"
#include "framework/core/TypeName.h"
#include "framework/pool/UUID.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Zelkor {

template <class T>
class AdsManager : public ComponentSingleton<T> {
public:
    void Dispose() { Dispose(true); }
    // Stores the no-ads flag (read by the game, not here) and restarts the numbering.
    virtual void initialize(bool isNoAds) {
        m_isNoAds = isNoAds;
        m_uuid.initialize();
    }
    // Disposes and forgets every unit, then every package.
    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        for (auto& [uuid, unit] : m_units)
            if (unit) unit->Dispose();
        m_units.clear();
        for (auto& [uuid, package] : m_packages)
            if (package) package->Dispose();
        m_packages.clear();
    }

    // A new package of type P; returns its number.
    template <class P>
    int32_t addPackage() {
        auto package = std::make_unique<P>();
        const int32_t uuid = m_uuid.make();
        package->initialize(uuid);
        m_packages[uuid] = std::move(package);
        return uuid;
    }
    // A new unit of type U on its own object under the manager, appended to the package
    // packageUuid when that exists; returns the unit's number.
    template <class U>
    int32_t addUnit(int32_t packageUuid, const std::string& appId, const std::string& unitId) {
        const std::string name = typeNameOf<U>();
        engine::Ref<engine::SceneObject> object = engine::World::createObject(name, &this->transform());
        object->transform().setLocalPosition(engine::Vector3(0, 0, 0));
        engine::Ref<U> unit = object->template addComponent<U>();
        const int32_t uuid = m_uuid.make();
        unit->initialize(uuid, appId, unitId);
        m_units[uuid] = engine::Ref<AdsUnit>(unit);
        if (AdsPackage* package = getPackage(packageUuid)) package->addUnit(uuid);
        Console::trace("addUnit packageUuid {0}, appId {1}, unitId {2}, name {3}", packageUuid, appId, unitId,
                       name);
        return uuid;
    }

    engine::Ref<AdsUnit> getUnit(int32_t uuid) const {
        auto it = m_units.find(uuid);
        return it == m_units.end() ? engine::Ref<AdsUnit>() : it->second;
    }
    AdsPackage* getPackage(int32_t uuid) const {
        auto it = m_packages.find(uuid);
        return it == m_packages.end() ? nullptr : it->second.get();
    }

    // No network: InternetNotRechable; no such package: InvalidPackage; nothing shown:
    // Exhausted. When a unit shows, the answer comes from it when the advertisement ends.
    void show(int32_t packageUuid, AdsUnit::ShowCallback callback) {
        if (engine::Application::internetReachability() == engine::Reachability::NotReachable) {
            if (callback) callback(eAdsShowResult::InternetNotRechable, eAdsPlayResult::None);
            return;
        }
        AdsPackage* package = getPackage(packageUuid);
        if (!package) {
            if (callback) callback(eAdsShowResult::InvalidPackage, eAdsPlayResult::None);
            return;
        }
        const bool shown = package->show([this](int32_t uuid) { return getUnit(uuid); }, callback);
        if (!shown && callback) callback(eAdsShowResult::Exhausted, eAdsPlayResult::None);
    }
    bool isShowing() const {
        for (const auto& [uuid, unit] : m_units)
            if (unit && unit->isShowing()) return true;
        return false;
    }
    void request(int32_t unitUuid) {
        if (engine::Ref<AdsUnit> unit = getUnit(unitUuid)) unit->request();
    }
    bool isNoAds() const { return m_isNoAds; }

private:
    std::map<int32_t, engine::Ref<AdsUnit>> m_units;
    std::map<int32_t, std::unique_ptr<AdsPackage>> m_packages;
    UUID m_uuid;
    bool m_isNoAds = false;
};

}  // namespace Zelkor
