#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnholm {

/// A component type with a name under which scripts and the GM export reach it.
template <class T>
concept NamedComponent = requires { { T::kName } -> std::convertible_to<std::string_view>; };

/// More component types than any build has; ids are below it.
inline constexpr std::uint32_t kMaxComponentTypes = 512;

namespace detail {
std::uint32_t nextComponentId();
void registerComponentName(std::string_view name, std::uint32_t id);

// Hands out T's id on first use, under the guard of a function-local static, out of the way of
// the look-ups that follow.
template <class T>
[[gnu::cold, gnu::noinline]] std::uint32_t firstComponentId() {
  static const std::uint32_t id = [] {
    const std::uint32_t next = detail::nextComponentId();
    if constexpr (NamedComponent<T>) detail::registerComponentName(T::kName, next);
    return next;
  }();
  return id;
}

// T's id once handed out, kMaxComponentTypes before: a plain load for every look-up after the first.
// Stores are used from one thread, as is the rest of the store.
template <class T>
inline std::uint32_t known_component_id = kMaxComponentTypes;
}  // namespace detail

/// A process-wide number for each component type, handed out on first use. Named components also
/// enter the by-name table, so a name that was never used finds no entities, as it should.
template <class T>
std::uint32_t componentId() {
  const std::uint32_t known = detail::known_component_id<T>;
  if (known < kMaxComponentTypes) [[likely]] return known;
  const std::uint32_t id = detail::firstComponentId<T>();
  detail::known_component_id<T> = id;
  return id;
}

/// The script name of a named component type; "unnamed component" for the others.
template <class T>
constexpr std::string_view componentTypeName() {
  if constexpr (NamedComponent<T>) {
    return T::kName;
  } else {
    return "unnamed component";
  }
}

/// The id of the component registered under `name`, or nothing.
std::optional<std::uint32_t> componentIdByName(std::string_view name);

}  // namespace tarnholm
