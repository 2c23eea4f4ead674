// Placing a pool station: the mission's service bonus, then the goods, asteroid fields, belts and
// trade wishes of the named stations.
#include <algorithm>
#include <cmath>

#include "libs/comms_data.h"
#include "libs/mission_kit/arc_objects.h"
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

bool named(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::optional<Entity> Escape::placeEStation(double x, double y, std::string_view name, std::string_view faction) {
  mission.faction_station_service_chance = kServiceChance;
  const std::optional<Entity> placed = placement_.placeStation(x, y, name, faction);
  if (!placed) return std::nullopt;
  addStationGoods(*placed, x, y);
  return placed;
}

void Escape::addStationGoods(Entity station, double x, double y) {
  CommsData& record = *station.getOrCreate<CommsData>();
  const double r = random(1, 100);
  const std::string name = station.getCallSign();
  const auto give = [&](std::string_view good, int quantity, double cost) {
    record.goods[std::string(good)] = GoodStock{quantity, cost};
  };
  if (const auto* mine = findRow(miningStations(), name)) {
    placeRandomAsteroidsAroundPoint(false, 15, 1, 15000, x, y);
    placeRandomAsteroidsAroundPoint(true, 30, 1, 15000, x, y);
    if (r < 20) {
      give("gold", 5, 25);
      give("cobalt", 4, 50);
    } else if (r < 40) {
      give("gold", 5, 25);
    } else if (r < 60) {
      give("cobalt", 4, 50);
    } else {
      give(mine->mineral, 5, irandom(40, 50));
    }
  }
  const std::string_view trading_name = record.description == kBiotechDescription ? kBiotechDescription : name;
  if (const auto* trader = findRow(tradingStations(), trading_name)) {
    const GoodOffer& offer = trader->choice[r < 33 ? 0 : (r < 66 ? 1 : 2)];
    give(offer.good, 5, irandom(offer.low, offer.high));
  }
  if (named(name, {"Krak", "Kruk", "Krik"})) {
    const BeltRow& row = beltRows()[std::min<std::size_t>(static_cast<std::size_t>(r / 10), beltRows().size() - 1)];
    for (const std::string_view good : name == "Krik" ? row.krik : row.krak) {
      const GoodOffer offer = beltOffer(good);
      give(good, 5, irandom(offer.low, offer.high));
    }
    addBeltAsteroids(name, x, y);
  }
  if (named(name, {"Tokra", "Cavor"})) {
    const double t = random(1, 100);
    TradeGoods& trade = record.trade ? *record.trade : record.trade.emplace();
    if (t < 33) {
      trade.food = true;
    } else if (t > 66) {
      trade.medicine = true;
    } else {
      trade.luxury = true;
    }
  }
}

void Escape::addBeltAsteroids(const std::string& name, double x, double y) {
  const double a = random(0, 360);
  double p = random(10000, 60000);
  double n = random(10000, 60000);
  double s = random(4000, 7000);
  double pe = random(30, 70);
  double ne = random(40, 80);
  const Vec2 first_centre = Vec2{x, y} + vectorFromAngle(a, p);
  if (name == "Krik") {
    p = random(30000, 80000);
    n = random(20000, 60000);
    s = random(5000, 8000);
    pe = random(40, 90);
    ne = random(30, 60);
  }
  const auto belt = [&](Vec2 centre, double radius, double start, double length) {
    ArcDef def{.make = [this] { return Asteroid(); }, .amount = 30 + length, .centre = centre, .distance = radius,
               .randomize = s, .start_arc = start, .end_arc = start + length};
    createRandomAlongArc(*this, def);
    def.make = [this] { return VisualAsteroid(); };
    def.amount = (30 + length) * 2;
    createRandomAlongArc(*this, def);
  };
  belt(first_centre, p, a + 180, pe);
  belt(Vec2{x, y} + vectorFromAngle(a + 180, n), n, a, ne);
}

void Escape::placeRandomAsteroidsAroundPoint(bool visual, int amount, double dist_min, double dist_max, double x0,
                                             double y0) {
  for (int k = 0; k < amount; ++k) {
    const double bearing = random(0, 360);
    const double dist = random(dist_min, dist_max);
    const Vec2 at = Vec2{x0, y0} + vectorFromAngle(bearing, dist);
    const Entity object = visual ? VisualAsteroid() : Asteroid();
    object.setPosition(at.x, at.y);
    object.setSize(drawAsteroidSize(*this));
  }
}

}  // namespace tarnholm
