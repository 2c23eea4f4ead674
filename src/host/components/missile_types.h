#pragma once

#include <array>
#include <string_view>

#include "core/th.h"
#include "host/components/enums.h"
#include "host/components/placement.h"
#include "host/components/ship.h"

namespace tarnholm {

/// The fields that one missile type names in the missile system, in a pickup and in each tube.
struct MissileType {
  std::string_view name;
  double MissileMagazine::*storage;
  double MissileMagazine::*max;
  double Pickup::*give;
  bool MissileTube::*allow;

  /// The ship's stock of this type, and the most it can hold.
  double& storageIn(MissileTubes& tubes) const { return (*tubes.magazine).*storage; }
  double storageIn(const MissileTubes& tubes) const { return (*tubes.magazine).*storage; }
  double& maxIn(MissileTubes& tubes) const { return (*tubes.magazine).*max; }
  double maxIn(const MissileTubes& tubes) const { return (*tubes.magazine).*max; }
};

/// The five missile types in the standard order of their names (`th::MISSILE_TYPES`).
inline constexpr std::array<MissileType, th::MISSILE_TYPES.size()> kMissileTypes{{
    {th::MISSILE_HOMING, &MissileMagazine::storage_homing, &MissileMagazine::max_homing, &Pickup::give_homing,
     &MissileTube::allow_homing},
    {th::MISSILE_NUKE, &MissileMagazine::storage_nuke, &MissileMagazine::max_nuke, &Pickup::give_nuke,
     &MissileTube::allow_nuke},
    {th::MISSILE_MINE, &MissileMagazine::storage_mine, &MissileMagazine::max_mine, &Pickup::give_mine,
     &MissileTube::allow_mine},
    {th::MISSILE_EMP, &MissileMagazine::storage_emp, &MissileMagazine::max_emp, &Pickup::give_emp,
     &MissileTube::allow_emp},
    {th::MISSILE_HVLI, &MissileMagazine::storage_hvli, &MissileMagazine::max_hvli, &Pickup::give_hvli,
     &MissileTube::allow_hvli},
}};

static_assert([] {
  for (std::size_t i = 0; i < kMissileTypes.size(); ++i) {
    if (kMissileTypes[i].name != th::MISSILE_TYPES[i]) return false;
  }
  return true;
}());

/// The type named `name` in any letter case; null for "none" and unknown names.
inline const MissileType* findMissileType(std::string_view name) {
  for (const MissileType& type : kMissileTypes) {
    if (equalsIgnoreCase(type.name, name)) return &type;
  }
  return nullptr;
}

}  // namespace tarnholm
