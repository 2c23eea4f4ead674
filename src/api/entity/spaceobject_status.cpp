// Space object: reputation, damage, descriptions, radar signatures, scanning.
#include <utility>

#include "api/entity.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

// ---- reputation -------------------------------------------------------------------------------

namespace {

// The record that holds the points of the entity's faction, or null when a link is missing.
FactionInfoRecord* factionRecord(Entity entity) {
  const auto* faction = entity.get<Faction>();
  return faction ? faction->entity.get<FactionInfoRecord>() : nullptr;
}

}  // namespace

std::optional<double> Entity::getReputationPoints() const {
  const auto* info = factionRecord(*this);
  if (!info) return std::nullopt;
  return info->reputation_points;
}

Entity Entity::setReputationPoints(double amount) const {
  if (auto* info = factionRecord(*this)) info->reputation_points = amount;
  return *this;
}

bool Entity::takeReputationPoints(double amount) const {
  if (amount < 0.0) return false;
  auto* info = factionRecord(*this);
  if (!info || info->reputation_points < amount) return false;
  info->reputation_points -= amount;
  return true;
}

Entity Entity::addReputationPoints(double amount) const {
  auto* info = factionRecord(*this);
  if (info && amount > 0.0) info->reputation_points += amount;
  return *this;
}

// ---- damage -----------------------------------------------------------------------------------

void Entity::takeDamage(double amount, std::string_view type, std::optional<double> x, std::optional<double> y) const {
  if (!isValid()) return;
  DamageInfo info{.type = std::string(type), .position = std::nullopt, .instigator = Entity()};
  if (x && y) info.position = Vec2{*x, *y};
  host().applyDamageToEntity(*this, amount, std::move(info));
}

// ---- descriptions -----------------------------------------------------------------------------

namespace {

// The description field that a state name selects, compared exactly; null for any other name.
std::string ScienceDescription::*descriptionField(std::string_view state) {
  if (state == "notscanned" || state == "not") return &ScienceDescription::not_scanned;
  if (state == "friendorfoeidentified") return &ScienceDescription::friend_or_foe_identified;
  if (state == "simplescan" || state == "simple") return &ScienceDescription::simple_scan;
  if (state == "fullscan" || state == "full") return &ScienceDescription::full_scan;
  return nullptr;
}

}  // namespace

Entity Entity::setDescriptions(std::string_view unscanned, std::string_view scanned) const {
  const std::string before(unscanned);
  const std::string after(scanned);
  assign(Patch<ScienceDescription>()
             .set(&ScienceDescription::not_scanned, before)
             .set(&ScienceDescription::friend_or_foe_identified, before)
             .set(&ScienceDescription::simple_scan, after)
             .set(&ScienceDescription::full_scan, after));
  return *this;
}

Entity Entity::setDescriptionForScanState(std::string_view state, std::string_view description) const {
  auto* descriptions = getOrCreate<ScienceDescription>();
  const auto field = descriptionField(state);
  if (descriptions && field) descriptions->*field = std::string(description);
  return *this;
}

std::string Entity::getDescription(std::string_view state) const {
  const auto* descriptions = get<ScienceDescription>();
  if (!descriptions) return {};
  const auto field = descriptionField(state);
  return descriptions->*(field ? field : &ScienceDescription::full_scan);
}

// ---- radar signature --------------------------------------------------------------------------

Entity Entity::setRadarSignatureInfo(double gravity, double electrical, double biological) const {
  assign(Patch<RadarSignature>()
             .set(&RadarSignature::gravity, gravity)
             .set(&RadarSignature::electrical, electrical)
             .set(&RadarSignature::biological, biological));
  return *this;
}

double Entity::getRadarSignatureGravity() const {
  const auto* signature = get<RadarSignature>();
  return signature ? signature->gravity : 0.0;
}

double Entity::getRadarSignatureElectrical() const {
  const auto* signature = get<RadarSignature>();
  return signature ? signature->electrical : 0.0;
}

double Entity::getRadarSignatureBiological() const {
  const auto* signature = get<RadarSignature>();
  return signature ? signature->biological : 0.0;
}

// ---- scanning ---------------------------------------------------------------------------------

namespace {

bool isSimpleOrFull(ScanState state) { return state == ScanState::Simple || state == ScanState::Full; }

}  // namespace

Entity Entity::setScanningParameters(double complexity, double depth) const {
  assign(Patch<ScanStateRecord>().set(&ScanStateRecord::complexity, complexity).set(&ScanStateRecord::depth, depth));
  return setScanned(false);
}

double Entity::scanningComplexity() const {
  const auto* scan_state = get<ScanStateRecord>();
  return scan_state ? scan_state->complexity : 0.0;
}

double Entity::scanningChannelDepth() const {
  const auto* scan_state = get<ScanStateRecord>();
  return scan_state ? scan_state->depth : 0.0;
}

Entity Entity::setScanned(bool scanned) const { return setScanState(scanned ? "full" : "none"); }

Entity Entity::setScannedByFaction(std::string_view faction, bool scanned) const {
  return setScanStateByFaction(faction, scanned ? "full" : "none");
}

bool Entity::isScanned() const {
  const auto* scan_state = get<ScanStateRecord>();
  if (!scan_state) return true;
  for (const ScanStateEntry& entry : scan_state->entries) {
    if (isSimpleOrFull(entry.state)) return true;
  }
  return false;
}

bool Entity::isScannedBy(Entity other) const {
  if (!other.isValid()) return false;
  const auto faction = other.getFactionId();
  if (!faction || !has<ScanStateRecord>()) return true;
  const auto state = scanStateOf(*faction);
  return state && isSimpleOrFull(*state);
}

bool Entity::isScannedByFaction(std::string_view faction) const {
  if (!has<ScanStateRecord>()) return false;
  const auto state = scanStateOf(host().findFaction(faction));
  return state && isSimpleOrFull(*state);
}

// ---- callbacks --------------------------------------------------------------------------------

Entity Entity::onDestroyed(EntityCallback callback) const {
  assign(Patch<OnDestroyed>().set(&OnDestroyed::callback, std::move(callback)));
  return *this;
}

Entity Entity::onScanInitiated(ScanCallback callback) const {
  if (auto* scan_state = get<ScanStateRecord>()) scan_state->on_scan_initiated = std::move(callback);
  return *this;
}

Entity Entity::onScanCompleted(ScanCallback callback) const {
  if (auto* scan_state = get<ScanStateRecord>()) scan_state->on_scan_completed = std::move(callback);
  return *this;
}

Entity Entity::onScanCancelled(ScanCallback callback) const {
  if (auto* scan_state = get<ScanStateRecord>()) scan_state->on_scan_cancelled = std::move(callback);
  return *this;
}

}  // namespace tarnholm
