// The mission's stations: a ring of faction stations about the doomed star, three in the area
// between the systems, the rescue system's own and two rings about it, and the Dizede base with
// its six defence platforms. Stations keep 12000 clear of each other.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

using nova::AreaShape;
using nova::ClearShape;
using nova::Relation;

constexpr double kStationBuffer = 12000;
// A bound far beyond what any draw needs: every relation is held by some faction of the pool.
constexpr int kMaxFactionDraws = 1000;
constexpr int kDefencePlatforms = 6;

}  // namespace

double ZezezoviraRud::stationSpacing(Entity station, bool platform) const {
  const std::string type = station.getTypeName().value_or("");
  const auto rows = nova::stationSpacing();
  const auto row = std::ranges::find(rows, type, &nova::StationSpacing::station_template);
  if (row == rows.end()) throw ScriptError("no station spacing for " + type);
  return platform ? row->platform : row->touch;
}

std::optional<Entity> ZezezoviraRud::placeOuterStation(Vec2 at, std::string_view group, std::string_view faction,
                                                       nova::ClearanceList& space, bool platform) {
  const std::optional<Entity> station = placement_.placeStation(at.x, at.y, group, faction);
  if (!station) return std::nullopt;
  space.push_back({*station, ClearShape::circle, stationSpacing(*station, platform)});
  outer_stations.push_back(*station);
  return station;
}

std::optional<Vec2> ZezezoviraRud::stationSpotInRing(const nova::ClearanceList& space, double x, double y, double inner,
                                                     double outer) {
  return findClearSpot(space, AreaShape::torus, x, y, inner, outer, 0, kStationBuffer, true);
}

void ZezezoviraRud::constructOuterDoomedStations() {
  const std::vector<std::string> factions = faction_pool;
  for (const std::string& faction : factions) {
    const auto spot = stationSpotInRing(outer_space, doomed_system_x, doomed_system_y, 35000, 60000);
    if (spot) placeOuterStation(*spot, groupByHostility(faction), faction, outer_space, false);
  }
}

std::string ZezezoviraRud::drawFactionOf(Relation relation) {
  for (int draw = 0; draw < kMaxFactionDraws; ++draw) {
    const std::string& faction = faction_pool[randomIndex(*this, faction_pool.size())];
    if (relationToPlayers(faction) == relation) return faction;
  }
  print("repeated too many times while drawing a faction for a connecting station");
  return player_faction;
}

void ZezezoviraRud::constructConnectingStations() {
  const struct {
    Relation relation;
    std::string_view group;
  } steps[] = {{Relation::hostile, "Sinister"},
               {Relation::friendly, "RandomHumanNeutral"},
               {Relation::neutral, "RandomHumanNeutral"}};
  for (const auto& step : steps) {
    const std::string faction = drawFactionOf(step.relation);
    if (step.relation == Relation::hostile) {
      const Vec2 centre = Vec2{doomed_system_x, doomed_system_y} + vectorFromAngleNorth(connection_angle, 80000);
      connecting_space_x = centre.x;
      connecting_space_y = centre.y;
    }
    const auto spot = findClearSpot(connecting_space, AreaShape::central_rectangle, connecting_space_x,
                                    connecting_space_y, 40000, 40000, connection_angle, kStationBuffer, true);
    if (spot) placeOuterStation(*spot, step.group, faction, connecting_space, true);
  }
}

void ZezezoviraRud::constructRescueStations() {
  faction_pool.clear();
  for (const std::string_view faction : nova::factionLetter()) {
    if (faction != player_faction) faction_pool.emplace_back(faction);
  }
  const double central_bearing = random(0, 360);
  const Vec2 central_at =
      Vec2{rescue_system_x, rescue_system_y} + vectorFromAngleNorth(central_bearing, random(2000, 12000));
  central_rescue_station =
      placeOuterStation(central_at, "RandomHumanNeutral", player_faction, rescue_inner_space, true).value_or(Entity());
  for (int i = 0; i < 3; ++i) {
    const auto spot = stationSpotInRing(rescue_inner_ring_space, rescue_system_x, rescue_system_y, 27000, 51000);
    // Drawn whether or not there is room: a faction without a spot has no station here.
    const std::string faction = *tableRemoveRandom(*this, faction_pool);
    if (spot) placeOuterStation(*spot, groupByHostility(faction), faction, rescue_inner_ring_space, true);
  }
  const std::vector<std::string> factions = faction_pool;
  for (const std::string& faction : factions) {
    const auto spot = stationSpotInRing(rescue_outer_ring_space, rescue_system_x, rescue_system_y, 70000, 100000);
    if (spot) placeOuterStation(*spot, groupByHostility(faction), faction, rescue_outer_ring_space, true);
  }
}

void ZezezoviraRud::constructNemesisStation() {
  double nemesis_angle = std::fmod(connection_angle + 60, 360);
  if (random(1, 100) < 50) nemesis_angle = std::fmod(connection_angle - 60 + 360, 360);
  const Vec2 base = Vec2{doomed_system_x, doomed_system_y} + vectorFromAngleNorth(nemesis_angle, 200000);
  nemesis_x = base.x;
  nemesis_y = base.y;
  if (const auto station = placement_.placeStation(nemesis_x, nemesis_y, "Sinister", "Dizede")) {
    nemesis_station = *station;
  }
  nemesis_station_sector = getSectorName(nemesis_x, nemesis_y);
  for (int i = 1; i <= kDefencePlatforms; ++i) {
    const double angle = 60.0 * (i - 1);
    const Vec2 at = base + vectorFromAngleNorth(angle, 3000);
    const Entity platform = CpuShip()
                                .setTemplate("Defense platform")
                                .setPosition(at.x, at.y)
                                .setFaction("Dizede")
                                .orderStandGround()
                                .setCallSign(format("DP%i", i));
    platform.getOrCreate<nova::PlatformFields>()->angle = angle;
    nemesis_defense.push_back(platform);
  }
  for (const std::string_view answer : nova::dizedeActivityAnswers()) {
    dizede_activity_answers.push_back(_("station-comms", answer));
  }
  const auto early = nova::earlyDizedeActivityAnswers();
  early_dizede_activity_answers.push_back(format(_("station-comms", early.front()), nemesis_station_sector));
  for (const std::string_view answer : early.subspan(1))
    early_dizede_activity_answers.push_back(_("station-comms", answer));
}

}  // namespace tarnholm
