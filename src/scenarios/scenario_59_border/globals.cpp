// The mission's state at the start, its constant tables, and the functions it publishes in
// script storage for programs outside the game.
#include "host/script_storage.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

template <class List>
std::vector<std::string> texts(const List& list) {
  return {list.begin(), list.end()};
}

}  // namespace

void BorderWar::setGlobals() {
  game_state = "paused";
  stored_fixed_names.emplace();
  for (const FixedName& row : fixedNames()) {
    stored_fixed_names->push_back({std::string(row.name), std::string(row.control_code)});
  }
  banner = {};
  defaultGameTimeLimitInMinutes = 30;
  rawRadadirShipStrength = 0;
  rawHumanShipStrength = 0;
  primaryOrders.clear();
  secondaryOrders.clear();
  optionalOrders.clear();
  show_player_info = true;
  show_only_player_name = true;
  info_choice = 0;
  info_choice_max = 5;
  wreck_debris_label_count = 1;
  wreck_mod_debris.clear();

  // Each member runs in this environment, so a ship made from outside is the same as one the
  // setting or the GM makes. Only the statistics leave the game as it was.
  ScriptStorage& storage = getScriptStorage();
  const auto creator = [&](std::string name, void (BorderWar::*create)()) {
    storage.setFunction(
        std::move(name),
        [this, create] {
          (this->*create)();
          return StorageRecord();
        },
        ScriptStorage::FunctionKind::changes_game);
  };
  creator("createPlayerShipBlazon", &BorderWar::createPlayerShipBlazon);
  creator("createPlayerShipHeadhunter", &BorderWar::createPlayerShipHeadhunter);
  creator("createPlayerShipNarsil", &BorderWar::createPlayerShipNarsil);
  creator("createPlayerShipSimian", &BorderWar::createPlayerShipSimian);
  creator("createPlayerShipSpinstar", &BorderWar::createPlayerShipSpinstar);
  creator("createPlayerShipSpyder", &BorderWar::createPlayerShipSpyder);
  creator("createPlayerShipSting", &BorderWar::createPlayerShipSting);
  storage.setFunction("gatherStats", [this] { return gatherStats(); });
}

void BorderWar::setConstants() {
  playerShipNamesFor = shipNamePool(playerShipNames());
  const auto schedule = border::enemyReinforcementSchedule();
  enemyReinforcementSchedule.assign(schedule.begin(), schedule.end());
  characterNames = texts(border::characterNames());
  mission.commonGoods = texts(border::commonGoods());
  mission.mineralGoods = texts(border::mineralGoods());
  mission.max_repeat_loop = repeatExitBoundary;
  // Diver Uvud stations offer their services more readily than the others.
  mission.faction_station_service_chance = MissionState::Map<double>{{"Diver Uvud", 20}, {"Radadir", 0}, {"Independent", 0}};
}

}  // namespace tarnholm
