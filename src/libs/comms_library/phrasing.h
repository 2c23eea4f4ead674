#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarnholm {

/// One way of saying a text that the comms library varies: its format, and which of the caller's
/// values fill its placeholders, in order. By default the values in the order given; phrasings
/// that name fewer take the first ones.
struct Phrasing {
  std::string_view text;
  std::array<std::uint8_t, 5> order{0, 1, 2, 3, 4};
};

/// The alternatives of one text, of which each showing picks one at random.
using Phrasings = std::span<const Phrasing>;

}  // namespace tarnholm
