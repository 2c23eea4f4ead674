// Nova debris: asteroids thrown out by a nova that fly outward, slow down and end by fading,
// exploding or coming to rest. Once the last piece is retired the next nova may start, and after
// the second nova the Dizede have had their fireworks.
#include <cmath>

#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

constexpr std::string_view kActions[] = {"dissipate", "explode", "stop"};
// Debris placed at its start point per tick, at most.
constexpr int kPlacedPerTick = 6;
constexpr double kMinimumSpeed = 20;

}  // namespace

void ZezezoviraRud::addEjecta(double start_x, double start_y, int lo, int hi) {
  const int groups = irandom(lo, hi);
  const double sector = 360.0 / groups;
  // The sum of ten draws from `lo` to `hi`.
  const auto debrisSize = [this](double low, double high) {
    double size = 0;
    for (int i = 0; i < 10; ++i) size += random(low, high);
    return size;
  };
  for (int i = 1; i <= groups; ++i) {
    const double dist = random(5000, 60000);
    const double speed = random(20, 200);
    const auto record = [&](Entity obj, double x, double y) {
      const std::string_view action = kActions[randomIndex(*this, std::size(kActions))];
      const double angle = random((i - 1) * sector, i * sector);
      ejecta.push_back({.obj = obj, .x = x, .y = y, .action = action, .angle = angle, .speed = speed,
                        .dist = dist, .iterations = static_cast<int>(dist / speed)});
    };
    const double rock_size = debrisSize(10, 50);
    record(Asteroid().setPosition(0, 0).setSize(rock_size), start_x, start_y);
    for (int visual = 0; visual < 2; ++visual) {
      const double size = debrisSize(10, 90);
      const double shift_x = random(-size, size);
      const double shift_y = random(-size, size);
      record(VisualAsteroid().setPosition(0, 0).setSize(size), start_x + shift_x, start_y + shift_y);
    }
  }
}

void ZezezoviraRud::processEjecta() {
  if (ejecta.empty()) {
    process_ejecta = false;
    reset_nova_process = true;
    ejecta = {};
    if (second_star_destroyed) {
      globalMessage(_("msgMainscreen", "The Dizede really enjoyed the fireworks at your expense"));
      victory("Dizede");
    }
    return;
  }
  int placed = 0;
  for (nova::Ejecta& piece : ejecta) {
    if (!piece.obj.isValid()) {
      piece.del = true;
    } else if (piece.placed) {
      const Vec2 at = piece.obj.getPosition().value_or(Vec2{});
      setCirclePos(piece.obj, at.x, at.y, piece.angle, piece.speed);
      if (--piece.iterations <= 0) {
        if (piece.action == "explode") {
          const Vec2 end = piece.obj.getPosition().value_or(Vec2{});
          const double size = random(100, 10000);
          ExplosionEffect().setPosition(end.x, end.y).setSize(size).setOnRadar(false);
        }
        if (piece.action != "stop") piece.obj.destroy();
        piece.del = true;
      } else {
        const double slowdown = random(0, 10);
        piece.speed = std::max(piece.speed - slowdown, kMinimumSpeed);
      }
    } else {
      piece.obj.setPosition(piece.x, piece.y);
      piece.placed = true;
      if (++placed >= kPlacedPerTick) break;
    }
  }
  for (std::size_t i = ejecta.size(); i-- > 0;) {
    if (!ejecta[i].del) continue;
    ejecta[i] = ejecta.back();
    ejecta.pop_back();
  }
}

}  // namespace tarnholm
