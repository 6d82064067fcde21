/*
 * Builds an atlas from JSON and finds its sprites by name. Parsing is all or nothing: the first
 * bad member or entry sets the error and ends it without an atlas. Each entry passes through
 * Sprite::fromJson, then the atlas's own rules on names and texture.
 */
#include "engine/resources/SpriteAtlas.h"

#include <set>

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
    : m_name(std::move(name)), m_sprites(std::move(sprites)) {
    // getSprite dereferences the entries without a check, so nulls must not stay in the list.
    std::erase(m_sprites, nullptr);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::fromJson(const Json& value, std::string_view defaultName,
                                                   std::string& error) {
    if (!value.is_object()) {
        error = "the atlas is not an object";
        return nullptr;
    }
    std::string name(defaultName);
    std::string texture;
    if (auto it = value.find("name"); it != value.end()) {
        if (!it->is_string()) {
            error = "name: expected a text";
            return nullptr;
        }
        name = it->get<std::string>();
    }
    if (auto it = value.find("texture"); it != value.end()) {
        if (!it->is_string()) {
            error = "texture: expected a text";
            return nullptr;
        }
        texture = it->get<std::string>();
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    // A missing or null list gives an atlas with no sprites, whereas a null name or texture is an
    // error.
    if (auto it = value.find("sprites"); it != value.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "sprites: expected a list";
            return nullptr;
        }
        std::set<std::string, std::less<>> names;
        for (std::size_t i = 0; i < it->size(); ++i) {
            std::string why;
            auto sprite = Sprite::fromJson((*it)[i], "", why);
            if (!sprite) {
                error = "sprites[" + std::to_string(i) + "]: " + why;
                return nullptr;
            }
            // An atlas entry has no file name to fall back on.
            if (sprite->name().empty()) {
                error = "sprites[" + std::to_string(i) + "]: a sprite of an atlas needs a name";
                return nullptr;
            }
            if (!names.insert(sprite->name()).second) {
                error = "sprites[" + std::to_string(i) + "]: a second sprite named '" + sprite->name() + "'";
                return nullptr;
            }
            // Sprite has no setter for its texture, so a new one is built with the other values
            // copied.
            if (sprite->texture().empty() && !texture.empty())
                sprite = std::make_shared<Sprite>(sprite->name(), sprite->rect(), sprite->pivot(),
                                                  sprite->pixelsPerUnit(), texture);
            sprites.push_back(std::move(sprite));
        }
    }
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(sprites));
}

// Linear search. Names are unique after fromJson, but the constructor does not check them, so the
// first match wins.
std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    for (const auto& s : m_sprites)
        if (s->name() == name) return s;
    return nullptr;
}

}  // namespace engine
