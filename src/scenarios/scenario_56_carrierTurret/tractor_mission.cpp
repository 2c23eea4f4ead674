// The disabled ship: it calls for help, the carrier fetches tractor equipment from a station,
// connects it, pulls the ship in and carries it to a friendly station, which repairs it in a
// minute. The tow is the ship's own autopilot docking with the carrier or standing its ground.
#include <array>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::string_view kDisabledShip = "#556b2f";
constexpr std::string_view kRepairStation = "178,150,80";
constexpr double kTractorReach = 5000;
constexpr double kHandoverRange = 1500;
constexpr double kHintRange = 5000;
constexpr double kConfirmDelay = 40;
constexpr double kRepairTime = 60;
constexpr double kDisabledDrives = -0.5;

constexpr std::array<std::string_view, 6> kDisabledShipNames = {"Cropper", "Dunner",  "Forthwith",
                                                                 "Stellar", "Trammel", "Greeble"};

void holdDrives(Entity ship, double health) {
  ship.setSystemHealth("warp", health);
  ship.setSystemHealth("jumpdrive", health);
}

}  // namespace

void CarrierFighters::tractorDisabledShip(double) {
  plot3name = "tractorDisabledShip";
  if (getScenarioTime() <= plot3DelayTimer) return;
  if (!playerCarrier.isValid() ||
      (!tractorStation.isValid() && !redrawStation(tractorStation, false, "the tractor equipment"))) {
    betweenPlot3fleet();
    return;
  }
  tractorStationMark = markOf(tractorStation);
  // With the home station gone no ship is farthest from it: the carrier stands in.
  const Entity from = farthestPlayerFrom(homeStation).value_or(playerCarrier);
  const double length = random(40000, 45000);
  const double angle = random(0, 360);
  const Vec2 at = from.getPosition().value_or(Vec2{}) + vectorFromAngle(angle, length);
  tractorShip = CpuShip().setTemplate("Strikeship").setFaction("Diver Uvud").setPosition(at.x, at.y).setScanned(true);
  holdDrives(tractorShip, kDisabledDrives);
  tractorShip.orderStandGround();
  tractorShip.setCallSign(pickFrom(*this, kDisabledShipNames));
  tractorShipName = tractorShip.getCallSign();
  const std::string sector = tractorShip.getSectorName();
  logToPlayers(format(_("goal-shipLog",
                        "[%s] Help requested: Our engines are damaged beyond our ability to repair. We are located in %s."),
                      tractorShipName, sector),
               kDisabledShip);
  plot3name = "confirmRescue";
  confirmRescueTimer = getScenarioTime() + kConfirmDelay;
  plot3 = &CarrierFighters::confirmRescue;
  addCommandLogEntry(
      "disabled ship needs help",
      format(_("goal-incCall",
               "%s requests help stating: Our engines are damaged beyond our ability to repair. We are located in sector %s."),
             tractorShipName, sector),
      format(_("msgRelay", "Help %s in sector %s with their damaged engines"), tractorShipName, sector), 0,
      &CarrierFighters::confirmRescue);
}

void CarrierFighters::confirmRescue(double) {
  plot3name = "confirmRescue";
  const double now = getScenarioTime();
  if (now <= confirmRescueTimer.value_or(now)) return;
  if (!playerCarrier.isValid()) {
    betweenPlot3fleet();
    return;
  }
  const StationMark& equipment = tractorStationMark;
  const std::string carrier = playerCarrier.getCallSign();
  const std::string told =
      format(_("goal-shipLog", "Station %s in %s has tractor equipment you can use to tractor %s in for repairs"),
             equipment.call_sign, equipment.sector, tractorShipName);
  playerCarrier.addToShipLog(told, kHeadquarters);
  plot3reminder = format(_("orders-comms", "Install tractor equipment in %s from station %s in %s"), carrier,
                         equipment.call_sign, equipment.sector);
  plot3name = "awaitingTractor";
  plot3 = &CarrierFighters::awaitingTractor;
  addCommandLogEntry(
      "a station with tractor",
      format(_("goal-incCall", "Station %s in %s has tractor equipment you can use to tractor %s in for repairs"),
             equipment.call_sign, equipment.sector, tractorShipName),
      format(_("msgRelay", "Install tractor equipment in %s from station %s in %s"), carrier, equipment.call_sign,
             equipment.sector),
      0, &CarrierFighters::awaitingTractor);
}

void CarrierFighters::giveUpTractor() {
  disableTractorOn();
  disableTractorOff();
  betweenPlot3fleet();
}

void CarrierFighters::awaitingTractor(double) {
  plot3name = "awaitingTractor";
  if (!playerCarrier.isValid() || !tractorShip.isValid()) {
    giveUpTractor();
    return;
  }
  holdDrives(tractorShip, kDisabledDrives);
  if (!tractorInstalled || distance(playerCarrier, tractorShip) >= kTractorReach) {
    disableTractorOn();
    disableTractorOff();
    return;
  }
  enableTractorOn();
  enableTractorOff();
  const std::string carrier = playerCarrier.getCallSign();
  if (tractorShip.isDocked(playerCarrier)) {
    if (tractorPlayerDockMsg) return;
    tractorPlayerDockMsg = "tractorPlayerDockMsg";
    constexpr std::string_view docked = "%s has been tractored to %s and is now docked";
    if (playerCarrier.hasPlayerAtPosition("Weapons")) {
      playerCarrier.addCustomMessage("Weapons", *tractorPlayerDockMsg,
                                     format(_("-msgWeapons", docked), tractorShipName, carrier));
    }
    if (playerCarrier.hasPlayerAtPosition("Tactical")) {
      playerCarrier.addCustomMessage("Tactical", *tractorPlayerDockMsg,
                                     format(_("-msgTactical", docked), tractorShipName, carrier));
    }
    return;
  }
  tractorPlayerDockMsg.reset();
  if (repairStation && !repairStation->isValid()) {
    repairStation.reset();
    return;
  }
  if (!repairStation) {
    const std::optional<Entity> station = drawFriendlyStation();
    if (!station) {
      print("No friendly station left to repair the disabled ship: the mission is given up");
      giveUpTractor();
      return;
    }
    repairStation = *station;
    const std::string repairs = station->getCallSign();
    const std::string told = format(_("goal-shipLog", "Tractor %s to %s to be repaired"), tractorShipName, repairs);
    playerCarrier.addToShipLog(told, kHeadquarters);
    plot3reminder = format(_("orders-comms", "Tractor %s to %s"), tractorShipName, repairs);
    addCommandLogEntry("tractor in disabled ship",
                       format(_("goal-incCall", "Tractor %s to %s to be repaired"), tractorShipName, repairs),
                       format(_("msgRelay", "Tractor %s to %s"), tractorShipName, repairs), 0,
                       &CarrierFighters::awaitingTractor);
    return;
  }
  const Entity station = *repairStation;
  const std::string repairs = station.getCallSign();
  if (distance(tractorShip, station) <= kHandoverRange || playerCarrier.isDocked(station)) {
    constexpr std::string_view thanks =
        "Station %s says: Thanks for bringing %s in for repairs, %s. We'll take it from here";
    playerCarrier.addToShipLog(format(_("goal-shipLog", thanks), repairs, tractorShipName, carrier), kRepairStation);
    tractorShip.orderDock(station);
    disableTractorOn();
    disableTractorOff();
    repairDelayTimer = getScenarioTime() + kRepairTime;
    plot3name = "awaitRepairs";
    plot3reminder.reset();
    plot3 = &CarrierFighters::awaitRepairs;
    reputationBump();
    addCommandLogEntry("awaiting repairs", format(_("goal-incCall", thanks), repairs, tractorShipName, carrier),
                       format(_("msgRelay", "%s turned over to %s for repairs."), tractorShipName, repairs), 0,
                       &CarrierFighters::awaitRepairs);
    return;
  }
  if (!bringCloser && distance(tractorShip, station) <= kHintRange) {
    playerCarrier.addToShipLog(
        format(_("goal-shipLog", "[%s] Greetings, %s. You'll need to tractor %s to within 1.5U before we can start repairs"),
               repairs, carrier, tractorShipName),
        kRepairStation);
    bringCloser = true;
  }
}

void CarrierFighters::awaitRepairs(double) {
  plot3name = "awaitRepairs";
  const double now = getScenarioTime();
  if (now <= repairDelayTimer.value_or(now)) return;
  holdDrives(tractorShip, 1);
  logToPlayers(format(_("goal-shipLog", "[%s] Our engines have been repaired and we stand ready to assist"), tractorShipName),
               kDisabledShip);
  ++mission_milestones;
  addCommandLogEntry("friendly ship ready to help",
                     format(_("goal-incCall", "[From %s] Our engines have been repaired and we stand ready to assist"),
                            tractorShipName),
                     format(_("msgRelay", "%s is ready to help us in our mission."), tractorShipName), 0, nullptr);
  betweenPlot3fleet();
}

// ---- the equipment and the tractor buttons --------------------------------------------------------

void CarrierFighters::connectTractor() {
  const Entity carrier = playerCarrier;
  if (!carrier.isValid()) return;
  for (std::optional<std::string>* key : {&tractorIntegrationButton, &tractorIntegrationButtonPlus}) {
    if (*key) carrier.removeCustom(**key);
    key->reset();
  }
  constexpr std::string_view integrated =
      "The tractor equipment has been fully integrated with ship systems. It is ready for the weapons officer to "
      "activate at the appropriate time";
  if (carrier.hasPlayerAtPosition("Engineering")) {
    carrier.addCustomMessage("Engineering", "tractorConfirmationMsg", _("-msgEngineer", integrated));
  }
  if (carrier.hasPlayerAtPosition("Engineering+")) {
    carrier.addCustomMessage("Engineering+", "tractorConfirmationMsgPlus", _("-msgEngineer+", integrated));
  }
  constexpr std::string_view ready =
      "Tractor equipment installed.\nWhen %s is in range of the disabled ship, %s, You can engage the tractor system "
      "via the (Tractor On) button. This system works with %s's on board systems to draw and maneuver %s to %s until "
      "it is docked";
  const std::string name = carrier.getCallSign();
  if (carrier.hasPlayerAtPosition("Weapons")) {
    carrier.addCustomMessage(
        "Weapons", "wTractorConfirmationMsg",
        format(_("-msgWeapons", ready), name, tractorShipName, tractorShipName, tractorShipName, name));
  }
  if (carrier.hasPlayerAtPosition("Tactical")) {
    carrier.addCustomMessage(
        "Tactical", "tTractorConfirmationMsg",
        format(_("-msgTactical", ready), name, tractorShipName, tractorShipName, tractorShipName, name));
  }
  tractorInstalled = true;
}

void CarrierFighters::enableTractorOn() {
  if (tractorOnButton) return;
  tractorOnButton = "tractorOnButton";
  tractorOnButtonTac = "tractorOnButtonTac";
  playerCarrier.addCustomButton("Weapons", *tractorOnButton, _("-buttonWeapons", "Tractor On"),
                                [this] { simulateTractorOn(); });
  playerCarrier.addCustomButton("Tactical", *tractorOnButtonTac, _("-buttonTactical", "Tractor On"),
                                [this] { simulateTractorOn(); });
}

void CarrierFighters::enableTractorOff() {
  if (tractorOffButton) return;
  tractorOffButton = "tractorOffButton";
  tractorOffButtonTac = "tractorOffButtonTac";
  playerCarrier.addCustomButton("Weapons", *tractorOffButton, _("-buttonWeapons", "Tractor Off"),
                                [this] { simulateTractorOff(); });
  playerCarrier.addCustomButton("Tactical", *tractorOffButtonTac, _("-buttonTactical", "Tractor Off"),
                                [this] { simulateTractorOff(); });
}

void CarrierFighters::disableTractorOn() {
  for (std::optional<std::string>* key : {&tractorOnButton, &tractorOnButtonTac}) {
    if (*key) playerCarrier.removeCustom(**key);
    key->reset();
  }
}

void CarrierFighters::disableTractorOff() {
  for (std::optional<std::string>* key : {&tractorOffButton, &tractorOffButtonTac}) {
    if (*key) playerCarrier.removeCustom(**key);
    key->reset();
  }
}

void CarrierFighters::simulateTractorOn() {
  if (!tractorShip.isValid() || !playerCarrier.isValid()) return;
  tractorShip.orderDock(playerCarrier);
  disableTractorOn();
  enableTractorOff();
}

void CarrierFighters::simulateTractorOff() {
  if (!tractorShip.isValid() || !playerCarrier.isValid()) return;
  tractorShip.orderStandGround();
  disableTractorOff();
  enableTractorOn();
}

}  // namespace tarnholm
