#pragma once
// A sprite: a named rectangle of a texture with a pivot and a pixels-per-unit scale. Loaded from
// a small metadata JSON (Resources: "<path>.sprite.json") or as part of a sprite atlas:
//
//     {"name":"Hook","texture":"Fish/Atlas","rect":{"x":0,"y":0,"width":64,"height":32},
//      "pivot":{"x":0.5,"y":0.5},"pixelsPerUnit":100}
//
// Every member is optional: the name defaults to the file name, the rect to empty, the pivot to
// the centre, pixels per unit to 100.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/json/Json.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           std::string texture = {});
    // Polymorphic: a sprite made over a texture in memory (TextureSprite) is told apart by its type.
    virtual ~Sprite() = default;
    Sprite(const Sprite&) = default;
    Sprite& operator=(const Sprite&) = default;

    // Reads sprite metadata; nullptr with `error` set when a member has the wrong type or an
    // impossible value (negative size, pixels per unit not above 0, not finite).
    static std::shared_ptr<Sprite> fromJson(const Json& value, std::string_view defaultName,
                                            std::string& error);

    const std::string& name() const { return m_name; }
    // Rectangle in the texture, in pixels.
    const Rect& rect() const { return m_rect; }
    // Size in pixels (the rect's).
    Vector2 size() const { return m_rect.size(); }
    // Pivot relative to the rect: (0, 0) bottom left, (0.5, 0.5) the centre.
    Vector2 pivot() const { return m_pivot; }
    // Pixels per world unit; usually 100.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size in world units (pixels / pixels per unit).
    Vector2 worldSize() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
    // Name of the texture the rect lies in; empty when not given.
    const std::string& texture() const { return m_texture; }

private:
    std::string m_name;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    std::string m_texture;
};

}  // namespace engine
