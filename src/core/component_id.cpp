#include "core/component_id.h"

#include <map>
#include <stdexcept>
#include <string>

namespace tarnholm {
namespace {
std::map<std::string, std::uint32_t, std::less<>>& namesToIds() {
  static std::map<std::string, std::uint32_t, std::less<>> names;
  return names;
}
}  // namespace

namespace detail {
std::uint32_t nextComponentId() {
  static std::uint32_t next = 0;
  if (next == kMaxComponentTypes) throw std::length_error("too many component types");
  return next++;
}
void registerComponentName(std::string_view name, std::uint32_t id) {
  namesToIds().emplace(std::string(name), id);
}
}  // namespace detail

std::optional<std::uint32_t> componentIdByName(std::string_view name) {
  const auto& names = namesToIds();
  auto it = names.find(name);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

}  // namespace tarnholm
