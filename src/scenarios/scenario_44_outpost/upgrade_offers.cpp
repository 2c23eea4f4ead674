// The first ship of a type decides which stations sell which of its type's levels: two outpost
// stations half the levels of each system, one ring and one terrain station that are not hostile
// to the ship every level.
#include <array>
#include <functional>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace upgrades;

void OutpostDefence::placeUpgradeOffers(Entity p, std::string_view type, TemplateUpgradePath& path) {
  std::array<int, kUpgradeSystemCount> levels{};
  forEachSystem(path, [&levels](UpgradeSystem system, const auto& list) {
    levels[static_cast<std::size_t>(system)] = list.count();
  });
  const auto offer = [type](Entity station, UpgradeSystem system, int level) {
    station.getOrCreate<CommsData>()->upgrade_offer[std::string(type)][std::string(systemKey(system))] = level;
  };
  // One pass: the systems in a random order, each to `per_system` stations drawn from a pool
  // refilled from `refill` whenever it is empty at a draw.
  const auto pass = [&](int per_system, const std::function<std::vector<Entity>()>& refill, bool half) {
    std::vector<UpgradeSystem> systems;
    for (std::size_t s = 0; s < kUpgradeSystemCount; ++s) systems.push_back(static_cast<UpgradeSystem>(s));
    std::vector<Entity> pool;
    while (const std::optional<UpgradeSystem> system = tableRemoveRandom(*this, systems)) {
      const int count = levels[static_cast<std::size_t>(*system)];
      for (int n = 0; n < per_system; ++n) {
        if (pool.empty()) pool = refill();
        if (const std::optional<Entity> station = tableRemoveRandom(*this, pool)) {
          offer(*station, *system, half ? count / 2 : count);
        }
      }
    }
  };
  const auto valid = [](const std::vector<Entity>& group) {
    std::vector<Entity> stations;
    for (const Entity station : group) {
      if (station.isValid()) stations.push_back(station);
    }
    return stations;
  };
  const auto friendly = [p](const std::vector<Entity>& group) {
    std::vector<Entity> stations;
    for (const Entity station : group) {
      if (station.isValid() && !station.isEnemy(p)) stations.push_back(station);
    }
    return stations;
  };
  pass(2, [&] { return valid(inner_circle); }, true);
  pass(1, [&] { return friendly(circle_stations); }, false);
  pass(1, [&] { return friendly(env_stations); }, false);
  path.providers = true;
}

}  // namespace tarnholm
