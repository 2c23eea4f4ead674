#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/components/all.h"
#include "host/console_widgets.h"
#include "libs/control_codes/control_code_field.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {

/// A game of capture the flag, on the empty terrain unless the settings name another.
struct CaptureFlagGame : ScenarioGame<CaptureFlag> {
  explicit CaptureFlagGame(ScenarioSettings settings = {}, std::uint64_t seed = 1)
      : ScenarioGame(withEmptyTerrain(std::move(settings)), seed) {}
  /// The same with the settings written out: `{{"Terrain", "Rabbit"}}`.
  explicit CaptureFlagGame(std::initializer_list<ScenarioSettings::value_type> settings, std::uint64_t seed = 1)
      : CaptureFlagGame(ScenarioSettings(settings), seed) {}

  static ScenarioSettings withEmptyTerrain(ScenarioSettings settings) {
    settings.try_emplace("Terrain", "Empty");
    return settings;
  }

  /// A crew makes a ship of `template_name` while the game is paused, and one paused tick runs.
  Entity signUp(std::string_view template_name = "Atlantis") {
    const Entity ship = session.spawnPlayerShip(template_name);
    session.stepPaused();
    return ship;
  }
  /// `pairs` crews sign up one after the other; the ships of slots 1 to 2 x pairs.
  void signUpPairs(int pairs, std::string_view template_name = "Atlantis") {
    for (int i = 0; i < pairs; ++i) signUp(template_name);
  }
  /// One tick of `delta` seconds.
  void tick(double delta) { host().tick(delta); }
  /// Sets the clock to `clock` seconds left and runs one tick of `delta`, so that the tick's
  /// phase step sees `clock - delta`.
  void tickFrom(double clock, double delta) {
    scenario().gameTimeLimit = clock;
    tick(delta);
  }
  /// Runs the first unpaused tick, a tick of the transition and the first tick of the hunt.
  void startHunt() {
    tick(kStep);
    tickFrom(scenario().hideEnd() + 0.01, 0.02);
    tickFrom(scenario().hideEnd() - 1 + 0.01, 0.02);
  }
  /// Seats a crew member at each of these positions.
  void seat(Entity ship, std::initializer_list<std::string_view> positions) { host().players().seatCrew(ship, positions); }

  static const ConsoleWidget* widget(Entity ship, std::string_view key) {
    const ConsoleWidgets* widgets = ship.get<ConsoleWidgets>();
    return widgets ? widgets->find(key) : nullptr;
  }
  /// The captions of the buttons on one console, in their order.
  static std::vector<std::string> buttonsOn(Entity ship, std::string_view position) {
    std::vector<std::string> captions;
    if (const ConsoleWidgets* widgets = ship.get<ConsoleWidgets>()) {
      for (const ConsoleWidget& w : widgets->shownOn(position)) {
        if (w.kind == ConsoleWidget::Kind::Button) captions.push_back(w.caption);
      }
    }
    return captions;
  }
  static CaptureFlag::ShipRecord& record(Entity ship) { return *ship.get<CaptureFlag::ShipRecord>(); }
  /// The ship's mark of one system group for the crew health check.
  static HealthMark& healthMark(Entity ship, WornSystem group) {
    return record(ship).crew.health[static_cast<std::size_t>(group)];
  }
  /// The group's health at the last check; none while it is not tracked.
  static std::optional<double> baseline(Entity ship, WornSystem group) {
    const HealthMark& mark = healthMark(ship, group);
    return mark.healthy ? std::optional(mark.prev) : std::nullopt;
  }
  Entity zebra() const { return scenario().stationZebra; }
  /// The reputation points of the faction of that name.
  double getFactionReputation(std::string_view faction) const {
    return scenario().getFactionInfo(faction).template get<FactionInfoRecord>()->reputation_points;
  }

  static constexpr double kStep = GameSession::kStep;
};

}  // namespace tarnholm
