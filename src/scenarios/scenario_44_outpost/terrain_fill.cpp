// The terrain between and around the stations: kinds drawn one at a time by weighted chance until
// the freighters match the ring's stations. Every object takes a spot found by a walk from the
// centre that keeps clear of the space recorded before.
#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

// A bound far beyond what a world needs, so that no build can hang.
constexpr int kMaxTerrainTurns = 100000;

// One kind of the weighted draw: placed when the roll is at most its running total of chances.
struct TerrainKind {
  double running_total;
  void (*place)(OutpostDefence& mission);
};

}  // namespace

void OutpostDefence::fillTerrain() {
  // Defined here, so that the table reaches the placements, which are private.
  using O = OutpostDefence;
  static constexpr TerrainKind kTerrainKinds[] = {
      {1, [](O& m) { m.terrain_.placeBlackHole(); }},   {4, [](O& m) { m.placeStar(); }},
      {10, [](O& m) { m.terrain_.placeProbe(m.station_list); }},      {13, [](O& m) { m.placeWarpJammer(); }},
      {15, [](O& m) { m.terrain_.placeWormHole(); }},   {21, [](O& m) { m.placeSensorJammer(); }},
      {27, [](O& m) { m.placeSensorBuoy(); }}, {35, [](O& m) { m.placeAdBuoy(); }},
      {40, [](O& m) { m.terrain_.placeNebula(); }},     {44, [](O& m) { m.terrain_.placeMine(); }},
      {47, [](O& m) { m.placeEnvironmentStation(); }}, {51, [](O& m) { m.terrain_.placeMineField(); }},
      {55, [](O& m) { m.terrain_.placeAsteroidField(); }},      {59, [](O& m) { m.placeTransport(); }},
      {100, [](O& m) { m.terrain_.placeAsteroid(); }},
  };
  transport_list.clear();
  env_stations.clear();
  far_enough_fail = false;
  TerrainCounts& counts = terrain_.counts();
  counts.black_hole = irandom(1, 6);
  star_count = irandom(1, 2);
  warp_jammer_count = irandom(7, 12);
  counts.worm_hole = irandom(1, 4);
  sensor_jammer_count = irandom(7, 12);
  counts.mine_field = irandom(3, 8);
  counts.asteroid_field = irandom(2, 6);
  for (int turn = 0; turn < kMaxTerrainTurns; ++turn) {
    const double roll = random(0, 100);
    for (const TerrainKind& kind : kTerrainKinds) {
      if (roll <= kind.running_total) {
        kind.place(*this);
        break;
      }
    }
    if (transport_list.size() >= circle_stations.size() || far_enough_fail) break;
  }
  far_enough_fail = false;
}

std::optional<Vec2> OutpostDefence::environmentObject(double ref_x, double ref_y, double dist) {
  Vec2 candidate{ref_x, ref_y};
  double buffer = 500;
  for (int pass = 0; pass <= mission.max_repeat_loop; ++pass) {
    for (int attempt = 0; attempt <= mission.max_repeat_loop; ++attempt) {
      double step = 0;
      for (int part = 0; part < 10; ++part) step += random(500, average_station_circle_distance / 10 + buffer);
      const double heading = random(0, 360);
      candidate = candidate + vectorFromAngleNorth(heading, step);
      if (farEnough(candidate.x, candidate.y, dist)) return candidate;
    }
    buffer += 1000;
  }
  print("repeated too many times when trying to get far enough away 1");
  print("last ref_x:", candidate.x, "last ref_y:", candidate.y);
  far_enough_fail = true;
  return std::nullopt;
}

}  // namespace tarnholm
