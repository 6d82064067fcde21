// The background of each sea map: "Map/BgMap/BgMapNN", parallax layers from the sky (moving
// with the camera) to the near islands (taking little of its motion), with the sun and moon,
// stars, shooting stars, drifting clouds and night lamps.

#include <memory>
#include <string>
#include <vector>

#include "content/ContentParts.h"
#include "content/TemplateRegistration.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "game/fishing/map/BgMap.h"
#include "game/fishing/map/ParallaxObject.h"
#include "game/fishing/scenery/CloudMapObject.h"
#include "game/fishing/scenery/HarborMapObject.h"
#include "game/fishing/scenery/LightMapObject.h"
#include "game/fishing/scenery/Planet.h"
#include "game/fishing/scenery/ShootingStarMapObject.h"
#include "game/fishing/scenery/Star.h"

namespace tidewake::content {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

struct MapBackground {
    std::string name;
    int32_t cloudCount;
    // Base speed; addClouds() raises it by up to 30 percent for some clouds.
    float cloudSpeed;
    bool harbour;     // the first map shows the harbour behind the port
    int32_t lampCount;
};

// The position is local to the parent, so offsets add up down the tree. The parent handle must be
// valid, since its transform is taken without a test.
Ref<SceneObject> child(const std::string& name, Ref<SceneObject> parent, Vector3 pos) {
    Ref<SceneObject> object = engine::World::createObject(name, &parent->transform());
    object->transform().setLocalPosition(pos);
    return object;
}

// A speed of 1 keeps the layer with the camera and a smaller one lets it fall behind, on each axis
// separately. The returned component also serves as the handle through which callers reach the
// layer's object to hang children on it.
Ref<ParallaxObject> layer(const std::string& name, Ref<SceneObject> root, Vector3 pos, float speedX, float speedY) {
    Ref<SceneObject> object = child(name, root, pos);
    Ref<ParallaxObject> parallax = object->addComponent<ParallaxObject>();
    parallax->m_speedX = speedX;
    parallax->m_speedY = speedY;
    object->addComponent<engine::SpriteRenderer>();
    return parallax;
}

// Makes a new material on each call, so two built maps never share one. Callers put the map's name
// in front to keep the names apart.
std::shared_ptr<engine::Material> material(const std::string& name, const char* shader) {
    auto mat = std::make_shared<engine::Material>(shader);
    mat->setName(name);
    return mat;
}

void addSky(const MapBackground& map, Ref<SceneObject> root) {
    Ref<ParallaxObject> sky = layer("Sky", root, Vector3(0.0f, 6.0f, 40.0f), 1.0f, 1.0f);
    // The offset of -6 cancels the sky layer's height of 6, which puts the pivot of sun and moon
    // at height 0 of the map. The star object below uses the same offset.
    Ref<SceneObject> planets = child("Planet", &sky->sceneObject(), Vector3(0.0f, -6.0f, 0.0f));
    Ref<Planet> planet = planets->addComponent<Planet>();
    planet->m_matSunGlow = material(map.name + "_SunGlow", "Tidewake/Glow");
    planet->m_matSunFlare = material(map.name + "_SunFlare", "Tidewake/Flare");
    planet->m_matMoonGlow = material(map.name + "_MoonGlow", "Tidewake/Glow");
    planet->m_matMoonFlare = material(map.name + "_MoonFlare", "Tidewake/Flare");
    // The sun glows through the day, the moon through the night (0.07..0.4).
    planet->m_curveSunGlowPower = engine::AnimationCurve(
        {{0.0f, 0.6f}, {0.1f, 0.0f}, {0.4f, 0.0f}, {0.55f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.6f}});
    // Flare follows the glow inside a narrower window: it is gone by 0.08 where the glow lasts to
    // 0.1, and returns after 0.42 instead of 0.4. Both sun curves end on the value they start with
    // (0.6 and 0.4), so the day wraps from 1 to 0 without a jump.
    planet->m_curveSunFlarePower = engine::AnimationCurve(
        {{0.0f, 0.4f}, {0.08f, 0.0f}, {0.42f, 0.0f}, {0.6f, 0.8f}, {0.9f, 0.8f}, {1.0f, 0.4f}});
    // The moon's curves are zero at both ends and peak where the sun's are zero. Near 0.1 and 0.4
    // the two cross over, so shift the keys of both bodies together.
    planet->m_curveMoonGlowPower = engine::AnimationCurve(
        {{0.0f, 0.0f}, {0.1f, 0.9f}, {0.35f, 0.9f}, {0.45f, 0.0f}, {1.0f, 0.0f}});
    planet->m_curveMoonFlarePower = engine::AnimationCurve(
        {{0.0f, 0.0f}, {0.12f, 0.6f}, {0.33f, 0.6f}, {0.42f, 0.0f}, {1.0f, 0.0f}});
    // Sun and moon sit 9 units above and below the pivot, directly opposite each other, so half a
    // turn of the pivot would swap them.
    child("Sun", planets, Vector3(0.0f, 9.0f, 0.0f))->addComponent<engine::SpriteRenderer>();
    child("Moon", planets, Vector3(0.0f, -9.0f, 0.0f))->addComponent<engine::SpriteRenderer>();

    Ref<SceneObject> stars = child("Star", &sky->sceneObject(), Vector3(0.0f, -6.0f, 1.0f));
    Ref<Star> star = stars->addComponent<Star>();
    Ref<engine::ParticleSystem> particle = stars->addComponent<engine::ParticleSystem>();
    particle->setLoop(true);
    particle->setStartLifetime(4.0f);
    particle->setMaxParticles(200);
    star->m_partcle = particle;
    // Holds 40 from 0.1 to 0.38 and is zero from 0.46 to the end of the day, so the value is gone
    // before the sun's curves reach their peaks.
    star->m_curveParticle = engine::AnimationCurve({{0.0f, 5.0f}, {0.1f, 40.0f}, {0.38f, 40.0f}, {0.46f, 0.0f}, {1.0f, 0.0f}});

    Ref<SceneObject> shooting = child("ShootingStar", &sky->sceneObject(), Vector3(0.0f, 2.0f, 1.0f));
    Ref<SceneObject> effect = child("Effect", shooting, Vector3::zero());
    effect->addComponent<engine::ParticleSystem>()->setLoop(true);
    // The effect loops, so it is switched off here to keep it from playing as soon as the map is
    // built; m_objEffect is the handle for switching it on.
    effect->setActive(false);
    shooting->addComponent<ShootingStarMapObject>()->m_objEffect = effect;
}

// Start and end markers are children of the cloud layer, like the clouds themselves, so the drift
// path moves along with the parallax. One pair of markers serves all clouds of the map.
void addClouds(const MapBackground& map, Ref<SceneObject> root) {
    Ref<ParallaxObject> clouds = layer("Clouds", root, Vector3(0.0f, 7.0f, 30.0f), 0.95f, 1.0f);
    Ref<SceneObject> start = child("CloudStart", &clouds->sceneObject(), Vector3(-40.0f, 0.0f, 0.0f));
    Ref<SceneObject> end = child("CloudEnd", &clouds->sceneObject(), Vector3(40.0f, 0.0f, 0.0f));
    for (int32_t i = 0; i < map.cloudCount; ++i) {
        // Spreads the clouds evenly over the 80 units from start to end, so they do not set out in
        // one bunch. Six clouds stand 13.3 apart, from -40 to about 26.7; none is put on the end
        // marker. The height cycles through 0, 0.8 and 1.6. With a count of zero the loop is
        // skipped, so the division never sees it.
        Ref<SceneObject> cloud = child("Cloud" + std::to_string(i + 1), &clouds->sceneObject(),
                                       Vector3(-40.0f + 80.0f * static_cast<float>(i) / static_cast<float>(map.cloudCount),
                                               static_cast<float>(i % 3) * 0.8f, 0.0f));
        cloud->addComponent<engine::SpriteRenderer>();
        Ref<CloudMapObject> drift = cloud->addComponent<CloudMapObject>();
        // Neighbouring clouds get factors 1, 1.15 and 1.3, so their spacing changes over time. On
        // BgMap03 that gives speeds of 1.2, 1.38 and 1.56.
        drift->moveSpeed = map.cloudSpeed * (1.0f + 0.15f * static_cast<float>(i % 3));
        drift->m_transformCloud = &cloud->transform();
        drift->m_transformStart = &start->transform();
        drift->m_transformEnd = &end->transform();
    }
}

// Layers go from far to near: z falls from 20 to 10 to 5 while the horizontal speed falls from
// 0.85 to 0.6 to 0.3. Keep both in step when adding a layer, or the sense of depth breaks.
void addShore(const MapBackground& map, Ref<SceneObject> root) {
    layer("FarIslands", root, Vector3(20.0f, 1.2f, 20.0f), 0.85f, 0.95f);
    Ref<ParallaxObject> near = layer("NearIslands", root, Vector3(10.0f, 0.6f, 10.0f), 0.6f, 0.8f);
    for (int32_t i = 0; i < map.lampCount; ++i) {
        // Lamps stand 18 apart on the near layer, so three of them have local x 8, 26 and 44.
        Ref<SceneObject> lamp = child("Lamp" + std::to_string(i + 1), &near->sceneObject(),
                                      Vector3(8.0f + 18.0f * static_cast<float>(i), 1.5f, 0.0f));
        Ref<SceneObject> light = child("Light", lamp, Vector3(0.0f, 0.5f, 0.0f));
        light->addComponent<engine::SpriteRenderer>();
        // Only the child holding the sprite is handed over, so the light can be switched off while
        // the lamp object and its component stay active.
        lamp->addComponent<LightMapObject>()->m_objLight = light;
    }
    // Everything below belongs to the harbour map alone; scenery meant for all maps has to go
    // above this line.
    if (!map.harbour) return;
    Ref<ParallaxObject> port = layer("Harbour", root, Vector3(-6.0f, 0.8f, 5.0f), 0.3f, 0.5f);
    Ref<SceneObject> windows = child("Windows", &port->sceneObject(), Vector3(0.0f, 1.0f, 0.0f));
    Ref<engine::MeshRenderer> windowRenderer = windows->addComponent<engine::MeshRenderer>();
    // One material goes to both the window renderer and the harbour component, so a colour set
    // through m_matWindow shows on the windows. Giving either of them a separate material would
    // cut that link.
    auto windowMat = material(map.name + "_HarbourWindow", "Tidewake/Unlit");
    windowRenderer->setSharedMaterial(windowMat);
    Ref<SceneObject> light = child("Light", &port->sceneObject(), Vector3(0.0f, 2.0f, 0.0f));
    light->addComponent<engine::SpriteRenderer>();
    Ref<HarborMapObject> harbour = port->sceneObject().addComponent<HarborMapObject>();
    harbour->m_objLight = light;
    harbour->m_matWindow = windowMat;
    harbour->m_windowDefaultColor = engine::Color(0.25f, 0.3f, 0.35f);
    harbour->m_windowLightColor = engine::Color(1.0f, 0.85f, 0.45f);
}

Ref<SceneObject> buildBgMap(const MapBackground& map) {
    Ref<SceneObject> root = engine::World::createObject(map.name);
    root->addComponent<BgMap>();
    addSky(map, root);
    addClouds(map, root);
    addShore(map, root);
    return root;
}

}  // namespace

void registerBgMapTemplates() {
    const std::vector<MapBackground> maps{
        {"BgMap01", 6, 0.4f, true, 2},
        {"BgMap02", 5, 0.5f, false, 1},
        {"BgMap03", 9, 1.2f, false, 1},  // storm clouds race
        {"BgMap04", 3, 0.3f, false, 3},  // the trench's buoys light the dark
    };
    for (const MapBackground& map : maps) {
        const std::string path = "Map/BgMap/" + map.name;
        // The factory copies its map entry because the list above is destroyed when this function
        // returns, while the factory runs later. No scene object is created during registration.
        addTemplate(path, [map] { return buildBgMap(map); });
    }
}

}  // namespace tidewake::content
