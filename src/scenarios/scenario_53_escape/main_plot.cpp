// The main line on `plot1`: the scan of the Repulse hulk, the hint, closing in, the return of the
// repair crew, the damage reports and the naming of the relatives.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kTransferReach = 500;
constexpr double kReportInterval = 30;
constexpr double kRelativeInterval = 30;
constexpr double kSummaryTolerance = 0.1;
// The most draws of a relative's station before the relative is left unnamed.
constexpr int kMostDraws = 1000;
constexpr std::string_view kDestroyed = "You were destroyed. The Diver Uvud did not receive your Radadir intel.";

constexpr std::string_view kSummarySystems[] = {"reactor", "beamweapons", "maneuver",    "missilesystem",
                                                "impulse", "jumpdrive",   "frontshield", "rearshield"};

struct Widget {
  std::string_view console;
  std::string_view key;
  std::string_view context;
};
constexpr Widget kTransferButtons[] = {
    {"Engineering", "repulseTransferButton", "crewTransfer-buttonEngineer"},
    {"Engineering+", "repulseTransferButtonEPlus", "crewTransfer-buttonEngineer+"},
    {"DamageControl", "repulseTransferButtonDmgCtl", "crewTransfer-buttonDamageControl"},
};
constexpr Widget kReturnButtons[] = {
    {"Weapons", "retrieveRepairCrewButton", "crewTransfer-buttonWeapons"},
    {"Tactical", "retrieveRepairCrewButtonTac", "crewTransfer-buttonTactical"},
};
constexpr Widget kCrewFixButtons[] = {
    {"Relay", "crewFixButtonMsg", "crewRepairStatut-buttonRelay"},
    {"Operations", "crewFixButtonMsgOp", "crewRepairStatut-buttonOperations"},
};

}  // namespace

void Escape::scanRepulse(double) {
  if (difficulty >= 1) plotSuffocate = &Escape::checkForSuffocationOnFighter;
  if (junkRepulse.isValid() && junkRepulse.isFullyScannedBy(playerFighter)) {
    hintRepulseTimer = random(30, 60);
    plot1 = &Escape::hintRepulse;
  }
}

void Escape::hintRepulse(double delta) {
  if (difficulty >= 1) plotSuffocate = &Escape::checkForSuffocationOnFighter;
  *hintRepulseTimer -= delta;
  if (*hintRepulseTimer >= 0) return;
  constexpr std::string_view kHint =
      "Reading through the scan data provided by science, you see that there could be a working jump drive on %s. "
      "However, if the crew wishes to transport over there, %s will need to get very close due to the minimal "
      "amount of energy remaining in the transporters.";
  constexpr Widget kHints[] = {{"Engineering", "repulseHintMessage", "transfer-msgEngineer"},
                               {"Engineering+", "repulseHintMessageEPlus", "transfer-msgEngineer+"}};
  for (const Widget& hint : kHints) {
    if (!playerFighter.hasPlayerAtPosition(hint.console) || !addOnce(hint.key)) continue;
    playerFighter.addCustomMessage(
        hint.console, hint.key,
        format(_(hint.context, kHint), junkRepulse.getCallSign(), playerFighter.getCallSign()));
  }
  plot1 = &Escape::hugRepulse;
}

void Escape::hugRepulse(double) {
  if (difficulty >= 1) plotSuffocate = &Escape::checkForSuffocationOnFighter;
  if (!playerFighter.isValid()) {
    plot1 = nullptr;
    defeat(kDestroyed);
    return;
  }
  // A hulk destroyed after its scan leaves nothing to close in on.
  if (!junkRepulse.isValid() || distance(playerFighter, junkRepulse) > kTransferReach) return;
  for (const Widget& button : kTransferButtons) {
    if (!addOnce(button.key)) continue;
    playerFighter.addCustomButton(button.console, button.key, _(button.context, "Transfer to Repulse"),
                                  [this] { repulseTransfer(); });
  }
  plot1 = nullptr;
}

void Escape::augmentRepairCrew(double delta) {
  augmentRepairCrewTimer -= delta;
  if (augmentRepairCrewTimer >= 0) return;
  const bool through = brigStation.sendCommsMessage(
      playerRepulse,
      _("crewImport-incCall",
        "Need a repair crew? We used to be posted on that ship. We would be happy to return to our repair duty and "
        "get away from these Radadirs. We left the transporters locked on us, but the Radadirs destroyed our remote "
        "activator. You should find an activation switch at the weapons console"));
  if (!through) {
    augmentRepairCrewTimer = kReportInterval;
    return;
  }
  for (const Widget& button : kReturnButtons) {
    if (!playerRepulse.hasPlayerAtPosition(button.console) || !addOnce(button.key)) continue;
    playerRepulse.addCustomButton(button.console, button.key, _(button.context, "Return Transport"),
                                  [this] { returnRepairCrew(); });
  }
  beamDamageReportTimer = kReportInterval;
  plot1 = &Escape::beamDamageReport;
}

void Escape::returnRepairCrew() {
  playerRepulse.setRepairCrewCount(8);
  for (const Widget& button : kReturnButtons) playerRepulse.removeCustom(button.key);
}

void Escape::beamDamageReport(double delta) {
  beamDamageReportTimer -= delta;
  if (beamDamageReportTimer >= 0) return;
  playerRepulse.addToShipLog(_("crewRepair-shipLog",
                               "Repair crew reports that the port beam weapon emplacement is currently "
                               "non-functional. No applicable spare parts found aboard"),
                             "Magenta");
  plot2 = &Escape::portBeamEnable;
  jumpDamageReportTimer = kReportInterval;
  plot1 = &Escape::jumpDamageReport;
}

void Escape::jumpDamageReport(double delta) {
  jumpDamageReportTimer -= delta;
  if (jumpDamageReportTimer >= 0) return;
  if (crewOf(playerRepulse).debris1) {
    playerRepulse.addToShipLog(
        _("crewRepair-shipLog",
          "Repair crew reports the jump drive not operational. However, they may be able to adapt some of the space "
          "debris picked up earlier into suitable replacement parts. They are starting the fabrication process now"),
        "Magenta");
    jumpPartFabricationTimer = 60;
    plot3 = &Escape::jumpPartFabrication;
  } else {
    playerRepulse.addToShipLog(
        _("crewRepair-shipLog", "Repair crew reports the jump drive inoperative. Additional parts are necessary"),
        "Magenta");
    plot3 = &Escape::jumpPartGathering;
  }
  missileDamageReportTimer = kReportInterval;
  plot1 = &Escape::missileDamageReport;
}

void Escape::missileDamageReport(double delta) {
  missileDamageReportTimer -= delta;
  if (missileDamageReportTimer >= 0) return;
  playerRepulse.addToShipLog(
      _("crewRepair-shipLog", "Repair crew says the missle weapons systems are not repairable with available components"),
      "Magenta");
  hull_damage_report_timer = 80;
  plot1 = &Escape::hullDamageReport;
}

void Escape::hullDamageReport(double delta) {
  hull_damage_report_timer -= delta;
  if (hull_damage_report_timer >= 0) return;
  plot1 = &Escape::damageSummaryReport;
  if (!crewOf(playerRepulse).debris3) return;
  playerRepulse.setHull(std::min(playerRepulse.getHull() * 2, playerRepulse.getHullMax()));
  playerRepulse.addToShipLog(
      _("crewRepair-shipLog", "Repair crew applied some of the parts picked up to make some repairs on the hull"),
      "Magenta");
}

void Escape::damageSummaryReport(double) {
  double gap = 0;
  for (const std::string_view system : kSummarySystems) {
    gap += std::abs(playerRepulse.getSystemHealthMax(system) - playerRepulse.getSystemHealth(system));
  }
  if (gap >= kSummaryTolerance) return;
  playerRepulse.addToShipLog(
      _("crewRepair-shipLog",
        "Repair crew reports they have repaired as much as they can. Additional parts may be available in the junk "
        "yard. We have not been able to get long range communications online, so we are as yet unable to locate or "
        "contact any Diver Uvud stations."),
      "Magenta");
  plot1 = nullptr;
}

void Escape::fixFlood(double delta) {
  fixFloodTimer -= delta;
  if (fixFloodTimer >= 0) return;
  for (const RelativeLine& row : relativeLines()) {
    const auto index = static_cast<std::size_t>(row.relative);
    Entity& station = relativeStation[index];
    if (station == Entity() && !relativeMessageSent[index]) {
      // A bounded draw: a list with fewer than seven stations must not hang the game.
      for (int tries = 0; tries < kMostDraws && station == Entity(); ++tries) {
        const Entity drawn = stationList.empty() ? Entity() : pickFrom(*this, stationList);
        const bool taken = drawn == beamFixStation || std::ranges::find(relativeStation, drawn) != std::end(relativeStation);
        if (drawn.isValid() && !taken) station = drawn;
      }
      if (station == Entity()) {
        print("fixFlood: no free station for a relative; the relative stays unnamed");
        relativeMessageSent[index] = true;
        continue;
      }
      fixFloodTimer = kRelativeInterval;
      return;
    }
    if (relativeMessageSent[index]) continue;
    relativeMessageSent[index] = true;
    playerRepulse.addToShipLog(format(_("crewFriends-shipLog", row.line), station.getCallSign()), "Magenta");
  }
  for (const Widget& button : kCrewFixButtons) {
    if (!playerRepulse.hasPlayerAtPosition(button.console) || !addOnce(button.key)) continue;
    playerRepulse.addCustomButton(button.console, button.key, _(button.context, "crew fixers"),
                                  [this] { showCrewFixers(); });
  }
  harassment_timer = 350;
  plot1 = &Escape::cumulativeHarassment;
}

}  // namespace tarnholm
