/*
 * Gives window templates compile-time paths, so code that opens a window names a constant instead
 * of repeating the string. The values are views over string literals: they stay valid for the
 * whole run and allocate nothing, but a function taking const std::string&, such as
 * ResourceManager::instantiate, needs a std::string built explicitly from them. The compiler does
 * not check a path against the assets, so a mistyped one shows up only when the window is loaded.
 */
#pragma once
// Window template paths: "UI/Window/" + the window class + "/" + the window class.

#include <string_view>

namespace tidewake::eWindow {

inline constexpr std::string_view MessageWindow = "UI/Window/UIMessageWindow/UIMessageWindow";
inline constexpr std::string_view CarryWindow = "UI/Window/UICarryWindow/UICarryWindow";
// The constant is spelled FailedlWindow while its path reads UIFailedWindow, so a rename has to
// search for both spellings.
inline constexpr std::string_view FailedlWindow = "UI/Window/UIFailedWindow/UIFailedWindow";
inline constexpr std::string_view SuccessWindow = "UI/Window/UISuccessWindow/UISuccessWindow";
inline constexpr std::string_view ChestInfoWindow = "UI/Window/UIChestInfoWindow/UIChestInfoWindow";
inline constexpr std::string_view BoxMenuWindow = "UI/Window/UIBoxMenuWindow/UIBoxMenuWindow";
inline constexpr std::string_view BookWindow = "UI/Window/UIBookWindow/UIBookWindow";
inline constexpr std::string_view OptionWindow = "UI/Window/UIOptionWindow/UIOptionWindow";
inline constexpr std::string_view FishInfoWindow = "UI/Window/UIFishInfoWindow/UIFishInfoWindow";
inline constexpr std::string_view ShopWindow = "UI/Window/UIShopWindow/UIShopWindow";
inline constexpr std::string_view MapWindow = "UI/Window/UIMapWindow/UIMapWindow";
inline constexpr std::string_view PauseWindow = "UI/Window/UIPauseWindow/UIPauseWindow";
// The plain, gold and package toasts have three separate paths, so each loads its own template.
inline constexpr std::string_view ToastWindow = "UI/Window/UIToastWindow/UIToastWindow";
inline constexpr std::string_view GoldToastWindow = "UI/Window/UIGoldToastWindow/UIGoldToastWindow";
inline constexpr std::string_view PackageToastWindow = "UI/Window/UIPackageToastWindow/UIPackageToastWindow";
inline constexpr std::string_view SellWindow = "UI/Window/UISellWindow/UISellWindow";
inline constexpr std::string_view BuyWindow = "UI/Window/UIBuyWindow/UIBuyWindow";
inline constexpr std::string_view ReviewWindow = "UI/Window/UIReviewWindow/UIReviewWindow";
// A path distinct from MessageWindow, so the two dialogs load different templates.
inline constexpr std::string_view UpdateMessageWindow =
    "UI/Window/UIUpdateMessageWindow/UIUpdateMessageWindow";
inline constexpr std::string_view DailyReserveWindow = "UI/Window/UIDailyReserveWindow/UIDailyReserveWindow";
inline constexpr std::string_view NotEnoughGoldWindow =
    "UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow";
inline constexpr std::string_view UpgradeWindow = "UI/Window/UIUpgradeWindow/UIUpgradeWindow";
inline constexpr std::string_view BaitTipWindow = "UI/Window/UIBaitTipWindow/UIBaitTipWindow";
inline constexpr std::string_view TutorialSkipWindow = "UI/Window/UITutorialSkipWindow/UITutorialSkipWindow";

}  // namespace tidewake::eWindow
