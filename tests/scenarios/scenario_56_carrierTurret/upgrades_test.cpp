// What the stages' draws and upgrade missions share: each stage draws its three missions once, and
// an upgrade mission ends only once every active ship has its upgrade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenarios/scenario_56_carrierTurret/stages_game.h"

namespace tarnholm::testing_carrier {
namespace {

TEST(CarrierStageMissions, EachStageDrawsItsMissionsOnceThenFallsSilent) {
  const struct {
    void (CarrierFighters::*choose)(double);
    Step CarrierFighters::*slot;
    double CarrierFighters::*delay;
    std::optional<std::string> CarrierFighters::*reminder;
    Step missions[3];
  } stages[] = {
      {&CarrierFighters::chooseNextPlot2line,
       &CarrierFighters::plot2,
       &CarrierFighters::plot2DelayTimer,
       &CarrierFighters::plot2reminder,
       {&CarrierFighters::upgradeShipSpin, &CarrierFighters::locateTargetEnemyBase,
        &CarrierFighters::rescueDyingScientist}},
      {&CarrierFighters::chooseNextPlot3line,
       &CarrierFighters::plot3,
       &CarrierFighters::plot3DelayTimer,
       &CarrierFighters::plot3reminder,
       {&CarrierFighters::upgradeBeamDamage, &CarrierFighters::tractorDisabledShip,
        &CarrierFighters::addTubeToShip}},
  };
  for (const auto& stage : stages) {
    CarrierGame game;
    untilTheWaves(game);
    CarrierFighters& mission = game.scenario();
    std::vector<Step> drawn;
    for (int n = 0; n < 3; ++n) {
      const double now = game.session.time();
      mission.*stage.reminder = "left over";
      (mission.*stage.choose)(0);
      ASSERT_NE(mission.*stage.slot, nullptr);
      drawn.push_back(mission.*stage.slot);
      EXPECT_FALSE(mission.*stage.reminder);
      EXPECT_GE(mission.*stage.delay, now + 40);
      EXPECT_LE(mission.*stage.delay, now + 120);
    }
    for (const Step m : stage.missions) EXPECT_EQ(std::ranges::count(drawn, m), 1);
    (mission.*stage.choose)(0);
    EXPECT_EQ(mission.*stage.slot, nullptr);
    EXPECT_FALSE(mission.*stage.reminder);
  }
}

TEST(CarrierStageMissions, AnUpgradeMissionEndsOnlyOnceEveryShipHasItsUpgrade) {
  const struct {
    Step mission;
    int stage;
    bool CarrierFighters::PlayerFields::*upgrade;
    Step next;
    double bumps;
    int milestones;
  } cases[] = {
      {&CarrierFighters::upgradeShipSpin, 2, &CarrierFighters::PlayerFields::spinUpgrade, &CarrierFighters::destroyef2, 2, 1},
      {&CarrierFighters::addTubeToShip, 3, &CarrierFighters::PlayerFields::tubeAdded, &CarrierFighters::destroyef3, 1, 0},
      {&CarrierFighters::upgradeBeamDamage, 3, &CarrierFighters::PlayerFields::beamDamageUpgrade,
       &CarrierFighters::destroyef3, 2, 0},
  };
  for (const auto& c : cases) {
    CarrierGame game;
    startMission(game, c.mission, c.stage);
    game->spinUpgradeAvailable = true;
    const Step& slot = c.stage == 2 ? game->plot2 : game->plot3;
    const Step waiting = slot;
    for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
      game.session.step();
      EXPECT_EQ(slot, waiting) << "not before " << ship.getTypeName().value_or("");
      CarrierFighters::fieldsOf(ship).*c.upgrade = true;
    }
    const double rep = reputation(game);
    const int milestones = game->mission_milestones;
    game.session.step();
    EXPECT_EQ(slot, c.next);
    EXPECT_DOUBLE_EQ(reputation(game), rep + 20 * c.bumps);
    EXPECT_EQ(game->mission_milestones, milestones + c.milestones);
  }
}

}  // namespace
}  // namespace tarnholm::testing_carrier
