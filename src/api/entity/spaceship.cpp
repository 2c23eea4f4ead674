// Ships: movement, drives, energy, docking, identification.
#include "api/entity.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

// ---- movement ---------------------------------------------------------------------------------

Entity::ForwardReverse Entity::getImpulseMaxSpeed() const {
  const auto* engine = get<ImpulseEngine>();
  if (!engine) return {};
  return {engine->max_speed_forward, engine->max_speed_reverse};
}

Entity Entity::setImpulseMaxSpeed(double forward, std::optional<double> reverse) const {
  if (auto* engine = get<ImpulseEngine>()) {
    engine->max_speed_forward = forward;
    engine->max_speed_reverse = reverse.value_or(forward);
  }
  return *this;
}

double Entity::getRotationMaxSpeed() const {
  const auto* thrusters = get<ManeuveringThrusters>();
  return thrusters ? thrusters->speed : 0.0;
}

Entity Entity::setRotationMaxSpeed(double speed) const {
  if (auto* thrusters = get<ManeuveringThrusters>()) thrusters->speed = speed;
  return *this;
}

double Entity::getAcceleration() const {
  const auto* engine = get<ImpulseEngine>();
  return engine ? engine->acceleration_forward : 0.0;
}

Entity Entity::setAcceleration(double forward, std::optional<double> reverse) const {
  if (auto* engine = get<ImpulseEngine>()) {
    engine->acceleration_forward = forward;
    engine->acceleration_reverse = reverse.value_or(forward);
  }
  return *this;
}

Entity Entity::setCombatManeuver(double boost, double strafe) const {
  assign(Patch<CombatManeuveringThrusters>()
             .set(&CombatManeuveringThrusters::boost_speed, boost)
             .set(&CombatManeuveringThrusters::strafe_speed, strafe));
  return *this;
}

// ---- jump and warp drives ---------------------------------------------------------------------

namespace {

// A presence switch: true adds the component with its defaults or keeps the present one.
template <class C>
void setPresent(Entity entity, bool present) {
  if (present) {
    entity.getOrCreate<C>();
  } else {
    entity.remove<C>();
  }
}

}  // namespace

bool Entity::hasJumpDrive() const { return has<JumpDrive>(); }

Entity Entity::setJumpDrive(bool enabled) const {
  setPresent<JumpDrive>(*this, enabled);
  return *this;
}

Entity Entity::setJumpDriveRange(double min_range, double max_range) const {
  if (auto* drive = get<JumpDrive>()) {
    drive->min_distance = min_range;
    drive->max_distance = max_range;
  }
  return *this;
}

Entity Entity::setJumpDriveCharge(double charge) const {
  if (auto* drive = get<JumpDrive>()) drive->charge = charge;
  return *this;
}

double Entity::getJumpDriveCharge() const {
  const auto* drive = get<JumpDrive>();
  return drive ? drive->charge : 0.0;
}

double Entity::getJumpDelay() const {
  const auto* drive = get<JumpDrive>();
  return drive ? drive->delay : 0.0;
}

bool Entity::hasWarpDrive() const { return has<WarpDrive>(); }

Entity Entity::setWarpDrive(bool enabled) const {
  setPresent<WarpDrive>(*this, enabled);
  return *this;
}

Entity Entity::setWarpSpeed(double speed) const {
  if (auto* drive = get<WarpDrive>()) drive->speed_per_level = speed;
  return *this;
}

double Entity::getWarpSpeed() const {
  const auto* drive = get<WarpDrive>();
  return drive ? drive->speed_per_level : 0.0;
}

// ---- energy -----------------------------------------------------------------------------------

namespace {
constexpr double kEnergyWithoutReactor = 1000.0;
}  // namespace

double Entity::getMaxEnergy() const {
  const auto* reactor = get<Reactor>();
  return reactor ? reactor->max_energy : kEnergyWithoutReactor;
}

Entity Entity::setMaxEnergy(double amount) const {
  if (auto* reactor = get<Reactor>()) reactor->max_energy = amount;
  return *this;
}

double Entity::getEnergy() const {
  const auto* reactor = get<Reactor>();
  return reactor ? reactor->energy : kEnergyWithoutReactor;
}

// ---- docking ----------------------------------------------------------------------------------

bool Entity::isDocked(Entity target) const {
  const auto docked_with = getDockedWith();
  return docked_with && *docked_with == target;
}

std::optional<Entity> Entity::getDockedWith() const {
  const auto* port = get<DockingPort>();
  if (!port || port->state != DockingState::Docked) return std::nullopt;
  return port->target;
}

int Entity::getDockingState() const {
  const auto* port = get<DockingPort>();
  if (!port) return 0;
  switch (port->state) {
    case DockingState::Docking:
      return 1;
    case DockingState::Docked:
      return 2;
    case DockingState::NotDocking:
      break;
  }
  return 0;
}

// ---- identification and scan state ------------------------------------------------------------

std::optional<ScanState> Entity::scanStateOf(Entity faction) const {
  const auto* scan_state = get<ScanStateRecord>();
  if (!scan_state || !faction.isValid()) return std::nullopt;
  for (const ScanStateEntry& entry : scan_state->entries) {
    if (entry.faction == faction) return entry.state;
  }
  return std::nullopt;
}

namespace {

bool identified(ScanState state) { return state != ScanState::None; }
bool fullyScanned(ScanState state) { return state == ScanState::Full; }

// The faction that `looker` belongs to; an empty handle when it is gone or has none.
Entity factionOf(Entity looker) {
  const auto* faction = looker.get<Faction>();
  return faction ? faction->entity : Entity();
}

Entity factionNamed(Entity self, std::string_view name) {
  return self.isValid() ? self.host().findFaction(name) : Entity();
}

bool anyEntry(Entity self, bool (*test)(ScanState)) {
  const auto* scan_state = self.get<ScanStateRecord>();
  if (!scan_state) return false;
  for (const ScanStateEntry& entry : scan_state->entries) {
    if (test(entry.state)) return true;
  }
  return false;
}

}  // namespace

bool Entity::isFriendOrFoeIdentifiedBy(Entity enemy) const {
  const auto state = scanStateOf(factionOf(enemy));
  return state && identified(*state);
}

bool Entity::isFullyScannedBy(Entity enemy) const {
  const auto state = scanStateOf(factionOf(enemy));
  return state && fullyScanned(*state);
}

bool Entity::isFriendOrFoeIdentifiedByFaction(std::string_view faction) const {
  const auto state = scanStateOf(factionNamed(*this, faction));
  return state && identified(*state);
}

bool Entity::isFullyScannedByFaction(std::string_view faction) const {
  const auto state = scanStateOf(factionNamed(*this, faction));
  return state && fullyScanned(*state);
}

bool Entity::isFriendOrFoeIdentified() const { return anyEntry(*this, identified); }

bool Entity::isFullyScanned() const { return anyEntry(*this, fullyScanned); }

Entity Entity::setScanState(std::string_view state) const {
  if (!has<ScanStateRecord>()) return *this;
  // Creation order, so that the entries a call appends come out the same in every run. A faction
  // that was never named finds no registered faction and gets no entry.
  for (const Entity faction : host().getEntitiesWithComponent(FactionInfoRecord::kName)) {
    setScanStateByFaction(faction.getChecked<FactionInfoRecord>().name, state);
  }
  return *this;
}

Entity Entity::setScanStateByFaction(std::string_view faction, std::string_view state) const {
  const auto parsed = parseScanState(state);
  auto* scan_state = get<ScanStateRecord>();
  if (!parsed || !scan_state) return *this;
  const Entity faction_entity = host().findFaction(faction);
  if (faction_entity.isValid()) scan_state->set(faction_entity, *parsed);
  return *this;
}

// ---- dynamic radar signature ------------------------------------------------------------------

double Entity::getDynamicRadarSignatureGravity() const {
  const auto* signature = get<DynamicRadarSignature>();
  return signature ? signature->gravity : 0.0;
}

double Entity::getDynamicRadarSignatureElectrical() const {
  const auto* signature = get<DynamicRadarSignature>();
  return signature ? signature->electrical : 0.0;
}

double Entity::getDynamicRadarSignatureBiological() const {
  const auto* signature = get<DynamicRadarSignature>();
  return signature ? signature->biological : 0.0;
}

// ---- broadcast --------------------------------------------------------------------------------

namespace {
constexpr Color kFriendlyBroadcastColour{154, 255, 154, 255};
constexpr Color kNeutralBroadcastColour{128, 128, 128, 255};
constexpr Color kEnemyBroadcastColour{255, 102, 102, 255};
}  // namespace

Entity Entity::addBroadcast(int threshold, std::string_view message) const {
  if (!isValid()) return *this;
  if (threshold < 0 || threshold > 2) threshold = 0;
  const std::string text = getCallSign() + " : " + std::string(message);
  for (const Entity receiver : host().getEntitiesWithComponent(ShipLog::kName)) {
    if (receiver.isFriendly(*this)) {
      host().addEntryToShipsLog(receiver, text, kFriendlyBroadcastColour);
    } else if (!receiver.isEnemy(*this) && threshold >= 1) {
      host().addEntryToShipsLog(receiver, text, kNeutralBroadcastColour);
    } else if (threshold == 2) {
      host().addEntryToShipsLog(receiver, text, kEnemyBroadcastColour);
    }
  }
  return *this;
}

}  // namespace tarnholm
