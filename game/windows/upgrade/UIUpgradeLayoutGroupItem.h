#pragma once
// One part's upgrade card: level, value and price; upgrading for gold or, when the player cannot
// pay, after a rewarded video.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UIUpgradeLayoutGroupItem : public UILayoutGroupItem {
public:
    enum class eUpgradeType : int32_t { Rod = 0, FishLine = 1, Reel = 2 };

    // Below this level a player who cannot pay is offered the video.
    static constexpr int32_t MaxAdsUpgradeLevel = 10;

    // Authored (asserted when the component wakes).
    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::SceneObject> m_objTipBubble;
    engine::Ref<engine::Text> m_textTipDesc;
    engine::Ref<engine::Button> m_btnUpgrade;
    engine::Ref<engine::Button> m_btnAdsUpgrade;
    engine::Ref<engine::SceneObject> m_objUpgradeButtonContent;
    engine::Ref<engine::SceneObject> m_objUpgradeMaxButtonContent;
    engine::Ref<engine::SceneObject> m_objUgradeAdsButtonContent;
    engine::Ref<engine::SceneObject> m_objUpgradeEffect;
    engine::Ref<engine::Text> m_textLevel;
    engine::Ref<engine::Text> m_textValue;
    engine::Ref<engine::Text> m_textValueName;
    engine::Ref<engine::Text> m_textUpgradePrice;
    engine::Ref<engine::SceneObject> m_effectDummy;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    void refresh() override;
    void onUpgrade();
    void onAdsUpgrade();
    void onTip();
    void initializeTutorialTag();

    eUpgradeType type() const { return m_type; }

    // The part's level, price and last-level state.
    static int32_t level(eUpgradeType type);
    static int64_t upgradePrice(eUpgradeType type);
    static bool isMaxLevel(eUpgradeType type);
    // Raises the part one level (saved); false at the last level.
    static bool upgradePart(eUpgradeType type);
    // What follows every upgrade, wherever it was made: the sound and the markers.
    static void playUpgraded();

protected:
    void onAwake() override;

private:
    // The effect restarts and the whole list shows the new state.
    void showUpgraded();

    eUpgradeType m_type = eUpgradeType::Rod;
};

}  // namespace tidewake
