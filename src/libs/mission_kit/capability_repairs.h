#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "api/entity.h"
#include "libs/comms_data.h"

namespace tarnholm {

/// A capability that a player ship may lose and a station may give back: the station's flag that
/// offers it, how the ship's state is read and set, the reply and the thanks.
struct CapabilityRepair {
  std::optional<bool> CommsData::*offer;
  bool (Entity::*has)() const;
  Entity (Entity::*set)(bool enabled) const;
  std::string_view reply;
  std::string_view done;
};

/// Probe launch, hacking, scanners, combat manoeuvre and self destruct, in the order stations
/// offer them, at 5 reputation each.
std::span<const CapabilityRepair> capabilityRepairs();

/// Whether the station's terms offer the repair and the ship lacks the capability.
bool needsRepair(const CapabilityRepair& repair, const CommsData& terms, Entity ship);

}  // namespace tarnholm
