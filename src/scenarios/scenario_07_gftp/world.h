#pragma once

#include <array>
#include <string_view>

#include "scenarios/scenario_07_gftp/ghost_from_the_past.h"

namespace tarnholm {

// The ships of the world and of the plot, in the order they are made (world.cpp). Hornet stands
// for the template "MT52 Hornet".
extern const ShipRow kParangon;
extern const std::array<ShipRow, 3> kParangonWing;
extern const std::array<ShipRow, 4> kStrikeTeam;
extern const ShipRow kEuphrates;
extern const std::array<ShipRow, 2> kEuphratesWing;
extern const ShipRow kTigris;
extern const std::array<ShipRow, 2> kTigrisWing;
/// The last of them attacks Dunmarrow, the others roam.
extern const std::array<ShipRow, 3> kBreakers;
extern const std::array<ShipRow, 4> kBreakerFighters;
extern const ShipRow kLightbringer;
extern const ShipRow kSwarmCommand;
extern const std::array<ShipRow, 5> kDrones;
extern const std::array<ShipRow, 6> kZinGroup;
/// HNS Bellwick and K-1 to K-5.
extern const std::array<ShipRow, 6> kSiteDefenders;
extern const std::array<ShipRow, 7> kFlenGroup;
extern const std::array<ShipRow, 5> kSlanGroup;
extern const std::array<ShipRow, 4> kNsaAttackers;
extern const std::array<ShipRow, 3> kShivaEscorts;
extern const std::array<ShipRow, 4> kSwarmDefenders;

// Descriptions that carry the sensor puzzle between the dialogues and the plot, looked up under
// the context "scienceDescription-station".
inline constexpr std::string_view kNsaDescription = "Nosy Sensing Array, an old SIGINT platform.";
inline constexpr std::string_view kSignalClear =
    "Nosy Sensing Array, an old SIGINT platform. The signal is now crystal clear.";
inline constexpr std::string_view kLocated =
    "Nosy Sensing Array, an old SIGINT platform. The Vedodoza Swarm Commander has been located.";
inline constexpr std::string_view kDeviceAboard = "Devudored Device";
inline constexpr std::string_view kDeviceInstalled = "Devudored Device Installed";

}  // namespace tarnholm
