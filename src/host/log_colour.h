#pragma once

#include <optional>
#include <string_view>

#include "core/math_types.h"

namespace tarnholm {

/// The colour of a ship's-log entry that names no colour, or one in no form that the log knows.
inline constexpr Color kDefaultLogColour{255, 255, 255, 255};

/// A ship's-log colour written as text, opaque: a colour name in any letter case ("Magenta",
/// "RED"), "#" and six hexadecimal digits in either case ("#ff4500"), or three whole numbers from
/// 0 to 255 joined by commas without spaces ("95,158,160"). Nothing for any other text.
std::optional<Color> parseLogColour(std::string_view text);

}  // namespace tarnholm
