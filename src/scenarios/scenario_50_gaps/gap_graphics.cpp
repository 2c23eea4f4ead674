// The gap zone graphics: a report flashes its gap's counting area on the map for about six
// seconds, a turning blue hexagon on the counting circle, with the halves (Normal) or the band
// sections (Hard) whose counts the report lists, in changing colours.
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/gap_geometry.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

struct Rgb {
  double r;
  double g;
  double b;
};
constexpr Rgb kRed{128, 0, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kYellow{255, 255, 0};

// The hexagon's blue at the start and at steps 1 to 5.
constexpr double kHexagonBlue[] = {64, 64, 192, 96, 160, 255};
// The Normal halves, negative t then positive t, at the start and at steps 1 to 5.
constexpr std::array<Rgb, 2> kHalfColours[] = {
    {kRed, kGreen}, {kPurple, kRed}, {kMagenta, kPurple}, {kRed, kMagenta}, {kPurple, kRed}, {kGreen, kPurple},
};
// The Hard band squares in order of t (sections 3, 2, 1 and 4), at the start and at steps 1 to 5.
constexpr std::array<Rgb, 4> kBandColours[] = {
    {kRed, kGreen, kPurple, kYellow},     {kMagenta, kRed, kGreen, kPurple}, {kPurple, kMagenta, kRed, kGreen},
    {kGreen, kPurple, kMagenta, kRed},    {kRed, kMagenta, kGreen, kPurple}, {kMagenta, kPurple, kRed, kGreen},
};

constexpr int kLastStep = 5;
constexpr double kStepSeconds = 1;
constexpr double kHexagonTurn = 10;

// A rectangle from t0 to t1 along the gap's tangent and r0 to r1 across it, corners in order.
std::vector<double> rectangle(const gaps::GapGeometry& where, double t0, double t1, double r0, double r1) {
  const Vec2 c = where.centre;
  const auto at = [&](double t, double r) { return where.t_along_x ? Vec2{c.x + t, c.y + r} : Vec2{c.x + r, c.y + t}; };
  std::vector<double> points;
  for (const Vec2 corner : {at(t0, r0), at(t1, r0), at(t1, r1), at(t0, r1)}) {
    points.push_back(corner.x);
    points.push_back(corner.y);
  }
  return points;
}

// The section zones of the level, in the order of the colour tables; none on Easy.
std::vector<std::vector<double>> sectionShapes(const gaps::GapGeometry& where, gaps::Murphy level) {
  constexpr double kReach = gaps::kCountRadius;
  constexpr double kSplit = gaps::kSectionSplit;
  constexpr double kBand = gaps::kBandHalfWidth;
  switch (level) {
    case gaps::Murphy::normal:
      return {rectangle(where, -kReach, 0, -kReach, kReach), rectangle(where, 0, kReach, -kReach, kReach)};
    case gaps::Murphy::hard:
      return {rectangle(where, -kReach, -kSplit, -kBand, kBand), rectangle(where, -kSplit, 0, -kBand, kBand),
              rectangle(where, 0, kSplit, -kBand, kBand), rectangle(where, kSplit, kReach, -kBand, kBand)};
    case gaps::Murphy::easy:
      break;
  }
  return {};
}

// The colour of section zone `index` at step `step` (0 the start).
Rgb sectionColour(gaps::Murphy level, int step, std::size_t index) {
  const auto s = static_cast<std::size_t>(step);
  return level == gaps::Murphy::hard ? kBandColours[s][index] : kHalfColours[s][index];
}

}  // namespace

void RingGaps::addHexagon(GapState& state, Gap g, double blue) {
  const Vec2 centre = gaps::geometryOf(g).centre;
  std::vector<double> points;
  for (int corner = 0; corner < 6; ++corner) {
    const Vec2 offset = vectorFromAngle(std::fmod(state.gap_angle + 60.0 * corner, 360.0), gaps::kCountRadius);
    points.push_back(centre.x + offset.x);
    points.push_back(centre.y + offset.y);
  }
  state.gap_zones.insert(state.gap_zones.begin(), Zone().setPoints(points).setColor(0, 0, blue));
}

void RingGaps::gapGraphic() {
  for (std::size_t g = 0; g < gaps::kGapCount; ++g) stepGapGraphic(static_cast<Gap>(g));
}

void RingGaps::stepGapGraphic(Gap g) {
  GapState& state = gapState(g);
  const gaps::Murphy level = gaps::murphyOf(difficulty);
  if (!state.gap_phase) {
    if (!state.gap_graphic) return;
    state.gap_phase = 1;
    state.gap_angle = random(0, 10);
    state.gap_zones.clear();
    addHexagon(state, g, kHexagonBlue[0]);
    const std::vector<std::vector<double>> shapes = sectionShapes(gaps::geometryOf(g), level);
    for (std::size_t n = 0; n < shapes.size(); ++n) {
      const Rgb colour = sectionColour(level, 0, n);
      state.gap_zones.push_back(Zone().setPoints(shapes[n]).setColor(colour.r, colour.g, colour.b));
    }
    state.gap_time = getScenarioTime() + kStepSeconds;
    return;
  }
  if (getScenarioTime() <= state.gap_time.value_or(0)) return;
  const int step = *state.gap_phase;
  if (step <= kLastStep) {
    state.gap_angle += kHexagonTurn;
    const Entity old_hexagon = state.gap_zones.front();
    state.gap_zones.erase(state.gap_zones.begin());
    old_hexagon.destroy();
    addHexagon(state, g, kHexagonBlue[static_cast<std::size_t>(step)]);
    for (std::size_t n = 1; n < state.gap_zones.size(); ++n) {
      const Rgb colour = sectionColour(level, step, n - 1);
      state.gap_zones[n].setColor(colour.r, colour.g, colour.b);
    }
    state.gap_phase = step + 1;
    state.gap_time = getScenarioTime() + kStepSeconds;
    return;
  }
  for (const Entity zone : state.gap_zones) zone.destroy();
  state.gap_zones.clear();
  state.gap_phase.reset();
  state.gap_time.reset();
  state.gap_graphic = false;
}

}  // namespace tarnholm
