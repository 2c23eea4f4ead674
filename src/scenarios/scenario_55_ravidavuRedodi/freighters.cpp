// The freighter traffic: about one freighter per friendly or neutral station, each docking at a
// station, waiting a few cycles and flying on to one of the five stations nearest it; and the two
// cargo routines of a freighter sale.
#include <algorithm>
#include <cmath>

#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr std::size_t kNearStationChoices = 5;
constexpr double kSpawnDistanceMin = 25000;
constexpr double kSpawnDistanceMax = 40000;

bool gone(Entity station) { return !station.isValid(); }

}  // namespace

void RavidavuRedodi::transportPlot(double delta) {
  // A wait that ends exactly on 0 is lowered once more, or the traffic would stop for good.
  if (transportSpawnDelay >= 0) transportSpawnDelay -= delta;
  if (transportSpawnDelay >= 0) return;
  const double wait = random(5, 15);
  transportSpawnDelay = delta + wait + missionLength;
  std::size_t valid = 0;
  for (const Entity freighter : transportList) {
    if (!freighter.isValid()) continue;
    ++valid;
    FreighterFields& fields = *freighter.getOrCreate<FreighterFields>();
    if (!freighter.isDocked(fields.target)) continue;
    if (fields.undock_delay > 0) {
      --fields.undock_delay;
      continue;
    }
    const std::optional<Entity> next = randomNearStation5(freighter);
    if (!next) continue;
    fields.target = *next;
    fields.undock_delay = irandom(1, 4);
    freighter.orderDock(*next);
  }
  if (valid < transportList.size()) std::erase_if(transportList, gone);
  if (transportList.size() < stationList.size()) spawnTransport();
}

void RavidavuRedodi::spawnTransport() {
  const std::optional<Entity> first = randomStation();
  if (!first) return;
  const Entity ship =
      randomTransportType(*this, [this](Entity source, Entity target) { commsShip(source, target); }).ship;
  ship.setFaction("Independent").setCallSign(call_signs_.generateCallSign(std::nullopt, "Independent"));
  FreighterFields& fields = *ship.getOrCreate<FreighterFields>();
  fields.target = *first;
  fields.undock_delay = irandom(1, 4);
  // Battery comes only on the exact top of the draw.
  const double good_draw = random(1, static_cast<double>(goodsList.size()));
  const double cost_draw = random(30, 90);
  fields.goods = {{goodsList[static_cast<std::size_t>(good_draw) - 1].first, 1, std::floor(cost_draw)}};
  ship.orderDock(*first);
  const double heading = random(0, 360);
  const double length = random(kSpawnDistanceMin, kSpawnDistanceMax);
  const Vec2 at = first->getPosition().value_or(Vec2{}) + vectorFromAngle(heading, length);
  ship.setPosition(at.x, at.y);
  transportList.push_back(ship);
}

std::optional<Entity> RavidavuRedodi::randomStation() {
  // A lost station gives its place to the last one, and the walk starts again.
  for (auto lost = std::ranges::find_if(stationList, gone); lost != stationList.end();
       lost = std::ranges::find_if(stationList, gone)) {
    *lost = stationList.back();
    stationList.pop_back();
  }
  return tableSelectRandom(*this, stationList);
}

RavidavuRedodi::NearStations RavidavuRedodi::nearStations(Entity station, std::vector<Entity>& compareStationList) {
  std::erase_if(compareStationList, gone);
  const std::string reference = station.getCallSign();
  std::optional<Entity> nearest;
  double nearest_distance = 0;
  for (const Entity candidate : compareStationList) {
    if (candidate.getCallSign() == reference) continue;
    const double d = distance(station, candidate);
    if (!nearest || d < nearest_distance) {
      nearest = candidate;
      nearest_distance = d;
    }
  }
  NearStations found{nearest, {}};
  if (!nearest) return found;
  const std::string chosen = nearest->getCallSign();
  for (const Entity candidate : compareStationList) {
    const std::string call_sign = candidate.getCallSign();
    if (call_sign != reference && call_sign != chosen) found.others.push_back(candidate);
  }
  return found;
}

std::optional<Entity> RavidavuRedodi::randomNearStation5(Entity nobj) {
  std::vector<Entity> nearest;
  NearStations step = nearStations(nobj, stationList);
  while (step.nearest && nearest.size() < kNearStationChoices) {
    nearest.push_back(*step.nearest);
    step = nearStations(nobj, step.others);
  }
  return tableSelectRandom(*this, nearest);
}

void RavidavuRedodi::incrementPlayerGoods(Entity comms_source, const std::string& goodsType) {
  ++fieldsOf(comms_source).goods_aboard[goodsType];
}

void RavidavuRedodi::decrementShipGoods(Entity comms_target, std::string_view goodsType) {
  FreighterFields* fields = comms_target.get<FreighterFields>();
  if (!fields) return;
  for (FreighterOffer& offer : fields->goods) {
    if (offer.good == goodsType) --offer.quantity;
  }
}

}  // namespace tarnholm
