#pragma once
// A sprite atlas: named sprites packed in one texture. Loaded from metadata JSON (Resources:
// "<path>.atlas.json"):
//
//     {"name":"FishAtlas","texture":"Fish/FishAtlas","sprites":[{"name":"Fish_1","rect":{...}}, ...]}
//
// A sprite without its own texture takes the atlas's.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/resources/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites);

    // Reads atlas metadata; nullptr with `error` set when it or one of its sprites is malformed
    // or two sprites share a name.
    static std::shared_ptr<SpriteAtlas> fromJson(const Json& value, std::string_view defaultName,
                                                 std::string& error);

    const std::string& name() const { return m_name; }
    // The sprite of that name, or nullptr.
    std::shared_ptr<Sprite> getSprite(std::string_view name) const;
    // Number of sprites.
    std::size_t spriteCount() const { return m_sprites.size(); }
    // The sprites in file order.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_sprites; }

private:
    std::string m_name;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

}  // namespace engine
