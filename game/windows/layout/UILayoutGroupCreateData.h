#pragma once
// The records a list and its items are initialised with; lists and items derive their own.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace tidewake {

class UILayoutGroup;

class UILayoutGroupCreateData {
public:
    virtual ~UILayoutGroupCreateData() = default;
};

class UILayoutGroupItemCreateData {
public:
    virtual ~UILayoutGroupItemCreateData() = default;

    // The list the item is added to; set by the list.
    engine::Ref<UILayoutGroup> parent;
    // Which of the list's templates is copied.
    int32_t itemTemplateIndex = 0;
};

using UILayoutGroupCreateDataPtr = std::shared_ptr<UILayoutGroupCreateData>;
using UILayoutGroupItemCreateDataPtr = std::shared_ptr<UILayoutGroupItemCreateData>;

}  // namespace tidewake
