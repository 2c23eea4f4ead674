#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/entity_store.h"
#include "core/patch.h"

namespace tarnholm {

/// A component that its caller knew was there, and was not: a fault of ours, not of a script.
class MissingComponentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A small value handle to one entity of a store: store pointer, slot index and creation
/// sequence. Its default value is "no entity". It stays a usable value (comparable, hashable, a map
/// key) after its entity is gone; `isValid()` then gives false, `get` gives null and the writers do
/// nothing. The host stores these; the object interface's `Entity` adds the script methods.
class EntityHandle {
 public:
  constexpr EntityHandle() = default;
  constexpr EntityHandle(EntityStore* store, EntityId id) : store_(store), id_(id) {}

  /// False for the empty handle and once the entity is gone.
  bool isValid() const { return store_ != nullptr && store_->isAlive(id_); }
  EntityId id() const { return id_; }
  /// The store the entity lives in; null for the empty handle.
  EntityStore* store() const { return store_; }

  /// The live component, or null. Valid until the next creation or removal of that component type.
  template <class T>
  T* get() const {
    return isValid() ? store_->find<T>(id_.index) : nullptr;
  }
  template <class T>
  bool has() const {
    return get<T>() != nullptr;
  }
  /// The component, which the caller knows is there; a missing one throws MissingComponentError,
  /// which the host reports at its entry point. Valid as long as `get`'s pointer.
  template <class T>
  T& getChecked() const {
    if (T* component = get<T>()) return *component;
    throw MissingComponentError(std::string("missing component ").append(componentTypeName<T>()));
  }
  /// The component, created with its defaults when missing; null only for a gone entity.
  template <class T>
  T* getOrCreate() const {
    if (!isValid()) return nullptr;
    // Found before it is made: most calls find it, and a look-up costs less than making one.
    if (T* found = store_->find<T>(id_.index)) return found;
    return &store_->emplace<T>(id_.index);
  }
  template <class T>
  void remove() const {
    if (isValid()) store_->remove<T>(id_.index);
  }
  /// Assigns a record: creates the component when missing, then sets the fields the record names.
  template <class T>
  void assign(const Patch<T>& record) const {
    if (isValid()) store_->assign(id_.index, record);
  }

  friend bool operator==(const EntityHandle& a, const EntityHandle& b) {
    return a.store_ == b.store_ && a.id_ == b.id_;
  }
  /// Creation order, so maps keyed by handle iterate the same way in every run.
  friend auto operator<=>(const EntityHandle& a, const EntityHandle& b) { return a.id_ <=> b.id_; }

 protected:
  EntityStore* store_ = nullptr;
  EntityId id_{};
};

}  // namespace tarnholm

template <>
struct std::hash<tarnholm::EntityHandle> {
  std::size_t operator()(const tarnholm::EntityHandle& e) const noexcept {
    return std::hash<std::uint64_t>{}(e.id().seq);
  }
};
