#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

#include <algorithm>

#include "host/format.h"
#include "host/host.h"

namespace tarnholm {

using namespace ravidavu;

RavidavuRedodi::RavidavuRedodi(Host& host)
    : Scenario(host),
      placement_(*this, mission),
      variants_(*this, mission),
      call_signs_(*this, mission),
      crew_health_(*this, {.ships = [this] { return getActivePlayerShips(); },
                           .record = [](Entity p) -> CrewHealthRecord& { return fieldsOf(p).crew; },
                           .difficulty = [this] { return difficulty(); },
                           .interval = 5,
                           .crew_factors = halvedForTheLastCrewMember(),
                           .consoles = engineeringCrewConsoles().first(2),
                           .tell_feature_users = true}) {}

void RavidavuRedodi::init() {
  wfv = "nowhere";
  print(format("   ---   Scenario: Ravidavu Redodi   ---   Version %s   ---   TH version: %s   ---   Tested with TH "
               "version %s   ---",
               scenario_version, getTHVersion(), th_version));
  // This host offers entities with components, so kinds are told by their components.
  ECS = true;
  mission.commsStation = [this](Entity source, Entity target) { commsStation(source, target); };
  mission.mainGMButtons = [this] { mainGMButtons(); };
  setVariations();
  setConstants();
  setGlobals();
  diagnostic = false;
  constructEnvironment();
  main_gm_set = &RavidavuRedodi::mainGMButtonsDuringPause;
  mainGMButtons();
  wfv = "end of init";
}

void RavidavuRedodi::update(double delta) {
  // Once a side has won the game is over; nothing more is played.
  if (host().game().winner()) return;
  concurrentPlayerCount = 0;
  updateHomeStationHealth();
  for (const Entity p : getActivePlayerShips()) {
    ++concurrentPlayerCount;
    if (!p.isValid()) continue;
    showHomeStationHealth(p);
    coolantNebulae(p, delta);
  }
  highestConcurrentPlayerCount = std::max(highestConcurrentPlayerCount, concurrentPlayerCount);
  if (setConcurrentPlayerCount != highestConcurrentPlayerCount) setPlayers();
  if (delta == 0) {
    setPlayers();
    return;
  }
  if (main_gm_set == &RavidavuRedodi::mainGMButtonsDuringPause) {
    main_gm_set = &RavidavuRedodi::mainGMButtonsAfterPause;
    mainGMButtons();
  }
  if (!target_platforms_placed) placeTargetPlatforms();
  circleWP66();
  rotateHomeStation();
  orbitStationAnet();
  // Each slot is read at its turn: a step may fill or clear a later one.
  for (Step RavidavuRedodi::*slot : {&RavidavuRedodi::plot6, &RavidavuRedodi::plot1, &RavidavuRedodi::plot2,
                                     &RavidavuRedodi::plot4}) {
    if (this->*slot) (this->*(this->*slot))(delta);
  }
  crew_health_.healthCheck(delta);
  moveAsteroids();
  moveNebulae();
  transportPlot(delta);
  if (plot3) (this->*plot3)(delta);
  if (plotW) (this->*plotW)(delta);
  autoCoolant(delta);
  if (plot5) (this->*plot5)(delta);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(RavidavuRedodi)
