// The reputation that a won mission pays the first ship, less on each harder Murphy setting: the
// enemy bases of the required missions and the goods of the optional ones.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

struct MurphyCase {
  const char* murphy;
  double difficulty;
};
constexpr MurphyCase kMurphyCases[] = {
    {"Very Easy", 0.25}, {"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}, {"Extreme", 3}};

// A required mission whose enemy base is gone by the time its last step looks for it.
struct BaseCase {
  const char* name;
  Entity Shoreline::*target;
  void (Shoreline::*step)(double);
  double reward;  // on a difficulty of 0
};
const BaseCase kBaseCases[] = {
    {"Stettor", &Shoreline::stettorTarget, &Shoreline::stettorEnemyBase, 80},
    {"Sporisky", &Shoreline::sporiskyTarget, &Shoreline::sporiskyEnemyBase, 80},
    {"Undercut", &Shoreline::undercutTarget, &Shoreline::undercutEnemyBase, 100},
};

TEST(ShorelineRewards, AnEnemyBaseDestroyedPaysLessOnEachHarderSetting) {
  for (const BaseCase& mission : kBaseCases) {
    for (const MurphyCase& c : kMurphyCases) {
      SCOPED_TRACE(std::string(mission.name) + " " + c.murphy);
      Game game({{"Murphy", c.murphy}});
      const Entity ship = game.ships.front();
      game.scenario().*mission.target = game->stationGanalda;
      game->stationGanalda.destroy();
      const double before = Game::reputation(ship);
      (game.scenario().*mission.step)(GameSession::kStep);
      EXPECT_DOUBLE_EQ(Game::reputation(ship) - before, mission.reward - 5 * c.difficulty);
    }
  }
}

TEST(ShorelineRewards, AGoodsWinPaysLessOnEachHarderSetting) {
  for (const MurphyCase& c : kMurphyCases) {
    SCOPED_TRACE(c.murphy);
    Game game({{"Murphy", c.murphy}});
    const Entity ship = game.ships.front();
    game.startOptional(1);
    game.dock(ship, game->stationBrasseth);
    Shoreline::fieldsOf(ship).beamComponents = "provided";
    const double before = Game::reputation(ship);
    game.session.step();
    ASSERT_EQ(game->beamRangePlot, "done");
    EXPECT_DOUBLE_EQ(Game::reputation(ship) - before, 50 - 5 * c.difficulty);
  }
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
