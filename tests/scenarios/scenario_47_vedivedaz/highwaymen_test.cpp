// The highwaymen by the bait: the alert within 30 U, the pounce 5 s after closing within 10 U or
// about 160 s after the alert, the ring round the ship behind a warp jammer, and the jump drive
// sapped on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

// The long-range contract read, so that the bait lies on the road; nobody else about.
struct RoadGame : ScavengerGame {
  RoadGame() {
    scenario().plot1 = nullptr;
    for (const Entity ship : all("CpuShip")) ship.destroy();
    scenario().jumpDriveUpgrade(p());
    scenario().transition_contract_message = true;
    EXPECT_TRUE(session.dockAt(p(), scenario().first_station));
    talk(p(), scenario().first_station, {"Check long range contract", "Accept"});
    session.closeComms(p());
    session.undock(p());
  }
  Entity p() { return scenario().player; }
  Vec2 bait() { return *scenario().drop_bait.getPosition(); }
  void placeFromBait(double apart) { p().setPosition(bait().x + apart, bait().y); }
  /// Ticks until the highwaymen are alert, at most `seconds`.
  void untilAlert(double seconds) {
    const double start = session.time();
    while (scenario().plot4 == &ZavareDuzaverod::highwaymen && session.time() - start < seconds) session.step();
  }
  /// Ticks until the pounce has come, at most `seconds`; the time it took.
  double untilPounce(double seconds) {
    const double start = session.time();
    while (scenario().plot4 != &ZavareDuzaverod::highwaymenAftermath && session.time() - start < seconds) {
      session.step();
    }
    return session.time() - start;
  }
};

TEST(ScavengerHighwaymen, TheyPounceFiveSecondsAfterTheShipClosesIn) {
  RoadGame game;
  game.p().setJumpDrive(false);
  EXPECT_EQ(game->plot4, &ZavareDuzaverod::highwaymen);
  game.placeFromBait(20000);
  game.session.run(29);
  EXPECT_EQ(game->plot4, &ZavareDuzaverod::highwaymen);
  game.session.run(2);
  EXPECT_EQ(game->plot4, &ZavareDuzaverod::highwaymenAlerted);
  game.placeFromBait(9000);
  game.session.step();
  EXPECT_EQ(game->plot4, &ZavareDuzaverod::highwaymenPounce);
  const double waited = game.untilPounce(30);
  EXPECT_NEAR(waited, 5, 0.11);
  const std::vector<Entity>& fleet = game->highwaymen_fleet;
  ASSERT_FALSE(fleet.empty());
  for (const Entity raider : fleet) {
    const double reach = distance(raider, game.p());
    EXPECT_GE(reach, 6700 - 100);
    EXPECT_LE(reach, 7400 + 100);
    EXPECT_EQ(raider.getOrderTarget(), game.p());
  }
  EXPECT_FALSE(game->drop_bait.isValid());
  ASSERT_TRUE(game->highwaymen_jammer);
}

TEST(ScavengerHighwaymen, BeyondTenUnitsTheyPounceAbout160SecondsAfterTheAlert) {
  RoadGame game;
  game.p().setJumpDrive(false);
  game.placeFromBait(20000);
  game.untilAlert(40);
  ASSERT_EQ(game->plot4, &ZavareDuzaverod::highwaymenAlerted);
  const double waited = game.untilPounce(200);
  EXPECT_NEAR(waited, 160, 0.2);
}

TEST(ScavengerHighwaymen, TheAlertSapsTheJumpDrivesGain) {
  RoadGame game;
  game.p().setJumpDriveCharge(0);
  game.placeFromBait(20000);
  game.untilAlert(40);
  ASSERT_EQ(game->plot4, &ZavareDuzaverod::highwaymenAlerted);
  game.p().setJumpDriveCharge(10000);
  game.session.step();
  const double kept = game.p().getJumpDriveCharge();
  game.p().setJumpDriveCharge(kept + 1000);
  game.session.step();
  // At Normal a tick's gain keeps a quarter: half of it is taken, and the rest is averaged. The
  // tick's own recharge is kept a quarter of too.
  EXPECT_NEAR(game.p().getJumpDriveCharge() - kept, 250, 10);
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
