#pragma once

#include <cassert>
#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/fields.h"
#include "core/indirect.h"

namespace tarnholm {

template <class T>
struct Patch;

namespace detail {
template <class T>
struct PatchElements {
  using type = std::monostate;
};
template <HasElementList T>
struct PatchElements<T> {
  using type = std::vector<Patch<typename T::Element>>;
};
}  // namespace detail

/// A component record as scripts assign it: a value together with the set of fields it names.
/// Applying it copies the named fields only, so an assigned record never clears a field it does
/// not name. Elements of the component's numbered list are patches of their own: element n of the
/// patch is applied to element n of the component, which is appended when missing.
template <class T>
struct Patch {
  static_assert(fieldCount<T>() <= 64, "a patch names at most 64 fields");

  T value{};
  std::uint64_t named = 0;
  typename detail::PatchElements<T>::type elements{};

  /// Names the field and gives it a value.
  template <class M, class V>
  Patch& set(M T::*member, V&& v) {
    const int index = fieldIndex<T>(member);
    assert(index >= 0 && "the member is not in the component's field list");
    value.*member = std::forward<V>(v);
    if (index >= 0) named |= std::uint64_t{1} << index;
    return *this;
  }

  /// Names a field of a struct that the component nests, and gives it a value:
  /// `set(&DockingPort::classes, &DockClasses::dock_class, name)`.
  template <class Outer, class S, class M, class V>
  Patch& set(Outer T::*outer, M S::*inner, V&& v) {
    const int index = fieldIndex<T>(outer, inner);
    assert(index >= 0 && "the member is not in the component's field list");
    unwrap(value.*outer).*inner = std::forward<V>(v);
    if (index >= 0) named |= std::uint64_t{1} << index;
    return *this;
  }

  /// Names a field by its position in the component's field list (nested fields included).
  template <class V>
  Patch& setField(std::size_t index, V&& v) {
    forEachField<T>([&](auto i, const auto& f) {
      if (i.value == index) {
        using M = typename std::remove_cvref_t<decltype(f)>::Member;
        // The index is known only at run time, so every field is compiled against V: a real is
        // never written into a flag or a whole number.
        constexpr bool narrowing = std::is_floating_point_v<std::remove_cvref_t<V>> && std::is_integral_v<M>;
        if constexpr (std::is_assignable_v<M&, V&&> && !narrowing) f.get(value) = std::forward<V>(v);
      }
    });
    named |= std::uint64_t{1} << index;
    return *this;
  }

  bool names(std::size_t index) const { return (named >> index) & 1U; }
  bool empty() const {
    if constexpr (HasElementList<T>) return named == 0 && elements.empty();
    return named == 0;
  }

  /// The element patch at list position `index` (from 0), appending empty ones before it.
  auto& element(std::size_t index)
    requires HasElementList<T>
  {
    if (elements.size() <= index) elements.resize(index + 1);
    return elements[index];
  }
};

/// Copies the fields that `patch` names onto `target`, list elements included.
template <class T>
void applyPatch(T& target, const Patch<T>& patch) {
  forEachField<T>([&](auto index, const auto& f) {
    if (patch.names(index.value)) f.get(target) = f.get(patch.value);
  });
  if constexpr (HasElementList<T>) {
    auto& list = target.*T::kList;
    if (list.size() < patch.elements.size()) list.resize(patch.elements.size());
    for (std::size_t i = 0; i < patch.elements.size(); ++i) applyPatch(list[i], patch.elements[i]);
  }
}

/// A patch that names every field of `value` (and every element of its list).
template <class T>
Patch<T> wholeRecord(const T& value) {
  Patch<T> patch;
  patch.value = value;
  patch.named = fieldCount<T>() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << fieldCount<T>()) - 1;
  if constexpr (HasElementList<T>) {
    for (const auto& element : value.*T::kList) patch.elements.push_back(wholeRecord(element));
  }
  return patch;
}

}  // namespace tarnholm
