// Small shared routines of the mission: the player ships of slots 1 to 8 and their messages,
// nearest ship and station searches, bounded random station picks, the clue stations of the
// mission characters, countdown lines and the ships' goods counts.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_traffic.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr double kFarAway = 9999999;
constexpr int kClueStations = 3;

}  // namespace

void FactionTerritories::findServedPlayer() {
  for (const Entity p : slotShips(*this, kSlots)) {
    if (p.isCommsOpening()) player = p;
  }
}

void FactionTerritories::tellShips(std::string_view text) {
  for (const Entity p : slotShips(*this, kSlots)) p.addToShipLog(text, "Magenta");
}

std::optional<Entity> FactionTerritories::nearStations(Entity nobj, const std::vector<Entity>& list) const {
  return tarnholm::nearStations(nobj, list, {.reach = kFarAway}).nearest;
}

std::optional<Entity> FactionTerritories::pickStation(const std::vector<Entity>& list,
                                                      const std::function<bool(Entity)>& fits) {
  if (list.empty()) return std::nullopt;
  for (int pick = 0; pick < repeatExitBoundary; ++pick) {
    const Entity station = pickFrom(*this, list);
    if (station.isValid() && fits(station)) return station;
  }
  return std::nullopt;
}

void FactionTerritories::markClueStations(Entity home, std::string_view name, std::string_view other,
                                          const std::string& description) {
  for (int clue = 0; clue < kClueStations; ++clue) {
    const std::optional<Entity> station = pickStation(humanStationList, [&](Entity s) {
      const std::optional<std::string>& character = stationOf(s).character;
      return s != home && (!character || *character == other);
    });
    if (!station) continue;
    StationFields& f = stationOf(*station);
    f.character = std::string(name);
    f.characterDescription = description;
  }
}

std::string FactionTerritories::countdown(std::string_view context, std::string_view label, double seconds) const {
  const int minutes = static_cast<int>(seconds / 60);
  const int rest = static_cast<int>(seconds - minutes * 60.0);
  if (minutes <= 0) return format(_(context, "%s %i"), _(context, label), rest);
  return format(_(context, "%s %i:%.2i"), _(context, label), minutes, rest);
}

void FactionTerritories::incrementGoods(Entity p, std::string_view good, int by) {
  auto& goods = fieldsOf(p).goods;
  if (!goods) return;
  for (ShipGood& row : *goods) {
    if (row.name == good) row.count += by;
  }
}

int FactionTerritories::goodsCount(Entity p, std::string_view good) {
  const auto& goods = fieldsOf(p).goods;
  if (!goods) return 0;
  const auto row = std::ranges::find(*goods, good, &ShipGood::name);
  return row == goods->end() ? 0 : row->count;
}

}  // namespace tarnholm
