#pragma once

#include <array>
#include <string_view>

#include "data/th.h"
#include "host/components/enums.h"
#include "host/components/ship.h"

namespace tarnholm {

/// One missile type: its name, where a ship keeps its stock and capacity, whether a tube may load
/// it, and the hit it deals.
struct MissileKind {
  std::string_view name;
  double MissileTubes::*stock;
  double MissileTubes::*capacity;
  bool MissileTube::*allowed;
  double damage;
  std::string_view damage_type;
};

/// In the order that CPU ships prefer them when they load a tube.
inline constexpr std::array<MissileKind, 5> kMissileKinds{{
    {th::MISSILE_HOMING, &MissileTubes::storage_homing, &MissileTubes::max_homing, &MissileTube::allow_homing, 35.0,
     "kinetic"},
    {th::MISSILE_NUKE, &MissileTubes::storage_nuke, &MissileTubes::max_nuke, &MissileTube::allow_nuke, 160.0,
     "kinetic"},
    {th::MISSILE_EMP, &MissileTubes::storage_emp, &MissileTubes::max_emp, &MissileTube::allow_emp, 160.0, "emp"},
    {th::MISSILE_HVLI, &MissileTubes::storage_hvli, &MissileTubes::max_hvli, &MissileTube::allow_hvli, 10.0, "kinetic"},
    {th::MISSILE_MINE, &MissileTubes::storage_mine, &MissileTubes::max_mine, &MissileTube::allow_mine, 0.0, "kinetic"},
}};

/// The kind named `type` in any letter case; null for "none" and unknown names.
inline const MissileKind* findMissileKind(std::string_view type) {
  for (const MissileKind& kind : kMissileKinds) {
    if (equalsIgnoreCase(kind.name, type)) return &kind;
  }
  return nullptr;
}

}  // namespace tarnholm
