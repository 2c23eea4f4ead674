// The world at start-up: the constant tables, then build attempts (fresh gossip, goods tables,
// station lists and zones, then the grid build) until each of the four factions has five
// stations, then the defensive fleets.
#include "host/format.h"
#include "scenarios/scenario_49_allies/faction_territories.h"
#include "scenarios/scenario_49_allies/tables.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr std::size_t kStationsEach = 5;

}  // namespace

void FactionTerritories::setConstants() {
  repeatExitBoundary = 100;
  healthCheckTimerInterval = 5;
  player_ship_names = shipNamePool(playerShipNames());
}

void FactionTerritories::setGossipSnippets() {
  gossipSnippets.clear();
  for (const std::string_view text : gossipTexts()) gossipSnippets.push_back(_("gossip-comms", text));
}

void FactionTerritories::setGoodsList() {
  goodsList.clear();
  for (const std::string_view good : goodsNames()) goodsList.push_back({std::string(good), 0});
}

void FactionTerritories::setListOfStations() {
  placeStation = placeStationMembers();
  placeGenericStation = placeGenericStationMembers();
  placeEnemyStation = placeEnemyStationMembers();
}

void FactionTerritories::constructEnvironment() {
  retry_count = 0;
  while (true) {
    setGossipSnippets();
    setGoodsList();
    setListOfStations();
    setTerritoryZones();
    buildStationsPlus();
    const bool short_build = radadirStationList.size() < kStationsEach || humanStationList.size() < kStationsEach ||
                             dizedeStationList.size() < kStationsEach || devudoreDtationList.size() < kStationsEach;
    const bool forced = forced_short_builds > 0;
    if (forced) --forced_short_builds;
    if (!short_build && !forced) break;
    resetStationsPlus();
    ++retry_count;
    if (retry_count > repeatExitBoundary) break;
  }
  if (retry_count > 0 && diagnostic) print(format("universe create retry count: %i", retry_count));
  if (retry_count > repeatExitBoundary) print("Universe not created. Attempts:", retry_count);
  setFleets();
}

}  // namespace tarnholm
