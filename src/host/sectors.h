#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/math_types.h"

namespace tarnholm {

/// The map is cut into square sectors 20 U wide. A sector's name is its row, as capital letters
/// (A to Z, then AA ...; rows north of the first are lower case), followed by its column number;
/// the sector holding the origin is "F5".
inline constexpr double kSectorSize = 20000.0;

std::string sectorName(double x, double y);
/// The centre of the sector of that name; nothing for a name that no sector has.
std::optional<Vec2> sectorCenter(std::string_view name);

}  // namespace tarnholm
