#pragma once
// A previous or next button of a paged panel: its button and an icon, both optional.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Zelkor {

struct UIPageButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> icon;

    virtual ~UIPageButton() = default;
    // The button's interactable flag and the icon's active state follow isActive.
    virtual void setActive(bool isActive) {
        if (engine::Button* b = button.get()) b->setInteractable(isActive);
        if (engine::SceneObject* i = icon.get()) i->setActive(isActive);
    }
};

}  // namespace Zelkor
