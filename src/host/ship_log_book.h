#pragma once

#include <string>
#include <vector>

namespace tarnholm {

/// The entries of a ship's log, kept beside the `ship_log` component of a ship that has one.
struct ShipLogBook {
  struct Entry {
    double time;
    std::string text;
    std::string colour;
  };
  std::vector<Entry> entries;
};

}  // namespace tarnholm
