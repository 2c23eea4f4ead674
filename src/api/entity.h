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
