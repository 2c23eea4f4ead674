#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarnholm {

/// What script storage hands to outside callers: nothing, a truth value, a number, a text, a list,
/// or named fields in the order they were first set. Printed as JSON.
class StorageRecord {
 public:
  using List = std::vector<StorageRecord>;
  using Fields = std::vector<std::pair<std::string, StorageRecord>>;

  StorageRecord() = default;
  StorageRecord(bool v) : value_(v) {}
  template <class N>
    requires((std::integral<N> && !std::same_as<N, bool>) || std::floating_point<N>)
  StorageRecord(N v) : value_(static_cast<double>(v)) {}
  StorageRecord(std::string v) : value_(std::move(v)) {}
  StorageRecord(const char* v) : value_(std::string(v)) {}
  StorageRecord(List v) : value_(std::move(v)) {}
  StorageRecord(Fields v) : value_(std::move(v)) {}

  /// Sets the field `key`, in place when it exists, else at the end; a value that held no fields
  /// becomes an empty set of fields first. Returns this record, so that calls chain.
  StorageRecord& set(std::string key, StorageRecord value);

  /// Calls `f` with the value held: std::monostate (nothing), bool, double, std::string, List or
  /// Fields.
  template <class F>
  decltype(auto) visit(F&& f) const {
    return std::visit(std::forward<F>(f), value_);
  }

  /// Numbers as scripts print them; texts escaped, each byte that is no UTF-8 as U+FFFD; what JSON
  /// cannot hold (NaN, infinities) as null.
  std::string toJson() const;

 private:
  std::variant<std::monostate, bool, double, std::string, List, Fields> value_;
};

}  // namespace tarnholm
