// The stations, planets and black holes of the border war, each on a region of cells grown out
// from the spawn point on a grid, the station's side decided by where it lands against the
// border zones; then the nebulae.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/coolant_nebulae.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/region_grid.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

using Cell = RegionGrid::Cell;

constexpr Cell kOrigin{250, 250};
constexpr int kPlanetGrowth = 15;
constexpr int kBlackHoleGrowth = 22;
constexpr double kStationSpread = 0.475;

}  // namespace

// The working state of one build.
struct BorderWar::RegionBuild {
  RegionGrid grid;
  double cell_size = 0;
  Cell start = kOrigin;
  int sequence = 1;
  bool planet1 = false;
  bool planet2 = false;
  bool black_hole1 = false;
  bool black_hole2 = false;
  /// The cells of the region grown last, start first.
  std::vector<Cell> region;
  std::vector<Cell> candidates;
};

void BorderWar::buildStationsPlus() {
  mission.stationFaction = "";
  stationList.clear();
  humanStationList.clear();
  radadirStationList.clear();
  neutralStationList.clear();
  coolant_nebula.clear();
  wzac = 0;
  RegionBuild build;
  build.cell_size = random(6000, 8000);
  bool stations_remain = true;
  while (stations_remain) {
    const double roll1 = random(1, 100);
    if (!build.planet1 && build.sequence > 7 && roll1 < 20) {
      insertPlanet1(build);
      if (!nextStart(build)) break;
    }
    const double roll2 = random(1, 100);
    if (build.planet1 && !build.black_hole1 && build.sequence > 19 && roll2 < 16) {
      insertBlackHole(build);
      build.black_hole1 = true;
      if (!nextStart(build)) break;
    }
    const double roll3 = random(1, 100);
    if (build.planet1 && build.black_hole1 && !build.planet2 && build.sequence > 34 && roll3 < 23) {
      insertPlanet2(build);
      if (!nextStart(build)) break;
    }
    const double roll4 = random(1, 100);
    if (build.planet2 && build.black_hole1 && !build.black_hole2 && build.sequence > 55 && roll4 < 11) {
      insertBlackHole(build);
      build.black_hole2 = true;
      if (!nextStart(build)) break;
    }
    const int growth = irandom(2, 5);
    growRegion(build, growth, NextStart::station);
    const Cell spot = build.region[randomIndex(*this, build.region.size())];
    const Vec2 centre = build.grid.centre(spot, build.cell_size);
    const double dx = random(-kStationSpread * build.cell_size, kStationSpread * build.cell_size);
    const double dy = random(-kStationSpread * build.cell_size, kStationSpread * build.cell_size);
    stations_remain = placeStationFor({centre.x + dx, centre.y + dy}, build.sequence);
    if (!nextStart(build)) break;
  }
  if (diagnostic) {
    print(format("Human stations: %i, Radadir stations: %i, Neutral stations: %i",
                 static_cast<int>(humanStationList.size()), static_cast<int>(radadirStationList.size()),
                 static_cast<int>(neutralStationList.size())));
    return;
  }
  coolant_nebula = placeCoolantNebulae(*this);
}

void BorderWar::growRegion(RegionBuild& build, int growth, NextStart next) {
  build.grid.mark(build.start, build.sequence);
  build.region.assign(1, build.start);
  for (int n = 0; n < growth; ++n) {
    const std::vector<Cell> free = build.grid.getAdjacentGridLocations(build.start, build.sequence);
    if (free.empty()) break;
    const Cell cell = free[randomIndex(*this, free.size())];
    build.grid.mark(cell, build.sequence);
    build.region.push_back(cell);
  }
  build.candidates = build.grid.getAdjacentGridLocations(build.start, build.sequence);
  if (build.candidates.empty()) {
    build.candidates = build.grid.getAllAdjacentGridLocations(build.start);
    return;
  }
  const bool whole_edge = [&] {
    if (next == NextStart::planet) return false;
    const double roll = random(1, 100);
    return next == NextStart::station ? roll < 63 : roll >= 35;
  }();
  if (whole_edge) build.candidates = build.grid.getAllAdjacentGridLocations(build.start);
}

bool BorderWar::nextStart(RegionBuild& build) {
  ++build.sequence;
  // With a quarter of a million cells against the few hundred a pool fills this does not happen;
  // should it, the build ends where it stands.
  if (build.candidates.empty()) {
    print("The station regions met the edge of the grid; the build stops here");
    return false;
  }
  build.start = build.candidates[randomIndex(*this, build.candidates.size())];
  return true;
}

Vec2 BorderWar::placeInRegion(RegionBuild& build, int growth, NextStart next) {
  growRegion(build, growth, next);
  return build.grid.centre(build.region[randomIndex(*this, build.region.size())], build.cell_size);
}

Entity BorderWar::regionPlanet(RegionBuild& build, std::string_view name, std::string_view surface) {
  const Vec2 at = placeInRegion(build, kPlanetGrowth, NextStart::planet);
  return Planet()
      .setPosition(at.x, at.y)
      .setCallSign(name)
      .setPlanetRadius(3000)
      .setDistanceFromMovementPlane(-2000)
      .setPlanetSurfaceTexture(surface);
}

void BorderWar::insertPlanet1(RegionBuild& build) {
  regionPlanet(build, "Bespin", "planets/gas-1.png")
      .setAxialRotationTime(300)
      .setDescription(_("scienceDescription-planet", "Mining and Gambling"));
  build.planet1 = true;
}

void BorderWar::insertPlanet2(RegionBuild& build) {
  regionPlanet(build, "Helicon", "planets/planet-1.png")
      .setPlanetCloudTexture("planets/clouds-1.png")
      .setPlanetAtmosphereTexture("planets/atmosphere.png")
      .setPlanetAtmosphereColor(0.2, 0.2, 1.0)
      .setAxialRotationTime(400)
      .setDescription(_("scienceDescription-planet", "M class planet"));
  build.planet2 = true;
}

void BorderWar::insertBlackHole(RegionBuild& build) {
  const Vec2 at = placeInRegion(build, kBlackHoleGrowth, NextStart::black_hole);
  BlackHole().setPosition(at.x, at.y);
}

BorderWar::StationSide BorderWar::stationSideAt(Vec2 point) const {
  StationSide where;
  for (const Entity zone : borderZone) where.border_zones += isInsideZone(point.x, point.y, zone) ? 1 : 0;
  for (const Entity zone : innerZoneList) where.inner_set_ups += isInsideZone(point.x, point.y, zone) ? 1 : 0;
  for (const Entity zone : outerZoneList) where.outer_set_ups += isInsideZone(point.x, point.y, zone) ? 1 : 0;
  where.in_inner = isInsideZone(point.x, point.y, innerZone);
  where.in_outer = isInsideZone(point.x, point.y, outerZone);
  // A spot that both sides claim goes to the side more set-up zones claim it for.
  const auto weighed = [&] {
    where.contested = true;
    if (where.inner_set_ups > where.outer_set_ups) return "Diver Uvud";
    if (where.outer_set_ups > where.inner_set_ups) return "Radadir";
    return "Independent";
  };
  if (where.border_zones > 0) {
    where.faction = "Independent";
  } else if (where.in_inner && where.in_outer) {
    where.faction = weighed();
  } else if (where.in_inner) {
    where.faction = "Diver Uvud";
  } else if (where.in_outer) {
    where.faction = "Radadir";
  } else if (where.inner_set_ups > 0 && where.outer_set_ups > 0) {
    where.faction = weighed();
  } else if (where.inner_set_ups > 0) {
    where.faction = "Diver Uvud";
  } else if (where.outer_set_ups > 0) {
    where.faction = "Radadir";
  }
  return where;
}

bool BorderWar::placeStationFor(Vec2 point, int sequence) {
  const StationSide where = stationSideAt(point);
  if (where.contested) ++wzac;
  const std::string_view faction = where.faction;

  mission.stationFaction = std::string(faction);
  const std::optional<Entity> station = placeBFStation(point.x, point.y, std::nullopt, faction);
  if (!station) return false;
  const StationSize* size = findRow(stationSizes(), placement_.sizeTemplate().value_or(""));
  StationFields& fields = *station->getOrCreate<StationFields>();
  fields.strength = size ? size->strength : 0;
  if (size) {
    const int radar = irandom(size->short_lo, size->short_hi);
    station->setShortRangeRadarRange(radar * 100.0);
  }
  stationList.push_back(*station);
  if (faction == "Diver Uvud") {
    station->onDestroyed([this](Entity gone) { friendlyStationDestroyed(gone, Entity()); });
    humanStationList.push_back(*station);
  } else if (faction == "Radadir") {
    station->onDestroyed([this](Entity gone) { enemyStationDestroyed(gone, Entity()); });
    radadirStationList.push_back(*station);
  } else {
    station->onDestroyed([this](Entity gone) { neutralStationDestroyed(gone, Entity()); });
    neutralStationList.push_back(*station);
  }
  if (!gossipSnippets.empty() && faction == "Diver Uvud" && sequence % 2 == 0) {
    station->getOrCreate<CommsData>()->gossip = tableRemoveRandom(*this, gossipSnippets);
  }
  if (initDiagnostic) {
    const auto yes = [](bool flag) { return flag ? "true" : "false"; };
    print(format("bz: %i, %s; iz: (%s) %i, %s; oz: (%s) %i, %s, %s faction: %s", where.border_zones,
                 yes(where.border_zones > 0), yes(where.in_inner), where.inner_set_ups, yes(where.inner_set_ups > 0),
                 yes(where.in_outer), where.outer_set_ups, yes(where.outer_set_ups > 0), station->getCallSign(),
                 faction));
  }
  return true;
}

}  // namespace tarnholm
