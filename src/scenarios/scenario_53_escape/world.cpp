// The world around the brig: regions grown cell by cell on the grid from the junk yard outward,
// Radadir space first, then the two planets with their stations, then independent space.
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;
using Cell = RegionGrid::Cell;

namespace {

constexpr int kJunkYardRegion = 1;
constexpr int kRadadirBefore = 5;
constexpr int kRadadirAfter = 6;
constexpr int kIndependentHalf = 15;
// The share of a cell that a station may stand off its centre, either way.
constexpr double kStationSpread = 0.475;

}  // namespace

Vec2 Escape::cellCentre(Cell cell) const { return brig + grid.centre(cell, gSize); }

Vec2 Escape::stationSpot(Cell cell) {
  const Vec2 centre = cellCentre(cell);
  const double dx = random(-kStationSpread * gSize, kStationSpread * gSize);
  const double dy = random(-kStationSpread * gSize, kStationSpread * gSize);
  return {centre.x + dx, centre.y + dy};
}

std::vector<Cell> Escape::growRegion(int tSize) {
  grid.mark(g, gp);
  std::vector<Cell> region{g};
  for (int step = 0; step < tSize; ++step) {
    const std::vector<Cell> border = grid.getAdjacentGridLocations(g, gp);
    if (border.empty()) break;
    const Cell cell = pickFrom(*this, border);
    grid.mark(cell, gp);
    region.push_back(cell);
  }
  return region;
}

void Escape::moveCursor(const std::vector<Cell>& candidates) {
  ++gp;
  // The whole area's border is never empty on a grid this size; an empty list keeps the cursor.
  if (!candidates.empty()) g = pickFrom(*this, candidates);
}

std::vector<Cell> Escape::enemyNextStarts() {
  std::vector<Cell> starts = grid.getAdjacentGridLocations(g, gp);
  if (starts.empty()) return grid.getAllAdjacentGridLocations(g);
  if (random(1, 100) >= 17) return grid.getAllAdjacentGridLocations(g);
  return starts;
}

void Escape::addEnemyStations() {
  const std::vector<Cell> region = growRegion(irandom(2, 5));
  const std::vector<Cell> starts = enemyNextStarts();
  const Vec2 at = stationSpot(pickFrom(*this, region));
  if (const std::optional<Entity> station = placeEStation(at.x, at.y, "RandomGenericSinister", stationFaction)) {
    enemyStationList.push_back(*station);
  }
  moveCursor(starts);
}

void Escape::addIndependentStations() {
  const std::vector<Cell> region = growRegion(irandom(2, 5));
  std::vector<Cell> starts = grid.getAdjacentGridLocations(g, gp);
  const auto factionBorder = [&] {
    std::vector<Cell> border = grid.getFactionAdjacentGridLocations(g, fb);
    return border.empty() ? grid.getAllAdjacentGridLocations(g) : border;
  };
  if (starts.empty()) {
    starts = factionBorder();
  } else {
    const double roll = random(1, 100);
    if (roll >= 56) {
      starts = factionBorder();
    } else if (roll <= 22) {
      starts = grid.getAllAdjacentGridLocations(g);
    }
  }
  const Vec2 at = stationSpot(pickFrom(*this, region));
  if (const std::optional<Entity> station = placeEStation(at.x, at.y, "RandomHumanNeutral", stationFaction)) {
    stationList.push_back(*station);
  }
  moveCursor(starts);
}

void Escape::addBlackHole() {
  const std::vector<Cell> region = growRegion(15);
  std::vector<Cell> starts = grid.getAdjacentGridLocations(g, gp);
  if (starts.empty() || random(1, 100) >= 35) starts = grid.getAllAdjacentGridLocations(g);
  const Vec2 at = cellCentre(pickFrom(*this, region));
  BlackHole().setPosition(at.x, at.y);
  moveCursor(starts);
}

void Escape::addPlanet(bool baldwin) {
  const std::vector<Cell> region = growRegion(11);
  std::vector<Cell> starts = grid.getAdjacentGridLocations(g, gp);
  if (starts.empty()) starts = grid.getAllAdjacentGridLocations(g);
  const Vec2 at = cellCentre(pickFrom(*this, region));
  const Entity planet = Planet().setPosition(at.x, at.y).setPlanetRadius(3000).setDistanceFromMovementPlane(-2000);
  const Entity station = SpaceStation().setTemplate("Small Station");
  station.setPosition(at.x, at.y + 3000);
  if (baldwin) {
    planet.setCallSign("Baldwin").setPlanetSurfaceTexture("planets/gas-1.png").setAxialRotationTime(300);
    planet.setDescription(_("scienceDescription-planet", "Mining and heavy industry"));
    station.setFaction("Radadir").setCallSign("BOBS");
    station.setDescription(_("scienceDescription-station", "Baldwin Observatory"));
    planetBaldwin = planet;
    stationWig = station;
    bw = at;
  } else {
    planet.setCallSign("Malastare").setPlanetSurfaceTexture("planets/planet-1.png");
    planet.setPlanetCloudTexture("planets/clouds-1.png").setPlanetAtmosphereTexture("planets/atmosphere.png");
    planet.setPlanetAtmosphereColor(0.2, 0.2, 1.0).setAxialRotationTime(400);
    planet.setDescription(_("scienceDescription-planet", "M class planet"));
    station.setFaction("Independent").setCallSign("MalNet");
    station.setDescription(_("scienceDescription-station", "Malastare communications network hub"));
    planetMal = planet;
    stationMal = station;
    ms = at;
  }
  station.getOrCreate<StationFields>()->angle = 90;
  moveCursor(starts);
}

void Escape::buildNearbyStations() {
  brig = brigStation.getPosition().value_or(Vec2{});
  grid = RegionGrid(500);
  g = {250, 250};
  gp = kJunkYardRegion;
  gSize = random(6000, 8000);
  stationFaction = "Radadir";
  mission.stationFaction = stationFaction;
  for (int column = 248; column <= 251; ++column) {
    for (int row = 249; row <= 252; ++row) grid.mark({column, row}, kJunkYardRegion);
  }
  moveCursor(grid.getAdjacentGridLocations(g, kJunkYardRegion));
  for (int n = 0; n < kRadadirBefore; ++n) addEnemyStations();
  addPlanet(true);
  for (int n = 0; n < kRadadirAfter; ++n) addEnemyStations();
  addPlanet(false);
  stationFaction = "Independent";
  mission.stationFaction = stationFaction;
  fb = gp;
  for (int n = 0; n < kIndependentHalf; ++n) addIndependentStations();
  addBlackHole();
  for (int n = 0; n < kIndependentHalf; ++n) addIndependentStations();
  addBlackHole();
}

}  // namespace tarnholm
