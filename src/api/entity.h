#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/entity_handle.h"
#include "core/math_types.h"
#include "host/callbacks.h"

namespace tarnholm {

class Host;
struct InternalRoom;
enum class ScanState;

/// A handle to one entity of the host's store, and the one table of methods that every handle
/// answers whatever its kind. Each method looks up the components it needs: a setter that finds
/// none does nothing and returns the handle, a getter returns its fixed fallback. A handle stays a
/// usable value (comparable, hashable, a map key) after its entity is gone; `isValid()` then gives
/// false and every method takes its fallback.
class Entity : public EntityHandle {
 public:
  constexpr Entity() = default;
  Entity(EntityStore* store, EntityId id) : EntityHandle(store, id) {}
  /// Every handle the host hands out is an Entity to scripts.
  Entity(EntityHandle handle) : EntityHandle(handle) {}

  // ---- handle -------------------------------------------------------------------------------
  /// Runs the `on_destroyed` callback (fields still readable), then removes the entity.
  void destroy() const;
  /// The host that owns the entity; only for a valid handle.
  Host& host() const { return store_->owner<Host>(); }

  // ---- space object: placement and motion (spaceobject.cpp) ----------------------------------
  /// Map units; does nothing without `transform`.
  Entity setPosition(double x, double y) const;
  /// Map units; nothing without `transform`.
  std::optional<Vec2> getPosition() const;
  /// Degrees, 0 east, stored unbounded.
  Entity setRotation(double rotation) const;
  std::optional<double> getRotation() const;
  /// Degrees, 0 north; stores rotation = (heading + 270) mod 360.
  Entity setHeading(double heading) const;
  /// From 0 to below 360; 0 without `transform`.
  double getHeading() const;
  /// Map units per second; nothing without `physics`.
  std::optional<Vec2> getVelocity() const;
  std::optional<double> getAngularVelocity() const;

  // ---- space object: faction (spaceobject.cpp) ------------------------------------------------
  /// Unknown name: logs "Failed to find faction: " and the name, and removes the faction.
  Entity setFaction(std::string_view name) const;
  std::optional<std::string> getFaction() const;
  std::optional<std::string> getLocaleFaction() const;
  /// An empty handle removes the faction.
  Entity setFactionId(Entity faction) const;
  /// Nothing without `faction`.
  std::optional<Entity> getFactionId() const;
  bool isEnemy(Entity target) const;
  bool isFriendly(Entity target) const;

  // ---- space object: comms receiver and call sign (spaceobject.cpp) ---------------------------
  Entity setCommsScript(std::string_view script) const;
  Entity setCommsFunction(CommsFunction function) const;
  Entity setCallSign(std::string_view callsign) const;
  /// "?" without `callsign`.
  std::string getCallSign() const;

  // ---- space object: hailing a player ship (spaceobject.cpp) ----------------------------------
  /// True when the hail was started (target idle or broken).
  bool openCommsTo(Entity target) const;
  bool sendCommsMessageNoLog(Entity target, std::string_view message) const;
  /// Logs the message on the target's ship's log first, in a colour by relation.
  bool sendCommsMessage(Entity target, std::string_view message) const;

  // ---- space object: range queries (spaceobject.cpp) ------------------------------------------
  bool areEnemiesInRange(double range) const;
  /// Empty without `transform`.
  std::vector<Entity> getObjectsInRange(double range) const;
  /// The empty text without `transform`.
  std::string getSectorName() const;

  // ---- space object: reputation, damage, descriptions, radar signatures, scanning (spaceobject_status.cpp) ---
  /// The faction's points, shared by all its objects; nothing without a faction.
  std::optional<double> getReputationPoints() const;
  /// Unchecked; nothing without a faction.
  Entity setReputationPoints(double amount) const;
  /// True when the faction had the points and they were taken (0 always succeeds); false and
  /// nothing taken for a negative amount, too few points or no faction.
  bool takeReputationPoints(double amount) const;
  /// Only amounts above 0 count; nothing without a faction.
  Entity addReputationPoints(double amount) const;
  /// Hit points of "energy", "kinetic" or "emp" damage coming from (x, y) when both are given;
  /// the host decides what it does.
  void takeDamage(double amount, std::string_view type = "energy", std::optional<double> x = std::nullopt,
                  std::optional<double> y = std::nullopt) const;
  /// The first text for not scanned and identified, the second for simple and full scans.
  Entity setDescriptions(std::string_view unscanned, std::string_view scanned) const;
  /// State "notscanned"/"not", "friendorfoeidentified", "simplescan"/"simple", "fullscan"/"full",
  /// exactly; any other name sets nothing but still creates the record.
  Entity setDescriptionForScanState(std::string_view state, std::string_view description) const;
  /// As above, any other name (and none) reads the full-scan text; the empty text without record.
  std::string getDescription(std::string_view state = {}) const;
  /// Stored unchanged, nominally 0.0 to 1.0.
  Entity setRadarSignatureInfo(double gravity, double electrical, double biological) const;
  /// 0.0 without `radar_signature`.
  double getRadarSignatureGravity() const;
  double getRadarSignatureElectrical() const;
  double getRadarSignatureBiological() const;
  /// Bars of the scanning game and games for a full scan; resets every faction's entry to "none".
  Entity setScanningParameters(double complexity, double depth) const;
  /// 0 without `scan_state`.
  double scanningComplexity() const;
  double scanningChannelDepth() const;
  /// "full" or "none" for every registered faction; nothing without `scan_state`.
  Entity setScanned(bool scanned) const;
  /// "full" or "none" for the faction of exactly this name; nothing for an unknown name.
  Entity setScannedByFaction(std::string_view faction, bool scanned) const;
  /// Some faction reached a simple or full scan; true without `scan_state`.
  bool isScanned() const;
  /// The other's faction reached a simple or full scan; true when either side lacks faction or
  /// scan state, false for an empty or gone handle.
  bool isScannedBy(Entity other) const;
  /// False without `scan_state` and for an unknown name.
  bool isScannedByFaction(std::string_view faction) const;
  /// Called with the entity when it is destroyed by any means; creates `on_destroyed`.
  Entity onDestroyed(EntityCallback callback) const;
  /// Called with the scanned entity, the scanner and the commanding ship; nothing without `scan_state`.
  Entity onScanInitiated(ScanCallback callback) const;
  Entity onScanCompleted(ScanCallback callback) const;
  Entity onScanCancelled(ScanCallback callback) const;


  // ---- factions (factioninfo.cpp) -------------------------------------------------------------
  /// Only on a faction; otherwise nothing.
  Entity setLocaleName(std::string_view name) const;
  /// Stores {r, g, b, 255}; only on a faction.
  Entity setGMColor(double r, double g, double b) const;
  /// Both directions. Raises "setEnemy can only be called on factions." unless both are factions.
  Entity setEnemy(Entity other_faction) const;
  Entity setFriendly(Entity other_faction) const;
  Entity setNeutral(Entity other_faction) const;
  /// One direction only; call on a faction.
  void setFactionRelation(Entity other_faction, std::string_view relation) const;

  // ---- template-based objects: applying a template (set_template.cpp) -------------------------
  /// Applies the template registered under exactly this name: its records (fields they do not
  /// name stay), fresh frequencies, power factors, repair crews and automatic repair; calls the
  /// new-player-ship hook the first time a template reaches a player ship. Raises "Failed to find
  /// template: " and the name, leaving the entity unchanged.
  Entity setTemplate(std::string_view template_name) const;
  /// Logs "Called DEPRECATED setShipTemplate function", then as `setTemplate`.
  Entity setShipTemplate(std::string_view template_name) const;

  // ---- template-based objects: hull (shiptemplatebasedobject.cpp) -----------------------------
  /// Hit points, limited to 0 .. `max`; does nothing without `hull`.
  Entity setHull(double amount) const;
  /// Hit points; 0 without `hull`.
  double getHull() const;
  /// 0 without `hull`.
  double getHullMax() const;
  /// At least 0; lowers the current hull to the new maximum, never raises it. Nothing without `hull`.
  Entity setHullMax(double amount) const;
  /// Sets `type_name` and `localized`; creates `typename` when missing.
  Entity setTypeName(std::string_view type_name) const;
  /// Nothing without `typename`.
  std::optional<std::string> getTypeName() const;
  Entity setCanBeDestroyed(bool allow_destroy) const;
  /// False without `hull`.
  bool getCanBeDestroyed() const;
  /// 0 without `shields`.
  int getShieldCount() const;
  /// Segment index from 0 (clockwise from the bow); 0 without that segment.
  double getShieldLevel(int index) const;
  /// Segment index from 0; 0 without that segment.
  double getShieldMax(int index) const;
  /// Levels of the first segments, not limited to their maxima; values beyond the segments are ignored.
  Entity setShields(const std::vector<double>& levels) const;
  /// Maxima of the segments, levels kept; new segments start full and segments beyond are removed.
  Entity setShieldsMax(const std::vector<double>& maxima) const;
  /// False without `shields`.
  bool getShieldsActive() const;
  /// Icon "radar/" + filename; nothing without `radar_trace`.
  Entity setRadarTrace(std::string_view filename) const;
  /// Nothing without `impulse_engine`.
  Entity setImpulseSoundFile(std::string_view filename) const;
  /// The docking bay's services; false (getters) or nothing (setters) without `docking_bay`.
  bool getSharesEnergyWithDocked() const;
  Entity setSharesEnergyWithDocked(bool allow_energy_share) const;
  bool getRepairDocked() const;
  Entity setRepairDocked(bool allow_repair) const;
  bool getRestocksScanProbes() const;
  Entity setRestocksScanProbes(bool allow_restock) const;
  bool getRestocksMissilesDocked() const;
  Entity setRestocksMissilesDocked(bool allow_restock) const;
  /// Older names for segments 1 (front) and 2 (rear) whatever the segment count. Without the
  /// segment the getters give 0 and the setters do nothing; the max setters leave the level alone.
  double getFrontShield() const;
  double getFrontShieldMax() const;
  double getRearShield() const;
  double getRearShieldMax() const;
  Entity setFrontShield(double amount) const;
  Entity setFrontShieldMax(double amount) const;
  Entity setRearShield(double amount) const;
  Entity setRearShieldMax(double amount) const;
  /// Called with the entity and the one that caused the damage (an empty handle when none);
  /// stored in `hull`, nothing without it.
  Entity onTakingDamage(EntityPairCallback callback) const;
  /// As `onTakingDamage`, for damage that hits the shields; stored in `shields`.
  Entity onTakingShieldDamage(EntityPairCallback callback) const;
  /// Called when damage destroys the entity, with the entity that dealt it; stored in `hull`.
  Entity onDestruction(EntityPairCallback callback) const;

  // ---- CPU ships and AI orders (cpuship.cpp) --------------------------------------------------
  // Every setter acts only on an entity with `ai_controller`. An empty target handle is not
  // written: the target of the earlier order stays.
  /// The combat behaviour ("default", "evasion", "fighter", "missilevolley"); the order stays.
  Entity setAI(std::string_view ai_name) const;
  Entity orderIdle() const;
  /// Roams around the ship's position at the time of the call; nothing without `transform`.
  Entity orderRoaming() const;
  Entity orderRoamingAt(double x, double y) const;
  Entity orderRetreat(Entity target) const;
  Entity orderStandGround() const;
  Entity orderDefendLocation(double x, double y) const;
  Entity orderDefendTarget(Entity target) const;
  /// The offsets are in the leader's frame: off its wing (x) and off its tail (y).
  Entity orderFlyFormation(Entity target, double offset_x, double offset_y) const;
  Entity orderFlyTowards(double x, double y) const;
  /// Flies to the point ignoring enemies on the way.
  Entity orderFlyTowardsBlind(double x, double y) const;
  Entity orderAttack(Entity target) const;
  Entity orderDock(Entity target) const;
  /// The order's display name ("Idle", "Defend Location" ...); nothing without `ai_controller`.
  std::optional<std::string> getOrder() const;
  /// An empty handle for an order without target; nothing without `ai_controller`.
  std::optional<Entity> getOrderTarget() const;
  /// The order's location (the formation offset after `orderFlyFormation`); nothing without
  /// `ai_controller`.
  std::optional<Vec2> getOrderTargetLocation() const;

  // ---- ships: systems by name (spaceship_systems.cpp) -------------------------------------------
  // Systems are "reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "warp",
  // "jumpdrive", "frontshield" and "rearshield" (only with two or more shield segments), in any
  // letter case. For a system the entity lacks the getters give 0.0 and the setters do nothing;
  // values are stored unchanged, without range checks.
  /// True when the entity has the named system.
  bool hasSystem(std::string_view system_name) const;
  /// 0.0 not hacked to 1.0 fully hacked.
  double getSystemHackedLevel(std::string_view system_name) const;
  Entity setSystemHackedLevel(std::string_view system_name, double level) const;
  /// -1.0 to 1.0 (undamaged); below 0.0 the system is disabled.
  double getSystemHealth(std::string_view system_name) const;
  Entity setSystemHealth(std::string_view system_name, double amount) const;
  /// The ceiling that health can reach, on the health scale.
  double getSystemHealthMax(std::string_view system_name) const;
  Entity setSystemHealthMax(std::string_view system_name, double amount) const;
  /// 0.0 cold to 1.0 overheating.
  double getSystemHeat(std::string_view system_name) const;
  Entity setSystemHeat(std::string_view system_name, double amount) const;
  /// Heat added per second, as a fraction of the heat capacity.
  double getSystemHeatRate(std::string_view system_name) const;
  Entity setSystemHeatRate(std::string_view system_name, double amount) const;
  /// 0.0 unpowered to 3.0; 1.0 is normal power.
  double getSystemPower(std::string_view system_name) const;
  Entity setSystemPower(std::string_view system_name, double amount) const;
  /// How fast the power level moves, per second.
  double getSystemPowerRate(std::string_view system_name) const;
  Entity setSystemPowerRate(std::string_view system_name, double amount) const;
  /// Relative drain on the reactor; negative on the reactor, which produces power.
  double getSystemPowerFactor(std::string_view system_name) const;
  Entity setSystemPowerFactor(std::string_view system_name, double amount) const;
  /// 0.0 no coolant to 1.0 full.
  double getSystemCoolant(std::string_view system_name) const;
  Entity setSystemCoolant(std::string_view system_name, double amount) const;
  /// How fast the coolant level moves, per second.
  double getSystemCoolantRate(std::string_view system_name) const;
  Entity setSystemCoolantRate(std::string_view system_name, double amount) const;

  // ---- ships: beams, tubes, missile storage, frequencies (spaceship_weapons.cpp) ----------------
  // Mounts and tubes are indexed from 0: an index outside the list gives the getter's fallback
  // and makes the setter do nothing. Missile types ("Homing", "Nuke", "Mine", "EMP", "HVLI") are
  // matched in any letter case; an unknown type reads 0 and changes nothing.
  /// Missiles of that type aboard; 0 without `missile_tubes`.
  int getWeaponStorage(std::string_view weapon_type) const;
  /// The capacity for that type; 0 without `missile_tubes`.
  int getWeaponStorageMax(std::string_view weapon_type) const;
  /// The stock, limited to the capacity (no lower limit); on a pickup the amount it hands over.
  Entity setWeaponStorage(std::string_view weapon_type, int amount) const;
  /// The capacity; a stock above it is lowered to it. Nothing without `missile_tubes`.
  Entity setWeaponStorageMax(std::string_view weapon_type, int amount) const;
  /// Frequency index 0 to 20 (400 + 20 x index THz); 0 without `shields`.
  int getShieldsFrequency() const;
  /// At once and without range check; nothing without `shields`.
  Entity setShieldsFrequency(int frequency) const;
  /// Frequency index 0 to 20; 0 without `beam_weapons`.
  int getBeamFrequency() const;
  /// Degrees; 0.0 without that mount (as every mount getter).
  double getBeamWeaponArc(int index) const;
  /// Degrees from the bow, positive to the right.
  double getBeamWeaponDirection(int index) const;
  /// Map units.
  double getBeamWeaponRange(int index) const;
  /// Degrees; 0 for no turret.
  double getBeamWeaponTurretArc(int index) const;
  /// Degrees from the bow.
  double getBeamWeaponTurretDirection(int index) const;
  double getBeamWeaponTurretRotationRate(int index) const;
  /// Seconds between firings.
  double getBeamWeaponCycleTime(int index) const;
  /// Hit points per firing.
  double getBeamWeaponDamage(int index) const;
  /// Energy drained per firing.
  double getBeamWeaponEnergyPerFire(int index) const;
  /// Heat per firing, as a fraction of the heat capacity.
  double getBeamWeaponHeatPerFire(int index) const;
  /// Sets the five values of mount `index`, appending default mounts up to it (and creating
  /// `beam_weapons`); its other fields stay. A negative index changes nothing.
  Entity setBeamWeapon(int index, double arc, double direction, double range, double cycle_time,
                       double damage) const;
  /// Degrees, degrees and rotation rate of an existing mount.
  Entity setBeamWeaponTurret(int index, double arc, double direction, double rotation_rate) const;
  /// A texture file of the host's assets.
  Entity setBeamWeaponTexture(int index, std::string_view texture) const;
  Entity setBeamWeaponEnergyPerFire(int index, double energy) const;
  Entity setBeamWeaponHeatPerFire(int index, double heat) const;
  /// Parts are fractions 0 to 1, stored times 255 without clamp; both colours get alpha 255.
  Entity setBeamWeaponArcColor(int index, double idle_r, double idle_g, double idle_b, double fire_r,
                               double fire_g, double fire_b) const;
  /// "energy", "kinetic" or "emp", stored as given.
  Entity setBeamWeaponDamageType(int index, std::string_view damage_type) const;
  /// Kept tubes stay as they are, new ones take the defaults, the last ones go; a negative count
  /// counts as 0. Creates `missile_tubes` when missing.
  Entity setWeaponTubeCount(int amount) const;
  /// 0 without `missile_tubes`.
  int getWeaponTubeCount() const;
  /// The missile type in the tube; nothing when it is empty, loading or unloading.
  std::optional<std::string> getWeaponTubeLoadType(int index) const;
  Entity weaponTubeAllowMissle(int index, std::string_view weapon_type) const;
  Entity weaponTubeDisallowMissle(int index, std::string_view weapon_type) const;
  /// The tube takes only that type; none at all for an unknown type.
  Entity setWeaponTubeExclusiveFor(int index, std::string_view weapon_type) const;
  /// Degrees from the bow, positive to the right.
  Entity setWeaponTubeDirection(int index, double direction) const;
  /// "small", "medium" or "large".
  Entity setTubeSize(int index, std::string_view size) const;
  /// "none" without that tube.
  std::string getTubeSize(int index) const;
  /// Seconds; 0.0 without that tube.
  double getTubeLoadTime(int index) const;
  Entity setTubeLoadTime(int index, double load_time) const;

  // ---- ships: movement, drives, energy, docking, identification (spaceship.cpp) -----------------
  struct ForwardReverse {
    double forward = 0.0;
    double reverse = 0.0;
  };
  /// Map units per second; 0.0 twice without `impulse_engine`.
  ForwardReverse getImpulseMaxSpeed() const;
  /// Reverse as forward when not given; nothing without `impulse_engine`.
  Entity setImpulseMaxSpeed(double forward, std::optional<double> reverse = std::nullopt) const;
  /// Degrees per second; 0.0 without `maneuvering_thrusters`.
  double getRotationMaxSpeed() const;
  Entity setRotationMaxSpeed(double speed) const;
  /// The forward acceleration only; 0.0 without `impulse_engine`.
  double getAcceleration() const;
  /// Reverse as forward when not given; nothing without `impulse_engine`.
  Entity setAcceleration(double forward, std::optional<double> reverse = std::nullopt) const;
  /// Creates `combat_maneuvering_thrusters` when missing.
  Entity setCombatManeuver(double boost, double strafe) const;
  bool hasJumpDrive() const;
  /// True adds a drive with the defaults (a present one stays as it is); false removes it.
  Entity setJumpDrive(bool enabled) const;
  /// Map units; nothing without `jump_drive`.
  Entity setJumpDriveRange(double min_range, double max_range) const;
  /// Map units of stored jump distance, any number; nothing without `jump_drive`.
  Entity setJumpDriveCharge(double charge) const;
  /// 0.0 without `jump_drive`.
  double getJumpDriveCharge() const;
  /// Seconds until a started jump happens; 0.0 without `jump_drive`.
  double getJumpDelay() const;
  bool hasWarpDrive() const;
  /// True adds a drive with the defaults (a present one stays as it is); false removes it.
  Entity setWarpDrive(bool enabled) const;
  /// Map units per second per warp level; gives no drive to a ship without one.
  Entity setWarpSpeed(double speed) const;
  /// 0.0 without `warp_drive`.
  double getWarpSpeed() const;
  /// 1000 without `reactor`.
  double getMaxEnergy() const;
  /// The stored energy stays; nothing without `reactor`.
  Entity setMaxEnergy(double amount) const;
  /// 1000 without `reactor`.
  double getEnergy() const;
  /// Docked with exactly this entity; false without `docking_port`.
  bool isDocked(Entity target) const;
  /// Nothing unless docked.
  std::optional<Entity> getDockedWith() const;
  /// 1 docking, 2 docked, else 0.
  int getDockingState() const;
  /// The faction of `enemy` holds an entry other than "none"; false for a gone or factionless `enemy`.
  bool isFriendOrFoeIdentifiedBy(Entity enemy) const;
  /// The faction of `enemy` holds a "full" entry; false as above.
  bool isFullyScannedBy(Entity enemy) const;
  /// As the forms by entity, for the faction of exactly this name.
  bool isFriendOrFoeIdentifiedByFaction(std::string_view faction) const;
  bool isFullyScannedByFaction(std::string_view faction) const;
  /// Any entry other than "none"; false without `scan_state`.
  bool isFriendOrFoeIdentified() const;
  /// Any "full" entry; false without `scan_state`.
  bool isFullyScanned() const;
  /// Sets or appends the entry of every registered faction, in creation order; nothing without
  /// `scan_state` or for a text that names no scan state.
  Entity setScanState(std::string_view state) const;
  /// Sets the faction's first entry or appends one; nothing for an unknown name.
  Entity setScanStateByFaction(std::string_view faction, std::string_view state) const;
  /// 0.0 without `dynamic_radar_signature`.
  double getDynamicRadarSignatureGravity() const;
  double getDynamicRadarSignatureElectrical() const;
  double getDynamicRadarSignatureBiological() const;
  /// "callsign : message" to every ship's log by the receiver's view of the sender: threshold 0
  /// friends, 1 also neutrals, 2 also enemies; other thresholds act as 0.
  Entity addBroadcast(int threshold, std::string_view message) const;


  // ---- player ships (playerspaceship.cpp) -------------------------------------------------------
  /// Waypoint `index` from 1, map units; 0, 0 outside 1 .. count or without `waypoints`.
  Vec2 getWaypoint(int index) const;
  /// The id the crew sees for waypoint `index` from 1; 0 outside 1 .. count or without `waypoints`.
  int getWaypointID(int index) const;
  /// 0 without `waypoints`.
  int getWaypointCount() const;
  /// "Normal", "YELLOW ALERT" or "RED ALERT"; "Normal" without `player_control`.
  std::string getAlertLevel() const;
  /// Raises or lowers the shields; nothing without `shields`.
  Entity setShieldsActive(bool active) const;

  /// Every player of this ship moves to the same positions on `other`; nothing when `other` is
  /// no player ship.
  void transferPlayersToShip(Entity other) const;
  /// Only the players at this position move, with all the positions they hold.
  void transferPlayersAtPositionToShip(std::string_view position, Entity other) const;
  /// A player sits at this crew position ("Helms", "Weapons" ...); false for an unknown name.
  bool hasPlayerAtPosition(std::string_view position) const;

  /// The state of the ship's comms: true without `comms_transmitter`.
  bool isCommsInactive() const;
  /// The other comms tests are false without `comms_transmitter`.
  bool isCommsOpening() const;
  /// Hailed by another entity or by the GM.
  bool isCommsBeingHailed() const;
  bool isCommsBeingHailedByGM() const;
  bool isCommsFailed() const;
  bool isCommsBroken() const;
  bool isCommsClosed() const;
  /// Text chat with the GM or with another player ship.
  bool isCommsChatOpen() const;
  bool isCommsChatOpenToGM() const;
  bool isCommsChatOpenToPlayer() const;
  /// A comms dialogue with a scripted entity.
  bool isCommsScriptOpen() const;

  /// Energy points stored unchanged (no limit to the maximum); nothing without `reactor`.
  Entity setEnergyLevel(double amount) const;
  /// 0 without `reactor` (unlike `getEnergy`).
  double getEnergyLevel() const;
  Entity setEnergyLevelMax(double amount) const;
  /// 0 without `reactor`.
  double getEnergyLevelMax() const;
  /// Energy per second while the shields are up; nothing without `shields`.
  Entity setEnergyShieldUsePerSecond(double amount) const;
  /// 0.0 without `shields`.
  double getEnergyShieldUsePerSecond() const;
  /// Energy per second while warping; nothing without `warp_drive`.
  Entity setEnergyWarpPerSecond(double amount) const;
  /// 0.0 without `warp_drive`.
  double getEnergyWarpPerSecond() const;
  /// Coolant points (10 give one system full coolant); nothing without `coolant`.
  Entity setMaxCoolant(double amount) const;
  /// 0.0 without `coolant`.
  double getMaxCoolant() const;
  /// Coolant follows each system's heat; nothing without `coolant`.
  Entity setAutoCoolant(bool enabled) const;
  /// Probes aboard, unchecked against the capacity; nothing without `scan_probe_launcher`.
  Entity setScanProbeCount(int amount) const;
  /// 0 without `scan_probe_launcher`.
  int getScanProbeCount() const;
  Entity setMaxScanProbeCount(int amount) const;
  /// 0 without `scan_probe_launcher`.
  int getMaxScanProbeCount() const;
  /// Map units; nothing without `long_range_radar`.
  Entity setLongRangeRadarRange(double range) const;
  /// 50000 without `long_range_radar`.
  double getLongRangeRadarRange() const;
  Entity setShortRangeRadarRange(double range) const;
  /// 5000 without `long_range_radar`.
  double getShortRangeRadarRange() const;
  /// Base damage of the blast; nothing without `self_destruct`.
  Entity setSelfDestructDamage(double amount) const;
  /// 0 without `self_destruct`.
  double getSelfDestructDamage() const;
  /// Blast radius, map units; nothing without `self_destruct`.
  Entity setSelfDestructSize(double size) const;
  /// 0 without `self_destruct`.
  double getSelfDestructSize() const;
  /// The code a player gives to join; nothing without `player_control`.
  Entity setControlCode(std::string_view code) const;

  /// Called with the ship and the new probe; an empty function clears it. Nothing without
  /// `scan_probe_launcher`.
  Entity onProbeLaunch(EntityPairCallback callback) const;
  /// Called with the ship and the probe science links to; nothing without `radar_link`.
  Entity onProbeLink(EntityPairCallback callback) const;
  /// Called with the ship and the probe science unlinks from, not when the probe is gone.
  Entity onProbeUnlink(EntityPairCallback callback) const;

  /// Capability switches: true adds the component with its defaults (one that is there keeps its
  /// fields), false removes it; the tests say whether it is there.
  Entity setCanScan(bool enabled) const;
  bool getCanScan() const;
  Entity setCanHack(bool enabled) const;
  bool getCanHack() const;
  Entity setCanDock(bool enabled) const;
  bool getCanDock() const;
  Entity setCanCombatManeuver(bool enabled) const;
  bool getCanCombatManeuver() const;
  Entity setCanLaunchProbe(bool enabled) const;
  bool getCanLaunchProbe() const;
  Entity setCanSelfDestruct(bool enabled) const;
  bool getCanSelfDestruct() const;

  /// The system the beams aim at ("reactor", "frontshield" ...); "UNKNOWN" for the hull and
  /// without `beam_weapons`.
  std::string getBeamSystemTargetName() const;
  /// That system's index from "reactor" 0 to "rearshield" 8; -1 for the hull, any other name and
  /// without `beam_weapons`.
  int getBeamSystemTarget() const;

  // ---- player ships: crew commands (player_commands.cpp) ----------------------------------------
  // Each command gives the order that a crew gives from its consoles, with the same limits: a
  // player ship (`player_control`) that lacks the part an order needs ignores it, and so does any
  // other entity. Comms go through the host's comms windows at once; orders that take time are
  // kept in the ship's `CrewRequests` for the simulation, which carries them out from the next
  // tick. Indices reach the ship unchanged: tubes, replies, waypoints and codes from 0.
  /// Degrees, 0 east, any value; a request for the helm.
  Entity commandTargetRotation(double target) const;
  /// -1 (full reverse) to 1 (full forward), limited to that; needs `impulse_engine`.
  Entity commandImpulse(double target) const;
  /// Warp level, 0 or more (less counts as 0); needs `warp_drive`.
  Entity commandWarp(int target) const;
  /// Map units along the heading, 0 or more, also beyond the range; needs `jump_drive`.
  Entity commandJump(double target) const;
  /// Needs `jump_drive`.
  Entity commandAbortJump() const;
  /// The weapons target (`weapons_target`); an empty handle clears it.
  Entity commandSetTarget(Entity target) const;
  /// Loads an empty tube with a type it allows (case ignored), taking one missile from stock; the
  /// loading takes the tube's load time at full effect of the missile system.
  Entity commandLoadTube(int index, std::string_view missile_type) const;
  /// Puts the tube's missile, or the one it is loading, back into stock, up to the capacity.
  Entity commandUnloadTube(int index) const;
  /// Fires tube `index` in its own direction; needs the tube.
  Entity commandFireTube(int index) const;
  /// Needs the tube.
  Entity commandFireTubeAtTarget(int index, Entity target) const;
  /// Raises (true) or lowers the shields; while they calibrate, whether they come up after; needs
  /// `shields`.
  Entity commandSetShields(bool enabled) const;
  /// The main screen's view by name ("tactical" ...).
  Entity commandMainScreenSetting(std::string_view setting) const;
  /// The main screen's comms overlay by name ("hidecomms" ...).
  Entity commandMainScreenOverlay(std::string_view setting) const;
  /// Any entity, whether the crew could select it or not; needs `science_scanner`.
  Entity commandScan(Entity target) const;
  /// 1.0 is 100 percent, limited to 0 .. 3; needs the named system (case ignored). Its power
  /// follows at its power rate.
  Entity commandSetSystemPowerRequest(std::string_view system, double request) const;
  /// 10 is 100 percent, limited to 0 .. the coolant maximum; needs `coolant` and the system. Its
  /// coolant follows at its coolant rate, all shares cut alike when they ask more than there is.
  Entity commandSetSystemCoolantRequest(std::string_view system, double request) const;
  /// Needs `docking_port`; the simulation docks only with a dockable target in range.
  Entity commandDock(Entity target) const;
  /// Needs `docking_port`.
  Entity commandUndock() const;
  /// Needs `docking_port`.
  Entity commandAbortDock() const;
  /// Hails the entity when the comms are free: its comms function or script answers ("open"), or
  /// not ("failed"); a player ship is hailed, and the comms stay "opening" until its crew answers.
  /// Needs `comms_transmitter`.
  Entity commandOpenTextComm(Entity target) const;
  /// Closes the comms, whatever their state: "inactive", with no partner; needs `comms_transmitter`.
  Entity commandCloseTextComm() const;
  /// Accepts (true: the hailer's comms receiver runs, or a chat opens) or rejects (false) a hail
  /// that is waiting; needs `comms_transmitter`.
  Entity commandAnswerCommHail(bool response) const;
  /// Chooses reply `index` (0 the first) of the open comms dialogue, which builds the next page.
  Entity commandSendComm(int index) const;
  /// A line for the open chat with the GM or another player ship: both sides' incoming text gets
  /// "call sign: line".
  Entity commandSendCommPlayer(std::string_view message) const;
  /// True: repair crews with nothing to mend go by themselves to the most damaged system's room.
  Entity commandSetAutoRepair(bool enabled) const;
  /// Index 0 to 20 (400 to 800 THz); others ignored; needs `beam_weapons`.
  Entity commandSetBeamFrequency(int index) const;
  /// One of the nine system names (case ignored); any other text aims at the hull.
  Entity commandSetBeamSystemTarget(std::string_view system) const;
  /// Index 0 to 20, others ignored; the shields then calibrate, down for a time; needs `shields`.
  Entity commandSetShieldFrequency(int index) const;
  /// Appends a waypoint with the lowest id from 1 that no other holds; none beyond 9 waypoints.
  Entity commandAddWaypoint(double x, double y) const;
  /// Index from 0 (the waypoint that `getWaypoint(1)` gives); out of range ignored.
  Entity commandRemoveWaypoint(int index) const;
  /// Index from 0; out of range ignored.
  Entity commandMoveWaypoint(int index, double x, double y) const;
  /// Starts the sequence, which asks for three codes before its countdown; needs `self_destruct`.
  Entity commandActivateSelfDestruct() const;
  /// Needs `self_destruct`.
  Entity commandCancelSelfDestruct() const;
  /// The answer `code` to code request `index` (0 is code A) of the sequence under way; once every
  /// request has its code the countdown starts. Needs `self_destruct`.
  Entity commandConfirmDestructCode(int index, int code) const;
  /// -1 to 1, limited to that: that share of the boost speed along the bow until the maneuver
  /// reserve is spent; needs `combat_maneuvering_thrusters`.
  Entity commandCombatManeuverBoost(double amount) const;
  /// Toward the map position; needs `scan_probe_launcher`.
  Entity commandLaunchProbe(double x, double y) const;
  /// Any probe, whoever launched it: `on_link` runs (after `on_unlink` for a probe linked before);
  /// needs `radar_link`.
  Entity commandSetScienceLink(Entity probe) const;
  /// `on_unlink` runs with the probe that was linked; needs `radar_link`.
  Entity commandClearScienceLink() const;
  /// "normal", "yellow" or "red" (and the read-back names, any case); others ignored.
  Entity commandSetAlertLevel(std::string_view level) const;

  // ---- player ships: repair crews and internal rooms (repair_crew.cpp) --------------------------
  /// The entities whose `internal_crew` serves on this ship, in creation order; empty when none.
  std::vector<Entity> getRepairCrew() const;
  /// 0 when none.
  int getRepairCrewCount() const;
  /// Keeps the first `amount` members (its whole part), destroys the rest and makes up a shortfall;
  /// nothing without `internal_rooms`.
  Entity setRepairCrewCount(double amount) const;
  /// Whether the grid cell lies in one of the ship's rooms; false without `internal_rooms`.
  bool isValidCrewPosition(Vec2 pos) const;
  /// A copy of the first room whose system is exactly this name (case counts); nothing when none.
  std::optional<InternalRoom> getInternalRoomForSystem(std::string_view system) const;
  /// Every cell of the room, column by column; nothing when no room is given. The ship is unused.
  std::optional<std::vector<Vec2>> getCoordinatesForInternalRoom(const std::optional<InternalRoom>& room) const;
  /// Member numbered from 1; false without rooms, for a cell outside them or without that member.
  bool moveRepairCrewToPosition(int crew_index, Vec2 pos) const;
  /// To a random cell of the room; false without rooms, without that member or without a cell.
  bool moveRepairCrewToRoom(int crew_index, const std::optional<InternalRoom>& room) const;

  // ---- player ships: console widgets and the ship's log (player_console.cpp) --------------------
  // Items live in the ship's `ConsoleWidgets`, one per key on the whole ship: adding under a key
  // in use replaces that item. Nothing without `custom_ship_functions`.
  /// Calls `callback` when pressed; consoles list items by ascending `order`, then by creation.
  Entity addCustomButton(std::string_view position, std::string_view key, std::string_view caption,
                         std::function<void()> callback, double order = 0) const;
  /// A line that cannot be pressed.
  Entity addCustomInfo(std::string_view position, std::string_view key, std::string_view caption,
                       double order = 0) const;
  /// Shown until the crew dismisses it; order 0.
  Entity addCustomMessage(std::string_view position, std::string_view key, std::string_view text) const;
  /// As `addCustomMessage`; `callback` runs once the message is dismissed.
  Entity addCustomMessageWithCallback(std::string_view position, std::string_view key, std::string_view text,
                                      std::function<void()> callback) const;
  /// Whatever its kind and console; an unknown key changes nothing.
  Entity removeCustom(std::string_view key) const;
  /// Needs `ship_log`. The colour in a form of `parseLogColour`; none or any other text is white.
  void addToShipLog(std::string_view message, std::string_view colour = {}) const;
  /// The colour as {r, g, b, a}, parts from 0 to 255.
  void addToShipLog(std::string_view message, Color colour) const;

  // ---- stations, supply drops, warp jammers, mines, scan probes (station_objects.cpp) -----------
  /// A warp jammer's radius in map units; 0 without `warp_jammer`.
  double getRange() const;
  /// Map units; nothing without `warp_jammer`.
  Entity setRange(double range) const;
  /// Map units per second of the flight that `setTarget` started; nothing without `move_to`.
  Entity setSpeed(double speed) const;
  /// Map units per second; 0.0 without `move_to`.
  double getSpeed() const;
  /// Seconds left; nothing without `lifetime`.
  Entity setLifetime(double lifetime) const;
  /// Seconds left; 0.0 without `lifetime`.
  double getLifetime() const;
  /// Stores the owner of a probe (`allow_radar_link`), even a gone one; on any entity, takes the
  /// owner's faction, or drops its own when the owner is an empty handle, gone or factionless.
  Entity setOwner(Entity owner) const;
  /// Called with the entity and the point reached; nothing without `move_to`.
  Entity onArrival(ArrivalCallback callback) const;
  /// Called with the entity when its lifetime runs out, before the host removes it; nothing
  /// without `lifetime`.
  Entity onExpiration(EntityCallback callback) const;

  // ---- asteroids, nebulae, black holes, wormholes, planets (natural_objects.cpp) ----------------
  /// A wormhole's exit point, map units ({0, 0} is no destination); nothing without `gravity`.
  Entity setTargetPosition(double x, double y) const;
  /// The exit point as one pair; nothing without `gravity`.
  std::optional<Vec2> getTargetPosition() const;
  /// Called with the wormhole and the entity after each teleport; nothing without `gravity`.
  Entity onTeleportation(EntityPairCallback callback) const;
  /// Parts 0.0 to 1.0; nothing without `planet_render`.
  Entity setPlanetAtmosphereColor(double r, double g, double b) const;
  /// An image path such as "planets/atmosphere.png"; nothing without `planet_render`.
  Entity setPlanetAtmosphereTexture(std::string_view texture) const;
  /// Nothing without `planet_render`.
  Entity setPlanetSurfaceTexture(std::string_view texture) const;
  /// Nothing without `planet_render`.
  Entity setPlanetCloudTexture(std::string_view texture) const;
  /// Map units; 1000.0 without `planet_render`.
  double getPlanetRadius() const;
  /// Map units: clouds at 1.05 and atmosphere at 1.2 times it, and a static body where the sphere
  /// cuts the plane of movement (none when it does not reach it). Nothing without `planet_render`.
  Entity setPlanetRadius(double size) const;
  /// The body's radius (half the diagonal of a box); 0.0 without `physics`.
  double getCollisionSize() const;
  /// Map units; nothing without `planet_render`.
  Entity setPlanetCloudRadius(double radius) const;
  /// Map units, positive above the plane; refits the body as `setPlanetRadius` does. Nothing
  /// without `planet_render`.
  Entity setDistanceFromMovementPlane(double z) const;
  /// Seconds per turn, on any entity; 0 removes the spin.
  Entity setAxialRotationTime(double seconds) const;
  /// Circles `target` once every `time` seconds (0: held in place) at the distance the two have
  /// now, on any entity. An empty or gone target removes the orbit; without a position on either
  /// side nothing changes.
  Entity setOrbit(Entity target, double time = 0.0) const;
  /// Removes the orbit.
  Entity setOrbit() const;

  // ---- artifacts, zones, visual effects (artifact_zone_effects.cpp) -----------------------------
  /// Leaves an explosion effect of size 120 where the entity was and destroys it; returns the
  /// handle, now gone.
  Entity explode() const;
  /// True makes the entity collectable by player ships (a present pickup keeps its supplies and
  /// callback); false, or nothing, removes the pickup.
  Entity allowPickup(bool allow = false) const;
  /// Called once with the entity and the player ship that collects it; makes the entity
  /// collectable and keeps the supplies set before.
  Entity onPickUp(EntityPairCallback callback) const;
  Entity onPickup(EntityPairCallback callback) const;
  /// Called on every tick with the entity and each body touching it; replaces `onPlayerCollision`.
  Entity onCollision(EntityPairCallback callback) const;
  /// As `onCollision`, for player ships only; replaces `onCollision`.
  Entity onPlayerCollision(EntityPairCallback callback) const;
  /// Degrees per second; 0 removes the spin.
  Entity setSpin(double spin) const;
  /// Icon "radar/" + file name; nothing without `radar_trace`.
  Entity setRadarTraceIcon(std::string_view icon) const;
  /// Minimum and maximum trace size both scale x 32 pixels; nothing without `radar_trace`.
  Entity setRadarTraceScale(double scale) const;
  /// Parts 0 to 255, alpha 255; nothing without `radar_trace`.
  Entity setRadarTraceColor(double r, double g, double b) const;
  /// Corners as x, y pairs (a last x without its y is ignored): the zone moves to their mean and
  /// keeps them relative to it. Without a pair, or without `zone`, nothing changes.
  Entity setPoints(const std::vector<double>& coordinates) const;
  /// Parts 0 to 255, alpha 255; nothing without `zone`.
  Entity setColor(double r, double g, double b) const;
  /// Drawn at the zone's centre; nothing without `zone`.
  Entity setLabel(std::string_view label) const;
  /// The empty text without `zone`.
  std::string getLabel() const;
  /// An empty name keeps the skybox; no transition, or a negative one, keeps the fade distance
  /// (map units). Nothing without `zone`.
  Entity setLocalSkybox(std::string_view skybox, std::optional<double> transition = std::nullopt) const;
  /// Whether `object`'s position lies inside this zone; false when either has no position or this
  /// is no zone.
  bool isInside(Entity object) const;
  /// The beam's near end: an entity and an offset from its centre; nothing without `beam_effect`.
  Entity setSource(Entity source, double x = 0.0, double y = 0.0, double z = 0.0) const;
  /// An image path such as "texture/beam_blue.png"; nothing without `beam_effect`.
  Entity setTexture(std::string_view texture) const;
  /// Accepted and ignored.
  template <class... A>
  Entity setBeamFireSound(const A&...) const {
    return *this;
  }
  /// Accepted and ignored.
  Entity setBeamFireSoundPower(double level) const;
  /// Seconds the beam shows; nothing without `beam_effect`.
  Entity setDuration(double duration) const;
  /// The impact ring at the target end; nothing without `beam_effect`.
  Entity setRing(bool enabled) const;
  /// Drawn on short-range radar; nothing without `explosion_effect`.
  Entity setOnRadar(bool is_on_radar) const;

  // ---- science database entries (sciencedatabase.cpp) -------------------------------------------
  // Children are found by walking every entry in creation order; entry names compare without
  // regard to case, keys exactly.
  /// The entry's name; the empty text without `science_database`.
  std::string getName() const;
  /// The handle itself, on any entity.
  Entity getId() const;
  /// Nothing when the entry is top level (no parent, or the parent is gone) or no entry.
  std::optional<Entity> getParentId() const;
  /// The new child entry named `name`; nothing on an entity that is no entry.
  std::optional<Entity> addEntry(std::string_view name) const;
  /// The first child named `name`, case ignored; nothing when none.
  std::optional<Entity> getEntryByName(std::string_view name) const;
  /// The children in creation order; empty on an entity that is no entry.
  std::vector<Entity> getEntries() const;
  bool hasEntries() const;
  /// Appends the line even when the key is already there.
  Entity addKeyValue(std::string_view key, std::string_view value) const;
  /// Replaces the value of the first line with exactly this key, else appends.
  Entity setKeyValue(std::string_view key, std::string_view value) const;
  /// The value of the first line with exactly this key; the empty text when none.
  std::string getKeyValue(std::string_view key) const;
  /// Every line in list order: of duplicate keys the last value wins. Empty without the entry.
  std::map<std::string, std::string> getKeyValues() const;
  /// Removes every line with exactly this key; the others keep their order.
  Entity removeKey(std::string_view key) const;
  Entity setLongDescription(std::string_view text) const;
  /// The empty text without `science_database`.
  std::string getLongDescription() const;
  /// A PNG path under the resources ("radar/fighter.png"); "" for none.
  Entity setImage(std::string_view file) const;
  /// The empty text without `science_database`.
  std::string getImage() const;
  /// On any entity: replaces `mesh_render` by a copy of the model's; an unknown model (or one
  /// without a mesh) removes it.
  Entity setModelDataName(std::string_view model_name) const;

  // ---- methods shared by several kinds (multiuse.cpp) -----------------------------------------
  /// A faction's registry name and a science database entry's name.
  Entity setName(std::string_view name) const;
  /// A faction's description; on anything else the science description of every scan state.
  Entity setDescription(std::string_view description) const;
  /// Assigns the records of the named model (fields it does not name stay); an unknown name logs
  /// "Failed to find model: " and the name and changes nothing.
  Entity setModel(std::string_view model_name) const;
  /// Map units: body size, mesh scale, explosion radius and touch blast range, and avoidance at
  /// twice it, as far as the entity has them.
  Entity setSize(double radius) const;
  /// The body's radius (half the diagonal of a box), else the mesh scale, else 100.0.
  double getSize() const;
  /// A ship's stored energy and the energy a pickup hands over, stored unbounded.
  Entity setEnergy(double amount) const;
  /// A ship's weapons target (an empty handle when none), else a probe's destination; nothing for
  /// other kinds.
  std::optional<std::variant<Entity, Vec2>> getTarget() const;
  /// Sends a probe (`allow_radar_link`) to the point; a later call keeps speed and arrival callback.
  Entity setTarget(double x, double y) const;
  /// A beam effect's far end: an entity and an offset from its centre.
  Entity setTarget(Entity target, double x = 0.0, double y = 0.0, double z = 0.0) const;
  /// A mine's layer or a probe's owner (an empty handle when none); the entity itself otherwise.
  Entity getOwner() const;

 private:
  void setRelationBothWays(Entity other, std::string_view relation, std::string_view method) const;
  /// The state of the first scan entry of `faction`; nothing without `scan_state` or entry (spaceship.cpp).
  std::optional<ScanState> scanStateOf(Entity faction) const;
};

}  // namespace tarnholm

template <>
struct std::hash<tarnholm::Entity> : std::hash<tarnholm::EntityHandle> {};
