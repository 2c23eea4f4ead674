// The nova devices: the ring of far targets that a nova's rays shoot at, the first device, placed
// 60 U from the doomed star and due there when the First delay has passed, and the second, which
// leaves the Dizede base for the rescue star once the Second delay after the first nova is over.
#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr double kRayTargetDistance = 200000;
constexpr int kRayTargets = 360;
constexpr double kFirstLaunchDistance = 60000;
constexpr double kLaunchMarkRadius = 1000;
// The radar trace of a cloaked device.
constexpr double kDark = 20;
// Ticks of bright radar colours after each dark spell.
constexpr int kFlickerTicks = 3;

}  // namespace

void ZezezoviraRud::initializeNovaBeamTargets(bool demo) {
  if (remove_nbt) {
    nova_beam_targets.insert(nova_beam_targets.end(), remove_nbt->begin(), remove_nbt->end());
    return;
  }
  const Vec2 centre = demo ? Vec2{doomed_system_x, doomed_system_y} : Vec2{rescue_system_x, rescue_system_y};
  remove_nbt.emplace();
  for (int i = 1; i <= kRayTargets; ++i) {
    const Vec2 at = centre + vectorFromAngleNorth(i, kRayTargetDistance);
    const Entity target = VisualAsteroid().setPosition(at.x, at.y);
    nova_beam_targets.push_back(target);
    remove_nbt->push_back(target);
  }
}

Entity ZezezoviraRud::makeDevice(Vec2 at, Vec2 star_system, double delay) {
  const Entity device = Artifact().setPosition(at.x, at.y);
  nova::DeviceFields& fields = *device.getOrCreate<nova::DeviceFields>();
  fields.arrival_time = getScenarioTime() + delay;
  // Measured to the system's centre, where the star stands and the flight ends: a star destroyed
  // before the launch leaves the flight its length.
  fields.start_distance = distance(at.x, at.y, star_system.x, star_system.y);
  device.getOrCreate<nova::NovaMark>()->check_boom = true;
  const auto cycle = nova::signatureCycle();
  std::copy(cycle.begin(), cycle.end(), fields.scan_cycle.begin());
  nova::Signature& drawn = fields.scan_cycle[nova::kDrawnSignature];
  drawn.gravity = random(0, 1);
  drawn.electrical = random(0, 1);
  drawn.biological = random(0, 1);
  fields.scan_cycle_index = 1;
  const nova::Signature& first = fields.scan_cycle[0];
  device.setRadarSignatureInfo(first.gravity, first.electrical, first.biological);
  fields.scan_time = getScenarioTime() + 1;
  if (cloak_level >= 0) device.setRadarTraceColor(kDark, kDark, kDark);
  // The standard dialogues have nothing to say for a device.
  device.setCommsScript("").setCommsFunction([this](Entity source, Entity self) { commsNova(source, self); });
  device.setDescriptions(
      _("scienceDescription-artifact", "Anomalous high tech object"),
      _("scienceDescription-artifact", "Nova Fireworks - product of the Dizede Exclamatory Enterprise"));
  return device;
}

void ZezezoviraRud::constructNovaDemo() {
  nova_progress = {};
  final_nova_progress = {};
  nova_demo_angle = random(0, 360);
  const Vec2 launch =
      Vec2{doomed_system_x, doomed_system_y} + vectorFromAngleNorth(nova_demo_angle, kFirstLaunchDistance);
  nda_x = launch.x;
  nda_y = launch.y;
  nova_demo_artifact = makeDevice(launch, {doomed_system_x, doomed_system_y}, nova_delay);
  const int complexity = irandom(1, 2);
  const int depth = irandom(1, 2);
  nova_demo_artifact.setScanningParameters(complexity, depth).setFaction("Dizede");
  std::vector<double> corners;
  for (int corner = 0; corner < 6; ++corner) {
    const Vec2 at = launch + vectorFromAngleNorth(60.0 * corner, kLaunchMarkRadius);
    corners.insert(corners.end(), {at.x, at.y});
  }
  Zone().setPoints(corners);
}

void ZezezoviraRud::flyDevice(Entity device, Vec2 centre, double bearing, double fraction_left) {
  nova::DeviceFields& fields = *device.getOrCreate<nova::DeviceFields>();
  const Vec2 at = centre + vectorFromAngleNorth(bearing, fields.start_distance * fraction_left);
  device.setPosition(at.x, at.y);
  const double now = getScenarioTime();
  if (now <= fields.scan_time) return;
  fields.scan_cycle_index = fields.scan_cycle_index % fields.scan_cycle.size() + 1;
  const nova::Signature& next = fields.scan_cycle[fields.scan_cycle_index - 1];
  device.setRadarSignatureInfo(next.gravity, next.electrical, next.biological);
  fields.scan_time = now + 1;
}

void ZezezoviraRud::novaDemoArtifact() {
  if (!nova_demo_artifact.isValid()) return;
  const double now = getScenarioTime();
  const double arrival = nova_demo_artifact.getOrCreate<nova::DeviceFields>()->arrival_time;
  if (now <= arrival) {
    flyDevice(nova_demo_artifact, {doomed_system_x, doomed_system_y}, nova_demo_angle, 1 - now / arrival);
    return;
  }
  if (doomed_star.isValid()) {
    novaStep(doomedSite());
    return;
  }
  if (!doomed_planet.isValid()) return;
  const Blast blasts[] = {{doomed_moon, true, 10000, 10, 20}, {doomed_planet, false, 40000, 20, 30}};
  closeNova(blasts, nova_demo_artifact);
}

void ZezezoviraRud::finalNova() {
  const double now = getScenarioTime();
  if (!final_nova_artifact_created && now > hunt_time) {
    final_nova_angle = angleFromVectorNorth(nemesis_x, nemesis_y, rescue_system_x, rescue_system_y);
    final_nova_artifact = makeDevice({nemesis_x, nemesis_y}, {rescue_system_x, rescue_system_y}, final_nova_delay);
    const int complexity = irandom(1, 3);
    const int depth = irandom(1, 3);
    final_nova_artifact.setScanningParameters(complexity, depth).setFaction("Dizede");
    final_nova_artifact_created = true;
  }
  if (!final_nova_artifact.isValid()) return;
  const double arrival = final_nova_artifact.getOrCreate<nova::DeviceFields>()->arrival_time;
  if (now <= arrival) {
    flyDevice(final_nova_artifact, {rescue_system_x, rescue_system_y}, final_nova_angle,
              (arrival - now) / final_nova_delay);
    return;
  }
  if (reset_nova_process) finalNovaExplosion();
}

void ZezezoviraRud::cloakDevice() {
  if (cloak_level <= 0) return;
  const double now = getScenarioTime();
  if (!cloak_time) {
    cloak_time = now + cloak_level;
    cloak_count = 0;
  }
  if (now <= *cloak_time) return;
  for (const Entity device : {nova_demo_artifact, final_nova_artifact}) {
    if (!device.isValid()) continue;
    if (cloak_count < kFlickerTicks) {
      const int red = irandom(30, 255);
      const int green = irandom(30, 255);
      const int blue = irandom(30, 255);
      device.setRadarTraceColor(red, green, blue);
    } else {
      device.setRadarTraceColor(kDark, kDark, kDark);
    }
  }
  if (cloak_count == kFlickerTicks) cloak_time.reset();
  ++cloak_count;
}

}  // namespace tarnholm
