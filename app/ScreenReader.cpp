/*
 * Answers questions about the screen by searching the live scene afresh on each call, with no
 * state kept between calls. A press is judged by casting a ray at a point: findHittable and
 * hittableButtons use isHittable, which takes the object's centre and passes it to isHitAt. The
 * text side gathers the texts under an object and compares them with the game's own formats.
 */
#include "app/ScreenReader.h"

#include <cstdint>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "game/data/text/StringHelper.h"

namespace tidewake {

std::optional<engine::Vector2> ScreenReader::centerOf(const engine::SceneObject& object) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&object.transform());
    // An object without a rectangle has no screen centre, so isHittable is false for it.
    if (!rt) return std::nullopt;
    return engine::ScreenSpace::screenCenter(*rt);
}

bool ScreenReader::isHittable(const engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    const std::optional<engine::Vector2> at = centerOf(object);
    return at && isHitAt(*at, object);
}

bool ScreenReader::isHitAt(engine::Vector2 point, const engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    const auto hits = engine::GraphicRaycaster::raycastAll(point);
    if (hits.empty() || !hits.front().object) return false;
    // Only the front-most hit counts. A label lying on its button still counts as the button,
    // while a window covering it makes this false.
    return hits.front().object->transform().isChildOf(object.transform());
}

engine::Ref<engine::SceneObject> ScreenReader::findHittable(std::string_view name) {
    for (const engine::Ref<engine::RectTransform>& rt : engine::World::findObjectsOfType<engine::RectTransform>()) {
        if (!rt) continue;
        engine::SceneObject& object = rt->sceneObject();
        if (object.name() == name && isHittable(object)) return engine::Ref<engine::SceneObject>(&object);
    }
    return {};
}

engine::Ref<engine::SceneObject> ScreenReader::findShown(std::string_view name) {
    for (const engine::Ref<engine::RectTransform>& rt : engine::World::findObjectsOfType<engine::RectTransform>())
        if (rt && rt->sceneObject().name() == name) return engine::Ref<engine::SceneObject>(&rt->sceneObject());
    return {};
}

std::vector<engine::Ref<engine::SceneObject>> ScreenReader::shownUnder(const engine::SceneObject& root,
                                                                      std::string_view name) {
    std::vector<engine::Ref<engine::SceneObject>> found;
    // An inactive object hides all that lies under it, so the whole branch is skipped.
    if (!root.activeInHierarchy()) return found;
    // The parent goes in before its children's results, which gives hierarchy order. The cast is
    // needed because the root arrives const and Ref holds a non-const object.
    if (root.name() == name) found.emplace_back(const_cast<engine::SceneObject*>(&root));
    for (const engine::SceneObject* child : root.children()) {
        if (!child) continue;
        auto below = shownUnder(*child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

int64_t ScreenReader::numberIn(std::string_view text) {
    // Starting at -1 tells a text without digits from one that shows 0.
    int64_t value = -1;
    for (char c : text) {
        // Every other character is skipped, signs and decimal points too: "1,200" runs 1, 12, 120,
        // 1200, but "1.5" reads as 15.
        if (c < '0' || c > '9') continue;
        // Past this limit, value * 10 + 9 could overflow; such a number gives -1, as if there were
        // no digits.
        if (value > (INT64_MAX - 9) / 10) return -1;
        value = (value < 0 ? 0 : value * 10) + (c - '0');
    }
    return value;
}

bool ScreenReader::isShown(std::string_view name) { return static_cast<bool>(findShown(name)); }

std::vector<std::string> ScreenReader::hittableButtons() {
    std::vector<std::string> names;
    for (const engine::Ref<engine::Button>& button : engine::World::findObjectsOfType<engine::Button>()) {
        if (button && button->isInteractable() && isHittable(button->sceneObject()))
            names.push_back(button->sceneObject().name());
    }
    return names;
}

std::string ScreenReader::textUnder(const engine::SceneObject& object) {
    std::string joined;
    for (const engine::Ref<engine::Text>& text : object.getComponentsInChildren<engine::Text>()) {
        // Empty texts are skipped so that they add no extra spaces to the result.
        if (!text || text->text().empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += text->text();
    }
    return joined;
}

std::vector<std::string> ScreenReader::textsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const engine::Ref<engine::RectTransform>& rt : engine::World::findObjectsOfType<engine::RectTransform>()) {
        if (!rt) continue;
        const engine::SceneObject& object = rt->sceneObject();
        if (object.name() == name && object.activeInHierarchy()) texts.push_back(textUnder(object));
    }
    return texts;
}

std::string ScreenReader::gameText(int32_t stringId) { return StringHelper::get(stringId); }

bool ScreenReader::fits(std::string_view shown, std::string_view format) {
    const std::size_t hole = format.find("{0}");
    // Without a placeholder the two must be equal.
    if (hole == std::string_view::npos) return shown == format;
    const std::string_view before = format.substr(0, hole);
    const std::string_view after = format.substr(hole + 3);
    // For "Lv {0}" the parts are "Lv " and "", so "Lv 3" fits. The length test stops the parts
    // from overlapping: "a" starts and ends as "a{0}a" asks, but is shorter than both parts
    // together.
    return shown.size() >= before.size() + after.size() && shown.starts_with(before) && shown.ends_with(after);
}

}  // namespace tidewake
