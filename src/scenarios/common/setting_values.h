#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace tarnholm {

/// One value of a scenario setting and the number it stands for.
struct NamedValue {
  std::string_view name;
  double value;
};

/// The number of the value `name` in `table`; nothing for a name the table lacks.
inline std::optional<double> valueOf(std::span<const NamedValue> table, std::string_view name) {
  const auto row = std::ranges::find(table, name, &NamedValue::name);
  if (row == table.end()) return std::nullopt;
  return row->value;
}

}  // namespace tarnholm
