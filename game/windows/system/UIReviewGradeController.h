#pragma once
// The rating row: a tap on a star selects it and every star before it.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/windows/system/UIReviewGrade.h"

namespace tidewake {

class UIReviewGradeController : public engine::Behaviour {
public:
    // Collects the stars among the children (inactive ones too), in hierarchy order, and gives
    // each its index and onSelect.
    void initialize();
    // Stars up to index selected, the rest not.
    void onSelect(int32_t index);
    int32_t getSelectedCount() const;

    const std::vector<engine::Ref<UIReviewGrade>>& grades() const { return m_uiReviewGrades; }

private:
    std::vector<engine::Ref<UIReviewGrade>> m_uiReviewGrades;
};

}  // namespace tidewake
