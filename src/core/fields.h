#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/indirect.h"

namespace tarnholm {

/// One named field of a component: its name as scripts write it and where it lives in the struct.
template <class C, class M>
struct Field {
  using Component = C;
  using Member = M;
  std::string_view name;
  M C::*member;
  constexpr M& get(C& c) const { return c.*member; }
  constexpr const M& get(const C& c) const { return c.*member; }
};

/// A field of a struct `S` that the component holds in a member of type `Outer`: the struct itself
/// (the shield systems keep their fields in `front` and `rear`) or the struct out of line
/// (`Indirect<S>`).
template <class C, class Outer, class S, class M>
struct NestedField {
  using Component = C;
  using Member = M;
  std::string_view name;
  Outer C::*outer;
  M S::*inner;
  constexpr M& get(C& c) const { return unwrap(c.*outer).*inner; }
  constexpr const M& get(const C& c) const { return unwrap(c.*outer).*inner; }
};

/// `field<Reactor>("health", &ShipSystem::health)` also takes members of a base class.
template <class C, class M, class B>
  requires std::is_base_of_v<B, C>
constexpr Field<C, M> field(std::string_view name, M B::*member) {
  return {name, static_cast<M C::*>(member)};
}

template <class C, class S, class M>
constexpr NestedField<C, S, S, M> nestedField(std::string_view name, S C::*outer, M S::*inner) {
  return {name, outer, inner};
}
template <class C, class S, class M>
constexpr NestedField<C, Indirect<S>, S, M> nestedField(std::string_view name, Indirect<S> C::*outer,
                                                        M S::*inner) {
  return {name, outer, inner};
}

/// A component with a numbered list (shield segments, beam mounts, tubes ...) declares
/// `using Element = ...;` and `static constexpr auto kList = &T::list_member;`.
template <class T>
concept HasElementList = requires { typename T::Element; T::kList; };

namespace detail {
template <std::size_t I, class F>
struct FieldSlot {
  F field;
};
template <std::size_t I, class F>
constexpr const F& slot(const FieldSlot<I, F>& s) {
  return s.field;
}
template <class Indices, class... F>
struct FieldSlots;
template <std::size_t... I, class... F>
struct FieldSlots<std::index_sequence<I...>, F...> : FieldSlot<I, F>... {
  constexpr explicit FieldSlots(const F&... fields) : FieldSlot<I, F>{fields}... {}
};
}  // namespace detail

/// A component's fields in declaration order: a plain list, cheaper to build than a tuple, since
/// every component header makes one.
template <class... F>
struct FieldList : detail::FieldSlots<std::index_sequence_for<F...>, F...> {
  static constexpr std::size_t kSize = sizeof...(F);
  constexpr explicit FieldList(const F&... fields) : detail::FieldSlots<std::index_sequence_for<F...>, F...>(fields...) {}
  template <std::size_t I>
  constexpr const auto& get() const {
    return detail::slot<I>(*this);
  }
};

template <class... F>
constexpr FieldList<F...> fieldList(const F&... fields) {
  return FieldList<F...>(fields...);
}

/// The fields of `a`, then those of `b`.
template <class... A, class... B>
constexpr FieldList<A..., B...> concatFields(const FieldList<A...>& a, const FieldList<B...>& b) {
  return [&]<std::size_t... I, std::size_t... J>(std::index_sequence<I...>, std::index_sequence<J...>) {
    return FieldList<A..., B...>(a.template get<I>()..., b.template get<J>()...);
  }(std::index_sequence_for<A...>{}, std::index_sequence_for<B...>{});
}
template <class... A, class... B, class... Rest>
constexpr auto concatFields(const FieldList<A...>& a, const FieldList<B...>& b, const Rest&... rest) {
  return concatFields(concatFields(a, b), rest...);
}

template <class T>
constexpr std::size_t fieldCount() {
  return decltype(T::fields())::kSize;
}

/// Calls `fn(index, field)` for every field of T, in declaration order.
template <class T, class Fn>
constexpr void forEachField(Fn&& fn) {
  constexpr auto fields = T::fields();
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (fn(std::integral_constant<std::size_t, I>{}, fields.template get<I>()), ...);
  }(std::make_index_sequence<decltype(fields)::kSize>{});
}

/// The position of a field in T's list, found by member pointer; -1 when T does not list it.
template <class T, class M>
int fieldIndex(M T::*member) {
  int found = -1;
  forEachField<T>([&](auto index, const auto& f) {
    if constexpr (std::is_same_v<decltype(f), const Field<T, M>&>) {
      if (f.member == member) found = static_cast<int>(index.value);
    }
  });
  return found;
}

/// The position of a nested field in T's list, found by its two member pointers; -1 when T does
/// not list it.
template <class T, class Outer, class S, class M>
int fieldIndex(Outer T::*outer, M S::*inner) {
  int found = -1;
  forEachField<T>([&](auto index, const auto& f) {
    if constexpr (std::is_same_v<decltype(f), const NestedField<T, Outer, S, M>&>) {
      if (f.outer == outer && f.inner == inner) found = static_cast<int>(index.value);
    }
  });
  return found;
}

/// The position of a field in T's list, found by name; -1 when T does not list it.
template <class T>
int fieldIndex(std::string_view name) {
  int found = -1;
  forEachField<T>([&](auto index, const auto& f) {
    if (found < 0 && f.name == name) found = static_cast<int>(index.value);
  });
  return found;
}

}  // namespace tarnholm
