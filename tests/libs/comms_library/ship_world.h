#pragma once

// The comms library's world with CPU ships to hail, and helpers for the pages that draw one of
// several texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "libs/comms_library/comms_world.h"

namespace tarnholm::testing_world {

class ShipCommsTest : public CommsLibraryTest {
 protected:
  /// A CPU ship of the template and faction at (x, y) whose dialogue is the library's, with
  /// `friendliness` in its record when given.
  Entity cpuShip(std::string_view ship_template, std::string_view faction, double x, double y,
                 std::optional<double> friendliness = std::nullopt) {
    const Entity s = scenario->CpuShip()
                         .setTemplate(ship_template)
                         .setFaction(faction)
                         .setPosition(x, y)
                         .setCommsScript("")
                         .setCommsFunction(scenario->mission.commsShip);
    s.orderIdle();
    if (friendliness) s.getOrCreate<CommsData>()->friendlyness = *friendliness;
    return s;
  }
};

/// Whether the text is one of the alternatives.
inline bool isOneOf(const std::string& text, std::initializer_list<std::string_view> alternatives) {
  for (const std::string_view alternative : alternatives) {
    if (text == alternative) return true;
  }
  return false;
}

/// Whether some reply holds the text.
inline bool anyHolds(const std::vector<std::string>& captions, std::string_view text) {
  for (const std::string& caption : captions) {
    if (caption.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace tarnholm::testing_world
