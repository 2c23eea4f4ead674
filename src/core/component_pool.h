#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnholm {

/// Type-erased face of a pool, for what the store does to every pool of an entity.
class PoolBase {
 public:
  virtual ~PoolBase() = default;
  virtual bool has(std::uint32_t index) const = 0;
  virtual void remove(std::uint32_t index) = 0;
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

/// Where a pool's sparse index and packed values are, kept up to date by the pool, so that the
/// store finds a component in a few loads without going through the pool object. The empty record,
/// that of a pool never made, finds nothing.
struct PoolLayout {
  const std::uint32_t* sparse = nullptr;
  std::size_t sparse_size = 0;
  void* dense = nullptr;

  template <class T>
  T* find(std::uint32_t index) const {
    if (index >= sparse_size) return nullptr;
    const std::uint32_t slot = sparse[index];
    return slot ? static_cast<T*>(dense) + (slot - 1) : nullptr;
  }
};

/// Dense storage of one component type: a sparse index from entity to slot, and the values packed
/// in a vector. Removal swaps the last value into the gap, so pointers into a pool are valid only
/// until the next insertion or removal.
template <class T>
class Pool final : public PoolBase {
 public:
  /// `layout` is where the pool publishes its arrays; it outlives the pool.
  explicit Pool(PoolLayout& layout) : layout_(layout) {}
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  T* find(std::uint32_t index) { return layout_.template find<T>(index); }
  const T* find(std::uint32_t index) const { return layout_.template find<T>(index); }
  T& emplace(std::uint32_t index) {
    if (T* existing = find(index)) return *existing;
    if (index >= sparse_.size()) sparse_.resize(index + 1, 0);
    dense_.emplace_back();
    owners_.push_back(index);
    ++changes_;
    sparse_[index] = static_cast<std::uint32_t>(dense_.size());
    layout_ = {sparse_.data(), sparse_.size(), dense_.data()};
    return dense_.back();
  }
  bool has(std::uint32_t index) const override { return find(index) != nullptr; }
  void remove(std::uint32_t index) override {
    if (!has(index)) return;
    const std::uint32_t slot = sparse_[index] - 1;
    const std::uint32_t last = static_cast<std::uint32_t>(dense_.size() - 1);
    if (slot != last) {
      dense_[slot] = std::move(dense_[last]);
      owners_[slot] = owners_[last];
      sparse_[owners_[slot]] = slot + 1;
    }
    dense_.pop_back();
    owners_.pop_back();
    sparse_[index] = 0;
    ++changes_;
  }
  const std::vector<std::uint32_t>& owners() const override { return owners_; }
  /// Calls `visit(index, value)` for each owner in storage order, which is no particular order.
  template <class F>
  void forEach(F&& visit) {
    for (std::size_t slot = 0; slot < dense_.size(); ++slot) visit(owners_[slot], dense_[slot]);
  }

 private:
  std::vector<std::uint32_t> sparse_;  // entity index -> slot + 1, 0 for none
  std::vector<T> dense_;
  std::vector<std::uint32_t> owners_;
  PoolLayout& layout_;
};

}  // namespace tarnholm
