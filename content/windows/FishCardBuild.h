#pragma once
// The fish card's template and the builders the catch, hold and sale windows share: a card in a
// window body, and a card list laid out in a grid with its switched-off card template.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake::content {

inline constexpr const char* kFishCardPath = "UI/Item/UIFishLayoutGroupItem/UIFishLayoutGroupItem";
inline constexpr float kFishCardWidth = 180.0f;
inline constexpr float kFishCardHeight = 200.0f;
// The grade stars' tint, and the crew bonus beside a fish's price.
inline constexpr engine::Color kStarColor{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr engine::Color kBonusPriceColor{1.0f, 0.88f, 0.68f, 1.0f};

// Registers the card's templates (the window card and the HUD's small one).
void registerFishCardTemplate();
// A card under parent at position.
engine::Ref<UIFishLayoutGroupItem> placeFishCard(engine::Ref<engine::SceneObject> parent, engine::Vector2 position);
// A list object of that size under parent at position: a grid of columns cards (the list
// class L on it, the grid and the card template set).
template <class L>
engine::Ref<L> makeFishList(const std::string& name, engine::Ref<engine::SceneObject> parent,
                            engine::Vector2 position, engine::Vector2 size, int32_t columns);

// The parts of makeFishList that do not depend on the list class.
engine::Ref<engine::SceneObject> makeFishListObject(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                                    engine::Vector2 position, engine::Vector2 size, int32_t columns,
                                                    engine::Ref<engine::SceneObject>& content,
                                                    engine::Ref<engine::SceneObject>& cardTemplate);

template <class L>
engine::Ref<L> makeFishList(const std::string& name, engine::Ref<engine::SceneObject> parent,
                            engine::Vector2 position, engine::Vector2 size, int32_t columns) {
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> cardTemplate;
    engine::Ref<engine::SceneObject> object = makeFishListObject(name, parent, position, size, columns, content, cardTemplate);
    engine::Ref<L> list = object->template addComponent<L>();
    list->m_layoutGroup = content->template getComponent<engine::LayoutGroup>();
    list->m_itemTemplates = {cardTemplate};
    return list;
}

}  // namespace tidewake::content
