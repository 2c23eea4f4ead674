#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/component_id.h"

namespace tarnholm {

/// A sparse index entry of no value.
inline constexpr std::uint32_t kNoValue = ~std::uint32_t{0};

/// Type-erased face of a pool, for what the store does to every pool of an entity.
class PoolBase {
 public:
  virtual ~PoolBase() = default;
  virtual bool has(std::uint32_t index) const = 0;
  virtual void remove(std::uint32_t index) = 0;
  /// Makes the sparse index cover entity indices below `slots`.
  virtual void reach(std::size_t slots) = 0;
  /// Entity indices that hold the component, in no particular order.
  virtual const std::vector<std::uint32_t>& owners() const = 0;
  /// Counts the insertions and removals so far: equal counts mean the same owners.
  std::uint64_t changes() const { return changes_; }
  /// Counts the insertions, removals and records assigned through the store so far: equal counts
  /// mean the same owners, and no value set by a record since.
  std::uint64_t writes() const { return changes_ + assigned_; }
  void noteAssigned() { ++assigned_; }

 protected:
  std::uint64_t changes_ = 0;
  std::uint64_t assigned_ = 0;
};

/// Where every pool's sparse index and packed values are, by component id, kept up to date by the
/// pools, so that the store finds a component in a few loads without going through a pool object.
/// Every sparse index covers every slot of the store, so a look-up needs no bounds check; that of a
/// pool never made is the store's index of no values, which finds nothing.
struct PoolDirectory {
  std::array<const std::uint32_t*, kMaxComponentTypes> sparse{};
  std::array<void*, kMaxComponentTypes> dense{};

  /// The value of component `id` (of type T) at entity `index`, which the sparse index covers.
  template <class T>
  T* find(std::uint32_t id, std::uint32_t index) const {
    const std::uint32_t slot = sparse[id][index];
    if (slot == kNoValue) return nullptr;
    T* values = static_cast<T*>(dense[id]);
    // A pool with an owner has values: tells the compiler so, sparing callers a second test.
    if (values == nullptr) __builtin_unreachable();
    return values + slot;
  }
};

/// Dense storage of one component type: a sparse index from entity to slot, and the values packed
/// in a vector. Removal swaps the last value into the gap, so pointers into a pool are valid only
/// until the next insertion or removal.
template <class T>
class Pool final : public PoolBase {
 public:
  /// Publishes its arrays in `directory` under component `id`; the directory outlives the pool.
  /// The sparse index starts out covering entity indices below `slots`.
  Pool(PoolDirectory& directory, std::uint32_t id, std::size_t slots)
      : sparse_(slots, kNoValue), directory_(directory), id_(id) {
    publish();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  /// `index` must be one the sparse index covers.
  T* find(std::uint32_t index) { return directory_.template find<T>(id_, index); }
  const T* find(std::uint32_t index) const { return directory_.template find<T>(id_, index); }
  T& emplace(std::uint32_t index) {
    if (T* existing = find(index)) return *existing;
    dense_.emplace_back();
    owners_.push_back(index);
    ++changes_;
    sparse_[index] = static_cast<std::uint32_t>(dense_.size() - 1);
    publish();
    return dense_.back();
  }
  bool has(std::uint32_t index) const override {
    assert(index < sparse_.size());
    return sparse_[index] != kNoValue;
  }
  void remove(std::uint32_t index) override {
    if (!has(index)) return;
    const std::uint32_t slot = sparse_[index];
    const std::uint32_t last = static_cast<std::uint32_t>(dense_.size() - 1);
    if (slot != last) {
      dense_[slot] = std::move(dense_[last]);
      owners_[slot] = owners_[last];
      sparse_[owners_[slot]] = slot;
    }
    dense_.pop_back();
    owners_.pop_back();
    sparse_[index] = kNoValue;
    ++changes_;
  }
  void reach(std::size_t slots) override {
    if (slots > sparse_.size()) sparse_.resize(slots, kNoValue);
    publish();
  }
  const std::vector<std::uint32_t>& owners() const override { return owners_; }
  /// Calls `visit(index, value)` for each owner in storage order, which is no particular order.
  template <class F>
  void forEach(F&& visit) {
    for (std::size_t slot = 0; slot < dense_.size(); ++slot) visit(owners_[slot], dense_[slot]);
  }

 private:
  void publish() {
    directory_.sparse[id_] = sparse_.data();
    directory_.dense[id_] = dense_.data();
  }

  std::vector<std::uint32_t> sparse_;  // entity index -> slot, kNoValue for none
  std::vector<T> dense_;
  std::vector<std::uint32_t> owners_;
  PoolDirectory& directory_;
  std::uint32_t id_;
};

}  // namespace tarnholm
