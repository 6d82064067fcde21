#pragma once
// Small builders shared by the shell's templates: UI objects with a rectangle, stretched or
// of a fixed size, and lists that keep their item templates.

#include <string>
#include <string_view>
#include <vector>

#include "content/TemplateRegistration.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tidewake::content {

// A UI object of that size under parent (a root without one), centred.
engine::Ref<engine::SceneObject> makeRect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                          engine::Vector2 size);
// The same placed at an anchored position (canvas units from the parent's centre).
engine::Ref<engine::SceneObject> makeRect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                          engine::Vector2 size, engine::Vector2 position);
// A UI object stretched over its parent.
engine::Ref<engine::SceneObject> makeStretched(const std::string& name, engine::Ref<engine::SceneObject> parent);
// An image on the object with a sprite of the UI atlas (none when spriteName is empty).
engine::Ref<engine::Image> addImage(engine::Ref<engine::SceneObject> object, const std::string& spriteName,
                                    engine::Color color = engine::Color::white());
// A text child of that size with a font size and the text centred.
engine::Ref<engine::Text> makeText(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                   engine::Vector2 size, int32_t fontSize, const std::string& text = {});
// The player's gold at position under parent: a gold icon and the text "TextPlayerGold", which rolls
// with every change of the gold (GoldTextCounterListener).
engine::Ref<engine::Text> makeGoldCounter(engine::Ref<engine::SceneObject> parent, engine::Vector2 position,
                                          int32_t fontSize = 36);

// The scene object a component is on, for placing children under a button or a text.
template <class C>
engine::Ref<engine::SceneObject> objectOf(const engine::Ref<C>& component) {
    return engine::Ref<engine::SceneObject>(&component->sceneObject());
}

// A copy of the template at path under list, switched off: what the list copies its items
// from. Empty (logged) when no template is there.
engine::Ref<engine::SceneObject> keepItemTemplate(engine::Ref<engine::SceneObject> list,
                                                  std::string_view path);

// A list of class L of that size at position under parent: its layout group G on a stretched
// child "Content" with spacing between the items, and the item templates at itemPaths kept
// under the list (a missing one left out).
template <class L, class G>
engine::Ref<L> makeContentList(const std::string& name, engine::Ref<engine::SceneObject> parent,
                               engine::Vector2 size, engine::Vector2 position, float spacing,
                               const std::vector<std::string_view>& itemPaths) {
    engine::Ref<engine::SceneObject> object = makeRect(name, parent, size, position);
    engine::Ref<L> list = object->template addComponent<L>();
    engine::Ref<engine::SceneObject> content = makeStretched("Content", object);
    engine::Ref<G> layout = content->template addComponent<G>();
    layout->setSpacing(spacing);
    list->m_layoutGroup = layout;
    for (std::string_view path : itemPaths)
        if (engine::Ref<engine::SceneObject> item = keepItemTemplate(object, path))
            list->m_itemTemplates.push_back(item);
    return list;
}

}  // namespace tidewake::content
