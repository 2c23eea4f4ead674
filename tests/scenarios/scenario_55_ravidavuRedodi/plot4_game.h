#pragma once

// A ravidavu-redodi game whose station list is made of stations set up by the test, far from the
// map, each with the goods the test gives it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "libs/comms_data.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {

constexpr double kPlot4X = 900000;
constexpr double kPlot4Y = 900000;

/// A station answering with the mission's dialogue and stocking the goods, 10000 east of the
/// station placed before it.
inline Entity stationWithGoods(RavidavuGame& game, std::string_view faction,
                               std::initializer_list<std::string_view> goods) {
  RavidavuRedodi& s = game.scenario();
  const double placed = static_cast<double>(game.all("SpaceStation").size());
  const Entity station = s.SpaceStation().setTemplate("Small Station").setFaction(faction);
  station.setPosition(kPlot4X + 10000 * placed, kPlot4Y);
  station.setCommsScript("").setCommsFunction([&s](Entity source, Entity target) { s.commsStation(source, target); });
  CommsData& record = *station.getOrCreate<CommsData>();
  for (const std::string_view good : goods) record.goods[std::string(good)] = {.quantity = 5, .cost = 10};
  return station;
}

/// Makes `home` the home station and the station list: `home`, eleven friendly stations without
/// goods but where `sixth_on` names them (positions 6 to 12), then `independents`.
inline void useStations(RavidavuGame& game, Entity home, std::vector<Entity> sixth_on, std::vector<Entity> independents) {
  RavidavuRedodi& s = game.scenario();
  s.homeStation = home;
  s.stationList = {home};
  while (s.stationList.size() < 5) s.stationList.push_back(stationWithGoods(game, "Diver Uvud", {"gold"}));
  for (const Entity station : sixth_on) s.stationList.push_back(station);
  while (s.stationList.size() < 12) s.stationList.push_back(stationWithGoods(game, "Diver Uvud", {}));
  for (const Entity station : independents) s.stationList.push_back(station);
}

/// A player ship docked at the station.
inline Entity dockedAt(RavidavuGame& game, Entity station, std::string_view type = "Atlantis") {
  const Entity ship = shipAt(game, type, station.getPosition()->x + 1200, station.getPosition()->y);
  EXPECT_TRUE(game.session.dockAt(ship, station));
  return ship;
}

/// The ship takes `count` of the good aboard.
inline void load(Entity ship, const std::string& good, int count = 1) {
  ravidavu::PlayerFields& fields = RavidavuRedodi::fieldsOf(ship);
  fields.goods_aboard[good] += count;
  fields.cargo = fields.cargo.value_or(0) - count;
}

inline int aboard(Entity ship, const std::string& good) {
  const auto& goods = RavidavuRedodi::fieldsOf(ship).goods_aboard;
  const auto found = goods.find(good);
  return found == goods.end() ? 0 : found->second;
}

}  // namespace tarnholm::ravidavu_test
