// Placing a pool station: the mission's service bonus, then the goods of the named stations with
// the asteroid fields and belts that go with them.
#include "libs/comms_data.h"
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/around_point.h"
#include "libs/mission_kit/named_station_goods.h"
#include "libs/utils.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

const MissionState::Map<double> kServiceChance = {
    {"Diver Uvud", 20}, {"Radadir", 0}, {"Independent", 0}, {"Devudored", 0}, {"Ghosts", 0},
    {"Vedodoza", 0},    {"Dizede", 0},  {"TSN", 10},        {"USN", 10},      {"CUF", 10},
};

}  // namespace

std::optional<Entity> Escape::placeEStation(double x, double y, std::string_view name, std::string_view faction) {
  mission.faction_station_service_chance = kServiceChance;
  const std::optional<Entity> placed = placement_.placeStation(x, y, name, faction);
  if (!placed) return std::nullopt;
  addStationGoods(*placed, x, y);
  return placed;
}

void Escape::addStationGoods(Entity station, double x, double y) {
  const std::string name = station.getCallSign();
  stockNamedStation(*this, *station.getOrCreate<CommsData>(), name,
                    {.mining_field =
                         [&] {
                           AroundPointDef field{.make = [this] { return Asteroid(); }, .amount = 15, .centre = {x, y},
                                                .dist_min = 1, .dist_max = 15000, .asteroid_size = true};
                           placeRandomAroundPoint(*this, field);
                           field.make = [this] { return VisualAsteroid(); };
                           field.amount = 30;
                           placeRandomAroundPoint(*this, field);
                         },
                     .belts = [&] { addBeltAsteroids(name, x, y); }});
}

void Escape::addBeltAsteroids(const std::string& name, double x, double y) {
  const BeltArcs belts = drawBeltArcs(*this, name);
  const auto belt = [&](const BeltArc& arc) {
    ArcDef def{.make = [this] { return Asteroid(); }, .amount = 30 + arc.sweep, .centre = Vec2{x, y} + arc.centre_offset,
               .distance = arc.radius, .randomize = belts.spread, .start_arc = arc.start, .end_arc = arc.start + arc.sweep};
    createRandomAlongArc(*this, def);
    def.make = [this] { return VisualAsteroid(); };
    def.amount = (30 + arc.sweep) * 2;
    createRandomAlongArc(*this, def);
  };
  belt(belts.first);
  belt(belts.second);
}

}  // namespace tarnholm
