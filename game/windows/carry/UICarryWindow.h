#pragma once
// The hold: the fish on board as cards, the hold and aquarium gauges, and the sale of the whole
// catch (plainly in port, elsewhere after a rewarded video); in send mode single fish go to the
// aquarium.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/fish/UIFishLayoutGroupItem.h"

namespace tidewake {

class UIFishLayoutGroup;

class UICarryWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    enum class eMode : int32_t {
        Sell = 0,
        Send = 1,
    };

    // ---- authored (each required) ----
    engine::Ref<engine::SceneObject> m_objSellPanel;
    engine::Ref<engine::SceneObject> m_objSendPanel;
    engine::Ref<engine::Text> m_textCarryGauge;
    engine::Ref<engine::Image> m_imgCarryGauge;
    engine::Ref<engine::Text> m_textSendCarryGauge;
    engine::Ref<engine::Image> m_imgSendCarryGauge;
    engine::Ref<engine::Text> m_textSendAquriumGauge;
    engine::Ref<engine::Image> m_imgSendAquariumGauge;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::Text> m_textBonusPrice;
    engine::Ref<engine::Text> m_textEmpty;
    engine::Ref<engine::Button> m_btnSell;
    engine::Ref<engine::Button> m_btnAdsSell;
    engine::Ref<UIFishLayoutGroup> m_uiFishLayoutGroup;
    engine::Ref<engine::SceneObject> m_objAquariumMarker;

    // The hold's cards, sell mode, gauges, price and the aquarium marker.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Gauges, price and the empty text.
    void refresh() override;
    // The plain fade-out close.
    void onClose() override { UIGameWindow::onClose(); }

    // Buttons.
    void onSell();
    void onAdsSell();
    void onSendAquarium();
    void onCancel();
    void onOpenAquarium();

    // Pays the hold's price with the crew bonus, empties the hold and its cards.
    void sell();
    void setMode(eMode mode);
    void refreshGauge();
    void refreshPrice();
    void refreshMarker();
    // Removes every card.
    void removeItems();

protected:
    void onAwake() override;

private:
    // Fades one panel in (switched on first) and the other out (switched off at the end).
    static void swapPanels(engine::Ref<engine::SceneObject> shown, engine::Ref<engine::SceneObject> hidden);
    // The sale buttons for the boat's place: the plain one in port or without advertisements.
    void refreshSellButtons();
    void setCardsType(UIFishLayoutGroupItem::ItemType type);
};

}  // namespace tidewake
