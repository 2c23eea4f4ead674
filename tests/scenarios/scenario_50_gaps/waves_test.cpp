// The attack waves: when they come, from which side, how strong, and how they fly in through an
// open or a closed gap.
#include <gtest/gtest.h>

#include <set>

#include "libs/mission_kit/scored_fleet.h"
#include "scenarios/scenario_50_gaps/gaps_game.h"

namespace tarnholm::testing_gaps {
namespace {

// The enemy ships in the world: every CPU ship but the transports.
std::size_t enemyShips(GapsGame& game) {
  std::size_t count = 0;
  for (const Entity ship : game.all("CpuShip")) count += ship.getTypeName()->find("Freighter") == std::string::npos;
  return count;
}

// The ships that one wave brought, after the timer is made to run out in the next tick.
std::vector<Entity> nextWave(GapsGame& game) {
  const std::vector<Entity> before = game.all("CpuShip");
  game->waveTimer = 0.01;
  game.session.step();
  const std::vector<Entity> after = game.all("CpuShip");
  std::vector<Entity> wave;
  for (const Entity ship : after) {
    if (std::ranges::find(before, ship) == before.end() && ship.getTypeName()->find("Freighter") == std::string::npos) wave.push_back(ship);
  }
  return wave;
}

double scoreOf(Entity ship) {
  for (const ScoredTemplate& row : scoredTemplates()) {
    if (row.name == ship.getTypeName()) return row.score;
  }
  return 0;
}

TEST(GapsWaves, TheFirstWaveComesOneDelayAfterTheOrders) {
  GapsGame game;
  playToOrders(game);
  // Set at the orders and counted down in the same tick.
  EXPECT_NEAR(*game->waveTimer, 150, GameSession::kStep + 1e-9);
  const std::size_t ships = enemyShips(game);
  game.session.run(149);
  EXPECT_EQ(enemyShips(game), ships);
  game.session.run(2);
  EXPECT_GT(enemyShips(game), ships);
}

TEST(GapsWaves, WavesComeTheDelayPlusOneToSixtySecondsApart) {
  const struct {
    double delay;
    bool closed;
    double earliest, latest;
  } cases[] = {
      {150, false, 151, 210}, {20, false, 21, 80}, {600, false, 601, 660}, {150, true, 91, 209}, {20, true, -39, 79},
  };
  for (const auto& c : cases) {
    GapsGame game;
    playToOrders(game);
    game->interWave = c.delay;
    for (const Gap gap : kAllGaps) game->gapState(gap).Met = c.closed;
    for (int wave = 0; wave < 20; ++wave) {
      nextWave(game);
      EXPECT_GE(*game->waveTimer, c.earliest) << c.delay << (c.closed ? " closed" : " open");
      EXPECT_LE(*game->waveTimer, c.latest + GameSession::kStep) << c.delay << (c.closed ? " closed" : " open");
    }
  }
}

TEST(GapsWaves, AWaveComesFromOneSideWithItsFactionAndFliesInByItsGap) {
  GapsGame game;
  playToOrders(game);
  game->gapState(Gap::east).Met = true;
  std::set<std::string> factions;
  for (int wave = 0; wave < 24; ++wave) {
    const std::vector<Entity> ships = nextWave(game);
    ASSERT_FALSE(ships.empty());
    const std::string faction = *ships.front().getFaction();
    factions.insert(faction);
    const Vec2 origin = faction == "Radadir" ? Vec2{0, -40000}
                        : faction == "Ghosts" ? Vec2{0, 40000}
                        : faction == "Dizede" ? Vec2{40000, 0}
                                              : Vec2{-40000, 0};
    double score = 0;
    for (const Entity ship : ships) {
      EXPECT_EQ(ship.getFaction(), faction);
      const Vec2 at = *ship.getPosition();
      EXPECT_LT(std::hypot(at.x - origin.x, at.y - origin.y), 6 * 500 * 1.5) << faction;
      EXPECT_EQ(GapsGame::orderOf(ship), faction == "Dizede" ? AiOrder::FlyTowardsBlind : AiOrder::FlyTowards);
      score += scoreOf(ship);
    }
    // One mine layer of score 12 on Normal and Normal.
    EXPECT_GE(score, 12);
    EXPECT_LE(score, 12 * 1.1 + 5);
  }
  EXPECT_EQ(factions, (std::set<std::string>{"Dizede", "Ghosts", "Radadir", "Vedodoza"}));
}

TEST(GapsWaves, EnemiesStandingAtTheHomeStationRoamAtTheNextWave) {
  GapsGame game;
  playToOrders(game);
  const Entity idle = game->CpuShip().setFaction("Radadir").setTemplate("Adder MK5").setPosition(1500, 0);
  idle.orderIdle();
  game.session.step();
  EXPECT_EQ(GapsGame::orderOf(idle), AiOrder::Idle);
  nextWave(game);
  EXPECT_EQ(GapsGame::orderOf(idle), AiOrder::Roaming);
}

TEST(GapsWaves, TheWaveStrengthFollowsBothSettings) {
  const struct {
    const char* murphy;
    const char* enemies;
    double strength;
  } cases[] = {{"Easy", "Easy", 5}, {"Easy", "Quixotic", 30}, {"Normal", "Hard", 24}, {"Hard", "Extreme", 72}};
  for (const auto& c : cases) {
    GapsGame game({{"Murphy", c.murphy}, {"Enemies", c.enemies}});
    playToOrders(game);
    double score = 0;
    for (const Entity ship : nextWave(game)) score += scoreOf(ship);
    EXPECT_GE(score, c.strength) << c.murphy << " " << c.enemies;
    EXPECT_LE(score, c.strength * 1.1 + 5) << c.murphy << " " << c.enemies;
  }
}

}  // namespace
}  // namespace tarnholm::testing_gaps
