#pragma once
// One star of the rating row: its icon follows its selection.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace tidewake {

class UIReviewGrade : public engine::Behaviour {
public:
    // Authored (required).
    engine::Ref<engine::Image> m_imgIcon;

    // Its position in the row and what a tap calls with it.
    void initialize(int32_t index, std::function<void(int32_t)> callback);
    void onClick();

    int32_t index() const { return m_index; }
    bool isSelected() const { return m_isSelected; }
    // Also sets the icon: "icon_star" selected, "icon_star_off" not.
    void setIsSelected(bool selected);

private:
    int32_t m_index = 0;
    bool m_isSelected = false;
    std::function<void(int32_t)> m_callback;
};

}  // namespace tidewake
