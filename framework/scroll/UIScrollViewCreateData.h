#pragma once
// The argument of UIScrollView::initialize; subclasses add their fields.

namespace Zelkor {

struct UIScrollViewCreateData {
    virtual ~UIScrollViewCreateData() = default;
};

}  // namespace Zelkor
