// Crew health: lost system health as the chance of losing a repair crew member, and revivals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// One pair, the game running until just before the first check at 10 s.
struct Health : CaptureFlagGame {
  Health() {
    signUp();
    tick(5);
    tick(5);
  }
  Entity ship1() const { return ship(1); }
  /// The first check, with the fatal draw chosen; the tick is too short for repairs to tell.
  void checkWithDraw(double roll) {
    host().rng().queueTestDraw(0, 1, roll);
    tick(kCheckTick);
  }
  static constexpr double kCheckTick = 1e-6;
};

TEST(CaptureFlagCrewHealth, NoCheckBeforeItsTime) {
  Health game;
  game.ship1().setSystemHealth("reactor", 0.5);
  EXPECT_EQ(game->getScenarioTime(), 10.0);
  const int crew = game.ship1().getRepairCrewCount();
  game.tick(0);
  EXPECT_EQ(game.baseline(game.ship1(), WornSystem::reactor), 1.0);
  game.checkWithDraw(0);
  EXPECT_NEAR(*game.baseline(game.ship1(), WornSystem::reactor), 0.5, 1e-6);
  EXPECT_EQ(game.ship1().getRepairCrewCount(), crew - 1);
  EXPECT_DOUBLE_EQ(game->crewHealth().healthCheckTimer(), 10 + Health::kCheckTick + 10);
}

TEST(CaptureFlagCrewHealth, LostHealthIsTheChanceHalvedForALastMember) {
  const struct {
    int crew;
    double roll;
    bool dies;
  } cases[] = {
      {3, 0.4999, true}, {3, 0.5, false}, {1, 0.2499, true}, {1, 0.25, false},
  };
  for (const auto& c : cases) {
    Health game;
    const Entity ship = game.ship1();
    game.seat(ship, {"Engineering"});
    ship.setRepairCrewCount(c.crew);
    ship.setSystemHealth("reactor", 0.6).setSystemHealth("impulse", 0.9);
    game.checkWithDraw(c.roll);
    EXPECT_EQ(ship.getRepairCrewCount(), c.dies ? c.crew - 1 : c.crew) << c.crew << " " << c.roll;
    const ConsoleWidget* message = game.widget(ship, "repairCrewFatality");
    EXPECT_EQ(message != nullptr, c.dies);
    if (message) {
      EXPECT_EQ(message->caption, "One of your repair crew has perished");
    }
    EXPECT_EQ(game.widget(ship, "repairCrewFatalityPlus"), nullptr);
  }
}

TEST(CaptureFlagCrewHealth, RepairsCountAgainstTheLoss) {
  Health game;
  const Entity ship = game.ship1();
  game.healthMark(ship, WornSystem::reactor).prev = 0.2;
  ship.setSystemHealth("reactor", 0.9).setSystemHealth("maneuver", 0.5);
  const int crew = ship.getRepairCrewCount();
  game.checkWithDraw(0);  // the chance is 0.5 - 0.7, below 0: no draw is taken
  EXPECT_EQ(ship.getRepairCrewCount(), crew);
  EXPECT_EQ(game.host().rng().pendingTestDraws(), 1u);
}

TEST(CaptureFlagCrewHealth, ALossOfOneOrMoreCostsAMemberForCertain) {
  for (const int crew : {2, 1}) {
    Health game;
    const Entity ship = game.ship1();
    ship.setRepairCrewCount(crew);
    ship.setSystemHealth("reactor", 0);
    if (crew == 1) ship.setSystemHealth("impulse", 0);
    game.checkWithDraw(0.99999);
    EXPECT_EQ(ship.getRepairCrewCount(), crew - 1) << crew;
  }
}

TEST(CaptureFlagCrewHealth, AShipWithoutCrewMayGetOneBack) {
  for (const double roll : {4.0, 4.01}) {
    Health game;
    const Entity ship = game.ship1();
    game.seat(ship, {"Engineering+"});
    ship.setRepairCrewCount(0);
    ship.setSystemHealth("reactor", 0.3);
    game.host().rng().queueTestDraw(1, 100, roll);
    game.tick(Health::kCheckTick);
    const bool revived = roll <= 4;
    EXPECT_EQ(ship.getRepairCrewCount(), revived ? 1 : 0) << roll;
    EXPECT_EQ(game.widget(ship, "repairCrewRecoveryPlus") != nullptr, revived);
    EXPECT_EQ(game.widget(ship, "repairCrewRecovery"), nullptr);
    EXPECT_NEAR(*game.baseline(ship, WornSystem::reactor), revived ? 0.3 : 1.0, 1e-6);
  }
}

TEST(CaptureFlagCrewHealth, AShipNeverSetUpIsCheckedFromFullHealth) {
  Health game;
  const Entity stranger = game->PlayerSpaceship().setTemplate("ZX-Lindworm").setFaction("Vedodoza");
  stranger.setSystemHealth("reactor", 0.5);
  game.host().rng().queueTestDraw(0, 1, 0.2);  // the team ships lost nothing and draw nothing
  const int crew = stranger.getRepairCrewCount();
  game.tick(Health::kCheckTick);
  EXPECT_EQ(stranger.getRepairCrewCount(), crew - 1);
}

}  // namespace
}  // namespace tarnholm
