#include "libs/mission_kit/station_traffic.h"

#include <algorithm>

#include "api/environment.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

bool gone(const Entity& e) { return !e.isValid(); }

bool sameCallSign(Entity a, Entity b) { return a.getCallSign() == b.getCallSign(); }

// Takes `nearest` (or, by its call sign, the first or every like it) out of `others`.
void takeOut(std::vector<Entity>& others, Entity nearest, const NearStationsDef& def) {
  using Leaves = NearStationsDef::Leaves;
  if (def.leaves == Leaves::all_of_call_sign) {
    std::erase_if(others, [&](Entity e) { return sameCallSign(e, nearest); });
    return;
  }
  const auto at = def.leaves == Leaves::nearest
                      ? std::ranges::find(others, nearest)
                      : std::ranges::find_if(others, [&](Entity e) { return sameCallSign(e, nearest); });
  if (at == others.end()) return;
  if (def.order == NearStationsDef::Order::last_fills_gap) {
    *at = others.back();
    others.pop_back();
  } else {
    others.erase(at);
  }
}

}  // namespace

bool dropGone(Environment& env, std::vector<Entity>& list, const GoneEntries& gone_rule) {
  const std::size_t listed = list.size();
  switch (gone_rule.rule) {
    case GoneEntries::Rule::skip:
      return false;
    case GoneEntries::Rule::erase:
      std::erase_if(list, gone);
      return list.size() < listed;
    case GoneEntries::Rule::last_fills_gap:
      break;
  }
  int passes = 0;
  bool clean = false;
  while (!clean && (gone_rule.most_passes == 0 || passes < gone_rule.most_passes)) {
    ++passes;
    const auto lost = std::ranges::find_if(list, gone);
    clean = lost == list.end();
    if (clean) continue;
    *lost = list.back();
    list.pop_back();
  }
  const bool exhausted = gone_rule.most_passes > 0 && passes >= gone_rule.most_passes;
  if (exhausted && !gone_rule.exhausted_line.empty()) env.print(gone_rule.exhausted_line);
  return list.size() < listed;
}

NearStations nearStations(Entity ship, std::span<const Entity> list, const NearStationsDef& def) {
  NearStations found;
  double best = def.reach;
  const std::string own = def.by_call_sign ? ship.getCallSign() : std::string();
  const bool passed_over = def.order == NearStationsDef::Order::passed_over;
  for (const Entity station : list) {
    if (gone(station) || (def.by_call_sign ? station.getCallSign() == own : station == ship)) continue;
    const double d = distance(station, ship);
    if (d < best) {
      if (passed_over && found.nearest) found.others.push_back(*found.nearest);
      found.nearest = station;
      best = d;
    } else if (passed_over) {
      found.others.push_back(station);
    }
    if (!passed_over) found.others.push_back(station);
  }
  if (found.nearest && !passed_over) takeOut(found.others, *found.nearest, def);
  return found;
}

std::optional<Entity> randomNearStation(Environment& env, Entity ship, std::vector<Entity>& list,
                                        const NearPickDef& def, std::optional<Entity>* recalled) {
  dropGone(env, list, def.gone);
  std::optional<Entity> last = recalled ? *recalled : std::nullopt;
  std::vector<Entity> candidates(list.begin(), list.end());
  std::vector<std::optional<Entity>> nearest;
  while (nearest.size() < def.count) {
    NearStations step = nearStations(ship, candidates, def.search);
    if (step.nearest) last = step.nearest;
    if (!step.nearest && !def.last_stands_in) break;
    nearest.push_back(last);
    candidates = std::move(step.others);
  }
  if (recalled) *recalled = last;
  if (nearest.empty()) return std::nullopt;
  return nearest[randomIndex(env, nearest.size())];
}

std::optional<Entity> randomStation(Environment& env, std::vector<Entity>& list, const StationPickDef& def) {
  dropGone(env, list, def.gone);
  const std::optional<Entity> station = tableSelectRandom(env, list);
  if (!station && !def.empty_line.empty()) env.print(def.empty_line);
  return station;
}

namespace {

RouteFields& routeOf(Entity ship, const StationRoutesDef& def) {
  return def.fields ? def.fields(ship) : *ship.getOrCreate<RouteFields>();
}

// One freighter's turn: it rests while its rest lasts, then is sent on to the next station.
void moveOn(Environment& env, Entity ship, double now, const StationRoutesDef& def) {
  RouteFields& route = routeOf(ship, def);
  const bool target_gone = def.gone_target_ends_rest && !route.target.isValid();
  const bool docked = !target_gone && ship.isDocked(route.target);
  if (def.counts_cycles) {
    if (!docked && !target_gone) return;
    if (docked && route.undock_delay > 0) {
      --route.undock_delay;
      return;
    }
  } else {
    if (def.leaves_only_docked && !docked) return;
    if (docked && !route.undock_time) {
      const double stay = env.random(def.stay_least, def.stay_most);
      route.undock_time = now + stay;
    }
    if (!route.undock_time || now <= *route.undock_time) return;
    route.undock_time.reset();
  }
  if (const std::optional<Entity> next = def.next(ship)) {
    route.target = *next;
  } else if (def.stays_without_next) {
    return;
  }
  if (def.counts_cycles) route.undock_delay = env.irandom(1, 4);
  ship.orderDock(route.target);
}

}  // namespace

bool moveOnFreighters(Environment& env, std::vector<Entity>& list, const StationRoutesDef& def) {
  const double now = env.getScenarioTime();
  if (!def.restarts_on_gone) {
    bool lost = false;
    for (const Entity ship : list) {
      if (gone(ship)) {
        lost = true;
        continue;
      }
      moveOn(env, ship, now, def);
    }
    if (lost) std::erase_if(list, gone);
    return true;
  }
  int passes = 0;
  bool clean = false;
  while (!clean && passes < def.most_passes) {
    ++passes;
    clean = true;
    for (std::size_t n = 0; n < list.size(); ++n) {
      if (gone(list[n])) {
        list[n] = list.back();
        list.pop_back();
        clean = false;
        break;
      }
      moveOn(env, list[n], now, def);
    }
  }
  if (passes >= def.most_passes) env.print(def.exhausted_line);
  return clean;
}

std::optional<Entity> spawnFreighter(Environment& env, const FreighterSpawnDef& spawn, const StationRoutesDef& routes) {
  Entity ship;
  if (spawn.ship_first) ship = spawn.make(Entity());
  const std::optional<Entity> station = spawn.station(ship);
  if (!station) {
    if (ship.isValid()) ship.destroy();
    return std::nullopt;
  }
  if (!spawn.ship_first) ship = spawn.make(*station);
  RouteFields& route = routeOf(ship, routes);
  route.target = *station;
  if (routes.counts_cycles) route.undock_delay = env.irandom(1, 4);
  if (spawn.load) spawn.load(ship);
  ship.orderDock(*station);
  double bearing = 0;
  double reach = 0;
  if (spawn.distance_first) {
    reach = env.random(25000, 40000);
    bearing = env.random(0, 360);
  } else {
    bearing = env.random(0, 360);
    reach = env.random(25000, 40000);
  }
  const Vec2 origin = spawn.from_station ? station->getPosition().value_or(Vec2{}) : Vec2{};
  const Vec2 at = origin + vectorFromAngle(bearing, reach);
  ship.setPosition(at.x, at.y);
  return ship;
}

bool cycleDue(double& left, double delta, const CycleClock& clock) {
  if (!clock.lowers_above_zero || left > 0) left -= delta;
  return clock.due_at_zero ? left <= 0 : left < 0;
}

void rewindCycle(Environment& env, double& left, double delta, const CycleClock& clock) {
  const double wait = env.random(clock.least, clock.most);
  left = (clock.adds_tick ? delta : 0) + wait + clock.extra;
}

bool cycleDueAt(Environment& env, std::optional<double>& at, const CycleTime& clock) {
  const double now = env.getScenarioTime();
  if (!at) {
    const double extra = env.random(clock.least, clock.most);
    at = now + clock.base + extra;
  }
  if (now <= *at) return false;
  at.reset();
  return true;
}

}  // namespace tarnholm
