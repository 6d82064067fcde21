#pragma once
// The arguments of one new scroll item: which template to copy and (filled in by addItem) the
// owning view. Subclasses add their fields.

#include <cstdint>

#include "engine/core/Ref.h"

namespace Zelkor {

class UIScrollView;

struct UIScrollItemCreateData {
    virtual ~UIScrollItemCreateData() = default;

    engine::Ref<UIScrollView> parent;
    int32_t itemTemplateIndex = 0;
};

}  // namespace Zelkor
