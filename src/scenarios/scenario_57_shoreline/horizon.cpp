// The black hole research: the crews bring Emory two goods, and the ship that delivered them scans
// the roaming black hole from close by for 30 seconds.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr std::string_view kFirstGoods[] = {"communication", "lifter", "repulsor"};

/// A status line of the scan: its console, and the member that holds its key once it was shown.
struct StatusLine {
  std::string_view position;
  std::string_view key;
  std::optional<std::string> Shoreline::*shown;
};
constexpr StatusLine kStatusLines[] = {
    {"Helms", "grawp_status_helm", &Shoreline::grawp_status_helm},
    {"Tactical", "grawp_status_tactical", &Shoreline::grawp_status_tactical},
    {"Science", "grawp_status_science", &Shoreline::grawp_status_science},
    {"Operations", "grawp_status_operations", &Shoreline::grawp_status_operations},
};
/// The scan buttons, on the consoles that may start the scan.
constexpr StatusLine kScanButtons[] = {
    {"Science", "scan button", &Shoreline::horizonScienceScanButton},
    {"Operations", "scan button operations", &Shoreline::horizonScienceScanButtonOperations},
};

/// Takes those of `items` that are shown off the scanning ship's consoles.
void removeScanItems(Shoreline& s, std::span<const StatusLine> items) {
  for (const StatusLine& item : items) {
    std::optional<std::string>& shown = s.*item.shown;
    if (!shown) continue;
    s.phScan.removeCustom(*shown);
    shown.reset();
  }
}

}  // namespace

void Shoreline::chooseHorizonParts() {
  if (!hr1part) hr1part = std::string(pickFrom(*this, kFirstGoods));
  hr2part = "sensor";
}

void Shoreline::horizonOrderMessage(double) {
  if (!stationEmory.isValid()) {
    endMission(&Shoreline::plotR, horizonMission, "Req Horizon");
    return;
  }
  if (!horizonMessage) {
    toAllPlayers(format(_("goal-shipLog",
                          "[Emory] After years of study we are close to a breakthrough in our research on mobile "
                          "black holes. The next phase needs your help: please bring us some %s and some %s."),
                        *hr1part, *hr2part));
    horizonMessage = "done";
  }
  bringHorizonGoods();
}

void Shoreline::bringHorizonGoods() {
  secondaryOrders = format(_("orders-comms", "\nBring %s and %s to station Emory"), *hr1part, *hr2part);
  horizonScanRange = 5000 - 200 * difficulty;
  plotR = &Shoreline::horizonStationDeliver;
}

void Shoreline::horizonStationDeliver(double) {
  if (!stationEmory.isValid()) {
    endMission(&Shoreline::plotR, horizonMission, "Req Horizon");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    if (!p.isDocked(stationEmory) || fieldsOf(p).horizonComponents != "provided") continue;
    secondaryOrders = "\n" + _("orders-comms", "Gather sensor data from black hole by close approach");
    horizonScienceMessageStartTimer = 20;
    phScan = p;
    elapsedScanTime = 0;
    plotR = &Shoreline::horizonScienceMessage;
  }
}

void Shoreline::horizonScienceMessage(double delta) {
  // The scanning ship is gone: another ship that brought the goods may take its place.
  if (!phScan.isValid()) {
    removeScanItems(*this, kScanButtons);
    removeScanItems(*this, kStatusLines);
    scanGrawpButton = false;
    scanGrawp = false;
    bringHorizonGoods();
    return;
  }
  shoreline::PlayerFields& fields = fieldsOf(phScan);
  horizonScienceMessageStartTimer -= delta;
  if (horizonScienceMessageStartTimer < 0 && fields.horizonConsoleMessage != "sent") {
    horizonConsoleMessage = "grawp scan instructions";
    for (const std::string_view position : {"Science", "Operations"}) {
      if (!phScan.hasPlayerAtPosition(position)) continue;
      phScan.addCustomMessage(position, *horizonConsoleMessage,
                              _("goal-msgScience",
                                "Once the ship is close enough to the black hole, a button to start the black hole "
                                "scan appears here. Click it to start the scan, then stay within scanning distance "
                                "for a full 30 seconds to complete it."));
      fields.horizonConsoleMessage = "sent";
    }
  }
  std::string status;
  if (distance(phScan, grawp) < horizonScanRange) {
    status = _("goal-tabScience", "Grawp in range");
    if (scanGrawpButton && scanGrawp) {
      if (elapsedScanTime == 0) {
        elapsedScanTime = delta;
        elapsedScanTimeHalf = delta + 15;
        elapsedScanTimeGoal = delta + 30;
      } else {
        elapsedScanTime += delta;
      }
      if (elapsedScanTime > elapsedScanTimeHalf && fields.halfScanMessage != "sent") {
        phScan.addToShipLog(_("goal-shipLog", "[Scan technician] Black hole scan 50 percent complete"), "Blue");
        fields.halfScanMessage = "sent";
      }
      if (elapsedScanTime > elapsedScanTimeGoal) {
        completeBlackHoleScan();
        return;
      }
      status = format(_("goal-tabScience", "Grawp in range: %i"), std::ceil(elapsedScanTimeGoal - elapsedScanTime));
    } else if (!scanGrawpButton) {
      for (const StatusLine& button : kScanButtons) {
        if (!phScan.hasPlayerAtPosition(button.position)) continue;
        phScan.addCustomButton(button.position, button.key, _("goal-buttonScience", "Scan black hole"),
                               [this] { scanBlackHole(); });
        this->*button.shown = std::string(button.key);
        scanGrawpButton = true;
      }
    }
  } else {
    status = _("goal-tabScience", "Grawp out of range");
    if (scanGrawpButton) {
      removeScanItems(*this, kScanButtons);
      phScan.addToShipLog(_("goal-shipLog", "[Scan technician] Black hole scan aborted before completion"), "Blue");
      fields.halfScanMessage = "reset";
      elapsedScanTime = 0;
      scanGrawp = false;
      scanGrawpButton = false;
    }
  }
  for (const StatusLine& line : kStatusLines) {
    if (!phScan.hasPlayerAtPosition(line.position)) continue;
    phScan.addCustomInfo(line.position, line.key, status);
    this->*line.shown = std::string(line.key);
  }
}

void Shoreline::completeBlackHoleScan() {
  phScan.addToShipLog(_("goal-shipLog", "[Scan technician] Black hole scan complete"), "Blue");
  removeScanItems(*this, kScanButtons);
  removeScanItems(*this, kStatusLines);
  if (horizonRep != "awarded") {
    const std::vector<Entity> players = slotShips(*this, kSlots);
    if (!players.empty()) {
      players.front().addToShipLog(format(_("goal-shipLog",
                                            "[Emory] Thank you for the scan data that %s gathered. With it we can "
                                            "complete our research on mobile black holes."),
                                          phScan.getCallSign()),
                                   "Magenta");
    }
  }
  winRequiredMission(horizonMission, horizonRep, 70 - 5 * difficulty, "Req Horizon");
}

void Shoreline::scanBlackHole() {
  scanGrawp = true;
  phScan.addToShipLog(_("goal-shipLog", "[Scan technician] Black hole scan started"), "Blue");
}

}  // namespace tarnholm
