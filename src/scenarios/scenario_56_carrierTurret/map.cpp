// The map, grown once as regions of a grid outward from its centre, faction by faction: 12 Diver
// Uvud stations, 30 Independent ones, 5 Vedodoza and 2 Vedodoza leaders; then the nebulae and the
// side-mission stations.
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

using Cell = RegionGrid::Cell;

// How the next start cell is chosen once a station's region is grown.
enum class NextStart { A, B, C };

// One faction's part of the map, grown station by station.
struct FactionGroup {
  std::string_view faction;
  int stations;
  int fewest_extra_cells;
  int most_extra_cells;
  std::string_view pool;
  NextStart next;
};

constexpr FactionGroup kGroups[] = {
    {"Diver Uvud", 12, 2, 5, "RandomHumanNeutral", NextStart::A},
    {"Independent", 30, 3, 6, "RandomHumanNeutral", NextStart::B},
    {"Vedodoza", 5, 4, 7, "Generic", NextStart::C},
    {"Vedodoza", 2, 4, 9, "Sinister", NextStart::C},
};
enum GroupIndex { kFriendly, kIndependent, kEnemy, kLeaders };

constexpr Cell kCentre{250, 250};
// A station stands at most this share of a cell off its cell's centre on each axis.
constexpr double kSpread = 0.475;

}  // namespace

void CarrierFighters::buildStations() {
  grid = RegionGrid();
  gSize = random(6000, 8000);
  Cell start = kCentre;
  int gp = 1;
  int fb = 1;
  for (int group_index = 0; group_index < static_cast<int>(std::size(kGroups)); ++group_index) {
    const FactionGroup& group = kGroups[group_index];
    mission.stationFaction = std::string(group.faction);
    if (group_index > 0) fb = gp;
    for (int n = 0; n < group.stations; ++n) {
      grid.mark(start, gp);
      std::vector<Cell> region{start};
      const int extra = irandom(group.fewest_extra_cells, group.most_extra_cells);
      for (int cell = 0; cell < extra; ++cell) {
        const std::vector<Cell> free = grid.getAdjacentGridLocations(start, gp);
        if (free.empty()) break;
        const Cell grown = *tableSelectRandom(*this, free);
        grid.mark(grown, gp);
        region.push_back(grown);
      }
      const std::vector<Cell> candidates = nextStartCandidates(start, gp, fb, group.next == NextStart::A,
                                                               group.next == NextStart::B);
      const Vec2 centre = grid.centre(*tableSelectRandom(*this, region), gSize);
      const double dx = random(-kSpread * gSize, kSpread * gSize);
      const double dy = random(-kSpread * gSize, kSpread * gSize);
      const std::optional<Entity> station = placeCTStation(centre.x + dx, centre.y + dy, group.pool, group.faction);
      if (station) {
        if (group_index == kFriendly || group_index == kIndependent) stationList.push_back(*station);
        if (group_index == kFriendly) friendlyStationList.push_back(*station);
        if (group_index == kIndependent) independentStationList.push_back(*station);
        if (group_index == kEnemy || group_index == kLeaders) enemyStationList.push_back(*station);
      }
      ++gp;
      start = *tableSelectRandom(*this, candidates);
    }
  }
  if (!friendlyStationList.empty()) homeStation = friendlyStationList.front();
  if (!enemyStationList.empty()) targetEnemyStation = enemyStationList.back();

  const int nebulae = irandom(10, 30);
  placeRandomAroundPoint(*this, [this] { return Nebula(); }, nebulae, 1, 150000, 0, 0);
  const Vec2 home = homeStation.getPosition().value_or(Vec2{});
  const Vec2 target = targetEnemyStation.getPosition().value_or(Vec2{});
  mnx = (home.x + target.x) / 2;
  mny = (home.y + target.y) / 2;
  Nebula().setPosition(mnx, mny);

  startingFriendlyStations = static_cast<int>(friendlyStationList.size());
  startingNeutralStations = static_cast<int>(stationList.size() - friendlyStationList.size());
  startingEnemyStations = static_cast<int>(enemyStationList.size());

  std::vector<Entity> independents;
  for (const Entity station : independentStationList) {
    if (station.isValid()) independents.push_back(station);
  }
  for (Entity* chosen : {&spinScientistStation, &friendlyClueStation, &scientistStation, &addTubeStation,
                         &tractorStation}) {
    *chosen = tableRemoveRandom(*this, independents).value_or(Entity());
  }
  std::vector<Entity> friendly = friendlyStationList;
  for (Entity* chosen : {&doctorStation, &beamDamageStation}) {
    *chosen = tableRemoveRandom(*this, friendly).value_or(Entity());
  }
}

std::vector<RegionGrid::Cell> CarrierFighters::nextStartCandidates(Cell start, int gp, int fb, bool rule_a,
                                                                   bool rule_b) {
  std::vector<Cell> region = grid.getAdjacentGridLocations(start, gp);
  const auto faction_or_all = [&] {
    std::vector<Cell> faction = grid.getFactionAdjacentGridLocations(start, fb);
    return faction.empty() ? grid.getAllAdjacentGridLocations(start) : faction;
  };
  if (region.empty()) return rule_a ? grid.getAllAdjacentGridLocations(start) : faction_or_all();
  const double draw = random(1, 5);
  if (rule_a) return draw >= 2 ? grid.getAllAdjacentGridLocations(start) : region;
  if (draw >= 3) return faction_or_all();
  if (rule_b && draw <= 2) return grid.getAllAdjacentGridLocations(start);
  return region;
}

}  // namespace tarnholm
