#include "scenarios/scenario_59_border/border_war.h"

#include "host/format.h"
#include "host/players.h"
#include "host/script_error.h"
#include "libs/mission_kit/player_ships.h"

namespace tarnholm {

using namespace border;

BorderWar::BorderWar(Host& host) : Scenario(host), placement_(*this, mission), variants_(*this, mission) {}

void BorderWar::init() {
  popupGMDebug = "once";
  print(format(
      "    ----    Scenario: Vaziririza Vizaz    ----    Version %s    ----    Tested with TH version %s    ----",
      scenario_version, th_version));
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  mission.mainGMButtons = [this] { mainGMButtons(); };
  setGlobals();
  setVariations();
  setConstants();
  constructEnvironment();
  plot1 = &BorderWar::treatyHolds;
  treaty = true;
  initialAssetsEvaluated = false;
  healthCheckTimer = healthCheckTimerInterval = 5;
  plotPB = &BorderWar::playerBorderCheck;
  plotMF = &BorderWar::muckAndFlies;
  enemyEverDetected = false;
  enemyBorderCheckTimer = enemyBorderCheckInterval = 3;
  plotVT = &BorderWar::radadirTransportPlot;
  endWarTimer = endWarTimerInterval = 3;
  plotPA = &BorderWar::personalAmbush;
  revert_timer = revert_timer_interval = 7;
  plotRevert = &BorderWar::revertWait;
  mainGMButtons();
}

void BorderWar::update(double delta) {
  try {
    updateInner(delta);
  } catch (const std::exception& error) {
    onError(error.what());
  }
}

void BorderWar::onError(std::string_view error) {
  // The tick has no script call stack to show: the traceback names the entry points it passed.
  const std::string text = format("script error : - \n%s\n\ntraceback :-\n    in updateInner\n    in update", error);
  print(text);
  if (popupGMDebug == "once" || popupGMDebug == "always") {
    if (popupGMDebug == "once") popupGMDebug = "never";
    addGMMessage(text);
  }
}

void BorderWar::updateInner(double delta) {
  // Player ships are set up even while paused, so that the crews see their names at once.
  int players = 0;
  for (const Entity p : PlayerSlots(*this)) {
    ++players;
    setPlayer(p);
    if (delta == 0) continue;
    healthCheck(delta, p);
    cargoInventory(p);
    showPlayerInfoOnConsole(delta, p);
    boostCountdown(delta, p);
  }
  if (delta > 0 && !wreck_mod_debris.empty()) flotsamAction();
  if (players != banner.number_of_players) resetBanner();
  if (delta == 0) return;
  for (const Step slot : {plot1, plot2}) {
    if (slot) (this->*slot)(delta);
  }
  endWar(delta);
  for (const Step slot : {plotPB, plotVT}) {
    if (slot) (this->*slot)(delta);
  }
  enemyBorderCheck(delta);
  if (plotPA) (this->*plotPA)(delta);
  dynamicGameMasterButtons(delta);
  enemyReinforcements(delta);
  if (plotMF) (this->*plotMF)(delta);
  spinalShip(delta);
  if (plotRevert) (this->*plotRevert)(delta);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(BorderWar)
