#pragma once

#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm {

/// The script field `control_code` on a player ship: the code that the scripts last gave it. The
/// host cannot tell a ship's code, so whoever sets one sets both, through `giveControlCode`;
/// listings read only this field. Absent: no code set by the scripts is known.
struct ControlCodeField {
  std::string control_code;
};

/// Sets the ship's control code in the host and in its `control_code` field.
inline void giveControlCode(Entity ship, std::string_view code) {
  if (auto* field = ship.getOrCreate<ControlCodeField>()) field->control_code = std::string(code);
  ship.setControlCode(code);
}

}  // namespace tarnholm
