#pragma once

#include <string_view>

#include "scenarios/scenario.h"

namespace tarnholm {

/// An empty map for a GM who builds a scenario by hand: three GM buttons that wipe the map and
/// refill it, no victory, no settings.
class EmptySpace : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_10_empty";
  static constexpr std::string_view kHeader = R"(-- Name: Empty space
-- Description: An empty map: no ships, no terrain.
--- Game masters can use it to set up a scenario of their own on the GM screen.
--- A key and two buttons of the GM screen copy the layout to the clipboard as script text,
--- for use in scenario scripts.
-- Type: Development

)";

  explicit EmptySpace(Host& host);
  void init() override;

 private:
  /// Moves the player ships near the centre and destroys everything else.
  void cleanup();
  void resetToAsteroids();
  void resetToNebulae();
  void deleteUnselected();
};

}  // namespace tarnholm
