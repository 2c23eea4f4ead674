#pragma once

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/station_placement/station_placement.h"

namespace tarnholm {

/// One named station of the pool: the name becomes the call sign, the record the `comms_data`.
struct StationRecord {
  std::string name;
  CommsData data;
};

/// A group of the pool ("Science", "Sinister" ...) with its records in pool order.
struct StationGroup {
  std::string name;
  std::vector<StationRecord> records;
};

}  // namespace tarnholm
