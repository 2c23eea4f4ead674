// The neutral border: a chain of 43 four-cornered zones bending its way out to both sides of the
// spawn point, the intelligence buoys beside it, the set-up zones that tell the station builder
// which side a spot lies on, and the two territories.
#include <array>
#include <span>
#include <vector>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr std::size_t kZones = 43;
constexpr double kFirstSetUpReach = 150000;
constexpr double kLaterSetUpReach = 100000;
constexpr double kTerritoryReach = 900000;

// The corners of each zone, numbered from 1: inner is the end nearer the spawn point, left and
// right as seen from the spawn point.
struct Chain {
  std::array<Vec2, kZones + 1> li{};
  std::array<Vec2, kZones + 1> lo{};
  std::array<Vec2, kZones + 1> ro{};
  std::array<Vec2, kZones + 1> ri{};
};

// The sums of the bends taken to each side so far.
struct Bends {
  double positive = 0;
  double negative = 0;
};

Vec2 along(Vec2 from, double angle, double length) { return from + vectorFromAngle(angle, length); }

Vec2 middle(Vec2 a, Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

double wrapped(double angle) { return angle < 0 ? angle + 360 : angle; }

std::vector<double> coordinates(std::span<const Vec2> corners) {
  std::vector<double> out;
  for (const Vec2& corner : corners) {
    out.push_back(corner.x);
    out.push_back(corner.y);
  }
  return out;
}

}  // namespace

void BorderWar::setBorderZones() {
  borderZone.clear();
  intelGatherArtifacts.clear();
  innerZoneList.clear();
  outerZoneList.clear();
  Chain c;
  Bends bends;

  const auto makeZone = [&](std::size_t k) {
    const Entity zone = Zone().setPoints(coordinates(std::array{c.li[k], c.lo[k], c.ro[k], c.ri[k]}));
    zone.setColor(0, 0, 255);
    zone.getOrCreate<ZoneFields>()->detect = 0;
    borderZone.push_back(zone);
  };
  const auto makeBuoy = [&](Vec2 at) {
    const Entity buoy = Artifact().setPosition(at.x, at.y);
    buoy.setScanningParameters(mission.difficultyLevel() * 2, mission.difficultyLevel() * 2);
    const double gravity = random(0, 1);
    const double electrical = random(0, 1);
    const double biological = random(0, 1);
    buoy.setRadarSignatureInfo(gravity, electrical, biological);
    buoy.setModel("SensorBuoyMKIII").setCallSign("Sensor Buoy").setFaction("Diver Uvud");
    intelGatherArtifacts.push_back(buoy);
  };
  // The buoy of zone k stands toward the Diver Uvud side of the middle of its inner edge.
  const auto buoyOf = [&](std::size_t k, double bend, double width) {
    const double reach = random(1, 30000);
    makeBuoy(along(middle(c.li[k], c.ri[k]), bend + 180, 2 * width + reach));
  };
  const auto makeSetUpZones = [&](std::size_t k, double bend, double reach) {
    const Entity inner = Zone().setPoints(coordinates(
        std::array{c.li[k], c.ri[k], along(c.ri[k], bend + 150, reach), along(c.li[k], bend + 210, reach)}));
    const Entity outer = Zone().setPoints(
        coordinates(std::array{c.ro[k], c.lo[k], along(c.lo[k], bend + 330, reach), along(c.ro[k], bend + 30, reach)}));
    if (initDiagnostic) {
      const double grey = k <= 3 ? 50.0 * static_cast<double>(k) : 50.0;
      const double green = k == 2 ? 192.0 : k == 3 ? 255.0 : 128.0;
      inner.setColor(grey, grey, grey);
      outer.setColor(0, green, 0);
    }
    innerZoneList.push_back(inner);
    outerZoneList.push_back(outer);
  };
  // The further one side leads, the likelier the next bend turns back to the other.
  const auto nextBend = [&](double previous, std::size_t step) {
    const double b = random(1, 30);
    const bool positive_leads = bends.positive > bends.negative;
    const double leading = positive_leads ? bends.positive : bends.negative;
    const double up_bound = 2 + bends.positive + bends.negative;
    const double roll = random(1, up_bound);
    const bool turn_positive = roll <= leading ? !positive_leads : positive_leads;
    (turn_positive ? bends.positive : bends.negative) += b;
    const double bend = wrapped(previous + (turn_positive ? b : -b));
    if (initDiagnostic) {
      print(format("i: %i, bend angle: %.1f, new bend angle: %.1f, upBound: %.1f, pos: %.1f, neg: %.1f, cutoff: %.1f",
                   static_cast<int>(step), previous, bend, up_bound, bends.positive, bends.negative, leading));
    }
    return bend;
  };

  // Zone 1, a parallelogram across the direction of the border.
  const double a = random(0, 360);
  const double start = random(3500, 4900);
  const Vec2 s = vectorFromAngle(a, start);
  const double h = random(8000, 15000);
  c.li[1] = along(s, a + 270, h);
  c.ri[1] = along(s, a + 90, h);
  const double first = random(1, 30);
  const double side = random(1, 100);
  const bool first_negative = side < 50;
  (first_negative ? bends.negative : bends.positive) = first;
  const double b1 = wrapped(a + (first_negative ? -first : first));
  const double w = random(10000, 15000);
  c.lo[1] = along(c.li[1], b1, w);
  c.ro[1] = along(c.ri[1], b1, w);
  makeZone(1);
  const double buoy_reach = random(1, 30000);
  makeBuoy(along(s, a + 180, 2 * w + buoy_reach));
  makeSetUpZones(1, a, kFirstSetUpReach);

  // Zones 2 and 3: the second bend turns the same way as the first.
  double previous = b1;
  const double second = random(1, 30);
  (first_negative ? bends.negative : bends.positive) += second;
  double bend = wrapped(previous + (first_negative ? -second : second));
  c.ri[2] = c.li[1];
  c.ro[2] = c.lo[1];
  const double left_edge = random(20000, 30000);
  c.li[2] = along(c.ri[2], previous + 270, left_edge);
  c.lo[2] = along(c.li[2], bend, w);
  c.li[3] = c.ri[1];
  c.lo[3] = c.ro[1];
  const double right_edge = random(20000, 30000);
  c.ri[3] = along(c.ri[1], previous + 90, right_edge);
  c.ro[3] = along(c.ri[3], bend, w);
  for (const std::size_t k : {std::size_t{2}, std::size_t{3}}) {
    makeZone(k);
    buoyOf(k, previous, w);
    makeSetUpZones(k, previous, kFirstSetUpReach);
  }

  // Twenty steps of a left and a right zone, each sharing its side with the one before it.
  for (std::size_t i = 1; i <= 20; ++i) {
    previous = bend;
    bend = nextBend(previous, i);
    const std::size_t k = 2 * i + 2;
    c.ri[k] = c.li[k - 2];
    c.ro[k] = c.lo[k - 2];
    const double left = random(20000, 30000);
    c.li[k] = along(c.ri[k], previous + 270, left);
    c.lo[k] = along(c.li[k], bend, w);
    makeZone(k);
    if (i <= 2) {
      buoyOf(3 + i, previous, w);
      makeSetUpZones(k, previous, kLaterSetUpReach);
    }
    c.li[k + 1] = c.ri[k - 1];
    c.lo[k + 1] = c.ro[k - 1];
    const double right = random(20000, 30000);
    c.ri[k + 1] = along(c.ri[k - 1], previous + 90, right);
    c.ro[k + 1] = along(c.ri[k + 1], bend, w);
    makeZone(k + 1);
    if (i <= 2) makeSetUpZones(k + 1, previous, kLaterSetUpReach);
  }

  std::vector<Vec2> inner{c.li[1], c.ri[1]};
  for (std::size_t k = 3; k <= kZones; k += 2) inner.push_back(c.ri[k]);
  inner.push_back(along(c.ri[kZones], a + 135, kTerritoryReach));
  inner.push_back(along(c.li[kZones - 1], a + 225, kTerritoryReach));
  for (std::size_t k = kZones - 1; k >= 2; k -= 2) inner.push_back(c.li[k]);

  std::vector<Vec2> outer;
  for (std::size_t k = 2; k <= kZones - 1; k += 2) outer.push_back(c.ro[k]);
  outer.push_back(c.lo[kZones - 1]);
  outer.push_back(along(c.lo[kZones - 1], a + 315, kTerritoryReach));
  outer.push_back(along(c.ro[kZones], a + 45, kTerritoryReach));
  for (std::size_t k = kZones + 2; k > 1;) {
    k -= 2;
    outer.push_back(c.ro[k]);
  }

  innerZone = Zone().setPoints(coordinates(inner));
  outerZone = Zone().setPoints(coordinates(outer));
  if (initDiagnostic) {
    innerZone.setColor(204, 0, 204);
    outerZone.setColor(255, 165, 0);
    print(format("border zones created: %i", static_cast<int>(borderZone.size())));
  }
}

}  // namespace tarnholm
