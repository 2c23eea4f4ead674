#pragma once

#include <cstddef>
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

/// A walk over the entities that had component T when the walk began, in creation order. Each
/// step looks the entity's T up again and skips entities that are gone or lost T since, so the
/// body may run callbacks that create and remove entities; a component reference is valid until
/// the body's next creation or removal. The snapshot's buffer is borrowed from the store and given
/// back at the end, so that walks, nested ones too, allocate nothing once warm.
template <class T>
class ComponentView {
 public:
  class Iterator {
   public:
    Iterator(const ComponentView* view, std::size_t at) : view_(view), at_(at) { skipGone(); }
    WithComponent<T> operator*() const {
      const EntityId id = view_->ids_[at_];
      return {EntityHandle(view_->store_, id), *view_->store_->template find<T>(id.index)};
    }
    Iterator& operator++() {
      ++at_;
      skipGone();
      return *this;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    void skipGone() {
      while (at_ < view_->ids_.size() && !view_->holds(view_->ids_[at_])) ++at_;
    }
    const ComponentView* view_;
    std::size_t at_;
  };

  explicit ComponentView(EntityStore& store) : store_(&store), ids_(store.borrowBuffer()) {
    store.ownersInOrder(componentId<T>(), ids_);
  }
  ComponentView(const ComponentView&) = delete;
  ComponentView& operator=(const ComponentView&) = delete;
  ~ComponentView() { store_->returnBuffer(std::move(ids_)); }

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, ids_.size()); }
  /// Entities in the snapshot, gone ones included.
  std::size_t snapshotSize() const { return ids_.size(); }

 private:
  bool holds(EntityId id) const { return store_->isAlive(id) && store_->template find<T>(id.index) != nullptr; }

  EntityStore* store_;
  std::vector<EntityId> ids_;
};

}  // namespace tarnholm
