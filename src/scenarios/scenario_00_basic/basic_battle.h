#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// The simplest full game: one player ship at the centre, three friendly stations around it,
/// random terrain and enemy waves on a wide ring. Won when every enemy is gone; lost when the
/// time runs out or every friendly or every player ship is gone. The GM menu adds waves and
/// friendlies and can declare the crews' victory.
class BasicBattle : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_00_basic";
  static constexpr std::string_view kHeader = R"(-- Name: Basic Battle
-- Description: A few random stations are under attack by enemies, amid random terrain.
--- Destroy all enemies to win.
---
--- The scenario provides a single player-controlled Atlantis, which is enough to win
--- even with the "Extreme" setting.
---
--- You may spawn more player ships. The strength of the enemies does not depend on
--- the number or the types of the player ships.
-- Type: Basic
-- Setting[Enemies]: Configures the amount of enemies spawned in the scenario.
-- Enemies[Empty]: No enemies. Recommended for games run by a GM and for rookie crews who want to find their way around. The game goes on until the GM declares victory or all Diver Uvud ships are destroyed.
-- Enemies[Easy]: Fewer enemies. Recommended for inexperienced crews.
-- Enemies[Normal|Default]: Normal amount of enemies. Recommended for a normal crew.
-- Enemies[Hard]: More enemies. Recommended if you have multiple player-controlled ships.
-- Enemies[Extreme]: Many enemies. Inexperienced player crews will pretty surely be overwhelmed.
-- Setting[Time]: Sets up how much time the players have for the scenario
-- Time[Unlimited|Default]: No time limit
-- Time[20min]: Automatic loss after 20 minutes
-- Time[30min]: Automatic loss after 30 minutes
-- Time[60min]: Automatic loss after 60 minutes
-- Setting[PlayerShip]: Sets the default player ship
-- PlayerShip[Atlantis|Default]: Powerful ship with sidewards missile tubes. Requires more advanced play.
-- PlayerShip[Phobos M3P]: Simpler, less powerful ship. But easier to handle. Recommended for new crews.

)";

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  // ---- waves and GM controls (waves.cpp) ------------------------------------------------------
  /// Builds the wave of `kind` (its whole part, below 1 as 0, from 9 up as 9) around angle `a`
  /// and distance `d` from the centre, and appends its ships to `list`, leader first.
  void addWaveInner(std::vector<Entity>& list, double kind, double a, double d);
  /// `addWaveInner` at once, or, with GM placement on, at the GM's next map click.
  void addWave(std::vector<Entity>& list, double kind, double a, double d);
  /// The share of wave `cnt` of `count` around the ring, within 60 degrees either way.
  double randomWaveAngle(int cnt, int count);
  /// From 35000 to 40000 + 3000 per wave.
  double randomWaveDistance(int count);
  void gmButtons();
  void gmVictoryYesNo();
  /// The placement toggle, for the menu being built.
  void addGMPositionToggle();
  void namedWaves();

  /// Call signs for the first player ship.
  static const std::array<std::string_view, 66> ship_names;

  Entity player;
  Entity station_1;
  Entity station_2;
  Entity station_3;
  std::vector<Entity> enemyList;
  /// The stations and the friendly ships the GM adds.
  std::vector<Entity> friendlyList;
  std::vector<Entity> stationList;
  /// The first player ship, then every player ship that gets its first template later.
  std::vector<Entity> playerList;
  /// Waves and friendlies wait for a GM map click that gives their place.
  bool addWavesToGMPosition = false;
  /// Seconds left; nothing without a time limit.
  std::optional<double> gametimeleft;
  /// The time left, in seconds, at which the next warning goes out.
  double timewarning = 0.0;

 private:
  // ---- set-up (basic_battle.cpp) --------------------------------------------------------------
  void createPlayerShip();
  void createStations();
  void placeBlackHole();
  void placeNebulae();
  void readWaveCountAndTimeLimit();
  void moveEnemiesOffBlackHole();
  void placeAsteroidBelts();
  void placeMineFields();
  void sendBriefing();
  /// No black hole, or at least 5000 from it.
  bool clearOfBlackHole(Vec2 point) const;

  // ---- play (basic_battle.cpp) ----------------------------------------------------------------
  /// Victory for the enemy, with the reason on the main screens and the banner.
  void defeat(std::string_view reason);
  void sendTimeWarning();

  // ---- GM friendlies (waves.cpp) --------------------------------------------------------------
  void addRandomFriendly();
  void addFriendly(std::string_view template_name, double a, double d);
  /// A GM wave at a random place on the ring, its distance drawn with a wave count from 1 to
  /// `max_count` (20 for a random wave, 5 for a named one, which comes nearer).
  void addGMWave(double kind, int max_count);

  int wave_count_ = 0;
  std::optional<Vec2> black_hole_;
};

}  // namespace tarnholm
