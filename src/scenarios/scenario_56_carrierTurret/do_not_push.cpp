// The last line of the plot: a tempting button on the carrier's weapons consoles that, once
// pressed, rings the carrier in black holes under a warp jammer.
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr double kRingRadius = 7500;
constexpr double kJammerRange = 10000;
constexpr int kBlackHoles = 8;
// The keys of the two buttons and the two messages.
constexpr std::string_view doNotPushButton = "doNotPushButton";
constexpr std::string_view doNotPushButtonTac = "doNotPushButtonTac";
constexpr std::string_view alienHackMsg = "alienHackMsg";
constexpr std::string_view alienHackMsgOp = "alienHackMsgOp";

}  // namespace

void CarrierFighters::doNotPush(double) {
  plot4name = "doNotPush";
  // Without a carrier the button waits for one bought at a station.
  if (!playerCarrier.isValid()) return;
  playerCarrier.addCustomButton("Weapons", doNotPushButton, _("-buttonWeapons", "Do Not Push"), [this] { pushed(); });
  playerCarrier.addCustomButton("Tactical", doNotPushButtonTac, _("-buttonTactical", "Do Not Push"), [this] { pushed(); });
  constexpr std::string_view kHacked =
      "Internal security sensors indicate ship systems hacked by unknown source. For a moment I thought I heard evil "
      "laughter";
  if (playerCarrier.hasPlayerAtPosition("Science")) {
    playerCarrier.addCustomMessage("Science", alienHackMsg, _("-msgScience", kHacked));
  }
  if (playerCarrier.hasPlayerAtPosition("Operations")) {
    playerCarrier.addCustomMessage("Operations", alienHackMsgOp, _("-msgOperations", kHacked));
  }
  plot4 = nullptr;
}

void CarrierFighters::pushed() {
  if (!playerCarrier.isValid()) return;
  const Vec2 at = playerCarrier.getPosition().value_or(Vec2{});
  for (int n = 0; n < kBlackHoles; ++n) {
    const Vec2 hole = at + vectorFromAngle(n * 360.0 / kBlackHoles, kRingRadius);
    BlackHole().setPosition(hole.x, hole.y);
  }
  sealed = WarpJammer().setPosition(at.x, at.y).setRange(kJammerRange).setFaction(difficulty >= 1 ? "Diver Uvud" : "Radadir");
  // Both buttons go with the first press, so the trap is sprung once.
  playerCarrier.removeCustom(doNotPushButton);
  playerCarrier.removeCustom(doNotPushButtonTac);
}

}  // namespace tarnholm
