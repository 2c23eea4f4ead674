// Player ships: creation, waypoints, alert, crew, comms state, energy and other values, probe
// callbacks, capability switches and the beams' system target.
#include <algorithm>
#include <string>
#include <utility>

#include "api/entity.h"
#include "api/environment.h"
#include "core/th.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

Entity Environment::PlayerSpaceship() {
  const Entity ship = createEntity();
  // Every faction that exists now knows the ship fully; factions made later have no entry for it.
  Patch<ScanStateRecord> scan_state;
  scan_state.set(&ScanStateRecord::allow_simple_scan, true);
  for (const Entity faction : getEntitiesWithComponent(FactionInfoRecord::kName)) {
    scan_state.elements.push_back(
        Patch<ScanStateEntry>().set(&ScanStateEntry::faction, faction).set(&ScanStateEntry::state, ScanState::Full));
  }
  ship.getOrCreate<PlayerControl>();
  ship.getOrCreate<ShipLog>();
  ship.getOrCreate<CustomShipFunctions>();
  ship.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  ship.assign(Patch<Callsign>().set(&Callsign::callsign, generateRandomCallSign()));
  ship.assign(scan_state);
  ship.setFaction(default_player_ship_faction);
  // Listed from the start, so a hook that walks the active ships finds it.
  host_.players().addShip(ship);
  return ship;
}

namespace {

// Waypoint `index` from 1, or null.
const Waypoint* waypointAt(Entity ship, int index) {
  const auto* waypoints = ship.get<Waypoints>();
  if (!waypoints || index < 1 || static_cast<std::size_t>(index) > waypoints->points.size()) return nullptr;
  return &waypoints->points[static_cast<std::size_t>(index - 1)];
}

template <class... States>
bool commsStateIs(Entity ship, States... states) {
  const auto* transmitter = ship.get<CommsTransmitter>();
  return transmitter && ((transmitter->state == states) || ...);
}

// Capability switch: a present component keeps its fields, a removed one comes back with defaults.
template <class T>
Entity switchCapability(Entity entity, bool enabled) {
  if (enabled) {
    entity.getOrCreate<T>();
  } else {
    entity.remove<T>();
  }
  return entity;
}

}  // namespace

// ---- waypoints, alert level, shields ------------------------------------------------------------

Vec2 Entity::getWaypoint(int index) const {
  const Waypoint* waypoint = waypointAt(*this, index);
  return waypoint ? Vec2{waypoint->x, waypoint->y} : Vec2{};
}

int Entity::getWaypointID(int index) const {
  const Waypoint* waypoint = waypointAt(*this, index);
  return waypoint ? static_cast<int>(waypoint->id) : 0;
}

int Entity::getWaypointCount() const {
  const auto* waypoints = get<Waypoints>();
  return waypoints ? static_cast<int>(waypoints->points.size()) : 0;
}

std::string Entity::getAlertLevel() const {
  const auto* control = get<PlayerControl>();
  return std::string(text(control ? control->alert_level : AlertLevel::Normal));
}

Entity Entity::setShieldsActive(bool active) const {
  if (auto* shields = get<Shields>()) shields->active = active;
  return *this;
}

// ---- crew on board ------------------------------------------------------------------------------

void Entity::transferPlayersToShip(Entity other) const {
  if (isValid()) host().players().transferPlayersFromShipToShip(*this, other);
}

void Entity::transferPlayersAtPositionToShip(std::string_view position, Entity other) const {
  if (isValid()) host().players().transferPlayersFromShipToShip(*this, other, position);
}

bool Entity::hasPlayerAtPosition(std::string_view position) const {
  return isValid() && host().players().hasPlayerCrewAtPosition(*this, position);
}

// ---- comms state --------------------------------------------------------------------------------

bool Entity::isCommsInactive() const {
  return !has<CommsTransmitter>() || commsStateIs(*this, CommsState::Inactive);
}
bool Entity::isCommsOpening() const { return commsStateIs(*this, CommsState::Opening); }
bool Entity::isCommsBeingHailed() const { return commsStateIs(*this, CommsState::Hailed, CommsState::HailedGm); }
bool Entity::isCommsBeingHailedByGM() const { return commsStateIs(*this, CommsState::HailedGm); }
bool Entity::isCommsFailed() const { return commsStateIs(*this, CommsState::Failed); }
bool Entity::isCommsBroken() const { return commsStateIs(*this, CommsState::Broken); }
bool Entity::isCommsClosed() const { return commsStateIs(*this, CommsState::Closed); }
bool Entity::isCommsChatOpen() const { return commsStateIs(*this, CommsState::OpenGm, CommsState::OpenPlayer); }
bool Entity::isCommsChatOpenToGM() const { return commsStateIs(*this, CommsState::OpenGm); }
bool Entity::isCommsChatOpenToPlayer() const { return commsStateIs(*this, CommsState::OpenPlayer); }
bool Entity::isCommsScriptOpen() const { return commsStateIs(*this, CommsState::Open); }

// ---- values over one field each -----------------------------------------------------------------

Entity Entity::setEnergyLevel(double amount) const {
  if (auto* reactor = get<Reactor>()) reactor->energy = amount;
  return *this;
}

double Entity::getEnergyLevel() const {
  const auto* reactor = get<Reactor>();
  return reactor ? reactor->energy : 0.0;
}

Entity Entity::setEnergyLevelMax(double amount) const {
  if (auto* reactor = get<Reactor>()) reactor->max_energy = amount;
  return *this;
}

double Entity::getEnergyLevelMax() const {
  const auto* reactor = get<Reactor>();
  return reactor ? reactor->max_energy : 0.0;
}

Entity Entity::setEnergyShieldUsePerSecond(double amount) const {
  if (auto* shields = get<Shields>()) shields->settings->energy_use_per_second = amount;
  return *this;
}

double Entity::getEnergyShieldUsePerSecond() const {
  const auto* shields = get<Shields>();
  return shields ? shields->settings->energy_use_per_second : 0.0;
}

Entity Entity::setEnergyWarpPerSecond(double amount) const {
  if (auto* warp = get<WarpDrive>()) warp->energy_warp_per_second = amount;
  return *this;
}

double Entity::getEnergyWarpPerSecond() const {
  const auto* warp = get<WarpDrive>();
  return warp ? warp->energy_warp_per_second : 0.0;
}

Entity Entity::setMaxCoolant(double amount) const {
  if (auto* coolant = get<Coolant>()) coolant->max = amount;
  return *this;
}

double Entity::getMaxCoolant() const {
  const auto* coolant = get<Coolant>();
  return coolant ? coolant->max : 0.0;
}

Entity Entity::setAutoCoolant(bool enabled) const {
  if (auto* coolant = get<Coolant>()) coolant->auto_levels = enabled;
  return *this;
}

Entity Entity::setScanProbeCount(int amount) const {
  if (auto* launcher = get<ScanProbeLauncher>()) launcher->stock = amount;
  return *this;
}

int Entity::getScanProbeCount() const {
  const auto* launcher = get<ScanProbeLauncher>();
  return launcher ? static_cast<int>(launcher->stock) : 0;
}

Entity Entity::setMaxScanProbeCount(int amount) const {
  if (auto* launcher = get<ScanProbeLauncher>()) launcher->max = amount;
  return *this;
}

int Entity::getMaxScanProbeCount() const {
  const auto* launcher = get<ScanProbeLauncher>();
  return launcher ? static_cast<int>(launcher->max) : 0;
}

Entity Entity::setLongRangeRadarRange(double range) const {
  if (auto* radar = get<LongRangeRadar>()) radar->long_range = range;
  return *this;
}

double Entity::getLongRangeRadarRange() const {
  const auto* radar = get<LongRangeRadar>();
  return radar ? radar->long_range : 50000.0;
}

Entity Entity::setShortRangeRadarRange(double range) const {
  if (auto* radar = get<LongRangeRadar>()) radar->short_range = range;
  return *this;
}

double Entity::getShortRangeRadarRange() const {
  const auto* radar = get<LongRangeRadar>();
  return radar ? radar->short_range : 5000.0;
}

Entity Entity::setSelfDestructDamage(double amount) const {
  if (auto* self_destruct = get<SelfDestruct>()) self_destruct->damage = amount;
  return *this;
}

double Entity::getSelfDestructDamage() const {
  const auto* self_destruct = get<SelfDestruct>();
  return self_destruct ? self_destruct->damage : 0.0;
}

Entity Entity::setSelfDestructSize(double size) const {
  if (auto* self_destruct = get<SelfDestruct>()) self_destruct->size = size;
  return *this;
}

double Entity::getSelfDestructSize() const {
  const auto* self_destruct = get<SelfDestruct>();
  return self_destruct ? self_destruct->size : 0.0;
}

Entity Entity::setControlCode(std::string_view code) const {
  if (auto* control = get<PlayerControl>()) control->control_code = std::string(code);
  return *this;
}

// ---- probe callbacks ----------------------------------------------------------------------------

Entity Entity::onProbeLaunch(EntityPairCallback callback) const {
  if (auto* launcher = get<ScanProbeLauncher>()) launcher->on_launch = std::move(callback);
  return *this;
}

Entity Entity::onProbeLink(EntityPairCallback callback) const {
  if (auto* link = get<RadarLink>()) link->on_link = std::move(callback);
  return *this;
}

Entity Entity::onProbeUnlink(EntityPairCallback callback) const {
  if (auto* link = get<RadarLink>()) link->on_unlink = std::move(callback);
  return *this;
}

// ---- capability switches ------------------------------------------------------------------------

Entity Entity::setCanScan(bool enabled) const { return switchCapability<ScienceScanner>(*this, enabled); }
bool Entity::getCanScan() const { return has<ScienceScanner>(); }
Entity Entity::setCanHack(bool enabled) const { return switchCapability<HackingDevice>(*this, enabled); }
bool Entity::getCanHack() const { return has<HackingDevice>(); }
Entity Entity::setCanDock(bool enabled) const { return switchCapability<DockingPort>(*this, enabled); }
bool Entity::getCanDock() const { return has<DockingPort>(); }
Entity Entity::setCanCombatManeuver(bool enabled) const {
  return switchCapability<CombatManeuveringThrusters>(*this, enabled);
}
bool Entity::getCanCombatManeuver() const { return has<CombatManeuveringThrusters>(); }
Entity Entity::setCanLaunchProbe(bool enabled) const { return switchCapability<ScanProbeLauncher>(*this, enabled); }
bool Entity::getCanLaunchProbe() const { return has<ScanProbeLauncher>(); }
Entity Entity::setCanSelfDestruct(bool enabled) const { return switchCapability<SelfDestruct>(*this, enabled); }
bool Entity::getCanSelfDestruct() const { return has<SelfDestruct>(); }

// ---- beam system target -------------------------------------------------------------------------

std::string Entity::getBeamSystemTargetName() const {
  const auto* beams = get<BeamWeapons>();
  // An empty target means the beams aim at the hull.
  if (!beams || beams->aiming->system_target.empty()) return "UNKNOWN";
  return beams->aiming->system_target;
}

int Entity::getBeamSystemTarget() const {
  const std::string name = getBeamSystemTargetName();
  const auto it = std::find(th::SYSTEMS.begin(), th::SYSTEMS.end(), name);
  return it == th::SYSTEMS.end() ? -1 : static_cast<int>(it - th::SYSTEMS.begin());
}

}  // namespace tarnholm
