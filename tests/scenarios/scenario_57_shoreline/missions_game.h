#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "host/console_widgets.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {

/// A crewed game in which no mission starts at random: each test starts the one it plays.
struct MissionGame : CrewedGame {
  explicit MissionGame(std::initializer_list<ScenarioSettings::value_type> settings = {},
                       std::initializer_list<std::string_view> templates = {"Atlantis"})
      : CrewedGame(settings, 1, templates) {
    scenario().requiredMissionDelay = 1e9;
    scenario().optionalMissionDelay = 1e9;
  }
  /// Starts the mission as the GM's selector does and plays the tick in which its first step runs.
  void startRequired(int which) {
    EXPECT_TRUE(scenario().startRequiredMission(which));
    session.step();
  }
  void startOptional(int which) {
    EXPECT_TRUE(scenario().startOptionalMission(which));
    session.step();
  }
  /// Plays on until the traffic has a freighter that the missions may use.
  Entity missionFreighter() {
    session.runWhile([this] { return scenario().mission_transport_list.empty(); }, 60);
    EXPECT_FALSE(scenario().mission_transport_list.empty());
    return scenario().mission_transport_list.empty() ? Entity() : scenario().mission_transport_list.front();
  }
  void dock(Entity ship, Entity station) { EXPECT_TRUE(session.dockAt(ship, station)) << station.getCallSign(); }
  static double reputation(Entity ship) { return ship.getReputationPoints().value_or(0); }
};

inline const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

}  // namespace tarnholm::testing_shoreline
