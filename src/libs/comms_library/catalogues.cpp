// The library-wide catalogues, each built when first needed unless the scenario set its own, and
// the two baselines recorded on a hailing ship.
#include <string_view>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/mission_state.h"
#include "libs/trade_goods.h"

namespace tarnholm {

namespace {

struct ShipSystemNames {
  std::string_view key;
  std::string_view pretty;
  std::string_view pretty_short;
};

// In the order of `system_list`.
constexpr ShipSystemNames kShipSystems[] = {
    {"reactor", "reactor", "reactor"},
    {"beamweapons", "beam weapons", "beams"},
    {"missilesystem", "missile system", "missiles"},
    {"maneuver", "maneuver", "maneuver"},
    {"impulse", "impulse engines", "impulse"},
    {"warp", "warp drive", "warp"},
    {"jumpdrive", "jump drive", "jump"},
    {"frontshield", "front shield", "front shield"},
    {"rearshield", "rear shield", "rear shield"},
};

constexpr int kMaxRepeatLoop = 100;

}  // namespace

void CommsLibrary::initializeGoodDescription() {
  Map<std::string> names;
  for (const std::string& good : standardCommonGoods()) names.emplace(good, env_._("trade-comms", good));
  config_.good_desc = std::move(names);
}

void CommsLibrary::initializeCommonGoods() {
  if (!mission_.commonGoods) mission_.commonGoods = standardCommonGoods();
  if (!mission_.componentGoods) mission_.componentGoods = standardComponentGoods();
  if (!mission_.mineralGoods) mission_.mineralGoods = standardMineralGoods();
  mission_.max_repeat_loop = kMaxRepeatLoop;
}

void CommsLibrary::initializeCommsSourceMaxRepairCrew() {
  if (PlayerShipFields* fields = shipFields()) fields->maxRepairCrew = ship().getRepairCrewCount();
}

void CommsLibrary::initializeCommsSourceInitialCoolant() {
  if (PlayerShipFields* fields = shipFields()) fields->initialCoolant = ship().getMaxCoolant();
}

void CommsLibrary::initializePrettySystems() {
  Map<std::string> pretty;
  Map<std::string> pretty_short;
  for (const ShipSystemNames& names : kShipSystems) {
    pretty.emplace(names.key, env_._("stationServices-comms", names.pretty));
    pretty_short.emplace(names.key, env_._("stationServices-comms", names.pretty_short));
  }
  config_.pretty_system = std::move(pretty);
  config_.pretty_short_system = std::move(pretty_short);
}

void CommsLibrary::initializeSystemList() {
  std::vector<std::string> systems;
  for (const ShipSystemNames& names : kShipSystems) systems.emplace_back(names.key);
  config_.system_list = std::move(systems);
}

}  // namespace tarnholm
