#include "scenarios/scenario_07_gftp/ghost_from_the_past.h"

#include <cmath>
#include <cstddef>

#include "scenarios/scenario_07_gftp/world.h"

namespace tarnholm {

namespace {

constexpr std::string_view kStationDescription = "scienceDescription-station";
constexpr double kPiApproximation = 3.14;  // the bearing's own approximation of pi

}  // namespace

void GhostFromThePast::init() {
  createFerrinGate();
  createStrikeTeam();
  createDunmarrow();
  createAssault();
  createBlackSite();
  createLightbringer();
  createSwarmCommand();
  create([this] { return Nebula(); }, 5, 10000, 60000, -10000, 10000);
  createPlayer();
  main_mission = 1;
  mission_timer = 0.0;
  dunmarrow.sendCommsMessage(
      player, _("goal-incCall",
                "Your R&R aboard Ferrin Gate is cut short by an urgent broadcast from Central Command:\n\n"
                "Vorrin, come in. A hostile Vedodoza swarm has just jumped into the sector, its main force heading "
                "for the Dunmarrow Mining Complex. Proceed at once to Dunmarrow and help defend it. Mind the dense "
                "asteroid agglomeration on your way.\n\nThis is not an exercise."));
}

Entity GhostFromThePast::ship(const ShipRow& row) {
  const Entity made =
      CpuShip().setFaction(row.faction).setTemplate(row.template_name).setPosition(row.position.x, row.position.y);
  if (!row.call_sign.empty()) made.setCallSign(row.call_sign);
  return made;
}

void GhostFromThePast::createFerrinGate() {
  ferrin_gate = SpaceStation()
                    .setTemplate("Small Station")
                    .setFaction("Diver Uvud")
                    .setCallSign("Ferrin Gate")
                    .setPosition(-21200, 45250)
                    .setDescription(_(kStationDescription, "A merchant and entertainment hub."));
  parangon = ship(kParangon).orderDefendTarget(ferrin_gate).setScanned(true);
  for (const ShipRow& row : kParangonWing) ship(row).orderDefendTarget(parangon).setScanned(true);
}

void GhostFromThePast::createStrikeTeam() {
  for (const ShipRow& row : kStrikeTeam) ship(row).orderRoaming();
  Nebula().setPosition(-42000, 46000);
}

void GhostFromThePast::createDunmarrow() {
  dunmarrow = SpaceStation()
                  .setTemplate("Medium Station")
                  .setFaction("Diver Uvud")
                  .setCallSign("Dunmarrow")
                  .setPosition(32000, 9000)
                  .setDescription(_(kStationDescription,
                                    "The Dunmarrow Mining Complex centralises efforts to mine the sector's "
                                    "material-rich asteroids."));
  create([this] { return Asteroid(); }, 90, 4000, 16000, 32000, 9000);
  create([this] { return VisualAsteroid(); }, 70, 4000, 15000, 32000, 9000);
  euphrates = ship(kEuphrates).setScanned(true).orderDefendTarget(dunmarrow);
  for (const ShipRow& row : kEuphratesWing) ship(row).orderDefendTarget(euphrates).setScanned(true);
  tigris = ship(kTigris).setScanned(true).orderDefendTarget(dunmarrow);
  for (const ShipRow& row : kTigrisWing) ship(row).orderDefendTarget(tigris).setScanned(true);
}

void GhostFromThePast::createAssault() {
  for (std::size_t i = 0; i < std::size(kBreakers); ++i) {
    const Entity breaker = ship(kBreakers[i]);
    if (i + 1 < std::size(kBreakers)) {
      breaker.orderRoaming();
    } else {
      breaker.orderAttack(dunmarrow);
    }
  }
  for (const ShipRow& row : kBreakerFighters) ship(row).orderRoaming();
}

void GhostFromThePast::createBlackSite() {
  black_site = SpaceStation()
                   .setTemplate("Small Station")
                   .setFaction("Independent")
                   .setCallSign("Black Site #114")
                   .setPosition(-45600, -14800)
                   .setDescription(_(kStationDescription, "A Diver Uvud secret base. Its purpose is highly classified."));
  create([this] { return Nebula(); }, 4, 10000, 15000, -45600, -14800);
  create([this] { return Mine(); }, 8, 5000, 7500, -45600, -14800);
}

void GhostFromThePast::createLightbringer() {
  lightbringer = ship(kLightbringer);
  Nebula().setPosition(kLightbringerStart.x, kLightbringerStart.y);
  create([this] { return Nebula(); }, 2, 4500, 5500, kLightbringerStart.x, kLightbringerStart.y);
  nsa = SpaceStation()
            .setTemplate("Small Station")
            .setFaction("Diver Uvud")
            .setCallSign("NSA")
            .setPosition(5000, 5000)
            .setDescription(_(kStationDescription, kNsaDescription));
  nsa.setCommsScript("");
}

void GhostFromThePast::createSwarmCommand() {
  swarm_command = ship(kSwarmCommand);
  swarm_command.setCommsFunction([this](Entity source, Entity target) { swarmCommandComms(source, target); });
  for (std::size_t i = 0; i < drones.size(); ++i) drones[i] = ship(kDrones[i]).orderDefendTarget(swarm_command);
  Nebula().setPosition(kSwarmCommandStart.x, kSwarmCommandStart.y);
  create([this] { return Nebula(); }, 3, 4500, 5500, kSwarmCommandStart.x, kSwarmCommandStart.y);
}

void GhostFromThePast::createPlayer() {
  player = PlayerSpaceship()
               .setTemplate("Atlantis")
               .setFaction("Diver Uvud")
               .setCallSign("Vorrin")
               .setPosition(-22000, 44000);
  allowNewPlayerShips(false);
}

// ---- module functions ---------------------------------------------------------------------------

Entity GhostFromThePast::spawnHacker() {
  return CpuShip()
      .setTemplate("Transport1x1")
      .setHullMax(100)
      .setHull(100)
      .setShieldsMax({50, 50})
      .setShields({50, 50})
      .setImpulseMaxSpeed(120)
      .setRotationMaxSpeed(10);
}

Entity GhostFromThePast::spawnNuker() {
  return CpuShip()
      .setTemplate("Phobos T3")
      .setHullMax(100)
      .setHull(100)
      .setShieldsMax({100, 100})
      .setShields({100, 100})
      .setImpulseMaxSpeed(80)
      .setRotationMaxSpeed(5)
      .setBeamWeapon(0, 0, 0, 0, 0, 0)
      .setBeamWeapon(1, 0, 0, 0, 0, 0)
      .setWeaponStorageMax("Homing", 0)
      .setWeaponStorageMax("Nuke", 10)
      .setWeaponStorage("Nuke", 10);
}

void GhostFromThePast::create(const ObjectFactory& object_type, int amount, double dist_min, double dist_max,
                              double x0, double y0) {
  placeRandomAroundPoint(*this, object_type, amount, dist_min, dist_max, x0, y0);
}

double GhostFromThePast::find(double x_target, double y_target, double randomness) {
  const auto at = player.getPosition();
  const Vec2 p = at.value_or(Vec2{});
  const double a = 180.0 * std::atan2(p.y - y_target, p.x - x_target) / kPiApproximation;
  const double e = random(-randomness, randomness);
  const double sum = e + 270.0 + a;
  // The modulo of a floored division, so that the result lies in [0, 360).
  const double v = sum - std::floor(sum / 360.0) * 360.0;
  return round(v, 1);
}

double GhostFromThePast::round(double num, int idp) {
  const double scale = std::pow(10.0, idp);
  return std::floor(num * scale + 0.5) / scale;
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(GhostFromThePast)
