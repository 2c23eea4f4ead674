#include "libs/mission_kit/civilian_traffic.h"

#include "api/environment.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

// The docking state of a ship whose docking has begun, not yet finished.
constexpr int kDocking = 1;

// Moves the entries of `from` that `moves` picks, walking from the end, to the end of `to`.
template <class Moves>
void moveFromEnd(std::vector<Entity>& from, std::vector<Entity>& to, Moves moves) {
  for (std::size_t i = from.size(); i-- > 0;) {
    const Entity ship = from[i];
    if (!ship.isValid() || !moves(ship)) continue;
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
    to.push_back(ship);
  }
}

}  // namespace

void updateTraffic(Environment& env, CivilianTraffic& traffic, const TrafficDef& def) {
  const double now = env.getScenarioTime();
  moveFromEnd(traffic.new_ships, traffic.docked_ships, [&](Entity ship) {
    if (ship.getDockingState() != kDocking) return false;
    ship.getOrCreate<TrafficShipFields>()->docked_at = now;
    return true;
  });
  moveFromEnd(traffic.docked_ships, traffic.leaving_ships, [&](Entity ship) {
    TrafficShipFields& fields = *ship.getOrCreate<TrafficShipFields>();
    if (now - fields.docked_at < def.docked_stay) return false;
    const Vec2 exit = def.exitPoint();
    fields.dx = exit.x;
    fields.dy = exit.y;
    ship.orderFlyTowards(exit.x, exit.y);
    return true;
  });
  for (std::size_t i = traffic.leaving_ships.size(); i-- > 0;) {
    const Entity ship = traffic.leaving_ships[i];
    const auto* fields = ship.get<TrafficShipFields>();
    if (!fields || distance(ship, fields->dx, fields->dy) > def.exit_reach) continue;
    traffic.leaving_ships.erase(traffic.leaving_ships.begin() + static_cast<std::ptrdiff_t>(i));
    ship.destroy();
  }
  const std::size_t listed = traffic.new_ships.size() + traffic.docked_ships.size() + traffic.leaving_ships.size();
  if (now - traffic.timer < def.interval || listed > def.most) return;
  traffic.timer = now;
  traffic.new_ships.push_back(def.spawn());
}

}  // namespace tarnholm
