// The map grown region by region on a grid out from the centre: the Diver Uvud stations with the
// home station first, the planet and its relay, the independents, the black hole, and the
// Radadir stations with the target last.
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

using Cell = RegionGrid::Cell;

constexpr Cell kStartCell{250, 250};
constexpr int kFriendlyStations = 12;
constexpr int kIndependentStations = 30;
constexpr int kGenericRadadirStations = 5;
constexpr int kLeadingRadadirStations = 2;
constexpr int kPlanetGrowth = 7;
constexpr int kBlackHoleGrowth = 7;
// A station stays this share of a cell off its centre, so neighbours keep apart.
constexpr double kStationSpread = 0.475;

}  // namespace

// The working state of the one build.
struct RavidavuRedodi::GridBuild {
  Cell start = kStartCell;
  /// The region being grown, its start cell first.
  std::vector<Cell> region;
  /// Where the next region may start.
  std::vector<Cell> next;
};

void RavidavuRedodi::buildStations() {
  grid = RegionGrid();
  GridBuild build;
  gp = 1;
  gSize = random(6000, 8000);
  const auto place = [&](int low, int high, NextStart rule, std::string_view name, std::string_view faction) {
    const int extra = irandom(low, high);
    const Vec2 at = stationSpot(growAndChoose(build, extra, rule));
    return placeDHStation(at.x, at.y, name, faction);
  };
  const auto advance = [&] {
    ++gp;
    build.start = build.next[randomIndex(*this, build.next.size())];
  };

  mission.stationFaction = "Diver Uvud";
  for (int n = 0; n < kFriendlyStations; ++n) {
    if (const std::optional<Entity> station = place(2, 5, NextStart::common, "RandomHumanNeutral", "Diver Uvud")) {
      stockFriendlyStation(*station);
      stationList.push_back(*station);
      friendlyStationList.push_back(*station);
    }
    advance();
  }
  placeAlderaan(build);
  advance();

  mission.stationFaction = "Independent";
  fb = gp;
  for (int n = 0; n < kIndependentStations; ++n) {
    if (const std::optional<Entity> station = place(2, 5, NextStart::independent, "RandomHumanNeutral", "Independent")) {
      stationList.push_back(*station);
    }
    advance();
  }
  placeBlackHole(build);
  advance();

  mission.stationFaction = "Radadir";
  fb = gp;
  for (int n = 0; n < kGenericRadadirStations; ++n) {
    if (const std::optional<Entity> station = place(3, 6, NextStart::radadir, "RandomGenericSinister", "Radadir")) {
      enemyStationList.push_back(*station);
    }
    advance();
  }
  fb = gp;
  for (int n = 0; n < kLeadingRadadirStations; ++n) {
    if (const std::optional<Entity> station = place(4, 6, NextStart::radadir, "Sinister", "Radadir")) {
      enemyStationList.push_back(*station);
      targetEnemyStation = *station;
    }
    advance();
  }
  placeNebulae();
  startingFriendlyStations = static_cast<int>(friendlyStationList.size());
  startingNeutralStations = static_cast<int>(stationList.size() - friendlyStationList.size());
  startingEnemyStations = static_cast<int>(enemyStationList.size());
}

RegionGrid::Cell RavidavuRedodi::growAndChoose(GridBuild& build, int extra, NextStart rule) {
  grid.mark(build.start, gp);
  build.region.assign(1, build.start);
  for (int n = 0; n < extra; ++n) {
    const std::vector<Cell> free = grid.getAdjacentGridLocations(build.start, gp);
    if (free.empty()) break;
    const Cell cell = free[randomIndex(*this, free.size())];
    grid.mark(cell, gp);
    build.region.push_back(cell);
  }
  const auto faction_or_cluster = [&] {
    std::vector<Cell> cells = grid.getFactionAdjacentGridLocations(build.start, fb);
    return cells.empty() ? grid.getAllAdjacentGridLocations(build.start) : cells;
  };
  build.next = grid.getAdjacentGridLocations(build.start, gp);
  if (build.next.empty()) {
    build.next = rule == NextStart::common ? grid.getAllAdjacentGridLocations(build.start) : faction_or_cluster();
  } else {
    const double r = random(1, 5);
    if (rule == NextStart::common) {
      if (r >= 2) build.next = grid.getAllAdjacentGridLocations(build.start);
    } else if (r >= 3) {
      build.next = faction_or_cluster();
    } else if (rule == NextStart::independent && r <= 2) {
      build.next = grid.getAllAdjacentGridLocations(build.start);
    }
  }
  return build.region[randomIndex(*this, build.region.size())];
}

Vec2 RavidavuRedodi::stationSpot(RegionGrid::Cell cell) {
  const Vec2 centre = grid.centre(cell, gSize);
  const double dx = random(-kStationSpread * gSize, kStationSpread * gSize);
  const double dy = random(-kStationSpread * gSize, kStationSpread * gSize);
  return {centre.x + dx, centre.y + dy};
}

void RavidavuRedodi::stockFriendlyStation(Entity station) {
  CommsData& record = *station.getOrCreate<CommsData>();
  const int food = irandom(5, 10);
  record.goods["food"] = {food, 1};
  const double medicine_roll = random(1, 10);
  if (medicine_roll <= 9) {
    const int medicine = irandom(5, 10);
    record.goods["medicine"] = {medicine, 5};
  }
  if (friendlyStationList.empty()) {
    homeStation = station;
    record.probe_launch_repair = true;
    record.scan_repair = true;
    record.hack_repair = true;
    record.combat_maneuver_repair = true;
    station.setRestocksScanProbes(true).setRepairDocked(true).setSharesEnergyWithDocked(true);
  }
  if (gp % 2 == 0 && !gossipSnippets.empty()) record.gossip = tableRemoveRandom(*this, gossipSnippets);
}

void RavidavuRedodi::placeAlderaan(GridBuild& build) {
  const Vec2 at = grid.centre(growAndChoose(build, kPlanetGrowth, NextStart::common), gSize);
  aldx = at.x;
  aldy = at.y;
  alderaan = Planet()
                 .setPosition(aldx, aldy)
                 .setCallSign("Alderaan")
                 .setPlanetRadius(3000)
                 .setDistanceFromMovementPlane(-2000)
                 .setPlanetSurfaceTexture("planets/planet-1.png")
                 .setPlanetCloudTexture("planets/clouds-1.png")
                 .setPlanetAtmosphereTexture("planets/atmosphere.png")
                 .setPlanetAtmosphereColor(0.2, 0.2, 1.0)
                 .setAxialRotationTime(400)
                 .setDescription(_("scienceDescription-planet", "Lush planet with only mild seasonal variations"));
  stationAnet = SpaceStation()
                    .setTemplate("Small Station")
                    .setFaction("Independent")
                    .setPosition(aldx, aldy + 3000)
                    .setCallSign("ANet")
                    .setDescription(_("scienceDescription-station", "Alderaan communications network hub"));
  stationAnet.getOrCreate<MoverFields>()->angle = 90;
}

void RavidavuRedodi::placeBlackHole(GridBuild& build) {
  const Vec2 at = grid.centre(growAndChoose(build, kBlackHoleGrowth, NextStart::common), gSize);
  bhx = at.x;
  bhy = at.y;
  BlackHole().setPosition(bhx, bhy);
}

}  // namespace tarnholm
