/*
 * Holds the fish as a compile-time table that two kinds of template read in different ways. The
 * fish templates walk it from end to end and register one template per row, named after the row.
 * The sea maps pick rows by position instead, so the order of the rows matters as much as their
 * contents.
 */
#pragma once
// Every fish of the design tables with its template name (the Resource row's file name, also the
// name of its aquarium pool) and its size class, which sets its swimming values.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/enums/eSizeType.h"

namespace tidewake::content {

struct FishKind {
    int32_t tableId;
    // Views a string literal, which lasts as long as the program, so copies of a row held by a
    // template's lambda keep a valid name.
    std::string_view name;
    eSizeType size;
};

// Row n must hold table id n, because a sea map reads index firstFish - 1 + k: map 3 starts at
// fish 21, which is index 20, Fish_StormTuna. Within a map's range a later row is also placed
// deeper and farther out.
inline constexpr std::array<FishKind, 38> kFishKinds{{
    {1, "Fish_SandSprat", eSizeType::Small},
    {2, "Fish_BlueMinnow", eSizeType::Small},
    {3, "Fish_StripedPerchling", eSizeType::Small},
    {4, "Fish_GlassGoby", eSizeType::Small},
    {5, "Fish_HarbourBream", eSizeType::Large},
    {6, "Fish_CopperSnapper", eSizeType::Large},
    {7, "Fish_PufferPebble", eSizeType::Large},
    {8, "Fish_LanternSquidlet", eSizeType::Small},
    {9, "Fish_MoonWrasse", eSizeType::Large},
    {10, "Fish_ReefPupShark", eSizeType::Large},
    {11, "Fish_CoralParrotfish", eSizeType::Large},
    {12, "Fish_SunTang", eSizeType::Large},
    {13, "Fish_SpottedGrouper", eSizeType::Big},
    {14, "Fish_RibbonEel", eSizeType::Large},
    {15, "Fish_VioletLionfish", eSizeType::Big},
    {16, "Fish_ReefBarracuda", eSizeType::Big},
    {17, "Fish_NurseShark", eSizeType::Big},
    {18, "Fish_CrownTurtlefish", eSizeType::Big},
    {19, "Fish_GoldenSeaBream", eSizeType::Large},
    {20, "Fish_MantaKite", eSizeType::Big},
    {21, "Fish_StormTuna", eSizeType::Big},
    {22, "Fish_ThunderMarlin", eSizeType::Huge},
    {23, "Fish_Hammerhead", eSizeType::Big},
    {24, "Fish_IronSwordfish", eSizeType::Huge},
    {25, "Fish_GaleMahi", eSizeType::Big},
    {26, "Fish_ThresherShark", eSizeType::Huge},
    {27, "Fish_PilotWhale", eSizeType::Huge},
    {28, "Fish_RainbowRunner", eSizeType::Big},
    {29, "Fish_PhantomOarfish", eSizeType::Huge},
    {30, "Fish_StormGrouper", eSizeType::Big},
    {31, "Fish_AbyssAngler", eSizeType::Huge},
    {32, "Fish_GreatWhite", eSizeType::Huge},
    {33, "Fish_HumpbackWhale", eSizeType::Huge},
    {34, "Fish_GiantSquid", eSizeType::Huge},
    {35, "Fish_BlueWhale", eSizeType::Huge},
    {36, "Fish_GhostCoelacanth", eSizeType::Big},
    {37, "Fish_DeepLanternfish", eSizeType::Large},
    {38, "Fish_BlackDragonfish", eSizeType::Big},
}};

}  // namespace tidewake::content
