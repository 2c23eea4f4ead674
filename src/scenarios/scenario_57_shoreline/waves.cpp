// The endless enemy waves that fly at Vaiken, each of one to four groups from spread-out
// directions, and the stations' warnings of enemies nearby.
#include <limits>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

/// The nearest valid player ship to the point among `ships`; none without one.
std::optional<Entity> nearestShip(const std::vector<Entity>& ships, double x, double y) {
  std::optional<Entity> nearest;
  double best = std::numeric_limits<double>::max();
  for (const Entity p : ships) {
    const double d = distance(p, x, y);
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  return nearest;
}

}  // namespace

void Shoreline::launchWaves() {
  waveSize = scriptIrandom(1, 4);
  waveProgress += waveProgressInterval;
  const double base = 60000 - 5000 * difficulty;
  const auto start = [&](double angle) {
    return vectorFromAngle(angle, random(base + 10000 * waveProgress, base + 20000 + 10000 * waveProgress));
  };
  const std::optional<Vec2> vaiken = stationVaiken.isValid() ? stationVaiken.getPosition() : std::nullopt;
  const Vec2 target = vaiken.value_or(Vec2{});
  waveEnemyCount = 0;
  const auto send = [&](std::vector<Entity>& group, double angle, double danger, std::string_view faction) {
    const Vec2 at = start(angle);
    group = spawnEnemies(at.x, at.y, danger, faction);
    for (const Entity ship : group) {
      ship.orderFlyTowards(target.x, target.y);
      ++waveEnemyCount;
    }
  };
  const double roll = random(1, 100);
  double angle = roll < 50 ? ganaldaAngle : ticAngle;
  send(wave1list, angle, random(0.6, 3), "Radadir");
  if (waveSize >= 2) {
    const double lo = waveSize == 2 ? 90 : 60;
    const double hi = waveSize == 4 ? 120 : waveSize == 3 ? 180 : 270;
    angle += random(lo, hi);
    send(wave2list, angle, random(0.5, 2.5) + waveProgress, "Dizede");
  }
  if (waveSize >= 3) {
    angle += random(60, waveSize == 4 ? 120 : 180);
    send(wave3list, angle, random(0.4, 2) + waveProgress, "Radadir");
  }
  if (waveSize == 4) {
    angle += random(60, 120);
    send(wave4list, angle, random(0.3, 1.5), "Dizede");
  }
  if (const std::optional<Entity> first = getPlayerShip(-1); first && first->isValid()) {
    first->addReputationPoints(std::floor(waveProgress * 10 / difficulty));
  }
}

void Shoreline::monitorWaves(double delta) {
  if (!waveInProgress) {
    for (const Entity station : stationList) {
      if (station.isValid()) stationFieldsOf(station).warn_count = 0;
    }
    launchWaves();
    waveDelayCount = 0;
    waveInProgress = true;
    waveCheckDelay = delta + 20;
    return;
  }
  waveCheckDelay -= delta;
  if (waveCheckDelay > 0) return;
  const std::vector<Entity>* groups[] = {&wave1list, &wave2list, &wave3list, &wave4list};
  std::size_t left = 0;
  for (int g = 0; g < waveSize; ++g) left += countValid(*groups[g]);
  if (static_cast<double>(left) / waveEnemyCount < 0.12 || waveDelayCount > waveDelayCountCheck) {
    for (int g = 0; g < waveSize; ++g) {
      for (const Entity ship : *groups[g]) {
        if (ship.isValid()) persistentEnemies.push_back(ship);
      }
    }
    const std::vector<Entity> ships = slotShips(*this, kSlots);
    for (const Entity enemy : persistentEnemies) {
      if (!enemy.isValid()) continue;
      const std::optional<Vec2> at = enemy.getPosition();
      const std::optional<Entity> nearest = at ? nearestShip(ships, at->x, at->y) : std::nullopt;
      enemy.orderAttack(nearest.value_or(Entity()));
    }
    waveInProgress = false;
  }
  waveCheckDelay = delta + 20;
  if (playWithTimeLimit) ++waveDelayCount;
}

void Shoreline::helpWarn(double delta) {
  helpWarnDelay -= delta;
  if (helpWarnDelay > 0) return;
  helpWarnDelay = delta + 30;
  const std::vector<Entity>* groups[] = {&wave1list, &wave2list, &wave3list, &wave4list};
  for (int g = 0; g < std::max(waveSize, 1); ++g) waveNear(*groups[g]);
}

void Shoreline::waveNear(const std::vector<Entity>& enemyWaveList) {
  const std::vector<Entity> ships = slotShips(*this, kSlots);
  for (const Entity enemy : enemyWaveList) {
    if (!enemy.isValid()) continue;
    const std::optional<Vec2> at = enemy.getPosition();
    if (!at) continue;
    bool watched = false;
    for (const Entity p : ships) watched = watched || distance(p, enemy) <= 30000;
    if (watched) continue;
    std::optional<Entity> station;
    double nearest = std::numeric_limits<double>::max();
    for (const Entity e : getObjectsInRadius(at->x, at->y, 30000)) {
      if (!isObjectType(e, "SpaceStation") || !e.isValid()) continue;
      const std::string faction = e.getFaction().value_or("");
      if (faction != "Diver Uvud" && faction != "Independent") continue;
      const double d = distance(e, enemy);
      if (d < nearest) {
        nearest = d;
        station = e;
      }
    }
    if (!station) continue;
    const double roll = random(1, 100);
    if (roll <= nearest / 30000 * 100) continue;
    shoreline::StationFields& fields = stationFieldsOf(*station);
    if (!fields.warn_count || *fields.warn_count >= 3) continue;
    const std::optional<Vec2> station_at = station->getPosition();
    const std::optional<Entity> warned = station_at ? nearestShip(ships, station_at->x, station_at->y) : std::nullopt;
    if (!warned) continue;
    warned->addToShipLog(format(_("helpfullWarning-shipLog", "[%s, Sector %s] There are enemies nearby"),
                                station->getCallSign(), station->getSectorName()),
                         "Red");
    ++*fields.warn_count;
    return;
  }
}

}  // namespace tarnholm
