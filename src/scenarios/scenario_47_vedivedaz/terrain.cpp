// The two curving asteroid belts across the line from the start to the first station, whose every
// asteroid is a research asteroid with a structure and a mineral composition, one of them the
// target of the research contact.
#include <algorithm>
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;
using scavenger_tables::ResearchElement;

namespace {

constexpr std::string_view kContext = "scienceDescription-asteroid";
// A roll of at most this (of 1 to 100) picks the station side, or the forward range.
constexpr double kSideRoll = 47;
// Far more draws than a belt of dozens of asteroids needs to find an anchor apart from the others.
constexpr int kAnchorTries = 10000;

// The target's four elements, at their places in the element table, with their highest tenths.
struct TargetElement {
  std::size_t index;
  int tenths;
};
constexpr TargetElement kTargetElements[] = {{0, 20}, {5, 70}, {13, 150}, {17, 190}};

struct Belt {
  bool station_side;
  bool forward;
};

// The second belt's side and range by the first's and the third roll (at most 47, above).
Belt secondBelt(Belt first, bool low_roll) {
  if (first.station_side && first.forward) return low_roll ? Belt{true, false} : Belt{false, true};
  if (first.station_side) return low_roll ? Belt{true, true} : Belt{false, false};
  if (first.forward) return low_roll ? Belt{true, true} : Belt{false, false};
  return low_roll ? Belt{false, true} : Belt{true, false};
}

std::string elementPart(Environment& env, const std::string& parts, std::string_view name, double amount) {
  return format(env._(kContext, "%s" + std::string(name) + ":%.1f%% "), parts, amount);
}

}  // namespace

ZavareDuzaverod::Belts ZavareDuzaverod::curvaceousAsteroids1(double fsx, double fsy,
                                                             double player_to_station_distance) {
  const double theta = first_station_angle;
  const double opposite = theta + 180 > 360 ? theta - 180 : theta + 180;
  const Vec2 middle{fsx / 2, fsy / 2};
  const double spread = player_to_station_distance / 6;
  const double density = 2 * difficulty();
  // Every belt runs through the middle point and bends away from it for its span.
  const auto make = [&](Belt belt, double radius, double span) {
    const double towards = belt.station_side ? theta : opposite;
    const double facing = belt.station_side ? opposite : theta;
    const Vec2 centre = middle + vectorFromAngle(towards, radius);
    double start = belt.forward ? facing : facing - span;
    double end = belt.forward ? facing + span : facing;
    if (!belt.forward && start < 0) {
      start += 360;
      end += 360;
    }
    return createRandomAlongArc(*this, {.make = [this] { return Asteroid(); },
                                        .amount = std::floor(density * span),
                                        .centre = centre,
                                        .distance = radius,
                                        .randomize = spread,
                                        .start_arc = start,
                                        .end_arc = end,
                                        .resize_asteroids = true});
  };
  const double radius1 = random(5000, 100000);
  const double span1 = random(20, 60);
  const double side_roll = random(1, 100);
  const double range_roll = random(1, 100);
  const Belt first{side_roll <= kSideRoll, range_roll <= kSideRoll};
  ArcObjects first_belt = make(first, radius1, span1);
  const double radius2 = random(5000, 100000);
  const double span2 = random(20, 60);
  const double third_roll = random(1, 100);
  ArcObjects second_belt = make(secondBelt(first, third_roll <= kSideRoll), radius2, span2);
  Belts belts{first_belt.last.value_or(middle), second_belt.last.value_or(middle), std::move(first_belt.objects)};
  belts.asteroids.insert(belts.asteroids.end(), second_belt.objects.begin(), second_belt.objects.end());
  placeAnchors(belts);
  std::vector<Entity> unhandled = belts.asteroids;
  bool target = true;
  while (const std::optional<Entity> asteroid = tableRemoveRandom(*this, unhandled)) {
    describeResearchAsteroid(*asteroid, target);
    target = false;
  }
  return belts;
}

void ZavareDuzaverod::placeAnchors(const Belts& belts) {
  crxy.reset();
  drxy.reset();
  if (belts.asteroids.empty()) return;
  // An asteroid apart, on both axes, from the belt points and the anchors found before it.
  const auto apart = [&](std::vector<Vec2> others) -> std::optional<Vec2> {
    for (int tries = 0; tries < kAnchorTries; ++tries) {
      const Vec2 at = pickFrom(*this, belts.asteroids).getPosition().value_or(Vec2{});
      if (std::ranges::none_of(others, [&](Vec2 o) { return o.x == at.x || o.y == at.y; })) return at;
    }
    print("no belt asteroid stands apart from the belt points; no further artifact anchor");
    return std::nullopt;
  };
  if (difficulty() >= 1) crxy = apart({belts.first, belts.second});
  if (difficulty() > 1 && crxy) drxy = apart({belts.first, belts.second, *crxy});
}

void ZavareDuzaverod::describeResearchAsteroid(Entity asteroid, bool target) {
  std::string structure;
  const double solid_roll = random(0, 100);
  if (solid_roll < 65) {
    structure = _(kContext, "Structure: solid");
  } else {
    const double rubble_roll = random(0, 100);
    structure = _(kContext, rubble_roll < 70 ? "Structure: rubble" : "Structure: binary");
  }
  AsteroidFields& fields = *asteroid.getOrCreate<AsteroidFields>();
  fields.composition = 0;
  const auto elements = scavenger_tables::researchElements();
  std::string parts;
  std::string scanned;
  if (target) {
    for (const TargetElement& element : kTargetElements) {
      const double amount = scriptIrandom(1, element.tenths) / 10.0;
      fields.elements[element.index] = amount;
      parts = elementPart(*this, parts, elements[element.index].name, amount);
    }
    scanned = format(_(kContext, "%s, %srock:remainder"), structure, parts);
    for (std::size_t i = 0; i < std::size(kTargetElements); ++i) {
      target_composition[i] = *fields.elements[kTargetElements[i].index];
    }
    target_description = structure;
    target_asteroid = asteroid;
    const Vec2 at = asteroid.getPosition().value_or(Vec2{});
    target_asteroid_x = at.x;
    target_asteroid_y = at.y;
  } else {
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const ResearchElement& element = elements[i];
      const double roll = random(0, 100);
      if (roll >= element.threshold || fields.composition >= 100) continue;
      const double amount = scriptIrandom(1, element.tenths) / 10.0;
      fields.elements[i] = amount;
      fields.composition += amount;
      if (element.may_fill && fields.composition >= 100) {
        parts = format(_(kContext, "%s" + std::string(element.name) + ":remainder"), parts);
      } else {
        parts = elementPart(*this, parts, element.name, amount);
      }
    }
    if (fields.composition >= 100) {
      scanned = parts;
    } else if (fields.composition > 0) {
      scanned = format(_(kContext, "%s, %srock:remainder"), structure, parts);
    } else {
      scanned = format(_(kContext, "%s, just rock"), structure);
    }
  }
  asteroid.setDescriptions(structure, scanned);
  const double tier = difficulty() < 1 ? 25 : (difficulty() > 1 ? 70 : 50);
  double complexity = 1;
  const double complex_roll = random(0, 100);
  if (complex_roll < tier) {
    const double higher_roll = random(0, 100);
    complexity = higher_roll < tier ? 3 : 2;
  }
  // Each roll below the tier chance takes the depth one deeper, from 2 up to 4.
  double depth = 1;
  for (double deeper = 2; deeper <= 4; ++deeper) {
    const double deeper_roll = random(0, 100);
    if (deeper_roll >= tier) break;
    depth = deeper;
  }
  asteroid.setScanningParameters(complexity, depth);
}

}  // namespace tarnholm
