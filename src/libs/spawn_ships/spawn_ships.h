#pragma once

#include <string>
#include <string_view>

#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/faction_call_signs/faction_call_signs.h"

namespace tarnholm {

class Environment;
struct MissionState;

/// The GM's menu for spawning CPU ship variants during play. A scenario adds "+Spawn Ship(s)" →
/// `spawnGMShips` to its main set; the way back calls `mainGMButtons` as it stands when pressed.
/// Each press of a variant's button spawns one ship of the chosen faction with a faction call
/// sign, beside the first selected object (the map's centre when none), roaming.
class SpawnShips {
 public:
  SpawnShips(Environment& env, MissionState& mission);

  /// The spawn set: the way back, the faction, and a page per class of variants.
  void spawnGMShips();

 private:
  void chooseFaction();
  void showClass(std::string_view database_class);
  void spawn(CpuShipVariants::Create create);
  std::string button(std::string_view caption) const;

  Environment& env_;
  MissionState& mission_;
  CpuShipVariants variants_;
  FactionCallSigns call_signs_;
  std::string faction_ = "Radadir";
};

}  // namespace tarnholm
