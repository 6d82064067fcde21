#pragma once
// A store-purchase card: the store's price, a purchase, and the goods delivered when the store
// reports it complete.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/shop/UIShopLayoutGroupItem.h"

namespace tidewake {

class UIShopInAppLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    // Authored (asserted when the component wakes).
    engine::Ref<engine::Text> m_textInAppPrice;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    // Starts the purchase; the goods come with acquire().
    void onClick() override;
    // Delivers the goods of shopRowId. Static: the purchase may complete after the card and its
    // window are gone; the goods are saved through the player's setters either way and only a
    // shop that is still open is refreshed.
    static void acquire(int32_t shopRowId);

    const std::string& productId() const { return m_productId; }

protected:
    void onAwake() override;

private:
    std::string m_productId;
};

}  // namespace tidewake
