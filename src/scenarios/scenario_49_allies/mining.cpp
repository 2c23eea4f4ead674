// The mining conflict: a Radadir fleet attacks the Devudored gas mining station Cloud City, which
// circles the gas giant Bespin far beyond the border. The fleet destroyed is a success; Cloud City
// destroyed hands the game to the Radadir. A crew near Cloud City sets the Dizede moving.
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr double kOrbitRadius = 3500;
constexpr double kDizedeTrigger = 30000;
constexpr double kDizedeWarningDelay = 120;

void flyAllTowards(const std::vector<Entity>& fleet, Vec2 at) {
  for (const Entity ship : fleet) ship.orderFlyTowards(at.x, at.y);
}

}  // namespace

void FactionTerritories::miningConflict(double) {
  if (setUpMiningConflict != "done") startMiningConflict();
  plot1 = &FactionTerritories::checkMiningConflictEvents;
}

void FactionTerritories::startMiningConflict() {
  setUpMiningConflict = "done";
  removeGMFunction(GMMining);
  tellShips(_("BespinGoal-shipLog",
              "Our allies, the Devudored tell us that the Radadirs are attacking the mining facility around the "
              "planet Bespin. We rely heavily on that mineral supply for commerce and military operations. Contact "
              "the Devudored and render assistance"));
  primaryOrders = _("BespinOrders-comms", "Contact Devudored and render assistance with Radadir attack");
  const double angle = random(borderStartAngle - 30, borderStartAngle + 30);
  const double reach = random(100000, 130000);
  const Vec2 bespin = vectorFromAngle(angle, reach);
  bespinX = bespin.x;
  bespinY = bespin.y;
  planetBespin = Planet()
                     .setPosition(bespinX, bespinY)
                     .setPlanetRadius(2700)
                     .setDistanceFromMovementPlane(-2000)
                     .setCallSign("Bespin")
                     .setPlanetSurfaceTexture("planets/gas-1.png")
                     .setAxialRotationTime(300)
                     .setDescription(_("scienceDescription-planet", "Gas giant suitable for mining"));
  stationCloudCity = SpaceStation()
                         .setTemplate("Small Station")
                         .setFaction("Devudored")
                         .setCommsScript("")
                         .setCommsFunction([this](Entity ship, Entity target) { commsStation(ship, target); })
                         .setPosition(bespinX, bespinY + kOrbitRadius)
                         .setCallSign("Cloud City")
                         .setDescription(_("scienceDescription-station", "Bespin Gas Mining"));
  stationOf(stationCloudCity).goods = std::vector<StationGood>{{"cobalt", 5, 68}};
  ccOrbitDelayTimer = ccOrbitDelayInterval;
  ccoa = 90;
  if (miningConflictDiagnostic) print("mining planet and station established");
  const double attack_angle = random(borderStartAngle + 200, borderStartAngle + 250);
  const double attack_reach = random(30000, 50000);
  const Vec2 start = bespin + vectorFromAngle(attack_angle, attack_reach);
  menaceMiningFleet = spawnEnemies(start.x, start.y, 2, "Radadir");
  flyAllTowards(menaceMiningFleet, bespin);
  radadirFleetList.push_back(menaceMiningFleet);
  for (const Entity ship : devudoredFleet[0]) ship.orderDefendTarget(stationCloudCity);
  scarceResources = true;
}

void FactionTerritories::checkMiningConflictEvents(double delta) {
  if (!stationCloudCity.isValid()) {
    endGame(_("Bespin-msgMainscreen", "Mining station Cloud City destroyed"), false, "Radadir");
    return;
  }
  if (!dizedeMiningOpportunity) {
    const std::optional<Entity> closest = closestPlayerTo(*this, stationCloudCity, {.last_slot = kSlots});
    if (closest && distance(*closest, stationCloudCity) < kDizedeTrigger) {
      dizedeMiningOpportunity = true;
      dizedeMiningWarningTimer = kDizedeWarningDelay;
      flyAllTowards(dizedeFleet[0], devudoredFleetBase[0].getPosition().value_or(Vec2{}));
      humanMiningTargetStation = nearStations(dizedeFleetBase[1], humanStationList);
      for (const Entity ship : dizedeFleet[1]) {
        if (humanMiningTargetStation) {
          const Vec2 at = humanMiningTargetStation->getPosition().value_or(Vec2{});
          ship.orderFlyTowards(at.x, at.y);
        } else {
          ship.orderRoaming();
        }
      }
    }
  }
  if (dizedeMiningOpportunity && !dizede2Released &&
      (!humanMiningTargetStation || !humanMiningTargetStation->isValid())) {
    dizede2Released = true;
    for (const Entity ship : dizedeFleet[1]) ship.orderRoaming();
  }
  if (dizedeMiningWarningTimer) {
    *dizedeMiningWarningTimer -= delta;
    if (*dizedeMiningWarningTimer < 0 && !dizedeMiningWarning) {
      dizedeMiningWarning = true;
      tellShips(_("Bespin-shipLog",
                  "Looks like the Dizede are taking advantage of the Radadir mining incident by sending forces "
                  "against us and the Devudored"));
    }
  }
  if (countValid(menaceMiningFleet) == 0) {
    tellShips(_("Bespin-shipLog", "The Devudored thanked us for the help with the Radadirs around Cloud City"));
    scarceResources = false;
    plot1 = nullptr;
    primaryOrders.clear();
  }
}

void FactionTerritories::movingObjects(double delta) {
  if (!ccOrbitDelayTimer) return;
  *ccOrbitDelayTimer -= delta;
  if (*ccOrbitDelayTimer >= 0) return;
  ccoa += 1;
  if (ccoa >= 360) ccoa = 0;
  if (stationCloudCity.isValid()) {
    const Vec2 at = Vec2{bespinX, bespinY} + vectorFromAngle(ccoa, kOrbitRadius);
    stationCloudCity.setPosition(at.x, at.y);
  }
  *ccOrbitDelayTimer = ccOrbitDelayInterval;
}

}  // namespace tarnholm
