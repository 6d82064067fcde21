// The day of each sea map: one template per map under "Map/Day/DayNN", colouring light, sky,
// fog, light rays and water over one day. The day runs dusk (0) - night (0.07..0.4) - dawn
// (0.45) - day (0.6..0.9) - dusk (1), so each gradient is keyed at those times.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentParts.h"
#include "content/TemplateRegistration.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/resources/Templates.h"
#include "game/fishing/day/Day.h"

namespace tidewake::content {

namespace {

using engine::Color;

// Entry i belongs to colour i of a DayColors table, so the order and the count must match. Times
// must rise and stay below 1, because gradient() adds the closing key at 1 itself.
constexpr std::array<float, 6> kKeyTimes{0.0f, 0.1f, 0.38f, 0.47f, 0.62f, 0.92f};

// Colours at the key times: dusk, night, late night, dawn, noon, afternoon; dusk again at 1.
struct DayColors {
    std::array<Color, 6> keys;
};

// Turns six colours into seven keys: each colour at its key time, then the first one again at time
// 1. Because both ends are equal, the step from the end of one day to the start of the next does
// not show. Alpha is held at 1 throughout.
engine::Gradient gradient(const DayColors& colors) {
    std::vector<engine::GradientColorKey> keys;
    for (std::size_t i = 0; i < kKeyTimes.size(); ++i) keys.emplace_back(colors.keys[i], kKeyTimes[i]);
    keys.emplace_back(colors.keys[0], 1.0f);
    engine::Gradient g;
    g.setKeys(std::move(keys), {engine::GradientAlphaKey(1.0f, 0.0f), engine::GradientAlphaKey(1.0f, 1.0f)});
    return g;
}

// Multiplies every key by a map's tint (storms grey, the trench dark).
DayColors tinted(DayColors colors, Color tint) {
    // Multiplies channel by channel without clamping, so a tint above 1 brightens. Day02's water
    // tint has green 1.1, which lifts the noon green of kWaterFrontTop from 0.7 to 0.77; check the
    // brightest key before raising a tint further. The table arrives as a copy, so the shared base
    // colours stay unchanged for the next map.
    for (Color& c : colors.keys) c = Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f);
    return colors;
}

// These base tables are shared by all four maps, which differ only by tint and fog distance.
// Editing a colour here changes that time of day on each of them.
const DayColors kDirLight{{Color(1.0f, 0.62f, 0.38f), Color(0.25f, 0.3f, 0.5f), Color(0.22f, 0.27f, 0.45f),
                           Color(1.0f, 0.72f, 0.62f), Color(1.0f, 0.97f, 0.9f), Color(1.0f, 0.9f, 0.75f)}};
const DayColors kAmbient{{Color(0.55f, 0.42f, 0.4f), Color(0.12f, 0.14f, 0.25f), Color(0.1f, 0.12f, 0.22f),
                          Color(0.5f, 0.42f, 0.45f), Color(0.75f, 0.78f, 0.8f), Color(0.7f, 0.68f, 0.62f)}};
const DayColors kSkyTop{{Color(0.3f, 0.22f, 0.45f), Color(0.02f, 0.03f, 0.1f), Color(0.03f, 0.04f, 0.12f),
                         Color(0.35f, 0.4f, 0.65f), Color(0.2f, 0.5f, 0.9f), Color(0.25f, 0.5f, 0.85f)}};
const DayColors kSkyBottom{{Color(1.0f, 0.55f, 0.3f), Color(0.06f, 0.08f, 0.2f), Color(0.08f, 0.1f, 0.22f),
                            Color(1.0f, 0.7f, 0.6f), Color(0.65f, 0.85f, 1.0f), Color(0.8f, 0.85f, 0.9f)}};
const DayColors kFog{{Color(0.8f, 0.55f, 0.45f), Color(0.05f, 0.07f, 0.15f), Color(0.06f, 0.08f, 0.16f),
                      Color(0.75f, 0.65f, 0.7f), Color(0.7f, 0.82f, 0.92f), Color(0.75f, 0.8f, 0.85f)}};
const DayColors kLightRay{{Color(1.0f, 0.6f, 0.35f), Color(0.2f, 0.25f, 0.45f), Color(0.2f, 0.25f, 0.4f),
                           Color(1.0f, 0.8f, 0.7f), Color(1.0f, 1.0f, 0.92f), Color(1.0f, 0.95f, 0.8f)}};
const DayColors kWaterBackTop{{Color(0.35f, 0.4f, 0.55f), Color(0.03f, 0.08f, 0.18f), Color(0.03f, 0.08f, 0.17f),
                               Color(0.3f, 0.45f, 0.6f), Color(0.2f, 0.6f, 0.8f), Color(0.25f, 0.55f, 0.75f)}};
const DayColors kWaterBackBottom{{Color(0.1f, 0.15f, 0.3f), Color(0.01f, 0.03f, 0.08f), Color(0.01f, 0.03f, 0.08f),
                                  Color(0.08f, 0.18f, 0.32f), Color(0.05f, 0.3f, 0.5f), Color(0.06f, 0.28f, 0.45f)}};
// The front layer spans a wider range than the back one: at each key its top is brighter than the
// back layer's top, and no channel of its bottom is brighter than the back layer's bottom.
const DayColors kWaterFrontTop{{Color(0.4f, 0.45f, 0.6f), Color(0.04f, 0.1f, 0.22f), Color(0.04f, 0.1f, 0.2f),
                                Color(0.35f, 0.5f, 0.65f), Color(0.25f, 0.7f, 0.85f), Color(0.3f, 0.65f, 0.8f)}};
const DayColors kWaterFrontBottom{{Color(0.08f, 0.12f, 0.25f), Color(0.01f, 0.02f, 0.06f), Color(0.01f, 0.02f, 0.06f),
                                   Color(0.06f, 0.14f, 0.28f), Color(0.03f, 0.22f, 0.4f), Color(0.04f, 0.2f, 0.36f)}};

struct MapDay {
    std::string name;
    Color tint;      // light and sky
    Color waterTint; // water layers
    float fogEnd;    // fog end distance at noon; night brings the fog in to half of it
};

// Fills the Day component with gradients, the fog curve and materials. Light, sky and fog tables
// take the map's tint and the water tables its waterTint, so a map can shift its sea without
// touching its sky, as Day02 does with its turquoise.
engine::Ref<engine::SceneObject> buildDay(const MapDay& map) {
    engine::Ref<engine::SceneObject> root = engine::World::createObject(map.name);
    engine::Ref<Day> day = root->addComponent<Day>();
    day->graDirLight = gradient(tinted(kDirLight, map.tint));
    day->graAmbient = gradient(tinted(kAmbient, map.tint));
    day->graSkyTop = gradient(tinted(kSkyTop, map.tint));
    day->graSkyBottom = gradient(tinted(kSkyBottom, map.tint));
    day->graFog = gradient(tinted(kFog, map.tint));
    day->graLightRay = gradient(tinted(kLightRay, map.tint));
    day->graWaterBackTop = gradient(tinted(kWaterBackTop, map.waterTint));
    day->graWaterBackBottom = gradient(tinted(kWaterBackBottom, map.waterTint));
    day->graWaterFrontTop = gradient(tinted(kWaterFrontTop, map.waterTint));
    day->graWaterFrontBottom = gradient(tinted(kWaterFrontBottom, map.waterTint));
    // The 3D objects have no tables of their own: ground objects reuse the ambient colours and
    // water objects the top of the front water layer, so tuning those tables recolours the objects
    // too.
    day->gra3dGroundObj = gradient(tinted(kAmbient, map.tint));
    day->gra3dWaterObj = gradient(tinted(kWaterFrontTop, map.waterTint));
    // Scales the whole curve from one distance. For Day01's 120 the fog ends at 84 at dusk, 60 at
    // night, 102 in the morning and 120 at time 0.75, then returns to 84 so that the day closes
    // without a jump. For Day03's 70 the night value is 35.
    day->curveFogEnd = engine::AnimationCurve({engine::Keyframe(0.0f, map.fogEnd * 0.7f),
                                               engine::Keyframe(0.2f, map.fogEnd * 0.5f),
                                               engine::Keyframe(0.5f, map.fogEnd * 0.85f),
                                               engine::Keyframe(0.75f, map.fogEnd),
                                               engine::Keyframe(1.0f, map.fogEnd * 0.7f)});
    // Names follow the pattern "Day01_Sky". Each call makes a new material, so two built days
    // never write their colours into the same one. Capturing by reference is fine because the
    // lambda is used only within this function.
    const auto material = [&](const char* shader, const char* name) {
        auto mat = std::make_shared<engine::Material>(shader);
        mat->setName(map.name + "_" + name);
        return mat;
    };
    day->matSky = material("Tidewake/SkyGradient", "Sky");
    day->matLightRay = material("Tidewake/LightRay", "LightRay");
    day->matWaterBack = material("Tidewake/WaterGradient", "WaterBack");
    day->matWaterFront = material("Tidewake/WaterSurface", "WaterFront");
    // Ground and water objects use the same shader but need separate materials, since each has its
    // own gradient.
    day->mat3dGroundObj = material("Tidewake/Unlit", "Ground3d");
    day->mat3dWaterObj = material("Tidewake/Unlit", "Water3d");
    return root;
}

}  // namespace

void registerDayTemplates() {
    const std::vector<MapDay> days{
        {"Day01", Color(1.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f), 120.0f},     // Sunny Cove
        {"Day02", Color(0.95f, 1.0f, 1.0f), Color(0.8f, 1.1f, 1.05f), 110.0f},   // Coral Shelf: turquoise
        {"Day03", Color(0.72f, 0.75f, 0.8f), Color(0.7f, 0.75f, 0.8f), 70.0f},   // Storm Reach: grey, close fog
        {"Day04", Color(0.6f, 0.62f, 0.8f), Color(0.45f, 0.5f, 0.75f), 60.0f},   // Abyssal Trench: dark
    };
    for (const MapDay& map : days) {
        const std::string path = "Map/Day/" + map.name;
        // Capturing the entry by value keeps its name, tints and fog distance alive inside the
        // factory after the local list is gone. On a repeated call addTemplate() ignores the new
        // factory, and the one registered first stays in use.
        addTemplate(path, [map] { return buildDay(map); });
    }
}

}  // namespace tidewake::content
