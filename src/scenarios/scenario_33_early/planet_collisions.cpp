// Contact damage near planets, and the research clocks of trainees and their probes near the
// orbital bodies.
#include <algorithm>

#include "host/host.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

// Beyond a planet's radius: how far the query reaches, and how close an observer must come.
constexpr double kQueryReach = 2000.0;
constexpr double kResearchReach = 1800.0;
// The extra reach of a ship type without one of its own, and of a probe.
constexpr double kDefaultShipDistance = 400.0;
constexpr double kProbeDistance = 50.0;
constexpr double kContactMargin = 100.0;
constexpr double kContactDamage = 5.0;
constexpr double kBlackHoleResearchReach = 6800.0;

bool onResearchTask(Entity ship) {
  const auto* fields = ship.get<TraineeShip>();
  return fields && fields->task == Task::Research;
}

bool arrivedProbeOf(Entity probe, Entity owner) {
  const auto* arrival = probe.get<ProbeArrival>();
  return isObjectType(probe, "ScanProbe") && probe.getOwner() == owner && arrival && arrival->arrived;
}

}  // namespace

void TraineeExercise::planetCollisionDetection() {
  for (const Entity planet : planetList) {
    const auto at = planet.getPosition();
    if (!at) continue;
    const double radius = planet.getPlanetRadius();
    host().getObjectsInRadius(at->x, at->y, radius + kQueryReach, nearby_);
    for (const Entity object : nearby_) {
      if (object.isValid()) collide(object, planet, *at, radius);
    }
  }
}

void TraineeExercise::collide(Entity object, Entity planet, Vec2 at, double radius) {
  const double d = distance(object, planet);
  if (isObjectType(object, "CpuShip")) {
    if (d <= radius + shipDistance(object, "cpu ship") + kContactMargin) {
      object.takeDamage(kContactDamage, "kinetic", at.x, at.y);
    }
  } else if (isObjectType(object, "PlayerSpaceship")) {
    if (d <= radius + shipDistance(object, "player ship") + kContactMargin) {
      object.takeDamage(kContactDamage, "kinetic", at.x, at.y);
    }
    if (object.isValid() && onResearchTask(object)) researchStep(object, object, planet, radius);
  } else if (isObjectType(object, "ScanProbe")) {
    if (d <= radius + kProbeDistance) object.takeDamage(kContactDamage, "kinetic", at.x, at.y);
    const Entity owner = object.getOwner();
    if (object.isValid() && isObjectType(owner, "PlayerSpaceship") && onResearchTask(owner) &&
        arrivedProbeOf(object, owner)) {
      researchStep(object, owner, planet, radius);
    }
  }
}

double TraineeExercise::shipDistance(Entity ship, std::string_view kind) {
  const std::optional<std::string> type_name = ship.getTypeName();
  if (!type_name) {
    print("type name nil on " + std::string(kind) + ":", ship.getCallSign(), "defaulting to ship distance 400");
    return kDefaultShipDistance;
  }
  if (kind == "cpu ship") {
    if (const auto known = shipTemplateDistance(*type_name)) return *known;
    print("distance not retrieved from ship template for cpu ship:", ship.getCallSign(),
          "defaulting to ship distance 400");
    return kDefaultShipDistance;
  }
  if (const PlayerShipStats* stats = findPlayerShipStats(*type_name)) return stats->distance;
  print("distance not retrieved from player ship stats for player ship:", ship.getCallSign(),
        "defaulting to ship distance 400");
  return kDefaultShipDistance;
}

void TraineeExercise::researchStep(Entity observer, Entity p, Entity body, double radius) {
  auto& research = fieldsOf(p).orbital_body_research;
  if (!research) return;
  const bool near = distance(observer, body) < radius + kResearchReach;
  for (ResearchRecord& record : *research) {
    if (record.researched || record.body != body) continue;
    if (near) {
      clockResearch(p, record);
    } else {
      record.start_scan_clock.reset();
    }
  }
}

void TraineeExercise::blackHoleResearch(Entity p) {
  if (!onResearchTask(p) || !fieldsOf(p).orbital_body_research) return;
  auto& research = *fieldsOf(p).orbital_body_research;
  const auto record = std::find_if(research.begin(), research.end(),
                                   [](const ResearchRecord& r) { return isObjectType(r.body, "BlackHole"); });
  if (record == research.end() || record->researched) return;
  bool observed = false;
  if (distance(p, center_blackhole) < kBlackHoleResearchReach) {
    observed = true;
    clockResearch(p, *record);
  }
  host().getObjectsInRadius(terrain_center_x, terrain_center_y, kBlackHoleResearchReach, nearby_);
  for (const Entity object : nearby_) {
    if (!arrivedProbeOf(object, p)) continue;
    observed = true;
    if (!record->researched) clockResearch(p, *record);
  }
  if (!observed) record->start_scan_clock.reset();
}

void TraineeExercise::clockResearch(Entity p, ResearchRecord& record) {
  const double now = getScenarioTime();
  if (!record.start_scan_clock) {
    record.start_scan_clock = now;
  } else if (now - *record.start_scan_clock > research_task_length) {
    completeResearch(p, record);
  }
}

void TraineeExercise::completeResearch(Entity p, ResearchRecord& record) {
  record.researched = true;
  const std::string name = record.body.getCallSign();
  TraineeShip& fields = fieldsOf(p);
  fields.orbital_body_scanned_message_sci = "orbital_body_scanned_message_sci";
  p.addCustomMessage("Science", "orbital_body_scanned_message_sci", format(_("msgScience", "Scan complete for %s"), name));
  fields.orbital_body_scanned_message_ops = "orbital_body_scanned_message_ops";
  p.addCustomMessage("Operations", "orbital_body_scanned_message_ops",
                     format(_("msgOperations", "Scan complete for %s"), name));
}

}  // namespace tarnholm
