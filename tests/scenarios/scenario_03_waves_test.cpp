#include "scenarios/scenario_03_waves/verav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/components/all.h"
#include "host/host.h"
#include "host/ship_log_book.h"
#include "libs/utils.h"
#include "scenarios/scenario_game.h"
#include "game/builtin_modules.h"

namespace tarnholm {
namespace {

/// A started game of the scenario.
struct Game : ScenarioGame<Verav> {
  explicit Game(std::uint64_t seed = 1, std::string_view enemies = "Normal")
      : ScenarioGame({{"Enemies", std::string(enemies)}}, seed) {}

  Entity player() const { return ship(); }
  const std::vector<ShipLogBook::Entry>& shipLog() const { return player().get<ShipLogBook>()->entries; }
  std::vector<std::string> messagesFrom(std::size_t first) {
    std::vector<std::string> texts;
    const auto& all = host().game().globalMessages();
    for (std::size_t i = first; i < all.size(); ++i) texts.push_back(all[i].text);
    return texts;
  }
  void destroyEnemies() const {
    for (const Entity& ship : scenario().enemyList) ship.destroy();
  }
  void destroyStations() const {
    for (const Entity& station : scenario().friendlyList) station.destroy();
  }
  /// Plays until the wave number moves on; false when it does not within 30 s.
  bool tickUntilNextWave() {
    const int wave = scenario().waveNumber;
    session.runWhile([&] { return scenario().waveNumber == wave; }, 30);
    return scenario().waveNumber == wave + 1;
  }
};

double scoreOf(const Entity& ship) {
  const std::string name = ship.getTypeName().value_or("");
  for (const Verav::EnemyType& type : Verav::enemyTypes()) {
    if (name == type.template_name || name == type.second_template) return type.score;
  }
  ADD_FAILURE() << "no score for " << name;
  return 0;
}

TEST(Verav, HeaderOffersTheEnemiesSetting) {
  const ScenarioInfo& info = builtinScenarios().get(Verav::kModule).info;
  EXPECT_EQ(info.name, "Verav");
  EXPECT_EQ(info.types, std::vector<std::string>{"Basic"});
  ASSERT_EQ(info.settings.size(), 1U);
  const ScenarioSetting& enemies = info.settings[0];
  EXPECT_EQ(enemies.key, "Enemies");
  EXPECT_EQ(enemies.description, "Configures the amount of enemies spawned in the scenario.");
  std::vector<std::string> values;
  for (const auto& value : enemies.values) values.push_back(value.name);
  EXPECT_EQ(values, (std::vector<std::string>{"Easy", "Normal", "Hard"}));
  EXPECT_EQ(enemies.default_value, "Normal");
}

TEST(Verav, WaveBudgetPerSetting) {
  const struct {
    std::string_view enemies;
    int wave;
    double budget;
  } cases[] = {{"Easy", 1, 6.73},    {"Easy", 5, 54.57},    {"Easy", 10, 134.36},  {"Normal", 1, 10.0},
               {"Normal", 5, 81.03}, {"Normal", 10, 199.53}, {"Hard", 1, 91.72},    {"Hard", 5, 239.28},
               {"Hard", 10, 459.60}, {"Extreme", 1, 10.0},   {"", 5, 81.03}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Verav::waveBudget(c.enemies, c.wave), c.budget, 0.005) << c.enemies << " wave " << c.wave;
  }
}

TEST(Verav, EnemyTypeByRolls) {
  const struct {
    double roll;
    int second_roll;
    std::string_view template_name;
    double score;
  } cases[] = {{0, 79, "MT52 Hornet", 5},        {1.99, 80, "MU52 Hornet", 5},  {2, 1, "Adder MK5", 7},
               {2.5, 100, "WX-Lindworm", 7},     {3, 79, "Phobos T3", 15},      {5.99, 80, "Piranha F12", 15},
               {6, 1, "Ranus U", 25},            {7, 49, "Stalker Q7", 25},     {7.99, 50, "Stalker R7", 25},
               {8.5, 1, "Atlantis X23", 50},     {9, 1, "Odin", 250},           {10, 100, "Odin", 250}};
  for (const auto& c : cases) {
    const Verav::EnemyType& type = Verav::enemyTypeFor(c.roll);
    EXPECT_EQ(type.hasTwoTemplates() ? type.pick(c.second_roll) : type.template_name, c.template_name) << c.roll;
    EXPECT_EQ(type.score, c.score) << c.roll;
  }
}

TEST(Verav, StartBuildsTheWorldAndTheFirstWave) {
  Game game;
  const Verav& s = game.scenario();

  ASSERT_TRUE(game.player().isValid());
  EXPECT_EQ(game.player().getTypeName(), "Atlantis");
  ASSERT_EQ(game.shipLog().size(), 2U);
  EXPECT_EQ(game.shipLog()[0].colour, "white");
  EXPECT_EQ(game.shipLog()[1].text, "Wave 1");
  EXPECT_EQ(game.shipLog()[1].colour, "red");
  EXPECT_EQ(game.messagesFrom(0), std::vector<std::string>{"Wave 1"});
  // 150 at the start, 150 + 15 for the first wave.
  EXPECT_DOUBLE_EQ(game.player().getReputationPoints().value_or(0), 315.0);

  ASSERT_EQ(s.friendlyList.size(), 2U);
  for (const Entity& station : s.friendlyList) {
    EXPECT_EQ(station.getFaction(), "Diver Uvud");
    EXPECT_LE(std::abs(station.getPosition()->x), 5000.0);
    EXPECT_LE(std::abs(station.getPosition()->y), 5000.0);
  }
  const std::vector<Entity> stations = game.all("SpaceStation");
  ASSERT_EQ(stations.size(), 8U);
  for (std::size_t i = 2; i < stations.size(); ++i) {
    EXPECT_EQ(stations[i].getFaction(), "Independent");
    EXPECT_GE(distance(stations[i], 0, 0), 15000.0 - 1e-6);
    EXPECT_LE(distance(stations[i], 0, 0), 30000.0 + 1e-6);
  }
  EXPECT_EQ(game.all("Nebula").size(), 5U);
  const std::size_t asteroids = game.all("Asteroid").size();
  EXPECT_EQ(asteroids % 25, 0U);
  EXPECT_GE(asteroids / 25, 2U);
  EXPECT_LE(asteroids / 25, 6U);
  EXPECT_EQ(game.all("VisualAsteroid").size(), 2 * asteroids);

  EXPECT_EQ(s.waveNumber, 1);
  EXPECT_FALSE(s.spawnWaveDelay.has_value());
}

TEST(Verav, FirstWaveSpendsItsBudgetWithOneRoamingLeaderPerArea) {
  for (const std::string_view enemies : {"Easy", "Normal", "Hard"}) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      Game game(seed, enemies);
      const double budget = Verav::waveBudget(enemies, 1);
      double bought = 0;
      const std::vector<Entity>& ships = game->enemyList;
      ASSERT_FALSE(ships.empty());
      EXPECT_EQ(game.orderOf(ships[0]), AiOrder::Roaming) << enemies << " seed " << seed;
      for (const Entity& ship : ships) {
        bought += scoreOf(ship);
        EXPECT_EQ(ship.getFaction(), "Ghosts");
        if (game.orderOf(ship) == AiOrder::Roaming) continue;
        ASSERT_EQ(game.orderOf(ship), AiOrder::DefendTarget);
        const Entity leader = ship.get<AiController>()->order_target;
        EXPECT_NE(std::find(ships.begin(), ships.end(), leader), ships.end());
        EXPECT_EQ(game.orderOf(leader), AiOrder::Roaming);
      }
      EXPECT_GE(bought, budget) << enemies << " seed " << seed;
      EXPECT_LE(bought, budget * 1.1 + 5) << enemies << " seed " << seed;
    }
  }
}

/// Hands out the given types in turn.
std::function<Verav::EnemyChoice()> feed(std::vector<Verav::EnemyChoice> types) {
  return [types = std::move(types), next = std::size_t{0}]() mutable { return types.at(next++); };
}

constexpr Verav::EnemyChoice kHornet{"MT52 Hornet", 5};
constexpr Verav::EnemyChoice kPhobos{"Phobos T3", 15};
constexpr Verav::EnemyChoice kAtlantis{"Atlantis X23", 50};

TEST(Verav, ATooExpensiveShipIsDestroyedAndTheNextAcceptedShipLeads) {
  const struct {
    std::vector<Verav::EnemyChoice> rolls;
    std::vector<std::string> bought;
    /// Index in the bought ships of the ship that each one defends; -1 for a leader.
    std::vector<int> defends;
  } cases[] = {
      {{kAtlantis, kPhobos}, {"Phobos T3"}, {-1}},
      {{kAtlantis, kHornet, kHornet}, {"MT52 Hornet", "MT52 Hornet"}, {-1, 0}},
      {{kHornet, kAtlantis, kHornet}, {"MT52 Hornet", "MT52 Hornet"}, {-1, 0}},
  };
  for (const auto& c : cases) {
    Game game;
    game.destroyEnemies();
    game->enemyList.clear();
    game->buyWave(10, feed(c.rolls));

    const std::vector<Entity>& ships = game->enemyList;
    EXPECT_EQ(game.all("CpuShip"), ships);
    ASSERT_EQ(ships.size(), c.bought.size());
    for (std::size_t i = 0; i < ships.size(); ++i) {
      EXPECT_EQ(ships[i].getTypeName(), c.bought[i]);
      if (c.defends[i] < 0) {
        EXPECT_EQ(game.orderOf(ships[i]), AiOrder::Roaming) << i;
      } else {
        EXPECT_EQ(game.orderOf(ships[i]), AiOrder::DefendTarget) << i;
        EXPECT_EQ(ships[i].get<AiController>()->order_target, ships[static_cast<std::size_t>(c.defends[i])]);
      }
    }
  }
}

TEST(Verav, AnAreaFullOfPointsMovesTheRestFurtherOut) {
  Game game;
  game.destroyEnemies();
  game->enemyList.clear();
  game->buyWave(100, feed(std::vector<Verav::EnemyChoice>(20, kHornet)));

  // 14 hornets bring the points of the first area above twice the rest (70 > 60), 5 more those
  // of the second (25 > 10), and the last one the third.
  const std::vector<Entity>& ships = game->enemyList;
  ASSERT_EQ(ships.size(), 20U);
  const double width = 5000 + 1000 * game->waveNumber;
  std::size_t leader = 0;
  for (std::size_t i = 0; i < ships.size(); ++i) {
    const double area_distance = i < 14 ? 20000 : i < 19 ? 25000 : 30000;
    const Vec2 at = *ships[i].getPosition();
    EXPECT_NEAR(std::max(std::abs(at.x), std::abs(at.y)), area_distance, 2500) << i;
    EXPECT_LE(std::min(std::abs(at.x), std::abs(at.y)), width) << i;
    if (i == 0 || i == 14 || i == 19) {
      leader = i;
      EXPECT_EQ(game.orderOf(ships[i]), AiOrder::Roaming) << i;
    } else {
      EXPECT_EQ(ships[i].get<AiController>()->order_target, ships[leader]) << i;
    }
  }
}

TEST(Verav, ClearedWaveCountsDownToTheNextWave) {
  Game game;
  const double reputation = game.player().getReputationPoints().value_or(0);
  game.destroyEnemies();
  game.host().tick(0.05);
  const auto& messages = game.host().game().globalMessages();
  const std::size_t cleared = messages.size() - 1;
  EXPECT_EQ(messages[cleared].text, "Wave cleared!");
  EXPECT_EQ(game.shipLog().back().text, "Wave 1 cleared.");
  EXPECT_EQ(game.shipLog().back().colour, "green");
  ASSERT_TRUE(game->spawnWaveDelay.has_value());

  // Paused ticks move no countdown.
  for (int i = 0; i < 3; ++i) game.host().tick(0);
  EXPECT_DOUBLE_EQ(*game->spawnWaveDelay, 15.0);

  ASSERT_TRUE(game.tickUntilNextWave());
  EXPECT_EQ(game.messagesFrom(cleared), (std::vector<std::string>{"Wave cleared!", "5", "4", "3", "2", "1", "Wave 2"}));
  EXPECT_NEAR(messages.back().time - messages[cleared].time, 15.0, 0.1);
  EXPECT_EQ(game.shipLog().back().text, "Wave 2");
  EXPECT_EQ(game.shipLog().back().colour, "red");
  EXPECT_DOUBLE_EQ(game.player().getReputationPoints().value_or(0), reputation + 180);
  EXPECT_FALSE(game->spawnWaveDelay.has_value());
  EXPECT_FALSE(game->enemyList.empty());
}

TEST(Verav, DefeatWhenBothStationsAreGone) {
  const struct {
    bool clear_wave;
    std::size_t stations_lost;
    bool lost;
  } cases[] = {{false, 1, false}, {false, 2, true}, {true, 2, true}};
  for (const auto& c : cases) {
    Game game;
    if (c.clear_wave) game.destroyEnemies();
    for (std::size_t i = 0; i < c.stations_lost; ++i) game->friendlyList[i].destroy();
    game.host().tick(0.05);
    EXPECT_EQ(game.host().game().winner().value_or("none"), c.lost ? "Ghosts" : "none") << c.stations_lost;
    // The same tick still starts the countdown when the wave is gone too.
    EXPECT_EQ(game->spawnWaveDelay.has_value(), c.clear_wave);
  }
}

TEST(Verav, StationsLostDuringTheCountdownLoseOnlyAfterTheNextWave) {
  Game game;
  game.destroyEnemies();
  game.host().tick(0.05);
  game.destroyStations();
  ASSERT_TRUE(game.tickUntilNextWave());
  EXPECT_FALSE(game.host().game().winner().has_value());
  game.host().tick(0.05);
  EXPECT_EQ(game.host().game().winner(), "Ghosts");
}

TEST(Verav, WithoutAPlayerShipTheWavesGoOn) {
  Game game;
  game.player().destroy();
  game.destroyEnemies();
  const std::size_t first = game.host().game().globalMessages().size();
  ASSERT_TRUE(game.tickUntilNextWave());
  EXPECT_EQ(game.messagesFrom(first).front(), "Wave cleared!");
  EXPECT_EQ(game.messagesFrom(first).back(), "Wave 2");
  for (const std::string& line : game.host().log().lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

// The runner's game on Easy with seed 2 once left a roaming ship of the first wave parked far
// from everything it could fight, and the wave never ended.
TEST(Verav, ARoamingShipWithNoEnemyInRangeMovesOnUntilTheWaveEnds) {
  Game game(2, "Easy");
  ASSERT_EQ(game->waveNumber, 1);
  const bool wave_ended =
      game.session.runWhile([&] { return !game->spawnWaveDelay && !game.session.winner(); }, 2 * 3600.0);
  EXPECT_TRUE(wave_ended) << "wave " << game->waveNumber << " at " << game.session.time() << " s";
}

TEST(Verav, SameSeedSameTranscript) {
  const std::vector<std::string_view> args{"run", "scenario_03_waves", "--seed", "3", "--time", "120",
                                           "--storage", ":memory:"};
  std::string transcripts[2];
  for (std::string& transcript : transcripts) transcript = runnerOutput(args);
  EXPECT_EQ(transcripts[0], transcripts[1]);
  EXPECT_NE(transcripts[0].find("message: Wave 1\n"), std::string::npos) << transcripts[0];
}

}  // namespace
}  // namespace tarnholm
