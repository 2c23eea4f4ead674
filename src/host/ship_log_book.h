#pragma once

#include <string>
#include <vector>

#include "host/log_colour.h"
#include "core/math_types.h"

namespace tarnholm {

/// The entries of a ship's log, kept beside the `ship_log` component of a ship that has one.
struct ShipLogBook {
  struct Entry {
    double time;
    std::string text;
    /// The colour as the script wrote it.
    std::string colour;
    /// The same colour, normalised: equal colours compare equal whatever their spelling.
    Color rgba = kDefaultLogColour;
  };
  std::vector<Entry> entries;
};

}  // namespace tarnholm
