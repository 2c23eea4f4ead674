#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/callbacks.h"
#include "host/entity_store.h"
#include "host/math_types.h"
#include "host/patch.h"

namespace tarnholm {

class Host;

/// A handle to one entity of the host's store, and the one table of methods that every handle
/// answers whatever its kind. Each method looks up the components it needs: a setter that finds
/// none does nothing and returns the handle, a getter returns its fixed fallback. A handle stays a
/// usable value (comparable, hashable, a map key) after its entity is gone; `isValid()` then gives
/// false and every method takes its fallback.
class Entity {
 public:
  constexpr Entity() = default;
  Entity(EntityStore* store, EntityId id) : store_(store), id_(id) {}

  // ---- handle -------------------------------------------------------------------------------
  /// False for the empty handle and once the entity is gone.
  bool isValid() const { return store_ != nullptr && store_->isAlive(id_); }
  /// Runs the `on_destroyed` callback (fields still readable), then removes the entity.
  void destroy() const;
  EntityId id() const { return id_; }
  /// The host that owns the entity; only for a valid handle.
  Host& host() const { return store_->host(); }

  /// The live component, or null. Valid until the next creation or removal of that component type.
  template <class T>
  T* get() const {
    return isValid() ? store_->find<T>(id_.index) : nullptr;
  }
  template <class T>
  bool has() const {
    return get<T>() != nullptr;
  }
  /// The component, created with its defaults when missing; null only for a gone entity.
  template <class T>
  T* getOrCreate() const {
    return isValid() ? &store_->emplace<T>(id_.index) : nullptr;
  }
  template <class T>
  void remove() const {
    if (isValid()) store_->remove<T>(id_.index);
  }
  /// Assigns a record: creates the component when missing, then sets the fields the record names.
  template <class T>
  void assign(const Patch<T>& record) const {
    if (T* c = getOrCreate<T>()) {
      applyPatch(*c, record);
      afterWrite(*c);
    }
  }

  friend bool operator==(const Entity& a, const Entity& b) {
    return a.store_ == b.store_ && a.id_ == b.id_;
  }
  /// Creation order, so maps keyed by handle iterate the same way in every run.
  friend auto operator<=>(const Entity& a, const Entity& b) { return a.id_ <=> b.id_; }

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

  // ---- methods shared by several kinds (multiuse.cpp) -----------------------------------------
  /// A faction's registry name and a science database entry's name.
  Entity setName(std::string_view name) const;
  /// A faction's description; on anything else the science description of every scan state.
  Entity setDescription(std::string_view description) const;

 private:
  template <class T>
  void afterWrite(T& component) const {
    if constexpr (requires { component.position; T::kTracksPosition; }) {
      store_->positionChanged(id_.index, component.position);
    }
  }
  void setRelationBothWays(Entity other, std::string_view relation, std::string_view method) const;
  bool hasRelation(Entity target, std::string_view relation) const;

  EntityStore* store_ = nullptr;
  EntityId id_{};
};

}  // namespace tarnholm

template <>
struct std::hash<tarnholm::Entity> {
  std::size_t operator()(const tarnholm::Entity& e) const noexcept {
    return std::hash<std::uint64_t>{}(e.id().seq);
  }
};
