#pragma once

#include <cstdint>
#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/entity_handle.h"
#include "core/component_id.h"
#include "core/patch.h"

namespace tarnholm {

/// Records of several components, as a template or a model holds them: at most one record per
/// component, kept in the order they were first added. Applying them assigns each record to the
/// entity's component of the same name. Copies are deep: no two holders share a record.
class ComponentRecords {
 public:
  ComponentRecords() = default;
  ComponentRecords(const ComponentRecords& other) { *this = other; }
  ComponentRecords& operator=(const ComponentRecords& other) {
    if (this == &other) return *this;
    records_.clear();
    for (const auto& r : other.records_) records_.push_back(r->clone());
    return *this;
  }
  ComponentRecords(ComponentRecords&&) noexcept = default;
  ComponentRecords& operator=(ComponentRecords&&) noexcept = default;

  /// The record of T, or null.
  template <class T>
  Patch<T>* find() {
    for (auto& r : records_) {
      if (r->id() == componentId<T>()) return &static_cast<Record<T>&>(*r).patch;
    }
    return nullptr;
  }
  template <class T>
  const Patch<T>* find() const {
    return const_cast<ComponentRecords*>(this)->find<T>();
  }
  template <class T>
  bool has() const {
    return find<T>() != nullptr;
  }
  /// The record of T, created empty (the component present with its defaults) when missing.
  template <class T>
  Patch<T>& getOrCreate() {
    if (Patch<T>* p = find<T>()) return *p;
    records_.push_back(std::make_unique<Record<T>>());
    return static_cast<Record<T>&>(*records_.back()).patch;
  }
  /// Replaces the record of T as a whole.
  template <class T>
  Patch<T>& set(Patch<T> patch = {}) {
    Patch<T>& p = getOrCreate<T>();
    p = std::move(patch);
    return p;
  }
  template <class T>
  void remove() {
    std::erase_if(records_, [](const auto& r) { return r->id() == componentId<T>(); });
  }
  /// Replaces each record of this holder by a copy of the one `from` holds for the same component
  /// (appending those it lacks); the records `from` does not hold stay.
  void setAll(const ComponentRecords& from) {
    for (const auto& record : from.records_) {
      auto same = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r->id() == record->id(); });
      if (same == records_.end()) {
        records_.push_back(record->clone());
      } else {
        *same = record->clone();
      }
    }
  }

  /// Assigns every record to the entity, in order.
  void applyTo(EntityHandle entity) const {
    for (const auto& r : records_) r->applyTo(entity);
  }
  bool empty() const { return records_.empty(); }
  std::size_t size() const { return records_.size(); }

  /// Walks the records: `fn(component_id)` for each, in order.
  template <class Fn>
  void forEachId(Fn&& fn) const {
    for (const auto& r : records_) fn(r->id());
  }

 private:
  struct RecordBase {
    virtual ~RecordBase() = default;
    virtual std::uint32_t id() const = 0;
    virtual void applyTo(EntityHandle entity) const = 0;
    virtual std::unique_ptr<RecordBase> clone() const = 0;
  };
  template <class T>
  struct Record final : RecordBase {
    Patch<T> patch;
    std::uint32_t id() const override { return componentId<T>(); }
    void applyTo(EntityHandle entity) const override { entity.assign(patch); }
    std::unique_ptr<RecordBase> clone() const override { return std::make_unique<Record<T>>(*this); }
  };

  std::vector<std::unique_ptr<RecordBase>> records_;
};

}  // namespace tarnholm
