#pragma once

#include <array>
#include <string_view>

#include "host/components/enums.h"
#include "host/components/missile_types.h"

namespace tarnholm {

/// One missile type as the simulation fires it: its fields and the hit it deals.
struct MissileKind {
  const MissileType* type;
  double damage;
  std::string_view damage_type;
};

/// In the order that CPU ships prefer them when they load a tube.
inline constexpr std::array<MissileKind, 5> kMissileKinds{{
    {&kMissileTypes[0], 35.0, "kinetic"},   // Homing
    {&kMissileTypes[1], 160.0, "kinetic"},  // Nuke
    {&kMissileTypes[3], 160.0, "emp"},      // EMP
    {&kMissileTypes[4], 10.0, "kinetic"},   // HVLI
    {&kMissileTypes[2], 0.0, "kinetic"},    // Mine
}};

/// The kind named `type` in any letter case; null for "none" and unknown names.
inline const MissileKind* findMissileKind(std::string_view type) {
  for (const MissileKind& kind : kMissileKinds) {
    if (equalsIgnoreCase(kind.type->name, type)) return &kind;
  }
  return nullptr;
}

}  // namespace tarnholm
