#include "comms/border_defend_station.h"

#include <string>
#include <string_view>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

// Seconds of being healthy and full after which a defender retires.
constexpr double kInactivityLimit = 300.0;
// Enemies this close to the station call every defender out.
constexpr double kDefendRange = 10000.0;
// A defender short of missiles only docks with no enemy this close.
constexpr double kRestockRange = 15000.0;

// A system counts only on a ship that uses it.
struct SystemCheck {
  std::string_view system;
  bool (*used)(Entity);
};

constexpr SystemCheck kSystemChecks[] = {
    {"reactor", [](Entity) { return true; }},
    {"impulse", [](Entity) { return true; }},
    {"maneuver", [](Entity) { return true; }},
    {"beamweapons", [](Entity s) { return s.getBeamWeaponRange(0) > 0; }},
    {"missilesystem", [](Entity s) { return s.getWeaponTubeCount() > 0; }},
    {"warp", [](Entity s) { return s.hasWarpDrive(); }},
    {"jumpdrive", [](Entity s) { return s.hasJumpDrive(); }},
    {"frontshield", [](Entity s) { return s.getShieldCount() >= 1; }},
    {"rearshield", [](Entity s) { return s.getShieldCount() >= 2; }},
};

// Mines are left out: a station does not restock them for its defenders.
constexpr std::string_view kRestockedMissiles[] = {"Homing", "HVLI", "EMP", "Nuke"};

}  // namespace

void BorderDefendStation::init() {
  check_interval_ = random(4, 6);
  check_timer_ = check_interval_;
  inactivity_ = 0.0;
  const double x = variable<double>("position_x").value_or(0.0);
  const double y = variable<double>("position_y").value_or(0.0);
  const std::string station_name = variable<std::string>("station_name").value_or("");
  for (const Entity object : getObjectsInRadius(x, y, 100)) {
    if (isObjectType(object, "SpaceStation") && object.getCallSign() == station_name) {
      station_ = object;
      break;
    }
  }
  if (!station_.isValid()) {
    destroyScript();
    return;
  }
  ship_ = CpuShip()
              .setCallSign(format("%s %s", station_name, variable<std::string>("name").value_or("")))
              .setCommsScript("")
              .setCommsFunction(variable<CommsFunction>("commsDefendShip").value_or(CommsFunction()))
              .setFactionId(variable<Entity>("faction_id").value_or(Entity()))
              .setPosition(x, y)
              .setTemplate(variable<std::string>("template").value_or(""))
              .setScanned(true)
              .orderDefendTarget(station_);
}

void BorderDefendStation::update(double delta) {
  if (!ship_.isValid()) {
    destroyScript();
    return;
  }
  if (!station_.isValid()) {
    ship_.setCommsScript("").setCommsFunction(variable<CommsFunction>("commsShip").value_or(CommsFunction()));
    destroyScript();
    return;
  }
  check_timer_ -= delta;
  if (check_timer_ >= 0.0) return;
  check();
}

void BorderDefendStation::check() {
  const bool healthy = shipHealthy();
  const bool full = shipFull();
  const bool enemies_near = station_.areEnemiesInRange(kDefendRange);
  if (ship_.isDocked(station_)) {
    if (enemies_near || (healthy && full)) ship_.orderDefendTarget(station_);
  } else if (enemies_near) {
    ship_.orderDefendTarget(station_);
  } else if (!healthy || (!full && !station_.areEnemiesInRange(kRestockRange))) {
    ship_.orderDock(station_);
  }
  // Counted in checks, not in elapsed time, and whatever the defender is doing.
  inactivity_ = healthy && full ? inactivity_ + check_interval_ : 0.0;
  if (inactivity_ > kInactivityLimit) {
    const std::string type = ship_.getTypeName().value_or(variable<std::string>("template").value_or(""));
    if (CommsData* data = station_.getOrCreate<CommsData>()) {
      if (!data->idle_defense_fleet) data->idle_defense_fleet.emplace();
      data->idle_defense_fleet->insert_or_assign(variable<std::string>("name").value_or(""), type);
    }
    ship_.destroy();
    destroyScript();
    return;
  }
  check_timer_ = check_interval_;
}

bool BorderDefendStation::shipHealthy() const {
  if (ship_.getHull() < ship_.getHullMax()) return false;
  for (const SystemCheck& c : kSystemChecks) {
    if (c.used(ship_) && ship_.getSystemHealth(c.system) < ship_.getSystemHealthMax(c.system)) return false;
  }
  return true;
}

bool BorderDefendStation::shipFull() const {
  if (ship_.getWeaponTubeCount() == 0) return true;
  for (const std::string_view type : kRestockedMissiles) {
    if (ship_.getWeaponStorage(type) < ship_.getWeaponStorageMax(type)) return false;
  }
  return true;
}

}  // namespace tarnholm

TARNHOLM_SCRIPT(BorderDefendStation)
