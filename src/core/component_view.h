#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/entity_handle.h"
#include "core/entity_store.h"

namespace tarnholm {

/// One step of a `ComponentView`: the entity and its component as of this step.
template <class T>
struct WithComponent {
  EntityHandle entity;
  T& component;
};

/// What a walk does ahead of its step: nothing.
struct NoLookAhead {
  template <class T>
  void operator()(EntityHandle, const T&) const {}
};

/// A walk over the entities that had component T when the walk began, in creation order. Each
/// step looks the entity's T up again and skips entities that are gone or lost T since, so the
/// body may run callbacks that create and remove entities; a component reference is valid until
/// the body's next creation or removal. The snapshot is lent by the store and given back at the
/// end, so that walks, nested ones too, allocate nothing once warm.
///
/// `Ahead` is shown the entity a few steps ahead and its component, if it still has one, as each
/// step begins: a system prefetches there what it will read out of line (a list's elements), so
/// that the memory is at hand when the walk arrives. It must change nothing.
template <class T, class Ahead = NoLookAhead>
class ComponentView {
 public:
  class Iterator {
   public:
    Iterator(const ComponentView* view, std::size_t at) : view_(view), at_(at) { skipGone(); }
    WithComponent<T> operator*() const {
      view_->lookAhead(at_);
      return {EntityHandle(view_->store_, view_->snapshot_.ids[at_]), *current_};
    }
    Iterator& operator++() {
      ++at_;
      skipGone();
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    // Finds the next step's component, kept for `operator*`: nothing runs in between.
    void skipGone() {
      for (; at_ < view_->snapshot_.ids.size(); ++at_) {
        current_ = view_->find(view_->snapshot_.ids[at_]);
        if (current_) return;
      }
    }
    const ComponentView* view_;
    std::size_t at_;
    T* current_ = nullptr;
  };

  explicit ComponentView(EntityStore& store, Ahead ahead = {})
      : store_(&store), snapshot_(store.lendOwners(componentId<T>())), ahead_(std::move(ahead)) {}
  ComponentView(const ComponentView&) = delete;
  ComponentView& operator=(const ComponentView&) = delete;
  ~ComponentView() { store_->giveBackOwners(componentId<T>(), std::move(snapshot_)); }

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, snapshot_.ids.size()); }
  /// Entities in the snapshot, gone ones included.
  std::size_t snapshotSize() const { return snapshot_.ids.size(); }

 private:
  // Far enough ahead that the memory arrives before the walk does, near enough that it stays.
  static constexpr std::size_t kLookAhead = 2;

  T* find(EntityId id) const { return store_->isAlive(id) ? store_->template find<T>(id.index) : nullptr; }
  void lookAhead(std::size_t at) const {
    if constexpr (!std::is_same_v<Ahead, NoLookAhead>) {
      if (at + kLookAhead >= snapshot_.ids.size()) return;
      const EntityId id = snapshot_.ids[at + kLookAhead];
      if (const T* ahead = find(id)) ahead_(EntityHandle(store_, id), *ahead);
    }
  }

  EntityStore* store_;
  OwnerSnapshot snapshot_;
  [[no_unique_address]] Ahead ahead_;
};

}  // namespace tarnholm
