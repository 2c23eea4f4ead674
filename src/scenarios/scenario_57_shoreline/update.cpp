// The clock of the timed game or the clue of the untimed one, the random mission picks and the
// verdicts that follow from them.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

/// Seconds left between which a required mission may start in the timed game (both excluded).
struct MissionWindow {
  double low;
  double high;
};
constexpr MissionWindow kWindows[] = {{2400, 2670}, {1800, 2670}, {1200, 2670}, {1700, 2670}};

}  // namespace

int Shoreline::enemyBasesLeft() const {
  return (stationEmpok.isValid() ? 1 : 0) + (stationTic.isValid() ? 1 : 0) + (stationGanalda.isValid() ? 1 : 0);
}

void Shoreline::updateTimedGame(double delta) {
  gameTimeLimit -= delta;
  if (gameTimeLimit < 0) {
    showGameEndStatistics();
    victory(requiredMissionCount > 0 && !plotR ? "Diver Uvud" : "Radadir");
  }
  if (!plotR) pickRequiredMission(true);
  showGameTimer();
}

void Shoreline::showGameTimer() {
  const std::string caption = _("-tabRelay&Operations", "Game Timer");
  const double minutes = std::floor(gameTimeLimit / 60);
  const std::string text =
      minutes <= 0 ? format("%s %i", caption, std::floor(gameTimeLimit))
                   : format("%s %i:%.2i", caption, minutes, std::floor(gameTimeLimit - minutes * 60));
  for (const Entity p : slotShips(*this, kSlots)) {
    shoreline::PlayerFields& f = fieldsOf(p);
    if (p.hasPlayerAtPosition("Relay")) {
      f.game_time_status = "game_time_status";
      p.addCustomInfo("Relay", *f.game_time_status, text);
    }
    if (p.hasPlayerAtPosition("Operations")) {
      f.game_time_status_operations = "game_time_status_operations";
      p.addCustomInfo("Operations", *f.game_time_status_operations, text);
    }
  }
}

void Shoreline::updateUntimedGame(double delta) {
  if (clueMessageDelay) *clueMessageDelay -= delta;
  if (clueMessageDelay && *clueMessageDelay < 0 && clueMessage != "delivered") {
    std::string clue = _("clueOrders-shipLog",
                         "Intelligence has analyzed all the enemy activity in this area and has determined that there "
                         "must be three enemy bases. Find these bases and destroy them.");
    const int left = enemyBasesLeft();
    if (left == 1) clue += _("clueOrders-shipLog", " You have already destroyed two of them.");
    if (left == 2) clue += _("clueOrders-shipLog", " You have already destroyed one of them.");
    primaryOrders = _("clueOrders-comms",
                      "Defend bases in the area (Diver Uvud and independent) from enemy attack and destroy three "
                      "enemy bases.");
    for (const Entity p : slotShips(*this, kSlots)) p.addToShipLog(clue, "Magenta");
    clueMessage = "delivered";
  }
  if (plotR) return;
  if (requiredMissionDelay) *requiredMissionDelay -= delta;
  if (requiredMissionCount > 0 && enemyBasesLeft() == 0) {
    showGameEndStatistics();
    victory("Diver Uvud");
  }
  if (requiredMissionDelay && *requiredMissionDelay < 0) {
    pickRequiredMission(false);
    requiredMissionDelay = delta + random(10, 30);
  }
}

void Shoreline::pickRequiredMission(bool timed) {
  static constexpr std::string_view kButtons[] = {"Req Undercut", "Req Stettor", "Req Horizon", "Req Sporisky"};
  const int which = scriptIrandom(1, 4);
  const MissionWindow& window = kWindows[which - 1];
  if (!timed || (gameTimeLimit > window.low && gameTimeLimit < window.high)) startRequiredMission(which);
  removeMissionButton(kButtons[which - 1]);
}

void Shoreline::pickOptionalMission() {
  static constexpr std::string_view kButtons[] = {"Opt Beam Range", "Opt Impulse", "Opt Spin", "Opt Shield",
                                                  "Opt Beam Damage"};
  const int which = scriptIrandom(1, 5);
  startOptionalMission(which);
  removeMissionButton(kButtons[which - 1]);
}

void Shoreline::removeMissionButton(std::string_view caption) { removeGMFunction(_("buttonGM", caption)); }

}  // namespace tarnholm
