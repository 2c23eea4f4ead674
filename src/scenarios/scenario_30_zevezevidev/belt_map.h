#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tarnholm::belt_map {

// The hand-placed map of the Zeta Belt, in map units (x east, y south). The main map spans about
// x -120 U to +80 U and y -108 U to +75 U; the far side of the wormhole lies around x 365 U,
// y 520 U.

struct Place {
  std::string_view template_name;
  std::string_view faction;
  std::string_view callsign;
  double x;
  double y;
};

struct AsteroidSpot {
  double x;
  double y;
  double size;
};

struct Point {
  double x;
  double y;
};

/// A station whose template and faction its group gives.
struct CallSignSpot {
  std::string_view callsign;
  double x;
  double y;
};

// ---- core area ----------------------------------------------------------------------------------

inline constexpr Point kCorePlanet{29855, -4285};
inline constexpr Point kMoon{30179, 9539};
inline constexpr Place kAdminStation{"Small Station", "Diver Uvud", "Admin Stn", 35170, -8650};
inline constexpr Place kDefenceStation{"Medium Station", "Diver Uvud", "Defence Stn", -9366, 7900};
inline constexpr Place kWormholeStation{"Medium Station", "Independent", "Wormhole Stn", 77152, 32816};
inline constexpr std::array<Place, 3> kResupplyStations{{
    {"Medium Station", "Diver Uvud", "DS917", 21309, -8207},
    {"Medium Station", "Diver Uvud", "DS921", 26395, 29186},
    {"Huge Station", "Diver Uvud", "DS963", 15750, 15698},
}};
/// In patrol order: NW, SW, SE, NE.
inline constexpr std::array<Place, 4> kCheckpoints{{
    {"Medium Station", "Diver Uvud", "NW Checkpoint", -14904, -31057},
    {"Medium Station", "Diver Uvud", "SW Checkpoint", -29095, 37628},
    {"Medium Station", "Diver Uvud", "SE Checkpoint", 73035, 26331},
    {"Medium Station", "Diver Uvud", "NE Checkpoint", 75919, -30678},
}};
inline constexpr std::array<Place, 2> kLookoutStations{{
    {"Medium Station", "Diver Uvud", "DS819", -44255, 22569},
    {"Medium Station", "Diver Uvud", "DS818", -35690, 21033},
}};
inline constexpr std::array<Place, 2> kDroneOutposts{{
    {"Medium Station", "Ghosts", "DS820", -38789, 14192},
    {"Medium Station", "Ghosts", "DS821", -47557, 15983},
}};

// ---- the wormhole pair: each sends a ship 2.8 U from the other, so it is not drawn back ------------

inline constexpr Point kWormholeMouth{71274, 38128};
inline constexpr Point kWormholeMouthExit{334910, 473961};
inline constexpr Point kReturnWormhole{332910, 471961};
inline constexpr Point kReturnWormholeExit{69274, 36128};

// ---- regions -------------------------------------------------------------------------------------

/// 137 asteroids in a band about 10 U wide just east of the Defence station.
std::span<const AsteroidSpot> westernBelt();
/// 20 asteroids between the lookout stations and the drone nest.
std::span<const AsteroidSpot> westernScatter();

/// The nebula whose sector corner anchors the nebula rectangle; one of the northern nebulae.
inline constexpr Point kReferenceNebula{-47114, -92100};
/// The 113 other northern nebulae.
std::span<const Point> northernNebulae();

/// 53 Ghosts Small Stations, in the order of `Drone_stations`.
std::span<const CallSignSpot> droneNest();
/// The asteroid east of the nest whose sector corner anchors the security beacons.
inline constexpr AsteroidSpot kReferenceAsteroid{-68641, 31573, 119};

// ---- far side of the wormhole -------------------------------------------------------------------

inline constexpr Place kPartsStation{"Small Station", "Dizede", "X472", 361326, 527812};
/// The first is the Radadir base, `Kw_mainStation`.
inline constexpr std::array<Place, 3> kRadadirStations{{
    {"Large Station", "Radadir", "KZ2346", 376303, 543016},
    {"Medium Station", "Radadir", "KZ2682", 400931, 541600},
    {"Medium Station", "Radadir", "KZ2683", 360825, 561407},
}};
/// The Radadir guard; the first is the Investigator.
inline constexpr std::array<Place, 3> kRadadirGuard{{
    {"Strikeship", "Radadir", "BR5", 377672, 540642},
    {"Strikeship", "Radadir", "BR6", 377541, 545431},
    {"Missile Cruiser", "Radadir", "CSS4", 373724, 542711},
}};
inline constexpr std::array<Place, 3> kDizedeJunkStations{{
    {"Medium Station", "Dizede", "X6775", 315754, 449577},
    {"Medium Station", "Dizede", "X6774", 333160, 452975},
    {"Medium Station", "Dizede", "XS6773", 326495, 458049},
}};
inline constexpr std::array<Place, 2> kFarSideOutposts{{
    {"Medium Station", "Diver Uvud", "OP722", 328913, 490292},
    {"Medium Station", "Independent", "DS456", 327511, 477797},
}};
inline constexpr Point kFarNebula{362828, 522882};
/// 206 asteroids in a ring around x 365 U, y 520 U, densest at its northern and southern arcs.
std::span<const AsteroidSpot> farSideRing();

// ---- northern colony ------------------------------------------------------------------------------

inline constexpr Place kColonyAreaStation{"Medium Station", "Diver Uvud", "DS806", 40015, -60153};
inline constexpr Point kGasPlanet{41835, -78305};
/// 51 Independent Small Stations in four groups around the gas planet; a group shares the letter
/// that begins its call signs.
std::span<const CallSignSpot> colony();

}  // namespace tarnholm::belt_map
