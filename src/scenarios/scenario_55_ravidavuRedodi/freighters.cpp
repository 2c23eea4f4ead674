// The freighter traffic: about one freighter per friendly or neutral station, each docking at a
// station, waiting a few cycles and flying on to one of the five stations nearest it; and the two
// cargo routines of a freighter sale.
#include <cmath>

#include "libs/mission_kit/freighters.h"
#include "libs/mission_kit/station_traffic.h"
#include "libs/utils.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr NearStationsDef kNearSearch{.leaves = NearStationsDef::Leaves::all_of_call_sign};
constexpr GoneEntries kErased{.rule = GoneEntries::Rule::erase};
// The jump drive comes on a whole roll, 29 in 100.
constexpr FreighterKindDef kFreighterKinds{.whole_jump_roll = true};

}  // namespace

void RavidavuRedodi::transportPlot(double delta) {
  // A wait that ends exactly on 0 is lowered once more, or the traffic would stop for good.
  const CycleClock clock{.adds_tick = true, .extra = missionLength};
  if (!cycleDue(transportSpawnDelay, delta, clock)) return;
  rewindCycle(*this, transportSpawnDelay, delta, clock);
  const StationRoutesDef routes{
      .fields = [](Entity ship) -> RouteFields& { return *ship.getOrCreate<FreighterFields>(); },
      .next = [this](Entity ship) {
        return randomNearStation(*this, ship, stationList, {.gone = kErased, .search = kNearSearch});
      }};
  moveOnFreighters(*this, transportList, routes);
  if (transportList.size() >= stationList.size()) return;
  const FreighterSpawnDef spawn{
      .station = [this](Entity) { return randomStation(); },
      .make =
          [this](Entity) {
            const CommsFunction comms = [this](Entity source, Entity target) { commsShip(source, target); };
            const Entity ship = randomTransportType(*this, comms, kFreighterKinds).ship;
            ship.setFaction("Independent").setCallSign(call_signs_.generateCallSign(std::nullopt, "Independent"));
            return ship;
          },
      .load =
          [this](Entity ship) {
            // Battery comes only on the exact top of the draw.
            const double good_draw = random(1, static_cast<double>(goodsList.size()));
            const double cost_draw = random(30, 90);
            ship.getOrCreate<FreighterFields>()->goods = {
                {goodsList[static_cast<std::size_t>(good_draw) - 1].first, 1, std::floor(cost_draw)}};
          }};
  if (const std::optional<Entity> ship = spawnFreighter(*this, spawn, routes)) transportList.push_back(*ship);
}

std::optional<Entity> RavidavuRedodi::randomStation() {
  // A lost station gives its place to the last one, and the walk starts again.
  return tarnholm::randomStation(*this, stationList, {.gone = {.rule = GoneEntries::Rule::last_fills_gap}});
}

RavidavuRedodi::NearStations RavidavuRedodi::nearStations(Entity station, std::vector<Entity>& compareStationList) {
  dropGone(*this, compareStationList, kErased);
  return tarnholm::nearStations(station, compareStationList, kNearSearch);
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
