#pragma once
// The aquarium's safe: the gold its fish earned (collected with a tap), and the feeding that
// starts them earning again after a rewarded video, with its count-down.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace tidewake {

class UIAquariumSafe : public Zelkor::UIPanel {
public:
    using Zelkor::UIPanel::Dispose;

    // Authored.
    engine::Ref<engine::Text> m_textGold;
    engine::Ref<engine::Text> m_textFeedTime;
    engine::Ref<engine::SceneObject> m_objAdsFeedIcon;

    // The panel set-up, then refresh().
    void initialize() override;
    // The feed button's advertisement mark; without it (no-ads) the feed time is centred.
    void refresh() override;
    // The feed count-down as m:ss, or "Feeding" when none runs.
    void refreshFeedTime();
    // Feed button: a rewarded video whose reward feeds the current aquarium (asked also while
    // the count-down runs).
    void onAdsFeed();
    // The feeding itself, for the current aquarium.
    void GiftFeed();
    // Collect button: the safe's gold to the player, when there is any.
    void onCollect();

    // The feeding of aquariumId; safe is the panel that asked, reached only while it lives.
    static void GiftFeed(int32_t aquariumId, engine::Ref<UIAquariumSafe> safe);

protected:
    void onAwake() override;
    void onUpdate() override;
};

}  // namespace tidewake
