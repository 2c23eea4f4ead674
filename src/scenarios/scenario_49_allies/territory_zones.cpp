// The four territories: a straight border between the Human and Devudored zones a few units in
// front of the origin, and four bent chains of 21 points running out from its two ends.
#include <array>

#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

namespace {

constexpr std::size_t kChainPoints = 21;
using Chain = std::array<Vec2, kChainPoints>;

// The polygon's corners as the zone takes them: the chain `from` backwards, the two border ends,
// then the chain `to` forwards.
std::vector<double> corners(const Chain& from, std::initializer_list<Vec2> middle, const Chain& to) {
  std::vector<double> points;
  points.reserve((2 * kChainPoints + middle.size()) * 2);
  const auto add = [&points](Vec2 p) {
    points.push_back(p.x);
    points.push_back(p.y);
  };
  for (auto point = from.rbegin(); point != from.rend(); ++point) add(*point);
  for (const Vec2 point : middle) add(point);
  for (const Vec2 point : to) add(point);
  return points;
}

}  // namespace

double FactionTerritories::bendAngle(int fe) {
  const double r = random(1, 100);
  if (r < 80) {
    const double bend = random(0, 60 + fe);
    return bend + 15 - fe / 2.0;
  }
  double sum = 0;
  for (int i = 0; i < 15; ++i) {
    const double part = random(1, 5);
    sum += part;
  }
  return sum;
}

void FactionTerritories::setTerritoryZones() {
  const double A = random(0, 360);
  borderStartAngle = A;
  const double middle = random(3500, 4900);
  const Vec2 B = vectorFromAngle(A, middle);
  borderStartX = B.x;
  borderStartY = B.y;
  const double h = random(8000, 15000);
  const Vec2 L = B + vectorFromAngle(A + 270, h);
  const Vec2 R = B + vectorFromAngle(A + 90, h);
  // Each chain's direction from its bend, and the border end it starts from; HL, HR, AL, AR.
  struct ChainRule {
    Vec2 start;
    double base;
    double sign;
  };
  const std::array<ChainRule, 4> rules = {{{L, A + 270, -1}, {R, A + 90, 1}, {L, A + 270, 1}, {R, A + 90, -1}}};
  std::array<Chain, 4> chains{};
  for (std::size_t c = 0; c < rules.size(); ++c) {
    const double b = bendAngle(0);
    const double s = random(10000, 20000);
    chains[c][0] = rules[c].start + vectorFromAngle(rules[c].base + rules[c].sign * b, s);
  }
  for (std::size_t k = 1; k < kChainPoints; ++k) {
    for (std::size_t c = 0; c < rules.size(); ++c) {
      const double b = bendAngle(static_cast<int>(k));
      const double s = random(8000, 15000);
      chains[c][k] = chains[c][k - 1] + vectorFromAngle(rules[c].base + rules[c].sign * b, s);
    }
  }
  const Chain& HL = chains[0];
  const Chain& HR = chains[1];
  const Chain& AL = chains[2];
  const Chain& AR = chains[3];
  const auto zone = [this](std::vector<double> points, double r, double g, double b, std::string_view label) {
    return Zone()
        .setPoints(points)
        .setColor(r, g, b)
        .setLabel(_("ZoneLabelDescription-faction", label));
  };
  humanZone = zone(corners(HL, {L, R}, HR), 0, 54, 0, "Human");
  devudoredZone = zone(corners(AR, {R, L}, AL), 0, 0, 54, "Devudored");
  radadirZone = zone(corners(AL, {L}, HL), 54, 0, 0, "Radadir");
  dizedeZone = zone(corners(HR, {R}, AR), 54, 0, 0, "Dizede");
}

}  // namespace tarnholm
