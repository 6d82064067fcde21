/*
 * Turns sprite metadata JSON into a Sprite and checks its numbers on the way. The JSON is first
 * read into plain records whose initial values serve as the defaults, then fromJson checks the
 * result and builds the Sprite from it. SpriteAtlas::fromJson sends its entries through the same
 * function, so an atlas sprite obeys the same limits as one with its own file.
 */
#include "engine/resources/Sprite.h"

#include <cmath>
#include <tuple>

namespace engine {

namespace {

struct RectData {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    static constexpr auto jsonFields() {
        return std::tuple{jsonField("x", &RectData::x), jsonField("y", &RectData::y),
                          jsonField("width", &RectData::width), jsonField("height", &RectData::height)};
    }
};

struct PointData {
    float x = 0.5f;
    float y = 0.5f;
    static constexpr auto jsonFields() {
        return std::tuple{jsonField("x", &PointData::x), jsonField("y", &PointData::y)};
    }
};

struct SpriteData {
    std::string name;
    std::string texture;
    RectData rect;
    PointData pivot;
    float pixelsPerUnit = 100.0f;
    static constexpr auto jsonFields() {
        return std::tuple{jsonField("name", &SpriteData::name), jsonField("texture", &SpriteData::texture),
                          jsonField("rect", &SpriteData::rect), jsonField("pivot", &SpriteData::pivot),
                          jsonField("pixelsPerUnit", &SpriteData::pixelsPerUnit)};
    }
};

bool finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// Falls back to 100 for a scale that is zero, negative or not finite, because worldSize divides by
// it. The rect and pivot are stored unchecked; fromJson checks them before it gets here.
Sprite::Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string texture)
    : m_name(std::move(name)),
      m_rect(rect),
      m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : 100.0f),
      m_texture(std::move(texture)) {}

std::shared_ptr<Sprite> Sprite::fromJson(const Json& value, std::string_view defaultName,
                                         std::string& error) {
    SpriteData data;
    // Set before the read, so that a missing name member leaves the default in place.
    data.name = std::string(defaultName);
    JsonReadResult read = fromJsonValue(value, data);
    if (!read.ok()) {
        error = read.isNull() ? "the sprite is null" : read.error;
        return nullptr;
    }
    const RectData& r = data.rect;
    // Comes before the range checks because a NaN width is not below 0 and would pass the
    // negative-size test.
    if (!finite({r.x, r.y, r.width, r.height, data.pivot.x, data.pivot.y, data.pixelsPerUnit})) {
        error = "sprite '" + data.name + "': a number is not finite";
        return nullptr;
    }
    if (r.width < 0.0f || r.height < 0.0f) {
        error = "sprite '" + data.name + "': negative size";
        return nullptr;
    }
    if (!(data.pixelsPerUnit > 0.0f)) {
        error = "sprite '" + data.name + "': pixelsPerUnit must be above 0";
        return nullptr;
    }
    return std::make_shared<Sprite>(data.name, Rect(r.x, r.y, r.width, r.height),
                                    Vector2(data.pivot.x, data.pivot.y), data.pixelsPerUnit, data.texture);
}

}  // namespace engine
