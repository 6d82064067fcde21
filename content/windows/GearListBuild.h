#pragma once
// The shop's gear lists, for the shop window's tab pages: each a scrolled list with its card
// template ("UI/Window/UIShopWindow/..." card paths) kept switched off under it.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector2.h"
#include "game/windows/list/UIBoatLayoutGroup.h"
#include "game/windows/list/UICrewLayoutGroup.h"
#include "game/windows/list/UIOptionItemLayoutGroup.h"

namespace tidewake::content {

inline constexpr const char* kBoatCardPath = "UI/Window/UIShopWindow/UIBoatLayoutGroupItem";
inline constexpr const char* kCrewCardPath = "UI/Window/UIShopWindow/UICrewLayoutGroupItem";
inline constexpr const char* kOptionItemCardPath = "UI/Window/UIShopWindow/UIOptionItemLayoutGroupItem";

// Lists of that size under parent (a tab page); call initialize on them when the shop opens.
engine::Ref<UIBoatLayoutGroup> makeBoatList(engine::Ref<engine::SceneObject> parent, engine::Vector2 size);
engine::Ref<UICrewLayoutGroup> makeCrewList(engine::Ref<engine::SceneObject> parent, engine::Vector2 size);
// Three sub-lists side by side (bait guard, hide bait, hook) under one outer list.
engine::Ref<UIOptionItemLayoutGroup> makeOptionItemList(engine::Ref<engine::SceneObject> parent,
                                                        engine::Vector2 size);

}  // namespace tidewake::content
