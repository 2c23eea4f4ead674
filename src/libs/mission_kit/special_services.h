#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "libs/comms_data.h"

namespace tarnholm {

/// A station's special service and the line of the docking services status that names it.
struct SpecialService {
  std::optional<bool> CommsData::*flag;
  std::string_view line;
};

/// The jump overcharge and the five repairs of lost capabilities, in the order the status lists
/// them ("May overcharge jump drive" ... "May repair self destruct system").
std::span<const SpecialService> specialServices();

}  // namespace tarnholm
