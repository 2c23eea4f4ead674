// Each reward line played by a crew from its start to the upgrade at Utopia Planitia.
#include <gtest/gtest.h>

#include "scenarios/scenario_54_patrol/patrol_game.h"

namespace tarnholm {
namespace {

// A crew on Murphy "Easy" (no jump start) whose ship cannot be destroyed.
struct Crew : PatrolGame {
  explicit Crew(std::initializer_list<ScenarioSettings::value_type> settings = {{"Murphy", "Easy"}})
      : PatrolGame(settings) {
    player.setCanBeDestroyed(false);
  }
  void destroyAll(const std::vector<Entity>& fleet) {
    for (const Entity ship : fleet) session.destroy(ship);
  }
  std::string bay(std::string_view upgrade) {
    dockAt(player, scenario().stationUtopiaPlanitia);
    return talk(player, scenario().stationUtopiaPlanitia, {"Check maintenance bay for ship upgrade", upgrade});
  }
  struct Beam {
    double range, cycle, damage, heat;
  };
  Beam beam(int i) const {
    return {player.getBeamWeaponRange(i), player.getBeamWeaponCycleTime(i), player.getBeamWeaponDamage(i),
            player.getBeamWeaponHeatPerFire(i)};
  }
};

TEST(PatrolRewards, TheSickMinerLeadsToTheBeamUpgrade) {
  Crew game;
  PatrolDuty& s = game.scenario();
  ASSERT_TRUE(game.session.pressGM("Start plot 2 sick Kojak"));
  game.session.step();
  game.destroyAll(s.nuisanceList);
  game.session.run(121);
  ASSERT_EQ(s.sickMinerState, "sick on station");
  EXPECT_NE(s.plot2reminder->find("Pick up Joshua Kojak from " + s.sickMinerStation.getCallSign()), std::string::npos);
  game.dockAt(game.player, s.sickMinerStation);
  EXPECT_EQ(s.sickMinerState, "aboard player ship");
  game.dockAt(game.player, s.stationBethesda);
  EXPECT_EQ(s.sickMinerState, "at Bethesda");
  game.session.run(121);
  EXPECT_EQ(s.sickMinerState, "transmitted research");
  game.session.run(121);
  ASSERT_TRUE(game.session.pressButton(game.player, "scienceSendButton"));
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(game.player, "engineerSendToWeaponsButton"));
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(game.player, "tacticalSendButton"));
  game.session.step();
  EXPECT_TRUE(s.minerUpgrade);
  const Crew::Beam before = game.beam(0);
  EXPECT_EQ(game.bay("Upgrade beam weapons with Joshua Kojak's research"),
            "Your beam weapons now have improved range, cycle time and damage.");
  const Crew::Beam after = game.beam(0);
  EXPECT_DOUBLE_EQ(after.range, before.range * 1.1);
  EXPECT_DOUBLE_EQ(after.cycle, before.cycle * 0.9);
  EXPECT_DOUBLE_EQ(after.damage, before.damage * 1.1);
  EXPECT_TRUE(game.played("audio/scenario/54/sa_54_UTTripleBeam.ogg"));
}

TEST(PatrolRewards, OnALongMissionAnUpgradeWantsTheSamePartEveryTime) {
  Crew game({{"Murphy", "Easy"}, {"Length", "Long"}});
  game->minerUpgrade = true;
  const std::string first = game.bay("Upgrade beam weapons with Joshua Kojak's research");
  const std::string part = *game->fieldsOf(game.player).kojakPart;
  EXPECT_EQ(first, "We find ourselves short of " + part +
                       ". Please bring us some of that kind of cargo and we can upgrade your beams");
  game.session.closeComms(game.player);
  EXPECT_EQ(game.bay("Upgrade beam weapons with Joshua Kojak's research"), first);
  game->giveGood(game.player, part, 1);
  game.session.closeComms(game.player);
  EXPECT_EQ(game.bay("Upgrade beam weapons with Joshua Kojak's research"),
            "Thanks for the " + part + ". Your beam weapons now have improved range, cycle time and damage.");
  EXPECT_EQ(game->heldCount(game.player, part), 0);
}

TEST(PatrolRewards, TheTunersRideSpeedsUpImpulseBothWays) {
  Crew game;
  PatrolDuty& s = game.scenario();
  ASSERT_TRUE(game.session.pressGM("Start p 3 McNabbit ride"));
  game.session.step();
  game.destroyAll(s.incursionList);
  game.session.run(0.2);
  ASSERT_EQ(s.plot3, &PatrolDuty::getNabbit);
  game.dockAt(game.player, s.nabbitStation);
  EXPECT_EQ(s.plot3, &PatrolDuty::dropNabbit);
  const double forward = game.player.getImpulseMaxSpeed().forward;
  game.dockAt(game.player, s.stationTesquith);
  EXPECT_DOUBLE_EQ(game.player.getImpulseMaxSpeed().forward, forward * 1.2);
  EXPECT_DOUBLE_EQ(game.player.getImpulseMaxSpeed().reverse, forward * 1.2);
  EXPECT_TRUE(s.nabbitUpgrade);
  EXPECT_FALSE(s.plot3reminder);
  EXPECT_EQ(game.bay("Upgrade impulse engines with Dan McNabbit's tuning parameters"), "You already have the upgrade");
}

TEST(PatrolRewards, TheStowawayLeadsToBeamCooling) {
  Crew game;
  PatrolDuty& s = game.scenario();
  game.session.run(11);
  ASSERT_FALSE(s.transportList.empty()) << "the first freighter comes after 10 s";
  ASSERT_TRUE(game.session.pressGM("St p4 Lisbon's stowaway"));
  game.session.step();
  game.destroyAll(s.attack1list);
  game.session.run(0.2);
  ASSERT_EQ(s.plot4, &PatrolDuty::getStowaway);
  const Vec2 at = *s.stowawayTransport.getPosition();
  game.player.setPosition(at.x + 300, at.y);
  game.session.step();
  EXPECT_EQ(s.plot4, &PatrolDuty::returnStowaway);
  game.dockAt(game.player, s.stationBethesda);
  EXPECT_EQ(s.plot4, &PatrolDuty::deliverAlgorithm);
  game.dockAt(game.player, s.stationUtopiaPlanitia);
  EXPECT_TRUE(s.lisbonUpgrade);
  const Crew::Beam before = game.beam(0);
  EXPECT_EQ(game.bay("Apply Commander Lisbon's beam cooling algorithm"),
            "Your beam weapons now generate less heat when firing.");
  EXPECT_DOUBLE_EQ(game.beam(0).heat, before.heat / 2);
  EXPECT_DOUBLE_EQ(game.beam(0).range, before.range);
}

TEST(PatrolRewards, TheTwoBeamUpgradesCommute) {
  std::array<Crew::Beam, 2> results{};
  for (const bool cooling_first : {false, true}) {
    Crew game;
    game->minerUpgrade = true;
    game->lisbonUpgrade = true;
    std::array<std::string_view, 2> order{"Upgrade beam weapons with Joshua Kojak's research",
                                          "Apply Commander Lisbon's beam cooling algorithm"};
    if (cooling_first) std::swap(order[0], order[1]);
    const Crew::Beam before = game.beam(0);
    for (const std::string_view upgrade : order) {
      game.bay(upgrade);
      game.session.closeComms(game.player);
    }
    results[cooling_first ? 1 : 0] = game.beam(0);
    EXPECT_DOUBLE_EQ(game.beam(0).heat, before.heat / 2);
    EXPECT_DOUBLE_EQ(game.beam(0).range, before.range * 1.1);
  }
  EXPECT_DOUBLE_EQ(results[0].cycle, results[1].cycle);
  EXPECT_DOUBLE_EQ(results[0].damage, results[1].damage);
}

TEST(PatrolRewards, ThePackageAddsOneHomingTube) {
  Crew game;
  PatrolDuty& s = game.scenario();
  ASSERT_TRUE(game.session.pressGM("Strt plot 8 Sheila dies"));
  game.session.step();
  game.destroyAll(s.attack3list);
  game.session.run(0.2);
  ASSERT_EQ(s.plot8, &PatrolDuty::dockWithTubeAddStation);
  game.dockAt(game.player, *s.tubeAddStation);
  game.dockAt(game.player, s.stationVelmora);
  EXPECT_TRUE(s.addTubeUpgrade);
  const int tubes = game.player.getWeaponTubeCount();
  const int homing = game.player.getWeaponStorageMax("Homing");
  game.bay("Add homing missile tube upgrade");
  const patrol::PatrolShipFields& f = game->fieldsOf(game.player);
  game->giveGood(game.player, *f.addTubeUpgradePart1, 1);
  game->giveGood(game.player, *f.addTubeUpgradePart2, 1);
  game.session.closeComms(game.player);
  EXPECT_NE(game.bay("Add homing missile tube upgrade").find("You now have an additional homing torpedo tube"),
            std::string::npos);
  EXPECT_EQ(game.player.getWeaponTubeCount(), tubes + 1);
  EXPECT_EQ(game.player.getWeaponStorageMax("Homing"), homing + 2);
  EXPECT_EQ(s.plot8, &PatrolDuty::flakyTube);
  EXPECT_DOUBLE_EQ(s.flakyTubeTimer, 300);
  for (const std::string_view other : {"Nuke", "EMP", "Mine", "HVLI"}) {
    EXPECT_FALSE(game.session.loadTube(game.player, tubes, other)) << other;
  }
  EXPECT_TRUE(game.session.loadTube(game.player, tubes, "Homing"));
}

TEST(PatrolRewards, TheAnchorsDoubleTheTurnRate) {
  Crew game;
  PatrolDuty& s = game.scenario();
  game.player.setScanningParameters(1, 1);
  for (const Entity anchor : {s.artAnchor1, s.artAnchor2}) {
    const Vec2 at = *anchor.getPosition();
    game.player.setPosition(at.x + 2000, at.y);
    game.session.scan(game.player, anchor);
    game.session.run(30);
    EXPECT_TRUE(anchor.isScannedByFaction("Diver Uvud"));
    if (anchor == s.artAnchor1) {
      game.session.step();
      EXPECT_EQ(s.plotArt, &PatrolDuty::unscannedAnchors) << "one scanned anchor keeps both in place";
      EXPECT_FALSE(anchor.get<Pickup>());
    }
  }
  game.session.step();
  EXPECT_NE(s.plotArt, &PatrolDuty::unscannedAnchors);
  for (const Entity anchor : {s.artAnchor1, s.artAnchor2}) {
    const Vec2 at = *anchor.getPosition();
    game.player.setPosition(at.x, at.y);
    game.session.run(1);
    EXPECT_FALSE(anchor.isValid()) << "picked up";
  }
  game.session.run(31);
  EXPECT_EQ(s.plotArt, &PatrolDuty::bringToStation);
  game.dockAt(game.player, s.stationUtopiaPlanitia);
  EXPECT_TRUE(s.artAnchorUpgrade);
  const double turn = game.player.getRotationMaxSpeed();
  EXPECT_EQ(game.bay("Upgrade maneuverability"), "Your maneuverability has been significantly improved");
  EXPECT_DOUBLE_EQ(game.player.getRotationMaxSpeed(), turn * 2);
}

}  // namespace
}  // namespace tarnholm
