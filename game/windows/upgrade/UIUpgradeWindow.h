#pragma once
// The rod offer after a cast failed for lack of power; closing it hands over to the failed window
// when a bait was lost.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIUpgradeWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    // Authored (asserted when the component wakes).
    engine::Ref<engine::Image> m_imgItemIcon;
    engine::Ref<engine::Text> m_textItemName;
    engine::Ref<engine::Text> m_textItemLevel;
    engine::Ref<engine::Text> m_textItemValue;
    engine::Ref<engine::Text> m_textItemValueName;
    engine::Ref<engine::SceneObject> m_objUpgradeDesc;
    engine::Ref<engine::SceneObject> m_objUpgradeCompleteDesc;
    engine::Ref<engine::SceneObject> m_objUpgradeEffect;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::Button> m_btnAdsUpgrade;
    engine::Ref<engine::Button> m_btnUpgrade;
    engine::Ref<engine::Button> m_btnOk;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    void refresh() override;
    // The fade-out close, then closeCallback.
    void onClose() override;
    void onUpgrade();
    void onAdsUpgrade();
    // After a failed cast with a bait on the hook: the failed window, once.
    static void closeCallback();

protected:
    void onAwake() override;

private:
    // Effect, upgrade description swapped for the completion one, only OK left.
    void showCompleted();
};

}  // namespace tidewake
