#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/component_id.h"
#include "host/component_pool.h"
#include "host/math_types.h"
#include "host/spatial_grid.h"

namespace tarnholm {

class Host;
struct Transform;

/// Slot index and creation sequence of an entity. The sequence is the slot's generation: it tells
/// a reused slot from the entity that held it before, and it orders entities by creation.
struct EntityId {
  std::uint32_t index = 0;
  std::uint64_t seq = 0;
  friend bool operator==(const EntityId&, const EntityId&) = default;
  friend auto operator<=>(const EntityId& a, const EntityId& b) { return a.seq <=> b.seq; }
};

/// The host's entity store: slots with generations, one dense pool per component type, the order
/// of creation, and the spatial grid over every entity that has a `transform`.
class EntityStore {
 public:
  explicit EntityStore(Host& host) : host_(host) {}
  EntityStore(const EntityStore&) = delete;
  EntityStore& operator=(const EntityStore&) = delete;

  Host& host() const { return host_; }

  EntityId create();
  bool isAlive(EntityId id) const {
    return id.index < slots_.size() && slots_[id.index].alive && slots_[id.index].seq == id.seq;
  }
  /// Removes every component and frees the slot. The caller has run the destruction callbacks.
  void release(EntityId id);
  bool isDying(EntityId id) const { return isAlive(id) && slots_[id.index].dying; }
  void markDying(EntityId id) { slots_[id.index].dying = true; }
  std::uint64_t sequence(std::uint32_t index) const { return slots_[index].seq; }

  template <class T>
  T* find(std::uint32_t index) {
    auto* p = poolIfAny<T>();
    return p ? p->find(index) : nullptr;
  }
  template <class T>
  T& emplace(std::uint32_t index);
  template <class T>
  void remove(std::uint32_t index);

  /// Live entity indices with the component, in creation order.
  std::vector<std::uint32_t> withComponent(std::uint32_t component_id) const;
  /// Live entity indices, in creation order.
  std::vector<std::uint32_t> all() const;
  std::size_t liveCount() const { return live_count_; }

  /// Moves an entity in the grid after its position was written.
  void positionChanged(std::uint32_t index, Vec2 position) { grid_.move(index, position); }
  const SpatialGrid& grid() const { return grid_; }

 private:
  struct Slot {
    std::uint64_t seq = 0;
    bool alive = false;
    bool dying = false;
  };

  template <class T>
  Pool<T>* poolIfAny() {
    const std::uint32_t id = componentId<T>();
    return id < pools_.size() ? static_cast<Pool<T>*>(pools_[id].get()) : nullptr;
  }
  template <class T>
  Pool<T>& pool() {
    const std::uint32_t id = componentId<T>();
    if (id >= pools_.size()) pools_.resize(id + 1);
    if (!pools_[id]) pools_[id] = std::make_unique<Pool<T>>();
    return static_cast<Pool<T>&>(*pools_[id]);
  }
  bool isCurrent(const EntityId& c) const { return slots_[c.index].alive && slots_[c.index].seq == c.seq; }
  void onTransformAdded(std::uint32_t index, Vec2 position);
  void onTransformRemoved(std::uint32_t index);
  void sortBySequence(std::vector<std::uint32_t>& indices) const;

  /// A pool's owners in creation order, as of the pool's change count (a new pool's count, 0,
  /// goes with no owners).
  struct OwnersInOrder {
    std::uint64_t changes = 0;
    std::vector<std::uint32_t> indices;
  };

  Host& host_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::unique_ptr<PoolBase>> pools_;  // by component id
  // By component id. Systems list the same components every tick, and they rarely change, so the
  // sort is done once per change rather than once per call.
  mutable std::vector<OwnersInOrder> owners_in_order_;
  std::vector<EntityId> order_;  // creation order; entries whose slot died or was reused are stale
  std::size_t live_count_ = 0;
  std::uint64_t next_seq_ = 1;
  SpatialGrid grid_;
};

}  // namespace tarnholm

namespace tarnholm {

template <class T>
T& EntityStore::emplace(std::uint32_t index) {
  Pool<T>& p = pool<T>();
  const bool added = !p.has(index);
  T& value = p.emplace(index);
  if constexpr (std::is_same_v<T, Transform>) {
    if (added) onTransformAdded(index, value.position);
  }
  return value;
}

template <class T>
void EntityStore::remove(std::uint32_t index) {
  if (auto* p = poolIfAny<T>(); p && p->has(index)) {
    p->remove(index);
    if constexpr (std::is_same_v<T, Transform>) onTransformRemoved(index);
  }
}

}  // namespace tarnholm
