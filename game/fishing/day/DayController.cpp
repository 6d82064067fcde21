/*
 * Advances a clock in seconds and turns it into a 0 to 1 position that samples the gradients of
 * the loaded Day. onUpdate feeds the frame time to step, which moves m_delta, derives
 * m_dayEvaluate from it and hands over to updateGradient for the colouring. Without a Day the
 * clock still runs and the render settings keep their last colours.
 */
#include "game/fishing/day/DayController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/services/resource/ResourceManager.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/MapTable.h"

namespace tidewake {

void DayController::onAwake() {
    // step divides by m_daySec, so a zero length would give no usable position.
    Zelkor::Console::assert_(m_daySec > 0.0f);
    Zelkor::Console::assert_(static_cast<bool>(m_dirLight));
}

void DayController::onUpdate() { step(engine::Time::deltaTime()); }

void DayController::setDay(int32_t mapId) {
    // The old day goes before the Map row is looked up, so an unknown mapId leaves no day at all
    // rather than the previous map's.
    if (Day* old = m_day.get()) old->Dispose();
    m_day = nullptr;
    auto row = GameTableManager::instance().getRow<MapRow>(eTable::Map, mapId);
    if (!row) return;
    const std::string path = GameTableManager::instance().getResourceFullPath(row->dayResId());
    if (engine::Ref<ResourceManager> resources = ResourceManager::instance())
        m_day = resources->instantiate<Day>(path, &transform());
}

// The clock is kept in seconds, so a later setDaySec shifts the position: 0.5 of 600 is 300
// seconds, which reads as 0.25 once the day lasts 1200.
void DayController::setDayEvaluate(float value) { m_delta = std::clamp(value, 0.0f, 1.0f) * m_daySec; }

void DayController::step(float dt) {
    if (m_pause) return;
    m_delta += dt;
    if (m_delta != 0.0f) {
        // With a 600 second day, 599.99 plus a step of 0.02 gives 600.01: e is about 1.00002 and
        // m_delta drops to 0.01 for the next frame.
        const float e = m_delta / m_daySec;
        // The next day starts with the seconds left over; this frame still reads just above 1.
        if (e > 1.0f) m_delta -= m_daySec;
        m_dayEvaluate = e;
    }
    updateGradient();
}

void DayController::updateGradient() {
    const Day* day = m_day.get();
    if (!day) return;
    const float e = m_dayEvaluate;
    if (engine::Light* light = m_dirLight.get()) light->setColor(day->graDirLight.evaluate(e));
    engine::RenderSettings::setAmbientLight(day->graAmbient.evaluate(e));
    // The materials are optional for each day, and one that is absent is passed over while the
    // ambient light and fog are still set.
    if (day->matSky) {
        day->matSky->setColor("_Color2", day->graSkyTop.evaluate(e));
        day->matSky->setColor("_Color", day->graSkyBottom.evaluate(e));
    }
    engine::RenderSettings::setFogColor(day->graFog.evaluate(e));
    engine::RenderSettings::setFogEndDistance(day->curveFogEnd.evaluate(e));
    if (day->matLightRay) day->matLightRay->setColor("_Color1", day->graLightRay.evaluate(e));
    if (day->matWaterBack) {
        day->matWaterBack->setColor("_Color2", day->graWaterBackTop.evaluate(e));
        day->matWaterBack->setColor("_Color", day->graWaterBackBottom.evaluate(e));
    }
    if (day->matWaterFront) {
        day->matWaterFront->setColor("_WaterColorGradientStart", day->graWaterFrontTop.evaluate(e));
        day->matWaterFront->setColor("_WaterColorGradientEnd", day->graWaterFrontBottom.evaluate(e));
    }
}

}  // namespace tidewake
