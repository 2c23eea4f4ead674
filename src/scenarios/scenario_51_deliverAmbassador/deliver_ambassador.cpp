#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

#include "host/format.h"
#include "libs/mission_state.h"
#include "libs/utils.h"

namespace tarnholm {

using namespace ambassador;

DeliverAmbassador::DeliverAmbassador(Host& host)
    : Scenario(host), call_signs_(*this, mission), spawn_ships_(*this, mission), control_codes_(*this, mission) {}

void DeliverAmbassador::init() {
  print(format("    ----    Scenario: Deliver Ambassador Gremus    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  createPlayer();
  createStations();
  difficulty_variation = setting("Difficulty");
  difficulty_rep = settingValue("Difficulty", difficultyReputation()).value_or(150);
  player.addReputationPoints(difficulty_rep);
  createTerrain();
  createChasers();
  transportList.clear();
  maxTransport = stationList.size() * 3 / 2;
  transportPlot = &DeliverAmbassador::randomTransports;
  plot1 = &DeliverAmbassador::chasePlayer;
  allowNewPlayerShips(false);
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mainGMButtons();
}

void DeliverAmbassador::mainGMButtons() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "+Spawn Ship(s)"), [this] { spawn_ships_.spawnGMShips(); });
  addGMFunction(_("buttonGM", "+Control Codes"), [this] { control_codes_.manageControlCodes(); });
  addGMFunction(_("buttonGM", "Terrorist End"), [this] { terroristEnd(); });
}

void DeliverAmbassador::runSlot(Step DeliverAmbassador::*slot, double delta) {
  if (const Step step = this->*slot) (this->*step)(delta);
}

void DeliverAmbassador::runSlot(Tick DeliverAmbassador::*slot) {
  if (const Tick tick = this->*slot) (this->*tick)();
}

void DeliverAmbassador::update(double delta) {
  if (!player.isValid()) {
    globalMessage(format(_("msgMainscreen", "%s destroyed. Ambassador Gremus killed.\nWar begins on Goltin 7. Disgrace abounds."),
                         playerCallSign));
    victory("Radadir");
    return;
  }
  if (!plot1) {
    globalMessage(_("msgMainscreen", "Congratulations! You delivered ambassador Gremus\n...and did other things, too."));
    victory("Diver Uvud");
    return;
  }
  if (plot2 == &DeliverAmbassador::defeat) victory("Radadir");
  runSlot(&DeliverAmbassador::plot1, delta);
  runSlot(&DeliverAmbassador::plot2, delta);
  runSlot(&DeliverAmbassador::plot3, delta);
  runSlot(&DeliverAmbassador::plot4, delta);
  runSlot(&DeliverAmbassador::plot5);
  runSlot(&DeliverAmbassador::transportPlot);
  audioButtonTimers();
  moveRelayStation(delta);
}

PlayerFields& DeliverAmbassador::playerFields() const {
  // A gone ship's fields are a blank that nothing keeps.
  if (PlayerFields* fields = player.getOrCreate<PlayerFields>()) return *fields;
  static PlayerFields blank;
  blank = PlayerFields{};
  return blank;
}

double DeliverAmbassador::distanceTo(Entity object) const { return distance(player, object); }

double DeliverAmbassador::distanceTo(Vec2 point) const { return distance(player, point.x, point.y); }

}  // namespace tarnholm

TARNHOLM_SCENARIO(DeliverAmbassador)
