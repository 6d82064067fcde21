/*
 * Ties the framework's verlet rope to the game's line settings and to the two transforms it hangs
 * between. The settings are looked up at each call, so widths, spacing and physics values come
 * from one place. Each time updateStartEnd runs, it copies the transforms' positions onto the
 * first and last particles.
 */
#include "game/fishing/rig/FishLine.h"

#include "game/data/settings/GameSettings.h"

namespace tidewake {

namespace {
constexpr float kTightStiffness = 500.0f;

const GameSettings::Fishing::FishingLine& lineSettings() { return GameSettings::instance().fishing().fishingLine; }
}  // namespace

void FishLine::initialize(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end) {
    const auto& settings = lineSettings();
    if (engine::LineRenderer* line = m_lineRenderer.get()) {
        line->setStartWidth(settings.lineRendererStartWidth);
        line->setEndWidth(settings.lineRendererEndWidth);
    }
    // The pins are stored before the base initialize runs because the rope's start point is read
    // from m_start; without a start transform the rope begins at a default vector.
    m_start = start;
    m_end = end;
    const engine::Transform* from = m_start.get();
    initialize(from ? from->position() : engine::Vector3(), engine::Color::white());
}

void FishLine::createVerlet(engine::Vector3 startPosition) {
    const auto& settings = lineSettings();
    VerletLine::createVerlet(settings.stiffness, settings.gravity, settings.friction,
                             makeParticlePositions(startPosition));
}

std::vector<engine::Vector3> FishLine::makeParticlePositions(engine::Vector3 startPosition) const {
    const auto& settings = lineSettings();
    std::vector<engine::Vector3> positions;
    // A negative count becomes 0, since the cast to size_t would otherwise ask reserve for a huge
    // size. With count 3 and interval 0.5 the points lie 0, 0.5 and 1 along -z.
    const int32_t count = settings.particleCount > 0 ? settings.particleCount : 0;
    positions.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        positions.push_back(startPosition + engine::Vector3(0.0f, 0.0f, -1.0f) * (settings.particleInterval * static_cast<float>(i)));
    return positions;
}

// Gravity and friction are written again on each switch, so loose and tight differ only in
// stiffness.
void FishLine::applySettings(float stiffness) {
    const auto& settings = lineSettings();
    setStiffness(stiffness);
    setGravity(settings.gravity);
    setFriction(settings.friction);
}

void FishLine::excuteLoose() { applySettings(lineSettings().stiffness); }

void FishLine::excuteTight() { applySettings(kTightStiffness); }

void FishLine::setLine(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end) {
    m_start = start;
    m_end = end;
}

// An end is moved only when both its particle and its transform exist; otherwise that particle's
// position is left alone here.
void FishLine::updateStartEnd() {
    if (start())
        if (const engine::Transform* t = m_start.get()) start()->pos = t->position();
    if (end())
        if (const engine::Transform* t = m_end.get()) end()->pos = t->position();
}

engine::Vector3 FishLine::getEndPrevPosition() const {
    const engine::LineRenderer* line = m_lineRenderer.get();
    if (!line || line->positionCount() < 2) return {};
    return line->getPosition(line->positionCount() - 2);
}

void FishLine::onLateUpdate() {
    // Nothing to step before the rig has built the rope.
    if (start()) update();
}

}  // namespace tidewake
