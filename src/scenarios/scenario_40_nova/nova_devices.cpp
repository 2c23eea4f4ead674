// The nova devices: the ring of far targets that a nova's rays shoot at, and the first device,
// placed 60 U from the doomed star and due there when the First delay has passed.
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

void ZezezoviraRud::constructNovaDemo() {
  nova_demo_angle = random(0, 360);
  const Vec2 launch =
      Vec2{doomed_system_x, doomed_system_y} + vectorFromAngleNorth(nova_demo_angle, kFirstLaunchDistance);
  nda_x = launch.x;
  nda_y = launch.y;
  nova_demo_artifact = Artifact().setPosition(nda_x, nda_y);
  nova::DeviceFields& device = *nova_demo_artifact.getOrCreate<nova::DeviceFields>();
  device.arrival_time = getScenarioTime() + nova_delay;
  device.start_distance = distance(nova_demo_artifact, doomed_star);
  nova_demo_artifact.getOrCreate<nova::NovaMark>()->check_boom = true;
  const auto cycle = nova::signatureCycle();
  std::copy(cycle.begin(), cycle.end(), device.scan_cycle.begin());
  nova::Signature& drawn = device.scan_cycle[nova::kDrawnSignature];
  drawn.gravity = random(0, 1);
  drawn.electrical = random(0, 1);
  drawn.biological = random(0, 1);
  device.scan_cycle_index = 1;
  const nova::Signature& first = device.scan_cycle[0];
  nova_demo_artifact.setRadarSignatureInfo(first.gravity, first.electrical, first.biological);
  device.scan_time = getScenarioTime() + 1;
  if (cloak_level >= 0) nova_demo_artifact.setRadarTraceColor(kDark, kDark, kDark);
  // The standard dialogues have nothing to say for a device.
  nova_demo_artifact.setCommsScript("");
  const int complexity = irandom(1, 2);
  const int depth = irandom(1, 2);
  nova_demo_artifact
      .setDescriptions(
          _("scienceDescription-artifact", "Anomalous high tech object"),
          _("scienceDescription-artifact", "Nova Fireworks - product of the Dizede Exclamatory Enterprise"))
      .setScanningParameters(complexity, depth)
      .setFaction("Dizede");
  std::vector<double> corners;
  for (int corner = 0; corner < 6; ++corner) {
    const Vec2 at = launch + vectorFromAngleNorth(60.0 * corner, kLaunchMarkRadius);
    corners.insert(corners.end(), {at.x, at.y});
  }
  Zone().setPoints(corners);
}

}  // namespace tarnholm
