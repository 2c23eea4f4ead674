#pragma once

#include <memory>
#include <utility>

namespace tarnholm {

/// A value kept on the heap and owned as a plain member would be: a copy copies the value, and
/// `==` compares values. For the part of a component that few read, so that the walks over every
/// entity on every tick stream a smaller record. A moved-from one may only be assigned to or
/// destroyed, as after a move out of any owning pointer.
template <class T>
class Indirect {
 public:
  Indirect() : value_(std::make_unique<T>()) {}
  Indirect(const Indirect& other) : value_(std::make_unique<T>(*other)) {}
  Indirect(Indirect&& other) noexcept = default;
  ~Indirect() = default;
  Indirect& operator=(const Indirect& other) {
    if (!value_) {
      value_ = std::make_unique<T>(*other);
    } else if (this != &other) {
      *value_ = *other;
    }
    return *this;
  }
  Indirect& operator=(Indirect&& other) noexcept = default;

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }

  friend bool operator==(const Indirect& a, const Indirect& b) { return *a == *b; }

 private:
  std::unique_ptr<T> value_;
};

/// The value itself, whether held in place or out of line: for code written over both.
template <class T>
constexpr T& unwrap(T& value) {
  return value;
}
template <class T>
constexpr T& unwrap(Indirect<T>& value) {
  return *value;
}
template <class T>
constexpr const T& unwrap(const Indirect<T>& value) {
  return *value;
}

}  // namespace tarnholm
