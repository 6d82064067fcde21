#pragma once
// What a person sees on the screen: controls and panels by their names, whether a press at
// their centre would reach them, and the texts they show. Reads only; never changes the game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"

namespace tidewake {

class ScreenReader {
public:
    // Screen point of the centre of an object's rectangle; nullopt without one.
    static std::optional<engine::Vector2> centerOf(const engine::SceneObject& object);
    // True when the front-most hit at the object's centre is the object or lies under it.
    static bool isHittable(const engine::SceneObject& object);
    // True when the front-most hit at a screen point is the object or lies under it.
    static bool isHitAt(engine::Vector2 point, const engine::SceneObject& object);
    // The first shown object with that name that a press would reach; empty when none.
    static engine::Ref<engine::SceneObject> findHittable(std::string_view name);
    // The first shown object with that name, hittable or not; empty when none.
    static engine::Ref<engine::SceneObject> findShown(std::string_view name);
    // Every shown object with that name under root (root included), in hierarchy order.
    static std::vector<engine::Ref<engine::SceneObject>> shownUnder(const engine::SceneObject& root, std::string_view name);
    // A number as a text shows it ("1,200", "Lv 3"): its digits read in order; -1 without digits.
    static int64_t numberIn(std::string_view text);
    // True when an object with that name is shown (active in the hierarchy).
    static bool isShown(std::string_view name);
    // Names of every interactable button a press would reach now, in scene order.
    static std::vector<std::string> hittableButtons();
    // The texts shown under an object (its own and its children's), joined by spaces.
    static std::string textUnder(const engine::SceneObject& object);
    // The texts of every shown object with that name (each one's textUnder), in scene order.
    static std::vector<std::string> textsOf(std::string_view name);
    // A text of the game's string table as the game shows it, its "{0}" left in place.
    static std::string gameText(int32_t stringId);
    // True when a shown text is that game text with its "{0}" filled in (by anything, even nothing).
    static bool fits(std::string_view shown, std::string_view format);
};

}  // namespace tidewake
