/*
 * Opening the window moves the bait size out of the user status and into the window: the size is
 * read, shown as lit stars, copied to a member, then cleared in the status. A rewarded video
 * closes the window and passes the copy to a static callback, which writes it back and announces
 * it with an effect, a sound and a toast.
 */
#include "game/windows/catch/UIFailedWindow.h"

#include <string>

#include "engine/core/Component.h"
#include "game/data/enums/eString.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eStringGrade.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgPopDisappearEffect.h"
#include "game/services/resource/eResource.h"
#include "game/services/ads/ADManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

void UIFailedWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    UserStatus& status = User::instance().userStatus();
    // The enum's number doubles as the star count: a size of value 3 lights images 0, 1 and 2.
    const int32_t stars = static_cast<int32_t>(status.eBaitSize());
    for (const engine::Ref<engine::Image>& star : m_imgStars)
        if (engine::Image* image = star.get()) image->sceneObject().setActive(false);
    // The list's length also bounds the loop, so a size of 4 with three authored images lights
    // three and never indexes past the end.
    for (int32_t i = 0; i < stars && i < static_cast<int32_t>(m_imgStars.size()); ++i)
        if (engine::Image* image = m_imgStars[static_cast<std::size_t>(i)].get()) image->sceneObject().setActive(true);
    // Must come before the status is cleared: in the other order the window would keep None, and a
    // recovery would give None back.
    m_sizeType = status.eBaitSize();
    status.setEBaitSize(eSizeType::None);
    GameMsgManager::post<MsgPopDisappearEffect>();
}

void UIFailedWindow::onAdsRecovery() {
    engine::Ref<UIFailedWindow> self(this);
    // The reward reaches the window only while it is open and not yet recovered: a reward after
    // the close leaves the bait lost, a second one gives nothing.
    ADManager::Instance()->SetAction(engine::Ref<engine::Component>(this), [self] {
        UIFailedWindow* window = self.get();
        if (!window || window->isClosed() || window->m_isRecovered) return;
        window->m_isRecovered = true;
        const eSizeType size = window->m_sizeType;
        // The size travels by value into a static function, so the work after the close needs no
        // window.
        window->UIGameWindow::onClose([size] { onCloseByRecovery(size); }, 0.0f);
    });
}

void UIFailedWindow::onCloseByRecovery(eSizeType sizeType) {
    User::instance().userStatus().setEBaitSize(sizeType);
    GameMsgManager::post<MsgPopDisappearEffect>();
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::SeFishFlap, SoundType::SE, 0.0f, 0.0f, false, 3);
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openToastWindow(StringHelper::get(eString::SuccessUpgradeBaitGrade,
                                              eStringGrade::get(static_cast<int32_t>(sizeType))));
}

}  // namespace tidewake
