#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/component_id.h"
#include "core/component_pool.h"
#include "core/entity_id.h"
#include "core/math_types.h"
#include "core/patch.h"
#include "core/spatial_grid.h"

namespace tarnholm {

/// A component whose position the spatial grid indexes (the host's `transform`). It keeps the
/// position in a private `position_` that only the store writes, so the grid is always in step.
template <class T>
concept TracksPosition = T::kTracksPosition;

/// A walk's snapshot of the live entities with a component, in creation order, as of the pool's
/// change count.
struct OwnerSnapshot {
  std::vector<EntityId> ids;
  std::uint64_t changes = 0;
};

/// Marks of the grid among which the value of a component chooses (see `markInGridByValue`).
struct ChosenMarks {
  SpatialGrid::Marks all = 0;
  int first = 0;            // the lowest of them
  std::uint32_t below = 0;  // their count less one: a count that is a power of two spares a division
  /// The one that `choice` picks.
  SpatialGrid::Marks of(std::uint32_t choice) const {
    return SpatialGrid::Marks{1} << (first + static_cast<int>(choice & below));
  }
};

/// The entity store: slots with generations, one dense pool per component type, the order of
/// creation, and the spatial grid over every entity with a component that tracks its position,
/// whose members are marked with the chosen components they have.
class EntityStore {
 public:
  /// `owner` is what the store belongs to (the host), handed back by `owner()`.
  explicit EntityStore(void* owner);
  EntityStore(const EntityStore&) = delete;
  EntityStore& operator=(const EntityStore&) = delete;

  template <class Owner>
  Owner& owner() const {
    return *static_cast<Owner*>(owner_);
  }

  EntityId create();
  bool isAlive(EntityId id) const {
    // A released slot keeps its sequence with the released bit set, which no id carries.
    return id.index < slot_count_ && sequences_[id.index] == id.seq;
  }
  /// Removes every component and frees the slot. The caller has run the destruction callbacks.
  void release(EntityId id);
  bool isDying(EntityId id) const { return isAlive(id) && dying_[id.index]; }
  void markDying(EntityId id) { dying_[id.index] = true; }
  std::uint64_t sequence(std::uint32_t index) const { return sequences_[index] & ~kReleased; }
  /// The sequence the next entity will get: every entity made so far has a lower one.
  std::uint64_t nextSequence() const { return next_seq_; }

  /// The entity's T, or null; `index` must be a slot of this store.
  template <class T>
  T* find(std::uint32_t index) {
    assert(index < slot_count_);
    return directory_.template find<T>(componentId<T>(), index);
  }
  template <class T>
  T& emplace(std::uint32_t index);
  template <class T>
  void remove(std::uint32_t index);
  /// Creates the component when missing, then sets the fields the record names.
  template <class T>
  void assign(std::uint32_t index, const Patch<T>& record);
  /// See `PoolBase::writes`; 0 while no entity ever had a T.
  template <class T>
  std::uint64_t writes() {
    const auto* p = poolIfAny<T>();
    return p ? p->writes() : 0;
  }
  /// See `PoolBase::changes`; 0 while no entity ever had a T.
  template <class T>
  std::uint64_t changes() {
    const auto* p = poolIfAny<T>();
    return p ? p->changes() : 0;
  }
  /// The changes of each of `T...`, in that order: pointers into those pools stay valid, and the
  /// owners stay the same, while all of them stand.
  template <class... T>
  std::array<std::uint64_t, sizeof...(T)> changesOf() {
    return {changes<T>()...};
  }
  /// Writes the position of the entity's T, if it has one, and moves the entity in the grid.
  template <TracksPosition T>
  void setPosition(std::uint32_t index, Vec2 position);

  /// Calls `visit(index, component)` for every entity with component T, in no particular order,
  /// walking the pool's packed values: for work on each entity alone that creates, removes and
  /// calls out to nothing.
  template <class T, class F>
  void forEachUnordered(F&& visit) {
    if (auto* p = poolIfAny<T>()) p->forEach(visit);
  }

  /// As `forEachUnordered<T>`, for the entities that also have component U:
  /// `visit(index, t, u)`.
  template <class T, class U, class F>
  void forEachUnorderedWith(F&& visit) {
    auto* with = poolIfAny<U>();
    if (!with) return;
    forEachUnordered<T>([&](std::uint32_t index, T& value) {
      if (U* other = with->find(index)) visit(index, value, *other);
    });
  }

  /// Live entity indices with the component, in creation order; valid until the next insertion or
  /// removal of that component.
  const std::vector<std::uint32_t>& withComponent(std::uint32_t component_id) const;
  /// The live entities with the component as of now, for a walk to give back with
  /// `giveBackOwners` once done. Lent out of the store's own list rather than copied, unless
  /// another walk has that list.
  OwnerSnapshot lendOwners(std::uint32_t component_id);
  void giveBackOwners(std::uint32_t component_id, OwnerSnapshot snapshot);

  /// A cleared buffer for a snapshot of ids, to give back with `returnBuffer` once done.
  std::vector<EntityId> borrowBuffer();
  void returnBuffer(std::vector<EntityId> buffer);
  /// Live entity indices, in creation order.
  std::vector<std::uint32_t> all() const;
  std::size_t liveCount() const { return live_count_; }

  const SpatialGrid& grid() const { return grid_; }
  /// From now on marks in the grid the entities that have component T, for searches that want
  /// only those (the host's: what has a hull, which ships fight). Returns the mark.
  template <class T>
  SpatialGrid::Marks markInGrid();
  /// As `markInGrid`, with one of `count` marks (a power of two) chosen by the value of T: the one of
  /// `choose(value)`, so that a search for some values skips entities with others (those that
  /// share a mark aside). Returns the marks, of which an entity with T carries exactly one. The
  /// store follows what it writes (emplace, remove, assign); T must not be written through a
  /// pointer. T's marks stay those of the first call.
  template <class T, std::uint32_t (*Choose)(const T&)>
  ChosenMarks markInGridByValue(std::uint32_t count);
  /// From now on the grid counts the changes of the entities with this mark (see
  /// `SpatialGrid::watch`); every component they gain, lose or are assigned counts.
  void watchInGrid(SpatialGrid::Marks mark) { grid_.watch(mark); }

 private:
  static constexpr std::uint64_t kReleased = std::uint64_t{1} << 63;

  template <class T>
  Pool<T>* poolIfAny() {
    const std::uint32_t id = componentId<T>();
    return id < pools_.size() ? static_cast<Pool<T>*>(pools_[id].get()) : nullptr;
  }
  template <class T>
  Pool<T>& pool() {
    const std::uint32_t id = componentId<T>();
    if (id >= pools_.size()) pools_.resize(id + 1);
    if (!pools_[id]) pools_[id] = std::make_unique<Pool<T>>(directory_, id, reach_);
    return static_cast<Pool<T>&>(*pools_[id]);
  }
  bool isCurrent(const EntityId& c) const { return sequences_[c.index] == c.seq; }
  /// Makes every sparse index cover at least `slots` slots, growing them by doubling.
  void reachSlots(std::size_t slots);
  void sortBySequence(std::vector<std::uint32_t>& indices) const;
  bool holds(std::uint32_t component_id, std::uint32_t index) const {
    return component_id < pools_.size() && pools_[component_id] && pools_[component_id]->has(index);
  }
  /// How the entities with a component are marked in the grid: all with one mark, or each with
  /// the one that `choose` picks.
  struct MarkedComponent {
    std::uint32_t component_id = 0;
    ChosenMarks marks;
    std::uint32_t (*choose)(const EntityStore&, std::uint32_t index) = nullptr;  // null: one mark
  };
  /// The marks of component T, taken from those still free on its first call.
  template <class T>
  ChosenMarks markComponent(std::uint32_t count, std::uint32_t (*choose)(const EntityStore&, std::uint32_t));
  /// The grid marks of the marked components the entity has.
  SpatialGrid::Marks marksOf(std::uint32_t index) const;
  void placed(std::uint32_t index, Vec2 position) { grid_.insert({index, sequences_[index]}, position, marksOf(index)); }
  /// Sets or clears the component's mark, if it has one, on an entity the grid holds. Most
  /// components have none, and every write of one asks.
  void remark(std::uint32_t component_id, std::uint32_t index) {
    if (marked_ids_.test(component_id) && grid_.contains(index)) grid_.setMarks(index, marksOf(index));
  }

  /// A pool's owners in creation order, as of the pool's change count (a new pool's count, 0,
  /// goes with no owners).
  struct OwnersInOrder {
    std::uint64_t changes = 0;
    std::vector<std::uint32_t> indices;
    std::vector<EntityId> ids;  // the same, with their sequences; empty while lent
    bool lent = false;          // a walk has `ids`
  };
  const OwnersInOrder& ownersOf(std::uint32_t component_id) const;
  std::vector<EntityId> spareBuffer() const;

  void* owner_;
  // By slot: the entity's creation sequence, or'ed with kReleased once it is gone; apart from the
  // dying marks, so that the liveness test reads a packed array.
  std::vector<std::uint64_t> sequences_;
  std::vector<bool> dying_;
  std::size_t slot_count_ = 0;  // sequences_.size(), kept apart for the liveness test
  std::vector<std::uint32_t> free_;
  // Every type's, made or not, so that a look-up needs no checks on the way.
  PoolDirectory directory_;
  std::size_t reach_ = 0;                  // the slots every sparse index covers
  std::vector<std::uint32_t> no_values_;   // the sparse index of the pools never made
  std::vector<std::unique_ptr<PoolBase>> pools_;  // by component id
  // By component id. Systems list the same components every tick, and they rarely change, so the
  // sort is done once per change rather than once per call.
  mutable std::vector<OwnersInOrder> owners_in_order_;
  std::vector<EntityId> order_;  // creation order; entries whose slot died or was reused are stale
  mutable std::vector<std::vector<EntityId>> spare_buffers_;
  std::size_t live_count_ = 0;
  std::uint64_t next_seq_ = 1;
  SpatialGrid grid_;
  std::vector<MarkedComponent> marked_components_;
  std::bitset<kMaxComponentTypes> marked_ids_;  // the component ids of marked_components_
  int used_marks_ = 0;  // the marks from the lowest on given out
};

}  // namespace tarnholm

namespace tarnholm {

template <class T>
T& EntityStore::emplace(std::uint32_t index) {
  Pool<T>& p = pool<T>();
  const bool added = !p.has(index);
  T& value = p.emplace(index);
  if (added) {
    if constexpr (TracksPosition<T>) {
      placed(index, value.position_);
    } else {
      remark(componentId<T>(), index);
      grid_.noteAltered(index);
    }
  }
  return value;
}

template <class T>
void EntityStore::remove(std::uint32_t index) {
  if (auto* p = poolIfAny<T>(); p && p->has(index)) {
    p->remove(index);
    if constexpr (TracksPosition<T>) {
      grid_.erase(index);
    } else {
      remark(componentId<T>(), index);
      grid_.noteAltered(index);
    }
  }
}

template <class T>
void EntityStore::assign(std::uint32_t index, const Patch<T>& record) {
  T& value = emplace<T>(index);
  applyPatch(value, record);
  pool<T>().noteAssigned();
  if constexpr (TracksPosition<T>) {
    grid_.move(index, value.position_);
  } else {
    remark(componentId<T>(), index);  // a mark chosen by the value may have changed with it
    grid_.noteAltered(index);
  }
}

template <TracksPosition T>
void EntityStore::setPosition(std::uint32_t index, Vec2 position) {
  if (T* value = find<T>(index)) {
    value->position_ = position;
    grid_.move(index, position);
  }
}

template <class T>
SpatialGrid::Marks EntityStore::markInGrid() {
  return markComponent<T>(1, nullptr).all;
}

template <class T, std::uint32_t (*Choose)(const T&)>
ChosenMarks EntityStore::markInGridByValue(std::uint32_t count) {
  return markComponent<T>(count, [](const EntityStore& store, std::uint32_t index) {
    return Choose(*store.directory_.template find<const T>(componentId<T>(), index));
  });
}

template <class T>
ChosenMarks EntityStore::markComponent(std::uint32_t count,
                                       std::uint32_t (*choose)(const EntityStore&, std::uint32_t)) {
  const std::uint32_t id = componentId<T>();
  for (const MarkedComponent& marked : marked_components_) {
    if (marked.component_id == id) return marked.marks;
  }
  assert(std::has_single_bit(count) && used_marks_ + static_cast<int>(count) <= SpatialGrid::kMarks);
  const ChosenMarks marks{static_cast<SpatialGrid::Marks>(((std::uint64_t{1} << count) - 1) << used_marks_), used_marks_,
                          count - 1};
  used_marks_ += static_cast<int>(count);
  marked_components_.push_back({id, marks, choose});
  marked_ids_.set(id);
  for (const std::uint32_t index : withComponent(id)) remark(id, index);
  return marks;
}

}  // namespace tarnholm
