#pragma once
// Small builders shared by the shell's templates: UI objects with a rectangle, stretched or
// of a fixed size.

#include <string>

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

}  // namespace tidewake::content
