// The whole map, built once at the start: the crews' faction and spawn point, both star systems,
// the minor enemy's trap, every station, the enemy base, the terrain of the six placement areas
// and the first nova device.
#include <optional>

#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

using nova::AreaShape;
using nova::ClearShape;
using nova::TerrainList;
using Z = ZezezoviraRud;

constexpr std::string_view kDoomedCircle = "Doomed Circle";
constexpr std::string_view kDoomedRing = "Doomed Ring";
constexpr std::string_view kConnectingSquare = "Connecting Square";
constexpr std::string_view kRescueCircle = "Rescue Circle";
constexpr std::string_view kRescueInnerRing = "Rescue Inner Ring";
constexpr std::string_view kRescueOuterRing = "Rescue Outer Ring";

constexpr double kSpawnClearance = 2000;
// The Doomed Ring lays terrain until it has made this many attempts and the mission has this many
// freighters; after those attempts its freighters come at a higher chance.
constexpr int kDoomedRingAttempts = 100;
constexpr std::size_t kDoomedRingTransports = 10;
constexpr double kLateTransportChance = 20;
// A bound far beyond what a ring needs, so that a crowded ring cannot hang the build.
constexpr int kMaxDoomedRingAttempts = 10000;

// The cap of a terrain row in one kind of list: an integer drawn from `low` to `high`; a negative
// `low` means no cap.
struct Cap {
  int low;
  int high;
};
constexpr Cap kNoCap{-1, -1};

struct TerrainKind {
  std::string_view desc;
  Z::TerrainOp func;
  double chance;
  // By `TerrainList`: the circles, the rings and square, the rescue inner ring; none where the row
  // is not in that list.
  std::optional<Cap> caps[3];
};

constexpr TerrainKind kTerrainKinds[] = {
    {"Star", &Z::placeStar, 4, {Cap{1, 2}, Cap{1, 2}, Cap{1, 2}}},
    {"Black hole", &Z::placeBlackHole, 4, {std::nullopt, Cap{1, 2}, std::nullopt}},
    {"Probe", &Z::placeProbe, 7, {kNoCap, kNoCap, kNoCap}},
    {"Warp jammer", &Z::placeWarpJammer, 4, {Cap{7, 15}, Cap{7, 15}, Cap{7, 15}}},
    {"Sensor jammer", &Z::placeSensorJammer, 7, {Cap{6, 15}, Cap{6, 15}, Cap{6, 15}}},
    {"Sensor buoy", &Z::placeSensorBuoy, 7, {kNoCap, kNoCap, kNoCap}},
    {"Ad buoy", &Z::placeAdBuoy, 9, {kNoCap, kNoCap, kNoCap}},
    {"Nebula", &Z::placeNebula, 8, {kNoCap, kNoCap, kNoCap}},
    {"Mine", &Z::placeMine, 5, {kNoCap, kNoCap, kNoCap}},
    {"Mine field", &Z::placeMineField, 5, {Cap{3, 9}, Cap{3, 9}, Cap{3, 9}}},
    {"Transport", &Z::placeTransport, 4, {std::nullopt, Cap{10, 10}, Cap{10, 10}}},
    {"Asteroid field", &Z::placeAsteroidField, 5, {Cap{2, 5}, Cap{2, 15}, Cap{2, 15}}},
    {"Asteroid blob", &Z::placeAsteroidBlob, 6, {Cap{2, 5}, Cap{2, 15}, Cap{2, 15}}},
    {"Minefield blob", &Z::placeMinefieldBlob, 6, {Cap{2, 5}, Cap{2, 15}, Cap{2, 15}}},
};

}  // namespace

void ZezezoviraRud::constructEnvironment() {
  const auto factions = nova::playerFactions();
  player_faction = factions[randomIndex(*this, factions.size())];
  probe_player_ = Artifact().setFaction(player_faction);
  probe_other_ = Artifact();
  player_spawn_x = random(200000, 800000);
  player_spawn_y = random(1000000, 2000000);
  for (nova::ClearanceList* list : {&inner_space, &outer_space, &connecting_space, &rescue_inner_space,
                                    &rescue_inner_ring_space, &rescue_outer_ring_space}) {
    list->clear();
  }
  const Entity spawn_marker = VisualAsteroid().setPosition(player_spawn_x, player_spawn_y);
  inner_space.push_back({spawn_marker, ClearShape::circle, kSpawnClearance});

  constructDoomedBodiesAndStation();
  connection_angle = random(0, 360);
  constructRescueBodies();
  constructMinorEnemyTrap();
  constructOuterDoomedStations();
  constructConnectingStations();
  constructRescueStations();
  constructNemesisStation();

  placement_areas.clear();
  placement_areas.emplace(kDoomedRing, PlacementArea{.space = &outer_space,
                                                     .shape = AreaShape::torus,
                                                     .center_x = doomed_system_x,
                                                     .center_y = doomed_system_y,
                                                     .inner_radius = 35000,
                                                     .outer_radius = 60000});
  placement_areas.emplace(kDoomedCircle, PlacementArea{.space = &inner_space,
                                                       .shape = AreaShape::circle,
                                                       .center_x = doomed_system_x,
                                                       .center_y = doomed_system_y,
                                                       .radius = 15000});
  transport_list.clear();
  layTerrain(kDoomedCircle, TerrainList::circle, 20);
  layDoomedRing();
  placement_areas.emplace(kConnectingSquare, PlacementArea{.space = &connecting_space,
                                                           .shape = AreaShape::central_rectangle,
                                                           .center_x = connecting_space_x,
                                                           .center_y = connecting_space_y,
                                                           .width = 40000,
                                                           .height = 40000});
  layTerrain(kConnectingSquare, TerrainList::ring, 20);
  placement_areas.emplace(kRescueCircle, PlacementArea{.space = &rescue_inner_space,
                                                       .shape = AreaShape::circle,
                                                       .center_x = rescue_system_x,
                                                       .center_y = rescue_system_y,
                                                       .radius = 12000});
  layTerrain(kRescueCircle, TerrainList::circle, 18);
  placement_areas.emplace(kRescueInnerRing, PlacementArea{.space = &rescue_inner_ring_space,
                                                          .shape = AreaShape::torus,
                                                          .center_x = rescue_system_x,
                                                          .center_y = rescue_system_y,
                                                          .inner_radius = 27000,
                                                          .outer_radius = 51000});
  layTerrain(kRescueInnerRing, TerrainList::inner_ring, 50);
  placement_areas.emplace(kRescueOuterRing, PlacementArea{.space = &rescue_outer_ring_space,
                                                          .shape = AreaShape::torus,
                                                          .center_x = rescue_system_x,
                                                          .center_y = rescue_system_y,
                                                          .inner_radius = 70000,
                                                          .outer_radius = 100000});
  layTerrain(kRescueOuterRing, TerrainList::ring, 100);

  constructNovaDemo();
  probe_player_.destroy();
  probe_other_.destroy();
}

nova::Relation ZezezoviraRud::relationToPlayers(std::string_view faction) {
  probe_other_.setFaction(faction);
  if (probe_player_.isFriendly(probe_other_)) return nova::Relation::friendly;
  if (probe_player_.isEnemy(probe_other_)) return nova::Relation::hostile;
  return nova::Relation::neutral;
}

std::string_view ZezezoviraRud::groupByHostility(std::string_view faction) {
  return relationToPlayers(faction) == nova::Relation::hostile ? "Sinister" : "RandomHumanNeutral";
}

std::vector<ZezezoviraRud::TerrainRow> ZezezoviraRud::terrainRows(TerrainList list) {
  std::vector<TerrainRow> rows;
  for (const TerrainKind& kind : kTerrainKinds) {
    const std::optional<Cap> cap = kind.caps[static_cast<std::size_t>(list)];
    if (!cap) continue;
    int max = cap->low;
    if (cap->low >= 0 && cap->high > cap->low) max = irandom(cap->low, cap->high);
    rows.push_back({kind.desc, kind.func, kind.chance, 0, max});
  }
  return rows;
}

void ZezezoviraRud::layTerrain(std::string_view area_name, TerrainList list, int attempts) {
  PlacementArea& area = *placementArea(area_name);
  area.terrain = terrainRows(list);
  while (area.attempts < attempts) terrainAttempt(area_name, area);
}

void ZezezoviraRud::layDoomedRing() {
  PlacementArea& area = *placementArea(kDoomedRing);
  area.terrain = terrainRows(TerrainList::ring);
  while (area.attempts < kDoomedRingAttempts || transport_list.size() < kDoomedRingTransports) {
    if (area.attempts >= kMaxDoomedRingAttempts) {
      print("repeated too many times while placing freighters in the Doomed Ring");
      return;
    }
    terrainAttempt(kDoomedRing, area);
    if (area.attempts != kDoomedRingAttempts) continue;
    for (TerrainRow& row : area.terrain) {
      if (row.func == &ZezezoviraRud::placeTransport) row.chance = kLateTransportChance;
    }
  }
}

void ZezezoviraRud::terrainAttempt(std::string_view area_name, PlacementArea& area) {
  ++area.attempts;
  const double roll = random(0, 100);
  double sum = 0;
  for (TerrainRow& row : area.terrain) {
    sum += row.chance;
    if (sum < roll) continue;
    if (row.max >= 0 && row.count >= row.max) {
      placeAsteroid(area_name);
    } else if ((this->*row.func)(area_name)) {
      ++row.count;
    }
    return;
  }
  placeAsteroid(area_name);
}

ZezezoviraRud::PlacementArea* ZezezoviraRud::placementArea(std::string_view area_name) {
  const auto it = placement_areas.find(area_name);
  return it == placement_areas.end() ? nullptr : &it->second;
}

}  // namespace tarnholm
