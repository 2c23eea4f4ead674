#pragma once

// The five missile types as the station dialogue offers them, in the order of its pages.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "scenarios/scenario_49_allies/fields.h"

namespace tarnholm::territories {

struct Ordnance {
  std::string_view type;
  /// Where the station's stock flag lives, and the roll from 1 to 10 it takes (at most this less
  /// the difficulty).
  std::optional<bool> StationFields::*avail;
  double threshold;
  /// The two request prompts of the ordnance page, and the line of the undocked list.
  std::array<std::string_view, 2> prompts;
  std::string_view line;
};

inline std::span<const Ordnance> ordnanceTypes() {
  static constexpr Ordnance kOrdnance[] = {
      {"Nuke", &StationFields::nukeAvail, 4, {"Can you supply us with some nukes? (", "We really need some nukes ("},
       "\n   Nuke"},
      {"EMP", &StationFields::empAvail, 5, {"Please re-stock our EMP missiles. (", "Got any EMPs? ("}, "\n   EMP"},
      {"Homing", &StationFields::homeAvail, 6,
       {"Do you have spare homing missiles for us? (", "Do you have extra homing missiles? ("}, "\n   Homing"},
      {"Mine", &StationFields::mineAvail, 7, {"We could use some mines. (", "How about mines? ("}, "\n   Mine"},
      {"HVLI", &StationFields::hvliAvail, 9, {"What about HVLI? (", "Could you provide HVLI? ("}, "\n   HVLI"},
  };
  return kOrdnance;
}

}  // namespace tarnholm::territories
