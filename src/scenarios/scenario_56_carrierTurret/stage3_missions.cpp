// The third stage: after its first fleet, an extra homing tube, stronger beams and the tow of a
// disabled ship in random order, each followed by a fleet of its own.
#include <algorithm>
#include <array>

#include "host/format.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 3> kTubeParts = {"lifter", "circuit", "nanites"};
constexpr std::array<std::string_view, 5> kBeamMetals = {"gold", "platinum", "tritanium", "dilithium", "cobalt"};
constexpr std::array<std::string_view, 5> kBeamComponents = {"beam", "optic", "filament", "battery", "robotic"};

constexpr std::string_view kTubeReminder = "Get extra weapons tube from Boris Eggleston on %s in %s";
constexpr std::string_view kBeamReminder = "Talk to Frederico Booker on %s in %s about a beam upgrade";

}  // namespace

void CarrierFighters::chooseNextPlot3line(double) {
  plot3name = "chooseNextPlot3line";
  plot3reminder.reset();
  plot3 = drawMission(plot3choices, nextPlot3);
  if (!plot3) return;
  const double delay = random(40, 120);
  plot3DelayTimer = getScenarioTime() + delay;
}

void CarrierFighters::betweenPlot3fleet() {
  ef3 = betweenMissionsFleet("ef3");
  plot3reminder.reset();
  plot3name = "destroyef3";
  plot3 = &CarrierFighters::destroyef3;
}

// ---- the extra tube -----------------------------------------------------------------------------

void CarrierFighters::addTubeToShip(double) {
  plot3name = "addTubeToShip";
  if (getScenarioTime() <= plot3DelayTimer) return;
  const bool moved = !addTubeStation.isValid();
  const std::optional<std::string> part = moved && !redrawStation(addTubeStation, false, "Boris Eggleston")
                                              ? std::nullopt
                                              : chooseStockedPart(kTubeParts);
  if (!part) {
    print("No station or part left for the extra tube: the mission is given up");
    betweenPlot3fleet();
    return;
  }
  tubePart = *part;
  const std::string name = addTubeStation.getCallSign();
  const std::string sector = addTubeStation.getSectorName();
  if (moved) {
    rewriteCommandLogEntry("add missile tube", tubeIntroduction("goal-incCall", name, sector),
                           format(_("msgRelay", kTubeReminder), name, sector));
  }
  logToPlayers(tubeIntroduction("goal-shipLog", name, sector), kHeadquarters);
  plot3reminder = format(_("orders-comms", kTubeReminder), name, sector);
  plot3name = "tubeOfficer";
  plot3 = &CarrierFighters::tubeOfficer;
}

void CarrierFighters::tubeOfficer(double) {
  plot3name = "tubeOfficer";
  if (addTubeStation.isValid()) {
    const std::vector<Entity> ships = getActivePlayerShips();
    if (std::ranges::all_of(ships, [](Entity p) { return fieldsOf(p).tubeAdded; })) betweenPlot3fleet();
    return;
  }
  if (!redrawStation(addTubeStation, false, "Boris Eggleston")) {
    betweenPlot3fleet();
    return;
  }
  constexpr std::string_view moved = "Boris Eggleston changed his vacation spot to %s in %s";
  announceMove(addTubeStation,
               {.entry = "different vacation destination",
                .log = moved,
                .long_text = moved,
                .reminder = kTubeReminder,
                .trigger = &CarrierFighters::tubeOfficer},
               plot3reminder);
}

// ---- the beam upgrade ---------------------------------------------------------------------------

void CarrierFighters::upgradeBeamDamage(double) {
  plot3name = "upgradeBeamDamage";
  if (getScenarioTime() <= plot3DelayTimer) return;
  const bool moved = !beamDamageStation.isValid();
  std::optional<std::string> metal;
  std::optional<std::string> component;
  if (!moved || redrawStation(beamDamageStation, true, "Frederico Booker")) {
    metal = chooseStockedPart(kBeamMetals);
    component = chooseStockedPart(kBeamComponents);
  }
  if (!metal || !component) {
    print("No station or parts left for the beam upgrade: the mission is given up");
    betweenPlot3fleet();
    return;
  }
  beamPart1 = *metal;
  beamPart2 = *component;
  const std::string name = beamDamageStation.getCallSign();
  const std::string sector = beamDamageStation.getSectorName();
  if (moved) {
    rewriteCommandLogEntry("increase beam damage", beamIntroduction("goal-incCall", name, sector),
                           format(_("msgRelay", kBeamReminder), name, sector));
  }
  logToPlayers(beamIntroduction("goal-shipLog", name, sector), kHeadquarters);
  plot3reminder = format(_("orders-comms", kBeamReminder), name, sector);
  plot3name = "beamPhysicist";
  plot3 = &CarrierFighters::beamPhysicist;
}

void CarrierFighters::beamPhysicist(double) {
  plot3name = "beamPhysicist";
  if (beamDamageStation.isValid()) {
    int armed = 0;
    int upgraded = 0;
    for (const Entity p : getActivePlayerShips()) {
      if (p.getBeamWeaponRange(0) <= 0) continue;
      ++armed;
      if (fieldsOf(p).beamDamageUpgrade) ++upgraded;
    }
    if (armed == upgraded) {
      reputationBump();
      betweenPlot3fleet();
    }
    return;
  }
  if (!redrawStation(beamDamageStation, true, "Frederico Booker")) {
    betweenPlot3fleet();
    return;
  }
  constexpr std::string_view moved = "Frederico Booker has moved to station %s in %s";
  announceMove(beamDamageStation,
               {.entry = "move beam damage station",
                .log = moved,
                .long_text = moved,
                .reminder = kBeamReminder,
                .trigger = &CarrierFighters::beamPhysicist},
               plot3reminder);
}

}  // namespace tarnholm
