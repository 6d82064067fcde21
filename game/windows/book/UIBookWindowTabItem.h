#pragma once
// A tab of the book: the quest tab is marked while a quest waits for its reward.

#include "game/windows/tab/UIWindowTabItem.h"

namespace tidewake {

class UIBookWindowTabItem : public UIWindowTabItem {
public:
    void refreshMarker() override;
};

}  // namespace tidewake
