// The mission's constants and the lists and counters it starts with.
#include "libs/trade_goods.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"
#include "scenarios/scenario_56_carrierTurret/tables.h"

namespace tarnholm {

void CarrierFighters::setConstants() {
  mission.max_repeat_loop = 50;
  // Independent twice, so that it is drawn twice as often.
  transport_factions = {"Independent", "Radadir", "Vedodoza", "Ghosts", "Devudored", "Independent"};
}

void CarrierFighters::setGlobals() {
  mission_milestones = 0;
  interWave = 280;
  commonGoods = standardCommonGoods();
  mission.commonGoods = commonGoods;
  stationList.clear();
  friendlyStationList.clear();
  enemyStationList.clear();
  player_ship_names_for = shipNamePool(carrier_tables::playerShipNames());
}

std::string CarrierFighters::goodDesc(std::string_view good) { return _("trade-comms", good); }

}  // namespace tarnholm
