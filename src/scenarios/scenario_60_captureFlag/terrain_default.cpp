// The asymmetric default terrain: forty station regions grown on a grid around a reserved centre,
// a scatter of nebulae, a nebula line on the border and pairs of nebulae that sweep each half.
#include <cmath>

#include "libs/mission_kit/around_point.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/region_grid.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr int kRegions = 40;
constexpr RegionGrid::Cell kCentre{250, 250};
constexpr double kBorderNebulaStep = 9000;
constexpr double kIndependentBand = 3000;
constexpr double kStationJitter = 0.475;

}  // namespace

std::string CaptureFlag::szt() { return stationSize ? *stationSize : placement.szt(); }

std::optional<Entity> CaptureFlag::placeTerrainStation(double x, double y, std::string_view faction) {
  const std::string size = szt();
  const std::optional<Entity> station = placement.placeStation(x, y, "RandomHumanNeutral", faction, size);
  if (station) terrain_objects.push_back(*station);
  return station;
}

void CaptureFlag::defaultTerrain() {
  RegionGrid grid;
  gSize = random(6000, 8000);
  for (int column = kCentre.column - 1; column <= kCentre.column + 1; ++column) {
    for (int row = kCentre.row - 1; row <= kCentre.row + 1; ++row) grid.mark({column, row}, 1);
  }
  gp = 1;
  std::vector<RegionGrid::Cell> candidates = grid.getAdjacentGridLocations(kCentre, gp);
  gp = 2;
  std::optional<RegionGrid::Cell> start = tableSelectRandom(*this, candidates);
  int grown = 0;
  for (; grown < kRegions && start; ++grown) {
    const int growth = irandom(2, 5);
    grid.mark(*start, gp);
    std::vector<RegionGrid::Cell> cells = {*start};
    for (int i = 0; i < growth; ++i) {
      const std::optional<RegionGrid::Cell> cell = tableSelectRandom(*this, grid.getAdjacentGridLocations(*start, gp));
      if (!cell) break;
      grid.mark(*cell, gp);
      cells.push_back(*cell);
    }
    candidates = grid.getAdjacentGridLocations(*start, gp);
    if (candidates.empty()) {
      candidates = grid.getAllAdjacentGridLocations(*start);
    } else if (random(1, 5) >= 2) {
      candidates = grid.getAllAdjacentGridLocations(*start);
    }
    const RegionGrid::Cell home = *tableSelectRandom(*this, cells);
    const Vec2 centre = grid.centre(home, gSize);
    const double dx = random(-kStationJitter * gSize, kStationJitter * gSize);
    const double dy = random(-kStationJitter * gSize, kStationJitter * gSize);
    const Vec2 at{centre.x + dx, centre.y + dy};
    const std::string_view faction = at.x < -kIndependentBand ? "Diver Uvud" : at.x > kIndependentBand ? "Radadir" : "Independent";
    placeTerrainStation(at.x, at.y, faction);
    ++gp;
    start = tableSelectRandom(*this, candidates);
  }
  if (grown < kRegions) print("default terrain: no free cell for region", gp);
  if (diagnostic) {
    dynamicTerrain = nullptr;
    return;
  }
  const int nebulae = irandom(10, 30);
  const AroundPointDef scatter{.make = [this] { return Nebula(); }, .amount = nebulae, .dist_min = 1,
                               .dist_max = 150000, .degrees = DegreeForm::times_pi_over_180};
  for (const Entity& nebula : placeRandomAroundPoint(*this, scatter)) {
    terrain_objects.push_back(nebula);
  }
  buildBorderNebulae();
  dynamicTerrain = &CaptureFlag::moveDefaultTerrain;
  buildLineZero();
}

void CaptureFlag::buildBorderNebulae() {
  terrain_objects.push_back(Nebula().setPosition(0, 0));
  for (double y = kBorderNebulaStep; y <= boundary; y += kBorderNebulaStep) {
    terrain_objects.push_back(Nebula().setPosition(0, y));
    terrain_objects.push_back(Nebula().setPosition(0, -y));
  }
}

void CaptureFlag::buildLineZero() {
  nebula_lines = {};
  NebulaLine& line = nebula_lines[0];
  line.nebulae = {Nebula().setPosition(0, 0), Nebula().setPosition(0, 0)};
  for (const Entity& nebula : line.nebulae) terrain_objects.push_back(nebula);
  line.step = random(5, 20);
  line.outward = true;
}

}  // namespace tarnholm
