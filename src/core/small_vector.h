#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace tarnholm {

/// A vector of plain values that keeps up to `N` of them inside itself and only a longer list on
/// the heap. For short lists that the simulation reads on every tick, such as shield segments:
/// inside the component's record they are read in walk order with it, where a heap block made
/// among everything else a ship is built from is a read from a random place for every ship.
template <class T, std::size_t N>
class SmallVector {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "SmallVector moves its values by copying and never destroys them");
  static_assert(N > 0);

 public:
  using value_type = T;
  using size_type = std::size_t;

  SmallVector() = default;
  SmallVector(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
  SmallVector(const SmallVector& other) { assign(other.begin(), other.end()); }
  SmallVector(SmallVector&& other) noexcept { take(other); }
  ~SmallVector() { release(); }

  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  SmallVector& operator=(SmallVector&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  SmallVector& operator=(std::initializer_list<T> values) {
    assign(values.begin(), values.end());
    return *this;
  }

  T* data() { return data_; }
  const T* data() const { return data_; }
  size_type size() const { return size_; }
  size_type capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }

  T& operator[](size_type i) { return data_[i]; }
  const T& operator[](size_type i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }

  void push_back(const T& value) {
    const T copy = value;  // `value` may live in the storage that growing frees
    reserve(size_ + 1);
    data_[size_++] = copy;
  }
  /// New values are value-initialised, as `std::vector::resize` makes them.
  void resize(size_type count) {
    reserve(count);
    if (count > size_) std::fill(data_ + size_, data_ + count, T{});
    size_ = static_cast<std::uint32_t>(count);
  }
  void clear() { size_ = 0; }
  void reserve(size_type count) {
    if (count > capacity_) moveTo(std::max(count, 2 * size_type{capacity_}));
  }

  friend bool operator==(const SmallVector& a, const SmallVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  bool onHeap() const { return data_ != inline_; }
  void release() {
    if (onHeap()) delete[] data_;
  }
  // Moves the values to a new heap block of `count` places.
  void moveTo(size_type count) {
    T* block = new T[count]{};
    std::copy(begin(), end(), block);
    release();
    data_ = block;
    capacity_ = static_cast<std::uint32_t>(count);
  }
  void assign(const T* first, const T* last) {
    const auto count = static_cast<size_type>(last - first);
    // Values from our own storage always fit, so growing never frees what is being copied.
    if (count > capacity_) {
      size_ = 0;
      moveTo(count);
    }
    std::copy(first, last, data_);
    size_ = static_cast<std::uint32_t>(count);
  }
  // Takes `other`'s values, leaving it empty; our own storage must hold nothing to free.
  void take(SmallVector& other) {
    size_ = std::exchange(other.size_, 0);
    if (other.onHeap()) {
      data_ = std::exchange(other.data_, other.inline_);
      capacity_ = std::exchange(other.capacity_, std::uint32_t{N});
    } else {
      data_ = inline_;
      capacity_ = N;
      std::copy(other.inline_, other.inline_ + size_, inline_);
    }
  }

  T* data_ = inline_;  // `inline_` while the values fit in it, else a block of the heap
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
  T inline_[N]{};
};

}  // namespace tarnholm
