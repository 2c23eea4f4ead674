#include "libs/spawn_ships/spawn_ships.h"

#include <set>

#include "api/environment.h"
#include "host/format.h"
#include "host/host.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

// Beside the selected object rather than inside it.
constexpr double kSpawnOffset = 1000;

}  // namespace

SpawnShips::SpawnShips(Environment& env, MissionState& mission)
    : env_(env), mission_(mission), variants_(env, mission), call_signs_(env, mission) {}

std::string SpawnShips::button(std::string_view caption) const { return env_._("buttonGM", caption); }

void SpawnShips::spawnGMShips() {
  env_.clearGMFunctions();
  env_.addGMFunction(button("-Main From Spawn"), [this] {
    const auto main = mission_.mainGMButtons;  // as it stands now; a copy, since it may reassign itself
    if (main) main();
  });
  env_.addGMFunction(format(button("+Faction: %s"), faction_), [this] { chooseFaction(); });
  std::set<std::string_view> classes;
  for (const CpuShipVariants::Variant& v : CpuShipVariants::catalogue()) classes.insert(v.database_class);
  for (const std::string_view database_class : classes) {
    env_.addGMFunction(button("+" + std::string(database_class)),
                       [this, database_class] { showClass(database_class); });
  }
}

void SpawnShips::chooseFaction() {
  env_.clearGMFunctions();
  env_.addGMFunction(button("-Spawn Ships"), [this] { spawnGMShips(); });
  for (const auto& [name, faction] : env_.host().factions()) {
    env_.addGMFunction(name, [this, name = name] {
      faction_ = name;
      spawnGMShips();
    });
  }
}

void SpawnShips::showClass(std::string_view database_class) {
  env_.clearGMFunctions();
  env_.addGMFunction(button("-Spawn Ships"), [this] { spawnGMShips(); });
  for (const CpuShipVariants::Variant& v : CpuShipVariants::catalogue()) {
    if (v.database_class != database_class) continue;
    env_.addGMFunction(button(v.type_name), [this, create = v.create] { spawn(create); });
  }
}

void SpawnShips::spawn(CpuShipVariants::Create create) {
  Vec2 position{0, 0};
  for (const Entity selected : env_.getGMSelection()) {
    if (const auto at = selected.getPosition()) {
      position = {at->x + kSpawnOffset, at->y};
      break;
    }
  }
  const Entity ship = (variants_.*create)(faction_, {});
  ship.setCallSign(call_signs_.generateCallSign(std::nullopt, faction_));
  ship.setPosition(position.x, position.y).orderRoaming();
  env_.addGMMessage(format(env_._("msgGM", "Spawned %s (%s) for %s in %s"), ship.getCallSign(),
                           ship.getTypeName().value_or(""), faction_, ship.getSectorName()));
}

}  // namespace tarnholm
