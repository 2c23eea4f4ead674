#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "libs/mission_kit/row_lookup.h"

namespace tarnholm {

/// One value of a scenario setting and the number it stands for.
struct NamedValue {
  std::string_view name;
  double value;
};

/// The number of the value `name` in `table`; nothing for a name the table lacks.
inline std::optional<double> valueOf(std::span<const NamedValue> table, std::string_view name) {
  const NamedValue* row = findRow(table, name);
  if (!row) return std::nullopt;
  return row->value;
}

}  // namespace tarnholm
