// The mission's constants and the starting state of what changes during a game.
#include "libs/mission_state.h"
#include "libs/trade_goods.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

template <class Names>
std::vector<std::string> namesOf(const Names& names) {
  return {names.begin(), names.end()};
}

}  // namespace

void ZezezoviraRud::setConstants() {
  mission.max_repeat_loop = 50;
  // The mission's goods are the standard lists, set before any station is placed.
  mission.commonGoods = standardCommonGoods();
  mission.componentGoods = standardComponentGoods();
  mission.mineralGoods = standardMineralGoods();
  for (const FleetTemplate& row : nova::shipTemplates()) {
    if (!row.create) print(row.name, "has no create function");
  }
}

void ZezezoviraRud::setGlobals() {
  inner_stations.clear();
  outer_stations.clear();
  initial_transport_count = 10;
  reputation_start_amount = 50;
  artifact_number = 0;
  sensor_jammer_list.clear();
  for (const std::string_view answer : nova::jasminePurdueAnswers()) {
    jasmine_purdue_answers.push_back(_("station-comms", answer));
  }
  for (const nova::WarpJammerLetter& letter : nova::warpJammerLetters()) {
    warp_jammer_info[std::string(letter.faction)] = {letter.id, 0};
  }
  player_ship_names_for = shipNamePool(nova::playerShipNames());

  const nova::StarLook star = nova::starLook();
  star_list = {namesOf(star.names), star.atmosphere};
  star_list.red = random(0.8, 1);
  star_list.green = random(0.8, 1);
  star_list.blue = random(0.8, 1);
  for (const nova::MoonLook& moon : nova::moonLooks()) moon_list.push_back({namesOf(moon.names), moon.surface});
  for (const nova::PlanetLook& look : nova::planetLooks()) {
    nova::PlanetKind kind{namesOf(look.names), &look};
    if (look.atmosphere) {
      kind.red = random(0, 0.2);
      kind.green = random(0, 0.2);
      kind.blue = random(0.8, 1);
    }
    planet_list.push_back(std::move(kind));
  }
}

}  // namespace tarnholm
