// Target drones along the course, and the hazard rings that turn around waypoints 2, 3 and 4.
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr int kRingMembersTurned = 4;

// Turns the first `count` members of a ring around `centre` by one degree; gone members keep
// their place in the list.
void turnRing(CorvathRace::Ring& list, double radius, Vec2 centre, std::size_t count) {
  for (std::size_t i = 0; i < list.size() && i < count; ++i) {
    Entity member = list[i];
    if (!member.isValid()) continue;
    auto* ring = member.getOrCreate<CorvathRace::RingFields>();
    ring->angle += 1;
    if (ring->angle == 360) ring->angle = 0;
    const Vec2 offset = vectorFromAngle(ring->angle, radius);
    member.setPosition(centre.x + offset.x, centre.y + offset.y);
  }
}

}  // namespace

void CorvathRace::spawnTargetDrone(double originx, double originy, std::string_view targetDroneID,
                                   std::string_view area, int sequenceNumber) {
  const std::string_view template_name = shootBack ? "Atlantis X23" : "Fighter";
  const double angle = random(0, 360);
  const double reach = random(2500, 4800);
  const Vec2 offset = vectorFromAngle(angle, reach);
  Entity drone = CpuShip().setTemplate(template_name).setPosition(originx + offset.x, originy + offset.y).setFaction("Radadir");
  // Without hull or shields, the first damage destroys it.
  drone.setHullMax(0).setShieldsMax({0}).setHull(0);
  drone.setCallSign(format("%s %s", drone.getCallSign(), targetDroneID));
  *drone.getOrCreate<DroneFields>() = {std::string(targetDroneID), std::string(area), sequenceNumber};
  if (shootBack) {
    drone.orderStandGround();
  } else {
    drone.orderIdle();
  }
  if (!droneList) droneList.emplace();
  droneList->push_back(drone);
  droneOwners.emplace_back(targetDroneID);
}

void CorvathRace::moveHazardAsteroids(Ring& list, double radius) { turnRing(list, radius, racePoint(2), kRingMembersTurned); }

void CorvathRace::moveHazardMines(Ring& list, double radius) { turnRing(list, radius, racePoint(3), kRingMembersTurned); }

void CorvathRace::moveHazardPacMines(Ring& list, double radius) { turnRing(list, radius, racePoint(4), list.size()); }

void CorvathRace::turnHazardRings() {
  for (auto& [radius, ring] : asteroidRings) moveHazardAsteroids(ring, radius);
  for (auto& [radius, ring] : mineRings) moveHazardMines(ring, radius);
  moveHazardPacMines(pacMine1000, 1000);
  moveHazardPacMines(pacMine850, 850);
}

}  // namespace tarnholm
