// The dying scientist: taken aboard near his station, brought to the doctor before his time runs
// out, and, once recovered, the key to his hull repair prototype, which the ship that retrieves it
// may use five times.
#include <algorithm>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::string_view kScientistStation = "95,158,160";
constexpr std::string_view kDoctorStation = "138,43,226";
constexpr double kPickupRange = 1500;
constexpr double kDeliveryRange = 1500;
constexpr double kRecoveryTime = 90;
constexpr int kRepairHullUses = 5;

constexpr std::string_view kRescueReminder = "Transport Terrence Forsythe from %s in %s to %s before he dies";
constexpr std::string_view kThanks =
    "[Terrence Forsythe] I owe you my life, and I will not forget it. Near %s in sector %s lies a prototype of my own "
    "design for ship system integration: once fitted, it lets your engineer repair hull damage rapidly and "
    "semi-automatically. I have transmitted the key that allows you to use it.";

// The carriers, which reach the prototype from farther off than the fighters.
constexpr std::string_view kCarrierTypes[] = {"Benedict", "Kiriya", "Saipan"};

double retrievalRange(Entity p) {
  const std::string type = p.getTypeName().value_or("");
  return std::ranges::find(kCarrierTypes, type) != std::end(kCarrierTypes) ? 1500 : 500;
}

}  // namespace

void CarrierFighters::rescueDyingScientist(double) {
  plot2name = "rescueDyingScientist";
  scientistDeathTimer = getScenarioTime() + 420 + (120 - 120 * difficulty);
  const bool moved = !scientistStation.isValid() || !doctorStation.isValid();
  if ((!scientistStation.isValid() && !redrawStation(scientistStation, false, "the dying scientist")) ||
      (!doctorStation.isValid() && !redrawStation(doctorStation, true, "the doctor"))) {
    betweenPlot2fleet();
    return;
  }
  scientistStationMark = markOf(scientistStation);
  doctorStationMark = markOf(doctorStation);
  const StationMark& sick = scientistStationMark;
  const std::string& doctor = doctorStationMark.call_sign;
  if (moved) {
    rewriteCommandLogEntry("rescue scientist", medicalEmergency("goal-incCall", sick.call_sign, sick.sector, doctor),
                           format(_("msgRelay", kRescueReminder), sick.call_sign, sick.sector, doctor));
  }
  const double length = random(2500, 3500);
  const double angle = random(0, 360);
  const Vec2 at = scientistStation.getPosition().value_or(Vec2{}) + vectorFromAngle(angle, length);
  hullArtifact = Artifact()
                     .setPosition(at.x, at.y)
                     .setModel("artifact2")
                     .allowPickup(false)
                     .setScanningParameters(3, 2)
                     .setDescriptions(_("scienceDescription-artifact", "Artificially manufactured object of unknown purpose"),
                                      _("scienceDescription-artifact", "Prototype device intended for ship system integration"))
                     .setRadarSignatureInfo(10, 50, 5);
  logToPlayers(medicalEmergency("goal-shipLog", sick.call_sign, sick.sector, doctor), kScientistStation);
  plot2reminder = format(_("orders-comms", kRescueReminder), sick.call_sign, sick.sector, doctor);
  plot2name = "getSickScientist";
  plot2 = &CarrierFighters::getSickScientist;
}

void CarrierFighters::getSickScientist(double) {
  plot2name = "getSickScientist";
  const double now = getScenarioTime();
  if (now > scientistDeathTimer.value_or(now) || !scientistStation.isValid()) {
    scientistDies();
    return;
  }
  const std::vector<Entity> ships = getActivePlayerShips();
  const auto near = std::ranges::find_if(ships, [this](Entity p) { return distance(p, scientistStation) <= kPickupRange; });
  if (near == ships.end()) return;
  const Entity p = *near;
  playerWithScientist = p;
  const std::string ship = p.getCallSign();
  const std::string& sick = scientistStationMark.call_sign;
  const std::string& doctor = doctorStationMark.call_sign;
  const std::string aboard = format(
      _("goal-shipLog", "[%s] Terrence Forsythe has been transported aboard your ship. Please take him to Dr. Polaski on %s. "),
      sick, doctor);
  const int minutes = static_cast<int>((*scientistDeathTimer - now) / 60);
  std::string told;
  if (minutes == 0) {
    told = format(_("goal-shipLog", "%sWe believe he has less than a minute to live."), aboard);
  } else if (minutes == 1) {
    told = format(_("goal-shipLog", "%sWe think he has about a minute before he dies"), aboard);
  } else {
    told = format(_("goal-shipLog", "%sHe probably has about %i minutes to live"), aboard, minutes);
  }
  p.addToShipLog(told, kScientistStation);
  addCommandLogEntry(
      "picked up sick scientist",
      format(_("goal-incCall",
               "Terrence Forsythe transported aboard %s from station %s to be transported quickly to Dr. Polaski on "
               "station %s."),
             ship, sick, doctor),
      format(_("msgRelay", "%s should take dying scientist to Dr. Polaski on station %s in %s"), ship, doctor,
             doctorStation.getSectorName()),
      0, &CarrierFighters::deliverSickScientist);
  plot2name = "deliverSickScientist";
  plot2 = &CarrierFighters::deliverSickScientist;
  reputationBump();
  ++mission_milestones;
  const std::string others = format(_("goal-shipLog", "Terrence Forsyth aboard %s"), ship);
  for (const Entity other : ships) {
    if (other != p) other.addToShipLog(others, kHeadquarters);
  }
}

void CarrierFighters::deliverSickScientist(double) {
  plot2name = "deliverSickScientist";
  const double now = getScenarioTime();
  if (now > scientistDeathTimer.value_or(now)) {
    scientistDies();
    return;
  }
  const std::string& doctor = doctorStationMark.call_sign;
  if (!doctorStation.isValid()) {
    logToPlayers(format(_("goal-shipLog", "%s has been destroyed"), doctor), kHeadquarters);
    scientistDies();
    return;
  }
  if (!playerWithScientist.isValid()) {
    scientistDies();
    return;
  }
  if (distance(playerWithScientist, doctorStation) > kDeliveryRange) return;
  constexpr std::string_view received =
      "[%s] We have received your emergency medical transport of research scientist Terrence Forsythe. Doctor "
      "Zezidaine Polaski has stabalized his condition.";
  playerWithScientist.addToShipLog(format(_("goal-shipLog", received), doctor), kDoctorStation);
  plot2name = "keyToArtifact";
  plot2reminder.reset();
  scientistRecoveryTimer = now + kRecoveryTime;
  plot2 = &CarrierFighters::keyToArtifact;
  reputationBump();
  ++mission_milestones;
  addCommandLogEntry("delivered scientist", format(_("goal-incCall", received), doctor),
                     format(_("msgRelay", "Terrence Forsythe delivered to Dr. Polaski on station %s"), doctor), 0,
                     &CarrierFighters::keyToArtifact);
}

void CarrierFighters::keyToArtifact(double) {
  plot2name = "keyToArtifact";
  const double now = getScenarioTime();
  if (now <= scientistRecoveryTimer.value_or(now)) return;
  const StationMark& sick = scientistStationMark;
  logToPlayers(format(_("goal-shipLog", kThanks), sick.call_sign, sick.sector), kDoctorStation);
  plot2name = "recoverHullArtifact";
  plot2reminder = format(_("orders-comms", "Recover hull repair prototype near %s in %s."), sick.call_sign, sick.sector);
  plot2 = &CarrierFighters::recoverHullArtifact;
  addCommandLogEntry("grateful recovered scientist", format(_("goal-incCall", kThanks), sick.call_sign, sick.sector),
                     format(_("msgRelay", "Recover hull repair prototype near %s in %s."), sick.call_sign, sick.sector),
                     0, &CarrierFighters::recoverHullArtifact);
}

void CarrierFighters::recoverHullArtifact(double) {
  plot2name = "recoverHullArtifact";
  // A prototype lost in space (a black hole, a stray shot) can no longer be had: the next fleet comes.
  if (!hullArtifact.isValid()) {
    print("The hull repair prototype is gone: the mission is given up");
    betweenPlot2fleet();
    return;
  }
  const std::vector<Entity> ships = getActivePlayerShips();
  const auto near =
      std::ranges::find_if(ships, [this](Entity p) { return distance(p, hullArtifact) <= retrievalRange(p); });
  if (near == ships.end()) return;
  playerWithAutoHullRepair = *near;
  installAutoHullRepair();
  hullArtifact.destroy();
  betweenPlot2fleet();
  ++mission_milestones;
}

void CarrierFighters::scientistDies() {
  logToPlayers(_("goal-shipLog", "Terrence Forsythe has perished"), kHeadquarters);
  betweenPlot2fleet();
}

// ---- the hull repair prototype ------------------------------------------------------------------

void CarrierFighters::installAutoHullRepair() {
  repairHullUses = kRepairHullUses;
  const Entity p = playerWithAutoHullRepair;
  const std::string installed = format(_("-msgEngineer", "Hull repair prototype installed. Limited to %i uses"), repairHullUses);
  p.addCustomMessage("Engineering", "hullUseMsg", installed);
  p.addCustomMessage("Engineering+", "hullUseMsgPlus",
                     format(_("-msgEngineer+", "Hull repair prototype installed. Limited to %i uses"), repairHullUses));
  addRepairHullButtons();
}

void CarrierFighters::addRepairHullButtons() {
  const Entity p = playerWithAutoHullRepair;
  repairHullButton = format("repairHullButton%i", repairHullUses);
  repairHullButtonPlus = format("repairHullButtonPlus%i", repairHullUses);
  p.addCustomButton("Engineering", *repairHullButton, format(_("-buttonEngineer", "Repair Hull (%i)"), repairHullUses),
                    [this] { repairHull(); });
  p.addCustomButton("Engineering+", *repairHullButtonPlus,
                    format(_("-buttonEngineer+", "Repair Hull (%i)"), repairHullUses), [this] { repairHull(); });
}

void CarrierFighters::repairHull() {
  const Entity p = playerWithAutoHullRepair;
  if (!p.isValid() || repairHullUses <= 0 || p.getHull() >= p.getHullMax()) return;
  p.setHull(p.getHullMax());
  --repairHullUses;
  if (repairHullButton) p.removeCustom(*repairHullButton);
  if (repairHullButtonPlus) p.removeCustom(*repairHullButtonPlus);
  repairHullButton.reset();
  repairHullButtonPlus.reset();
  if (repairHullUses > 0) addRepairHullButtons();
}

}  // namespace tarnholm
