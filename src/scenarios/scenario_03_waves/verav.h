#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// Endless waves against two friendly stations near the centre: each wave buys ships from a table
/// of scores with a larger budget than the last, at spawn areas on the four axes that move outward
/// as the wave grows. A cleared wave starts a 15 s pause that ends in a countdown. No victory; the
/// game is lost when both stations are gone.
class Verav : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_03_waves";
  static constexpr std::string_view kHeader = R"(-- Name: Verav
-- Description: Waves of ever stronger enemies attack your friendly stations.
--- There is no victory: the question is how many waves you can destroy.
--- Spawn the player ships you want.
--- The strength of the enemies does not depend on the number or type of player ships.
-- Type: Basic
-- Setting[Enemies]: Configures the amount of enemies spawned in the scenario.
-- Enemies[Easy]: Decreases the number of ships in each wave. Good for new players, but takes longer for the players to be overwhelmed.
-- Enemies[Normal|Default]: Normal amount of enemies. Recommended for a normal crew.
-- Enemies[Hard]: Difficulty starts at wave 5 and increases by 1.5 after the players defeat each wave. Players are overwhelmed more quickly, leading to shorter games.

)";

  /// A row of the enemy table: a type roll below `roll_below` (and at or above the row before's)
  /// buys it. A row of two templates keeps `template_name` for a second roll below
  /// `second_roll_below` and takes `second_template` otherwise.
  struct EnemyType {
    double roll_below;
    std::string_view template_name;
    std::string_view second_template;
    int second_roll_below;
    double score;

    bool hasTwoTemplates() const { return !second_template.empty(); }
    std::string_view pick(int second_roll) const {
      return second_roll < second_roll_below ? template_name : second_template;
    }
  };
  /// What a wave buys for one ship.
  struct EnemyChoice {
    std::string_view template_name;
    double score;
  };
  /// A spawn area: centre and half-extents.
  struct SpawnArea {
    double x;
    double y;
    double rx;
    double ry;
  };

  /// The enemy table, cheapest first; the last row takes every roll beyond the others.
  static std::span<const EnemyType> enemyTypes();
  /// The row that a type roll from 0 to 10 buys.
  static const EnemyType& enemyTypeFor(double roll);
  /// Strength points of wave `wave` (from 1) for an "Enemies" value; any value but "Easy" and
  /// "Hard" gets the "Normal" budget.
  static double waveBudget(std::string_view enemies, int wave);

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  /// Starts the next wave: its log entry and reputation, its ships, its message.
  void spawnWave();
  /// Buys ships into `enemyList` until `budget` is spent, `rollType` choosing each one's type.
  /// Areas come from `randomSpawnPointInfo`, from 20000 out, each with a roaming leader whom the
  /// others of the area defend.
  void buyWave(double budget, const std::function<EnemyChoice()>& rollType);
  /// An area on one of the four axes, `distance` from the centre, widening with `waveNumber`.
  SpawnArea randomSpawnPointInfo(double distance);
  /// "Huge Station", "Large Station", "Medium Station" or "Small Station": 10, 10, 30 and 50 in 100.
  std::string_view randomStationTemplate();
  /// One type roll, and a second roll only for a row of two templates.
  EnemyChoice rollEnemyType();

  /// The current wave, 0 before the first.
  int waveNumber = 0;
  /// Seconds until the next wave; none while a wave is fought.
  std::optional<double> spawnWaveDelay;
  /// The ships of the current wave, destroyed ones included.
  std::vector<Entity> enemyList;
  /// The two friendly stations.
  std::vector<Entity> friendlyList;

 private:
  void createStations();
  void createNebulae();
  void createAsteroidBelts();
  /// The pause between waves; spawns the next wave once it has run out.
  void countDown(double delta);
  /// Points go to the faction, through whichever friendly station still stands.
  void grantReputation(double amount);
  /// To the first player ship; nothing while there is none.
  void logToFirstPlayerShip(std::string_view text, std::string_view colour);
};

}  // namespace tarnholm
