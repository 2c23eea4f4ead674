// The second stage: after its first fleet, the spin upgrade, the enemy base's name and the dying
// scientist in random order, each followed by a fleet of its own.
#include <algorithm>

#include "host/format.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::string_view kSpinReminder = "Visit Paulina Lindquist on %s in %s regarding ship spin upgrade.";
constexpr std::string_view kClueAnnouncement =
    "Herbert Long believes he has a lead on some information about the enemy base that has been the source of the "
    "harassing ships. He's stationed on %s in %s";

}  // namespace

void CarrierFighters::chooseNextPlot2line(double) {
  plot2name = "chooseNextPlot2line";
  plot2reminder.reset();
  plot2 = drawMission(plot2choices, nextPlot2);
  if (!plot2) return;
  const double delay = random(40, 120);
  plot2DelayTimer = getScenarioTime() + delay;
}

void CarrierFighters::betweenPlot2fleet() {
  ef2 = betweenMissionsFleet("ef2");
  ++mission_milestones;
  plot2reminder.reset();
  plot2name = "destroyef2";
  plot2 = &CarrierFighters::destroyef2;
}

// ---- the spin upgrade ---------------------------------------------------------------------------

void CarrierFighters::upgradeShipSpin(double) {
  plot2name = "upgradeShipSpin";
  if (getScenarioTime() <= plot2DelayTimer) return;
  const bool moved = !spinScientistStation.isValid();
  if (moved) {
    if (!redrawStation(spinScientistStation, false, "the spin scientist")) {
      betweenPlot2fleet();
      return;
    }
  }
  const std::string name = spinScientistStation.getCallSign();
  const std::string sector = spinScientistStation.getSectorName();
  if (moved) {
    rewriteCommandLogEntry(
        "spin scientist", spinIntroduction("goal-incCall", name, sector),
        format(_("msgRelay", "Visit Paulina Lindquist on station %s in sector %s regarding ship spin upgrade."), name,
               sector));
  }
  logToPlayers(spinIntroduction("goal-shipLog", name, sector), kHeadquarters);
  plot2reminder = format(_("orders-comms", kSpinReminder), name, sector);
  plot2name = "spinScientist";
  plot2 = &CarrierFighters::spinScientist;
  reputationBump();
  spinUpgradeAvailable = false;
}

void CarrierFighters::spinScientist(double) {
  plot2name = "spinScientist";
  if (spinUpgradeAvailable) {
    const std::vector<Entity> ships = getActivePlayerShips();
    const bool all_upgraded = std::ranges::all_of(ships, [](Entity p) { return fieldsOf(p).spinUpgrade; });
    if (all_upgraded || !spinScientistStation.isValid()) {
      betweenPlot2fleet();
      reputationBump();
    }
    return;
  }
  if (spinScientistStation.isValid()) return;
  if (!redrawStation(spinScientistStation, false, "the spin scientist")) {
    betweenPlot2fleet();
    return;
  }
  announceMove(spinScientistStation,
               {.entry = "spin scientist reassignment",
                .log = "Paulina Lindquist, has been reassigned to station %s in %s.",
                .long_text = "Paulina Lindquist, has been reassigned to station %s in %s",
                .reminder = kSpinReminder,
                .trigger = &CarrierFighters::spinScientist},
               plot2reminder);
}

// ---- the enemy base's name ----------------------------------------------------------------------

void CarrierFighters::locateTargetEnemyBase(double) {
  plot2name = "locateTargetEnemyBase";
  if (getScenarioTime() <= plot2DelayTimer) return;
  const bool moved = !friendlyClueStation.isValid();
  if (moved) {
    if (!redrawStation(friendlyClueStation, true, "Herbert Long")) {
      betweenPlot2fleet();
      return;
    }
  }
  const std::string name = friendlyClueStation.getCallSign();
  const std::string sector = friendlyClueStation.getSectorName();
  if (moved) {
    rewriteCommandLogEntry(
        "friendly clue", clueIntroduction(name, sector),
        format(_("msgRelay", "Talk to Herbert Long on %s in %s regarding enemy base."), name, sector));
  }
  logToPlayers(format(_("goal-shipLog", kClueAnnouncement), name, sector), kHeadquarters);
  plot2reminder = format(_("orders-comms", "Talk to Herbert Long on %s in %s regarding enemy base"), name, sector);
  plot2name = "friendlyClue";
  plot2 = &CarrierFighters::friendlyClue;
  reputationBump();
}

void CarrierFighters::friendlyClue(double) {
  plot2name = "friendlyClue";
  if (friendlyClueStation.isValid()) return;
  if (!redrawStation(friendlyClueStation, true, "Herbert Long")) {
    betweenPlot2fleet();
    return;
  }
  announceMove(friendlyClueStation,
               {.entry = "friendly clue reassignment",
                .log = "Herbert Long has been reassigned to station %s in %s.",
                .long_text = "Herbert Long has been reassigned to station %s in %s",
                .reminder = "Visit Herbert Long on %s in %s regarding enemy base.",
                .trigger = &CarrierFighters::friendlyClue},
               plot2reminder);
}

}  // namespace tarnholm
