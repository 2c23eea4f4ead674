// The constant tables and the mission state that `init` sets up.
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"
#include "scenarios/scenario_55_ravidavuRedodi/tables.h"

namespace tarnholm {

using namespace ravidavu;

void RavidavuRedodi::setConstants() {
  // The player ship rows, the fleets' kinds and the formations are constant tables; what is left
  // to set up is the pool of player ship names, which set-up draws from.
  player_ship_names = shipNamePool(playerShipNames());
}

void RavidavuRedodi::setGlobals() {
  goodsList.clear();
  for (const std::string_view good : goodsNames()) goodsList.emplace_back(good, 0);
  jump_start = true;
  recurring_prods = {{1800, false}, {3600, false}, {5400, false}};
  interWave = 280;
  stationList.clear();
  friendlyStationList.clear();
  enemyStationList.clear();
  gossipSnippets.clear();
  for (const std::string_view text : gossipTexts()) gossipSnippets.push_back(_("gossip-comms", text));
  highestConcurrentPlayerCount = 0;
  setConcurrentPlayerCount = 0;
  primaryOrders.clear();
  secondaryOrders.clear();
  optionalOrders.clear();
  initialOrderTimer = 3;
  transportList.clear();
  transportSpawnDelay = 10;
  missionLength = 1;
  plot1 = &RavidavuRedodi::initialOrders;
  plot4choices = {&RavidavuRedodi::stationShieldDelay, &RavidavuRedodi::repairBountyDelay,
                  &RavidavuRedodi::insertAgentDelay};
  healthCheckCount = 0;
}

}  // namespace tarnholm
