// Where the stage missions find their people and what they ask for: a station drawn anew by its
// standing towards the crews, and a part that some station still sells.
#include <algorithm>

#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

enum class Standing { neutral, friendly };

std::optional<Entity> drawStation(CarrierFighters& mission, Standing wanted) {
  const std::vector<Entity> ships = mission.getActivePlayerShips();
  if (ships.empty()) return std::nullopt;
  const Entity judge = ships.front();
  std::vector<Entity> candidates;
  for (const Entity station : mission.stationList) {
    if (!station.isValid()) continue;
    const bool friendly = station.isFriendly(judge);
    const bool fits = wanted == Standing::friendly ? friendly : !friendly && !station.isEnemy(judge);
    if (fits) candidates.push_back(station);
  }
  return tableSelectRandom(mission, candidates);
}

}  // namespace

std::optional<Entity> CarrierFighters::drawNeutralStation() { return drawStation(*this, Standing::neutral); }

std::optional<Entity> CarrierFighters::drawFriendlyStation() { return drawStation(*this, Standing::friendly); }

std::optional<std::string> CarrierFighters::chooseStockedPart(std::span<const std::string_view> goods) {
  std::vector<std::string> stocked;
  for (const std::string_view good : goods) {
    const bool in_stock = std::ranges::any_of(stationList, [good](const Entity& station) {
      if (!station.isValid()) return false;
      const CommsData* data = station.get<CommsData>();
      if (!data) return false;
      const auto stock = data->goods.find(good);
      return stock != data->goods.end() && stock->second.quantity > 0;
    });
    if (in_stock) stocked.emplace_back(good);
  }
  return tableSelectRandom(*this, stocked);
}

}  // namespace tarnholm
