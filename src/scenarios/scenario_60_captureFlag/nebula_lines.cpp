// The moving nebula lines of the default and the symmetric terrain: line 0 from the start, lines
// 20 and 40 once line 0's east nebula has passed their trigger; each sweeps its half and back.
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

// A line: the x that line 0's east nebula must pass to create it, the y of its nebulae, and the
// range its step is drawn from.
struct LineShape {
  double trigger;
  double y;
  double step_low;
  double step_high;
};
constexpr LineShape kLines[] = {{0, 0, 5, 20}, {20000, 20000, 7, 25}, {40000, 40000, 10, 30}};

void moveBy(Entity nebula, double dx) {
  if (const std::optional<Vec2> at = nebula.getPosition()) nebula.setPosition(at->x + dx, at->y);
}

}  // namespace

bool CaptureFlag::stepLineLead(NebulaLine& line, double step_low, double step_high) {
  const Entity lead = line.nebulae.front();
  if (!lead.isValid()) return false;
  const Vec2 at = *lead.getPosition();
  if (line.outward ? at.x < -boundary : at.x > 0) {
    line.outward = !line.outward;
    line.step = random(step_low, step_high);
  } else {
    lead.setPosition(at.x + (line.outward ? -line.step : line.step), at.y);
  }
  return true;
}

void CaptureFlag::moveDefaultTerrain(double) {
  NebulaLine& zero = nebula_lines[0];
  if (zero.nebulae.empty()) return;
  const Entity east = zero.nebulae[1];
  // A line whose lead is gone stands still as a whole; the others go on.
  if (stepLineLead(zero, kLines[0].step_low, kLines[0].step_high)) moveBy(east, zero.outward ? zero.step : -zero.step);
  for (std::size_t i = 1; i < std::size(kLines); ++i) {
    NebulaLine& line = nebula_lines[i];
    const LineShape& shape = kLines[i];
    if (line.nebulae.empty()) {
      if (!east.isValid() || east.getPosition()->x <= shape.trigger) continue;
      for (const double y : {shape.y, -shape.y, shape.y, -shape.y}) {
        const Entity nebula = Nebula().setPosition(0, y);
        line.nebulae.push_back(nebula);
        // Made during play: recorded all the same, so that no rebuild can leave it behind.
        terrain_objects.push_back(nebula);
      }
      line.step = random(shape.step_low, shape.step_high);
      line.outward = true;
      continue;
    }
    if (!stepLineLead(line, shape.step_low, shape.step_high)) continue;
    const double west_step = line.outward ? -line.step : line.step;
    moveBy(line.nebulae[1], west_step);
    moveBy(line.nebulae[2], -west_step);
    moveBy(line.nebulae[3], -west_step);
  }
}

}  // namespace tarnholm
