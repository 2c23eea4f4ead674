// Marauder waves: when they come, how strong, where from and where to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {
namespace {

// One pair of score 24 each, the game running, the next wave due one tick from now.
struct Waves : CaptureFlagGame {
  explicit Waves(std::initializer_list<ScenarioSettings::value_type> settings) : CaptureFlagGame(settings) {
    signUp();
    for (const int slot : {1, 2}) record(ship(slot)).shipScore = 24;
    session.step();
    scenario().wave_time = scenario().getScenarioTime() + GameSession::kStep;
  }
  std::vector<Entity> dizede() {
    std::vector<Entity> ships;
    for (const Entity& ship : all("CpuShip")) {
      if (ship.getFaction() == "Dizede") ships.push_back(ship);
    }
    return ships;
  }
  /// The wave of the next tick, with the start pattern and its end-point roll chosen.
  void waveWith(int pattern, int end_roll) {
    host().rng().queueTestDraw(1, 3, pattern);
    host().rng().queueTestDraw(1, pattern == 2 ? 3 : 2, end_roll);
    session.step();
  }
};

double strengthOf(const std::vector<Entity>& ships) {
  double total = 0;
  for (const Entity& ship : ships) total += findRow(capture_flag::shipTemplates(), *ship.getTypeName())->strength;
  return total;
}

TEST(CaptureFlagMarauders, AWaveComesOnlyAfterItsTime) {
  Waves game({{"Enemies", "Normal"}});
  game.session.step();
  EXPECT_TRUE(game.dizede().empty());  // at the due time, not beyond it
  game.session.step();
  EXPECT_FALSE(game.dizede().empty());
}

TEST(CaptureFlagMarauders, BothGroupsHoldTheSameMakeUpInTheSameSlots) {
  Waves game({{"Enemies", "Normal"}});
  game.session.step();
  game.waveWith(2, 3);
  const std::vector<Entity> ships = game.dizede();
  ASSERT_EQ(ships.size() % 2, 0u);
  const std::size_t half = ships.size() / 2;
  const std::vector<Entity> west(ships.begin(), ships.begin() + static_cast<std::ptrdiff_t>(half));
  const std::vector<Entity> east(ships.begin() + static_cast<std::ptrdiff_t>(half), ships.end());
  const double budget = 0.8 * 1 * 48;
  EXPECT_DOUBLE_EQ(budget, 38.4);
  const double strength = strengthOf(west);
  EXPECT_GE(strength, budget);
  EXPECT_LT(strength - findRow(capture_flag::shipTemplates(), *west.back().getTypeName())->strength, budget);
  std::set<std::string> west_names;
  for (std::size_t k = 0; k < half; ++k) {
    EXPECT_EQ(west[k].getTypeName(), east[k].getTypeName()) << k;
    const Vec2 w = *west[k].getPosition();
    const Vec2 e = *east[k].getPosition();
    EXPECT_NEAR(w.x + 100000, e.x - 100000, 1e-6) << k;  // (-b, 0) and (b, 0)
    EXPECT_NEAR(w.y, e.y, 1e-6) << k;
    west_names.insert(west[k].getCallSign());
    EXPECT_EQ(CaptureFlagGame::orderOf(west[k]), AiOrder::FlyTowards);
    EXPECT_EQ(west[k].getOrderTargetLocation(), (Vec2{-1000, 0}));
    EXPECT_EQ(east[k].getOrderTargetLocation(), (Vec2{1000, 0}));
  }
  for (const Entity& ship : east) EXPECT_FALSE(west_names.contains(ship.getCallSign()));
  EXPECT_EQ(game->dangerValue, 1.0);
}

TEST(CaptureFlagMarauders, StartPatternsAndTheirEnds) {
  const double b = 100000;
  const struct {
    int pattern;
    int roll;
    Vec2 west_start;
    Vec2 west_end;
    Vec2 east_end;
  } cases[] = {
      {1, 1, {-b, -b / 2}, {-1000, 0}, {1000, 0}},  {1, 2, {-b, -b / 2}, {0, b / 2}, {0, -b / 2}},
      {2, 1, {-b, 0}, {0, -b / 2}, {0, b / 2}},      {2, 2, {-b, 0}, {0, b / 2}, {0, -b / 2}},
      {2, 3, {-b, 0}, {-1000, 0}, {1000, 0}},        {3, 1, {-b, b / 2}, {-1000, 0}, {1000, 0}},
      {3, 2, {-b, b / 2}, {0, -b / 2}, {0, b / 2}},
  };
  for (const auto& c : cases) {
    Waves game({{"Enemies", "Easy"}});
    game.session.step();
    game.waveWith(c.pattern, c.roll);
    const std::vector<Entity> ships = game.dizede();
    ASSERT_FALSE(ships.empty());
    const Entity first_west = ships.front();
    const Entity first_east = ships[ships.size() / 2];
    EXPECT_NEAR(first_west.getPosition()->x, c.west_start.x, 1e-6) << c.pattern << c.roll;
    EXPECT_NEAR(first_west.getPosition()->y, c.west_start.y, 1e-6) << c.pattern << c.roll;
    EXPECT_NEAR(first_east.getPosition()->x, -c.west_start.x, 1e-6) << c.pattern << c.roll;
    EXPECT_NEAR(first_east.getPosition()->y, -c.west_start.y, 1e-6) << c.pattern << c.roll;
    EXPECT_EQ(first_west.getOrderTargetLocation(), c.west_end) << c.pattern << c.roll;
    EXPECT_EQ(first_east.getOrderTargetLocation(), c.east_end) << c.pattern << c.roll;
  }
}

TEST(CaptureFlagMarauders, DangerGrowsByMurphy) {
  const struct {
    std::string murphy;
    std::vector<double> dangers;
  } cases[] = {{"Easy", {0.5, 0.6, 0.7}}, {"Normal", {0.8, 1.0, 1.2}}, {"Hard", {1, 1.5, 2}}};
  for (const auto& c : cases) {
    Waves game({{"Enemies", "Easy"}, {"Murphy", c.murphy}});
    game.session.step();
    for (const double danger : c.dangers) {
      game->wave_time = game->getScenarioTime();
      game.session.step();
      // The danger grows once its wave is made.
      EXPECT_NEAR(*game->dangerValue - game->dangerIncrement, danger, 1e-9) << c.murphy;
    }
  }
}

TEST(CaptureFlagMarauders, TheNextWaveIsDueOneToSixtySecondsAfterTheInterval) {
  for (const double extra : {1.0, 60.0}) {
    Waves game({{"Enemies", "Normal"}});
    game.session.step();
    game.host().rng().queueTestDraw(1, 60, extra);
    game.session.step();
    EXPECT_DOUBLE_EQ(game->wave_time, game->getScenarioTime() + 600 + extra);
  }
}

TEST(CaptureFlagMarauders, WithoutAutoEnemiesTheWaveWaitsForTheSwitch) {
  Waves game({{"Enemies", "None"}});
  for (int i = 0; i < 5; ++i) game.session.step();
  EXPECT_TRUE(game.dizede().empty());
  game.session.pressGM("Enable Auto-Enemies");
  game.session.step();
  const std::vector<Entity> ships = game.dizede();
  ASSERT_FALSE(ships.empty());
  EXPECT_GE(strengthOf({ships.begin(), ships.begin() + static_cast<std::ptrdiff_t>(ships.size() / 2)}), 0.8 * 0.5 * 48);
}

TEST(CaptureFlagMarauders, WithoutPlayersAGroupIsWorthFive) {
  CaptureFlagGame game({{"Enemies", "Normal"}});
  const std::vector<Entity> group = game->spawnEnemies(-100000, 0, 0.8, "Dizede", hexagonalFormation(), 400);
  EXPECT_GE(strengthOf(group), 5);
  EXPECT_EQ(group.size(), 1u);  // the pool holds only what is worth 5 or less
  EXPECT_NE(group.front().getCallSign().find_first_of("0123456789"), std::string::npos);
}

TEST(CaptureFlagMarauders, EarlierShipsAtTheirEndPointsRoamOnTheNextWave) {
  Waves game({{"Enemies", "Normal"}});
  const Entity waiting = game->CpuShip().setTemplate("Adder MK5").setFaction("Dizede").setPosition(0, -49500);
  waiting.orderIdle();
  const Entity far = game->CpuShip().setTemplate("Adder MK5").setFaction("Dizede").setPosition(0, -30000);
  far.orderIdle();
  game.session.step();
  game.waveWith(1, 1);
  EXPECT_EQ(CaptureFlagGame::orderOf(waiting), AiOrder::Roaming);
  EXPECT_EQ(CaptureFlagGame::orderOf(far), AiOrder::Idle);
}

TEST(CaptureFlagMarauders, TheTemplateTableHoldsAKindOfFiveOrLess) {
  bool cheap = false;
  CaptureFlagGame game;
  for (const FleetTemplate& row : capture_flag::shipTemplates()) {
    cheap = cheap || row.strength <= 5;
    EXPECT_NE(game.host().registries().findTemplate(row.name), nullptr) << row.name;
  }
  EXPECT_TRUE(cheap);
}

}  // namespace
}  // namespace tarnholm
