#include "libs/comms_data.h"

#include <map>
#include <optional>
#include <type_traits>

namespace tarnholm {

namespace {

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void mergeValue(T& target, const T& defaults) {
  if constexpr (IsOptional<T>::value) {
    if (!target) {
      target = defaults;
    } else if (defaults) {
      mergeValue(*target, *defaults);
    }
  } else if constexpr (IsMap<T>::value) {
    for (const auto& [key, value] : defaults) {
      auto [it, added] = target.try_emplace(key, value);
      if (!added) mergeValue(it->second, value);
    }
  }
  // A plain value that the target holds stays.
}

}  // namespace

void mergeTables(CommsData& target, const CommsData& defaults) {
  forEachField<CommsData>([&](auto, const auto& f) { mergeValue(f.get(target), f.get(defaults)); });
}

}  // namespace tarnholm
