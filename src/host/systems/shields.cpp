// Shields: raised segments recharge at the rate their shield system allows, and shields that
// calibrate to a new frequency stay down until the calibration is done.
#include "host/systems/shields.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "host/components/all.h"
#include "host/host.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

// Hit points a segment regains per second with its shield system at full effect.
constexpr double kRechargePerSecond = 0.3;
// Seconds that shields stay down while they calibrate.
constexpr double kCalibrationSeconds = 5.0;

// The system that powers segment `index` of `count`: the front shield system for the segments
// within a quarter turn of the bow, the rear one for the others.
const ShipSystem& systemOfSegment(const Shields& shields, std::size_t index, std::size_t count) {
  const bool front = count < 2 || 4 * index <= count || 4 * index >= 3 * count;
  return front ? shields.front : shields.rear;
}

void recharge(Shields& shields, double delta) {
  if (!shields.active) return;
  const std::size_t count = shields.segments.size();
  for (std::size_t i = 0; i < count; ++i) {
    ShieldSegment& segment = shields.segments[i];
    // Most segments are full: theirs is not worked out.
    if (segment.level < segment.max) {
      const double gain = kRechargePerSecond * effectiveness(systemOfSegment(shields, i, count)) * delta;
      segment.level = std::min(segment.max, segment.level + gain);
    }
  }
}

void calibrate(EntityHandle ship, ShieldCalibration& calibration, double delta) {
  calibration.time_left -= delta;
  if (calibration.time_left > 0.0) return;
  const bool raise = calibration.raise_after;
  ship.remove<ShieldCalibration>();
  if (auto* shields = ship.get<Shields>()) shields->active = raise;
}

}  // namespace

void raiseShields(EntityHandle ship, bool raised) {
  auto* shields = ship.get<Shields>();
  if (!shields) return;
  if (auto* calibration = ship.get<ShieldCalibration>()) {
    calibration->raise_after = raised;
  } else {
    shields->active = raised;
  }
}

void calibrateShields(EntityHandle ship) {
  auto* shields = ship.get<Shields>();
  if (!shields) return;
  const auto* under_way = ship.get<ShieldCalibration>();
  const bool raise_after = under_way ? under_way->raise_after : shields->active;
  *ship.getOrCreate<ShieldCalibration>() = {kCalibrationSeconds, raise_after};
  // Read again: adding the calibration may have moved the shields' record.
  ship.getChecked<Shields>().active = false;
}

void runShields(Host& host, double delta) {
  for (auto [ship, calibration] : host.each<ShieldCalibration>()) calibrate(ship, calibration, delta);
  // Each ship's shields recharge by themselves alone, so the order of the walk does not matter.
  host.store().forEachUnordered<Shields>([delta](std::uint32_t, Shields& shields) { recharge(shields, delta); });
}

}  // namespace tarnholm
