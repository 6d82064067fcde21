// The window layer: the window manager and its opening records, the game window base, toasts, message
// windows, the gold check.
#pragma once
// The game's window manager: one opener per window, each with its template path and the flags
// the window needs, and a guard that never opens a second copy of an open window. Bound to the
// canvas tagged "RootCanvas" at start-up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "framework/window/UIManager.h"
#include "game/data/enums/eChest.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/base/UIGameWindowCreateData.h"

namespace tidewake {

class UIMessageWindow;
class UIMessageWindowCreateData;
class UIToastWindow;
class UIGoldToastWindow;
class UIPackageToastWindow;
class UIFailedWindowCreateData;
class UISuccessWindowCreateData;
class UIFishInfoWindowCreateData;
class UISellWindowCreateData;
class UIBaitTipWindowCreateData;

class GameUIManager;

// The openers of the windows above the window layer's base, one slot per named opener. The
// window layer's openers register them at start-up; an opener whose slot is unset logs an error
// and opens nothing.
struct GameUIOpeners {
    void (*openFailedWindow)(GameUIManager&, std::shared_ptr<UIFailedWindowCreateData>);
    void (*openSuccessWindow)(GameUIManager&, std::shared_ptr<UISuccessWindowCreateData>);
    void (*openChestInfoWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openBoxMenuWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openBookWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openOptionWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openFishInfoWindow)(GameUIManager&, std::shared_ptr<UIFishInfoWindowCreateData>);
    void (*openCarryWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openShopWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openMapWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    engine::Ref<UIGameWindow> (*openPauseWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openSellWindow)(GameUIManager&, std::shared_ptr<UISellWindowCreateData>);
    void (*openBuyWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openReviewWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openDailyReserveWindow)(GameUIManager&, int32_t);
    void (*openNotEnoughGoldWindow)(GameUIManager&, int64_t);
    void (*openUpgradeWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openBaitTipWindow)(GameUIManager&, std::shared_ptr<UIBaitTipWindowCreateData>);
    void (*openTutorialSkipWindow)(GameUIManager&, UIGameWindowCreateDataPtr);
    void (*openUIChestOpen)(GameUIManager&, eChest, std::function<void()>);
};

class GameUIManager : public Zelkor::UIManager<GameUIManager> {
public:
    using Callback = std::function<void()>;

    // A window is registered under the file name of path.
    bool isOpenedByPath(const std::string& path) const {
        return existWindow(engine::Resources::fileName(path));
    }
    // That window when it is a T.
    template <class T>
    engine::Ref<T> getWindowByPath(const std::string& path) const {
        return getWindow<T>(engine::Resources::fileName(path));
    }
    // The common path of every opener: none when the window is open already (the record and its
    // callbacks are dropped); the window below becomes prevWindow unless one is preset.
    template <class T>
    engine::Ref<T> tryOpenWindow(const std::string& resPath, UIGameWindowCreateDataPtr createData);

    void openMessageWindow(std::shared_ptr<UIMessageWindowCreateData> createData);
    void openUpdateMessageWindow(std::shared_ptr<UIMessageWindowCreateData> createData);
    void openToastWindow(const std::string& desc, Callback closeCallback = nullptr);
    void openGoldToastWindow(const std::string& desc, int64_t gold, Callback closeCallback = nullptr);
    void openPackageToastWindow(int32_t rewardPackageId, Callback closeCallback = nullptr);

    // The windows of the game screens; each takes its own record once its window exists.
    void openFailedWindow(std::shared_ptr<UIFailedWindowCreateData> createData);
    void openSuccessWindow(std::shared_ptr<UISuccessWindowCreateData> createData);
    void openChestInfoWindow(UIGameWindowCreateDataPtr createData);
    void openBoxMenuWindow(UIGameWindowCreateDataPtr createData);
    void openBookWindow(UIGameWindowCreateDataPtr createData);
    void openOptionWindow(UIGameWindowCreateDataPtr createData);
    void openFishInfoWindow(std::shared_ptr<UIFishInfoWindowCreateData> createData);
    void openCarryWindow(UIGameWindowCreateDataPtr createData);
    void openShopWindow(UIGameWindowCreateDataPtr createData);
    void openMapWindow(UIGameWindowCreateDataPtr createData);
    engine::Ref<UIGameWindow> openPauseWindow(UIGameWindowCreateDataPtr createData);
    void openSellWindow(std::shared_ptr<UISellWindowCreateData> createData);
    void openBuyWindow(UIGameWindowCreateDataPtr createData);
    void openReviewWindow(UIGameWindowCreateDataPtr createData);
    void openDailyReserveWindow(int32_t type);
    void openNotEnoughGoldWindow(int64_t notEoughGold);
    void openUpgradeWindow(UIGameWindowCreateDataPtr createData);
    void openBaitTipWindow(std::shared_ptr<UIBaitTipWindowCreateData> createData);
    void openTutorialSkipWindow(UIGameWindowCreateDataPtr createData);
    // Not a window: the chest opening animation over the root canvas.
    void openUIChestOpen(eChest type, Callback callback);

    // The window layer's openers, set once at start-up.
    static void registerOpeners(const GameUIOpeners& openers) { s_openers = openers; }
    static const GameUIOpeners& registeredOpeners() { return s_openers; }

private:
    static inline GameUIOpeners s_openers{};
};

template <class T>
engine::Ref<T> GameUIManager::tryOpenWindow(const std::string& resPath,
                                            UIGameWindowCreateDataPtr createData) {
    if (!createData) {
        Zelkor::Console::error("Failed tryOpenWindow(), {0} has no create data", resPath);
        return {};
    }
    if (isOpenedByPath(resPath)) return {};
    if (!createData->prevWindow) createData->prevWindow = getLastWindow<UIGameWindow>();
    return openWindow<T>(resPath, createData);
}

}  // namespace tidewake
