// The end of plot 2: a line of five carriers with escorts that advances on the crews, and
// springs when a crew ship or the home station comes near its centre: the carriers drop warp
// jammers and three fleets close in on the home station.
#include <array>

#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

constexpr double kLineSpread = 20000;
constexpr double kSpringReach = 10000;
constexpr double kJammerRange = 20000;
constexpr std::string_view kEscorts[] = {"MT52 Hornet", "MU52 Hornet", "Fighter", "Vedodoza Fighter"};

// How far from the home station each of the three fleets starts.
struct Approach {
  double nearest;
  double farthest;
};
constexpr Approach kApproaches[] = {{25000, 30000}, {30000, 35000}, {35000, 40000}};

}  // namespace

void RavidavuRedodi::warpJamLineStart(double delta) {
  plot2name = "warpJamLineStart";
  warpJamLineTimer -= delta;
  if (warpJamLineTimer >= 0) return;
  const std::optional<Entity> p = closestPlayerTo(*this, targetEnemyStation);
  if (!p) return;
  const Vec2 at = p->getPosition().value_or(Vec2{});
  const Vec2 target = targetEnemyStation.getPosition().value_or(at);
  const Vec2 mid{(target.x + at.x) / 2, (target.y + at.y) / 2};
  const std::array<std::pair<Entity*, Vec2>, 5> carriers = {{{&wjCenter, {0, 0}},
                                                             {&wjP1, {kLineSpread, kLineSpread}},
                                                             {&wjP2, {-kLineSpread, -kLineSpread}},
                                                             {&wjP3, {kLineSpread, -kLineSpread}},
                                                             {&wjP4, {-kLineSpread, kLineSpread}}}};
  for (const auto& [carrier, offset] : carriers) {
    const Vec2 from = mid + offset;
    const Vec2 to = at + offset;
    *carrier = CpuShip().setFaction("Radadir").setTemplate("Phobos M3").setPosition(from.x, from.y).orderFlyTowardsBlind(to.x, to.y);
    for (const std::string_view escort : kEscorts) {
      CpuShip().setFaction("Radadir").setTemplate(escort).setPosition(from.x, from.y).orderDefendTarget(*carrier);
    }
  }
  plot2 = &RavidavuRedodi::warpJamLineSpring;
}

void RavidavuRedodi::warpJamLineSpring(double) {
  plot2name = "warpJamLineSpring";
  bool springs = !wjCenter.isValid() || !homeStation.isValid() || distance(wjCenter, homeStation) < kSpringReach;
  for (const Entity p : getActivePlayerShips()) {
    springs = springs || (p.isValid() && distance(p, wjCenter) < kSpringReach);
  }
  if (springs) plot2 = &RavidavuRedodi::warpJamLineRelease;
}

void RavidavuRedodi::warpJamLineRelease(double) {
  for (const Entity carrier : {wjCenter, wjP1, wjP2, wjP3, wjP4}) {
    const std::optional<Vec2> at = carrier.getPosition();
    if (!carrier.isValid() || !at) continue;
    WarpJammer().setFaction("Radadir").setRange(kJammerRange).setPosition(at->x, at->y);
    carrier.orderStandGround();
  }
  plot2name.clear();
  plot2 = nullptr;
  const std::optional<Vec2> home = homeStation.getPosition();
  if (!homeStation.isValid() || !home) return;
  std::array<double, std::size(kApproaches)> bearings{};
  bearings[0] = random(0, 360);
  for (std::size_t i = 1; i < bearings.size(); ++i) {
    const double turn = random(60, 120);
    bearings[i] = bearings[i - 1] + turn;
  }
  for (std::size_t i = 0; i < bearings.size(); ++i) {
    const double reach = random(kApproaches[i].nearest, kApproaches[i].farthest);
    const Vec2 from = *home + vectorFromAngle(bearings[i], reach);
    const Fleet fleet = spawnEnemies(from.x, from.y, 1);
    // The first keeps the roaming it was made with, the second attacks, the third closes in.
    for (const Entity ship : fleet) {
      if (i == 1) ship.orderAttack(homeStation);
      if (i == 2) ship.orderFlyTowards(home->x, home->y);
    }
  }
}

}  // namespace tarnholm
