// The GM's drone settings while paused: whether drones fly, how many each ship carries, their
// names, flag reports, distances and the values that replace the template's.
#include <string>

#include "host/format.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr std::string_view kButton = "buttonGM";
constexpr std::string_view kNameTypes[] = {"squad-num of size", "default", "squad-num/size", "short"};

}  // namespace

void CaptureFlag::configureDrones() {
  clearGMFunctions();
  addMenuButton(_(kButton, "-From Drones"), &CaptureFlag::playerConfig);
  addGMFunction(dronesAreAllowed ? _(kButton, "Drones On") : _(kButton, "Drones Off"), [this] {
    dronesAreAllowed = !dronesAreAllowed;
    configureDrones();
  });
  if (!dronesAreAllowed) return;
  addMenuButton(format(_(kButton, "+Capacity %i"), uniform_drone_carrying_capacity), &CaptureFlag::setDroneCarryingCapacity);
  addGMFunction(format(_(kButton, "Name %s"), drone_name_type), [this] {
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(kNameTypes); ++i) {
      if (drone_name_type == _("setting-callsign", kNameTypes[i])) next = (i + 1) % std::size(kNameTypes);
    }
    drone_name_type = _("setting-callsign", kNameTypes[next]);
    configureDrones();
  });
  addMenuButton(format(_(kButton, "+Flag I%i M%i"), drone_flag_check_interval, drone_message_reset_count),
                &CaptureFlag::setDroneFlagValues);
  addMenuButton(format(_(kButton, "+Distance F%.1fU S%.1fU"), drone_formation_spacing / 1000,
                       drone_scan_range_for_flags / 1000),
                &CaptureFlag::setDroneDistances);
  addGMFunction(drone_modified_from_template ? _(kButton, "Template Mod On") : _(kButton, "Template Mod Off"), [this] {
    drone_modified_from_template = !drone_modified_from_template;
    configureDrones();
  });
  if (!drone_modified_from_template) return;
  addMenuButton(format(_(kButton, "+Hull %i"), drone_hull_strength), &CaptureFlag::setDroneHull);
  addMenuButton(format(_(kButton, "+Impulse %i"), drone_impulse_speed), &CaptureFlag::setDroneImpulseSpeed);
  addMenuButton(format(_(kButton, "+Beam R%.1fU D%.1f C%.1f"), drone_beam_range / 1000, drone_beam_damage,
                       drone_beam_cycle_time),
                &CaptureFlag::setDroneBeam);
}

void CaptureFlag::droneValueMenu(std::string_view back, Menu menu, std::initializer_list<DroneStep> steps) {
  clearGMFunctions();
  addMenuButton(_(kButton, "-Main"), &CaptureFlag::showMainGMButtons);
  addMenuButton(_(kButton, "-Player Config"), &CaptureFlag::playerConfig);
  addMenuButton(_(kButton, back), &CaptureFlag::configureDrones);
  for (const DroneStep& step : steps) {
    const double value = this->*step.value;
    if (step.step > 0 ? value >= step.bound : value <= step.bound) continue;
    addGMFunction(format(_(kButton, step.caption), value / step.unit, (value + step.step) / step.unit),
                  [this, field = step.value, change = step.step, menu] {
                    this->*field += change;
                    (this->*menu)();
                  });
  }
}

void CaptureFlag::setDroneCarryingCapacity() {
  droneValueMenu("-From Capacity", &CaptureFlag::setDroneCarryingCapacity,
                 {{"%i Add 10 -> %i", &CaptureFlag::uniform_drone_carrying_capacity, 10, 100},
                  {"%i Del 10 -> %i", &CaptureFlag::uniform_drone_carrying_capacity, -10, 10}});
}

void CaptureFlag::setDroneFlagValues() {
  droneValueMenu("-From Drone Flag", &CaptureFlag::setDroneFlagValues,
                 {{"Interval %i Add 1 -> %i", &CaptureFlag::drone_flag_check_interval, 1, 20},
                  {"Interval %i Del 1 -> %i", &CaptureFlag::drone_flag_check_interval, -1, 1},
                  {"Msg Reset %i Add 1 -> %i", &CaptureFlag::drone_message_reset_count, 1, 20},
                  {"Msg Reset %i Del 1 -> %i", &CaptureFlag::drone_message_reset_count, -1, 2}});
}

void CaptureFlag::setDroneDistances() {
  droneValueMenu("-From Drone Distance", &CaptureFlag::setDroneDistances,
                 {{"Form %.1fU Add .1 -> %.1fU", &CaptureFlag::drone_formation_spacing, 100, 9000, 1000},
                  {"Form %.1fU Del .1 -> %.1fU", &CaptureFlag::drone_formation_spacing, -100, 1000, 1000},
                  {"Scan %.1fU Add .1 -> %.1fU", &CaptureFlag::drone_scan_range_for_flags, 100, 9000, 1000},
                  {"Scan %.1fU Del .1 -> %.1fU", &CaptureFlag::drone_scan_range_for_flags, -100, 3000, 1000}});
}

void CaptureFlag::setDroneHull() {
  droneValueMenu("-From Drone Hull", &CaptureFlag::setDroneHull,
                 {{"%i Add 10 -> %i", &CaptureFlag::drone_hull_strength, 10, 200},
                  {"%i Del 10 -> %i", &CaptureFlag::drone_hull_strength, -10, 10}});
}

void CaptureFlag::setDroneImpulseSpeed() {
  droneValueMenu("-From Drone Impulse", &CaptureFlag::setDroneImpulseSpeed,
                 {{"%i Add 5 -> %i", &CaptureFlag::drone_impulse_speed, 5, 150},
                  {"%i Del 5 -> %i", &CaptureFlag::drone_impulse_speed, -5, 50}});
}

void CaptureFlag::setDroneBeam() {
  droneValueMenu("-From Drone Beam", &CaptureFlag::setDroneBeam,
                 {{"Rng %.1fU Add .1 -> %.1fU", &CaptureFlag::drone_beam_range, 100, 2000, 1000},
                  {"Rng %.1fU Del .1 -> %.1fU", &CaptureFlag::drone_beam_range, -100, 300, 1000},
                  {"Dmg %.1f Add .5 -> %.1f", &CaptureFlag::drone_beam_damage, 0.5, 20},
                  {"Dmg %.1f Del .5 -> %.1f", &CaptureFlag::drone_beam_damage, -0.5, 1},
                  {"Cycle %.1f Add .5 -> %.1f", &CaptureFlag::drone_beam_cycle_time, 0.5, 20},
                  {"Cycle %.1f Del .5 -> %.1f", &CaptureFlag::drone_beam_cycle_time, -0.5, 1}});
}

}  // namespace tarnholm
