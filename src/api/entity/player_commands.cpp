// Player ships: crew commands.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "api/entity.h"
#include "core/th.h"
#include "host/components/all.h"
#include "host/components/missile_types.h"
#include "host/crew_requests.h"
#include "host/host.h"
#include "host/ship_systems.h"
#include "host/systems/shields.h"

namespace tarnholm {
namespace {

constexpr std::size_t kMaxWaypoints = 9;
constexpr int kMaxFrequency = 20;
// The engineering console's power controls stop at 300 percent.
constexpr double kMaxPowerRequest = 3.0;

// The part of a player ship that an order needs; null when the ship lacks it or is no player ship.
template <class Part>
Part* partFor(Entity ship) {
  return ship.has<PlayerControl>() ? ship.get<Part>() : nullptr;
}

// Where a player ship with the part that the order needs keeps the order; null otherwise.
template <class Part = PlayerControl>
CrewRequests* requestsFor(Entity ship) {
  return partFor<Part>(ship) ? ship.getOrCreate<CrewRequests>() : nullptr;
}

bool hasTube(Entity ship, int index) {
  const auto* tubes = partFor<MissileTubes>(ship);
  return tubes && index >= 0 && static_cast<std::size_t>(index) < tubes->tubes.size();
}

Waypoint* waypointOf(Entity ship, int index) {
  auto* waypoints = partFor<Waypoints>(ship);
  if (!waypoints || index < 0 || static_cast<std::size_t>(index) >= waypoints->points.size()) return nullptr;
  return &waypoints->points[static_cast<std::size_t>(index)];
}

// The system's place among the host's systems, when the ship has that system.
std::optional<std::size_t> systemOf(Entity ship, std::string_view name) {
  const std::optional<std::size_t> index = shipSystemIndex(name);
  if (!index || !kShipSystems[*index].find(ship)) return std::nullopt;
  return index;
}

// Files a request under the system's name as the system methods spell it.
void fileRequest(std::map<std::string, CrewRequests::SystemRequest, std::less<>>& requests, std::size_t system,
                 double level) {
  requests[std::string(kShipSystems[system].name)] = {system, level};
}

bool isFrequency(int index) { return 0 <= index && index <= kMaxFrequency; }

}  // namespace

// ---- helm -------------------------------------------------------------------------------------

Entity Entity::commandTargetRotation(double target) const {
  if (auto* requests = requestsFor(*this)) requests->target_rotation = target;
  return *this;
}

Entity Entity::commandImpulse(double target) const {
  if (auto* requests = requestsFor<ImpulseEngine>(*this)) requests->impulse = std::clamp(target, -1.0, 1.0);
  return *this;
}

Entity Entity::commandWarp(int target) const {
  if (auto* requests = requestsFor<WarpDrive>(*this)) requests->warp = std::max(target, 0);
  return *this;
}

Entity Entity::commandJump(double target) const {
  if (auto* requests = requestsFor<JumpDrive>(*this)) {
    requests->jump = std::max(target, 0.0);
    requests->abort_jump = false;
  }
  return *this;
}

Entity Entity::commandAbortJump() const {
  if (auto* requests = requestsFor<JumpDrive>(*this)) {
    requests->jump.reset();
    requests->abort_jump = true;
  }
  return *this;
}

Entity Entity::commandCombatManeuverBoost(double amount) const {
  if (auto* requests = requestsFor<CombatManeuveringThrusters>(*this)) {
    requests->combat_boost = std::clamp(amount, -1.0, 1.0);
  }
  return *this;
}

Entity Entity::commandDock(Entity target) const {
  if (auto* requests = requestsFor<DockingPort>(*this)) {
    requests->docking = CrewRequests::Docking::Dock;
    requests->dock_target = target;
  }
  return *this;
}

Entity Entity::commandUndock() const {
  if (auto* requests = requestsFor<DockingPort>(*this)) requests->docking = CrewRequests::Docking::Undock;
  return *this;
}

Entity Entity::commandAbortDock() const {
  if (auto* requests = requestsFor<DockingPort>(*this)) requests->docking = CrewRequests::Docking::Abort;
  return *this;
}

// ---- weapons ----------------------------------------------------------------------------------

Entity Entity::commandSetTarget(Entity target) const {
  if (has<PlayerControl>()) getOrCreate<WeaponsTarget>()->entity = target;
  return *this;
}

Entity Entity::commandLoadTube(int index, std::string_view missile_type) const {
  const MissileType* kind = findMissileType(missile_type);
  if (!hasTube(*this, index) || !kind) return *this;
  getOrCreate<CrewRequests>()->tube_orders.push_back({index, std::string(kind->name)});
  return *this;
}

Entity Entity::commandUnloadTube(int index) const {
  if (hasTube(*this, index)) getOrCreate<CrewRequests>()->tube_orders.push_back({index, {}});
  return *this;
}

Entity Entity::commandFireTube(int index) const { return commandFireTubeAtTarget(index, Entity()); }

Entity Entity::commandFireTubeAtTarget(int index, Entity target) const {
  if (!hasTube(*this, index)) return *this;
  getOrCreate<CrewRequests>()->tube_firings.push_back({index, target});
  return *this;
}

Entity Entity::commandSetShields(bool enabled) const {
  if (partFor<Shields>(*this)) raiseShields(*this, enabled);
  return *this;
}

Entity Entity::commandSetBeamFrequency(int index) const {
  auto* beams = partFor<BeamWeapons>(*this);
  if (beams && isFrequency(index)) beams->aiming->frequency = index;
  return *this;
}

Entity Entity::commandSetBeamSystemTarget(std::string_view system) const {
  auto* beams = partFor<BeamWeapons>(*this);
  if (!beams) return *this;
  const auto known = std::find_if(th::SYSTEMS.begin(), th::SYSTEMS.end(),
                                  [&](std::string_view name) { return equalsIgnoreCase(name, system); });
  // No system target: the beams hit the hull.
  beams->aiming->system_target = known == th::SYSTEMS.end() ? std::string() : std::string(*known);
  return *this;
}

Entity Entity::commandSetShieldFrequency(int index) const {
  auto* shields = partFor<Shields>(*this);
  if (!shields || !isFrequency(index)) return *this;
  shields->settings->frequency = index;
  calibrateShields(*this);
  return *this;
}

Entity Entity::commandActivateSelfDestruct() const {
  if (auto* requests = requestsFor<SelfDestruct>(*this)) {
    requests->self_destruct = CrewRequests::SelfDestruct::Activate;
  }
  return *this;
}

Entity Entity::commandCancelSelfDestruct() const {
  if (auto* requests = requestsFor<SelfDestruct>(*this)) requests->self_destruct = CrewRequests::SelfDestruct::Cancel;
  return *this;
}

Entity Entity::commandConfirmDestructCode(int index, int code) const {
  if (auto* requests = requestsFor<SelfDestruct>(*this)) requests->destruct_codes.push_back({index, code});
  return *this;
}

// ---- science ----------------------------------------------------------------------------------

Entity Entity::commandScan(Entity target) const {
  if (auto* requests = requestsFor<ScienceScanner>(*this)) requests->scan_target = target;
  return *this;
}

Entity Entity::commandLaunchProbe(double x, double y) const {
  if (auto* requests = requestsFor<ScanProbeLauncher>(*this)) requests->probe_launches.push_back({x, y});
  return *this;
}

Entity Entity::commandSetScienceLink(Entity probe) const {
  if (auto* requests = requestsFor<RadarLink>(*this)) requests->science_link = probe;
  return *this;
}

Entity Entity::commandClearScienceLink() const {
  if (auto* requests = requestsFor<RadarLink>(*this)) requests->science_link = Entity();
  return *this;
}

// ---- engineering ------------------------------------------------------------------------------

Entity Entity::commandSetSystemPowerRequest(std::string_view system, double request) const {
  auto* requests = requestsFor(*this);
  const auto index = requests ? systemOf(*this, system) : std::nullopt;
  if (index) fileRequest(requests->power_requests, *index, std::clamp(request, 0.0, kMaxPowerRequest));
  return *this;
}

Entity Entity::commandSetSystemCoolantRequest(std::string_view system, double request) const {
  auto* requests = requestsFor<Coolant>(*this);
  const auto index = requests ? systemOf(*this, system) : std::nullopt;
  if (index) {
    const double most = std::max(getChecked<Coolant>().max, 0.0);
    fileRequest(requests->coolant_requests, *index, std::clamp(request, 0.0, most));
  }
  return *this;
}

Entity Entity::commandSetAutoRepair(bool enabled) const {
  if (auto* requests = requestsFor(*this)) requests->auto_repair = enabled;
  return *this;
}

// ---- relay: waypoints, alert level, comms, main screen ----------------------------------------

Entity Entity::commandAddWaypoint(double x, double y) const {
  auto* waypoints = partFor<Waypoints>(*this);
  if (!waypoints || waypoints->points.size() >= kMaxWaypoints) return *this;
  // The crew sees ids, not places in the list: a new waypoint takes the lowest id left free.
  double id = 1.0;
  while (std::any_of(waypoints->points.begin(), waypoints->points.end(),
                     [&](const Waypoint& w) { return w.id == id; })) {
    id += 1.0;
  }
  waypoints->points.push_back({x, y, id});
  return *this;
}

Entity Entity::commandRemoveWaypoint(int index) const {
  if (waypointOf(*this, index)) {
    auto& points = getChecked<Waypoints>().points;
    points.erase(points.begin() + index);
  }
  return *this;
}

Entity Entity::commandMoveWaypoint(int index, double x, double y) const {
  if (Waypoint* waypoint = waypointOf(*this, index)) {
    waypoint->x = x;
    waypoint->y = y;
  }
  return *this;
}

Entity Entity::commandSetAlertLevel(std::string_view level) const {
  auto* control = get<PlayerControl>();
  const auto parsed = parseAlertLevel(level);
  if (control && parsed) control->alert_level = *parsed;
  return *this;
}

Entity Entity::commandOpenTextComm(Entity target) const {
  const auto* transmitter = partFor<CommsTransmitter>(*this);
  if (!transmitter || !target.isValid() || target == *this) return *this;
  const CommsState state = transmitter->state;
  const bool free = state == CommsState::Inactive || state == CommsState::Failed || state == CommsState::Broken ||
                    state == CommsState::Closed;
  if (free) host().comms().hail(*this, target);
  return *this;
}

Entity Entity::commandCloseTextComm() const {
  if (partFor<CommsTransmitter>(*this)) host().comms().close(*this);
  return *this;
}

Entity Entity::commandAnswerCommHail(bool response) const {
  if (!partFor<CommsTransmitter>(*this)) return *this;
  if (response) {
    host().comms().accept(*this);
  } else {
    host().comms().reject(*this);
  }
  return *this;
}

Entity Entity::commandSendComm(int index) const {
  const auto* transmitter = partFor<CommsTransmitter>(*this);
  if (transmitter && transmitter->state == CommsState::Open) host().comms().choose(*this, index);
  return *this;
}

Entity Entity::commandSendCommPlayer(std::string_view message) const {
  if (partFor<CommsTransmitter>(*this)) host().comms().say(*this, message);
  return *this;
}

Entity Entity::commandMainScreenSetting(std::string_view setting) const {
  if (auto* requests = requestsFor(*this)) requests->main_screen_setting = std::string(setting);
  return *this;
}

Entity Entity::commandMainScreenOverlay(std::string_view setting) const {
  if (auto* requests = requestsFor(*this)) requests->main_screen_overlay = std::string(setting);
  return *this;
}

}  // namespace tarnholm
