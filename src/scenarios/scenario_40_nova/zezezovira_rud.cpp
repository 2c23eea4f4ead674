#include "scenarios/scenario_40_nova/zezezovira_rud.h"

#include <algorithm>

#include "host/format.h"
#include "libs/mission_state.h"

namespace tarnholm {

ZezezoviraRud::ZezezoviraRud(Host& host)
    : Scenario(host),
      comms_(*this, mission),
      placement_(*this, mission),
      call_signs_(*this, mission),
      variants_(*this, mission),
      spawn_ships_(*this, mission) {
  connectCommsHooks();
}

void ZezezoviraRud::init() {
  print(
      format("    ----    Scenario: Zezezovira Rud    ----    Version %s    ----    Tested with TH version %s    ----",
             scenario_version, th_version));
  spawn_enemy_diagnostic = false;
  control_code_diagnostic = false;
  setVariations();
  setConstants();
  setGlobals();
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mainGMButtons();
  constructEnvironment();
  onNewPlayerShip([this](Entity) { setPlayers(); });
}

void ZezezoviraRud::setVariations() {
  // A name that no table holds (no scenario setting at all) keeps the default of the header.
  nova_delay = settingValue("First", nova::firstDelays()).value_or(nova_delay);
  enemy_power = settingValue("Enemies", nova::enemyPowers()).value_or(enemy_power);
  hunt_delay = settingValue("Second", nova::secondDelays()).value_or(hunt_delay);
  hunt_time = nova_delay + hunt_delay;
  final_nova_delay = settingValue("Third", nova::thirdDelays()).value_or(final_nova_delay);
  cloak_level = settingValue("Cloak", nova::cloakLevels()).value_or(cloak_level);
}

void ZezezoviraRud::mainGMButtons() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "+Spawn Ship(s)"), [this] { spawn_ships_.spawnGMShips(); });
}

void ZezezoviraRud::update(double delta) {
  if (delta == 0) return;
  minorTrap();
  novaDemoArtifact();
  missionMessages();
  maintainTransports();
  cloakDevice();
  proactiveDizede();
  if (process_ejecta) processEjecta();
  for (const Entity& p : getActivePlayerShips()) {
    if (minor_enemy_ambush) minorAmbush(p);
    talkToNovaDemo(p);
    updatePlayerLongRangeSensors(delta, p);
  }
  nemesisDefenseOrbit(delta);
  nemesisDestroyed();
  finalNova();
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(ZezezoviraRud)
