// Mission steps of the research belt away from the crew's main road: the convoy count, the nest's
// cover and proximity defence, the nebula bonuses, the homing top-up, the insults and a Radadir
// investigator lost early.
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/components/all.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev_game.h"

namespace tarnholm {
namespace {

using testing_belt::BeltGame;

TEST(ResearchBelt, MoreThanHalfOfTheConvoyCountedCallsTheCrewIn) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  game.session.pressGM("+Start Mission");
  game.session.pressGM("Patrol");
  ASSERT_EQ(belt.Defence_station.mission_state, PatrolState::PatrolAttack);
  for (const Entity& attacker : belt.Defence_station.patrol_enemies) game.session.destroy(attacker);
  game.session.step();
  ASSERT_EQ(belt.Defence_station.mission_state, PatrolState::DroneConvoy);
  // A convoy of an even size, where half is not yet more than half.
  ASSERT_TRUE(game.session.pressGM("-From Start Mission") && game.session.pressGM("+Spawn Stuff"));
  for (int press = 0; press < 20 && belt.Defence_station.convoy_enemies.size() % 2 != 0; ++press) {
    game.session.pressGM("Convoy Enemies");
  }
  const std::vector<ConvoyShip>& convoy = belt.Defence_station.convoy_enemies;
  ASSERT_EQ(convoy.size() % 2, 0U);
  // Destroyed ships count as arrived, as surely as ships that fly into the nest.
  for (std::size_t n = 0; n < convoy.size() / 2; ++n) game.session.destroy(convoy[n].ship);
  game.session.step();
  EXPECT_EQ(belt.Defence_station.convites_arrived, static_cast<int>(convoy.size() / 2));
  EXPECT_EQ(belt.Defence_station.tier2_mission_state, DroneNestState::Unset);
  game.session.destroy(convoy[convoy.size() / 2].ship);
  game.session.step();
  EXPECT_EQ(belt.Defence_station.tier2_mission_state, DroneNestState::PreStart);
  EXPECT_TRUE(belt.MockDroneShip.isValid());
  EXPECT_EQ(belt.Defence_station.mission_state, PatrolState::DroneConvoy);
}

TEST(ResearchBelt, TheCoverBlowsOnceAndEachNestStationDefendsItselfOnce) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  game.session.pressGM("+Start Mission");
  game.session.pressGM("Drone Nest");
  ASSERT_EQ(game.crew(), belt.DroneShip);
  ASSERT_TRUE(belt.Defence_station.convoy_enemies.empty());

  // In the nest area without a convoy, clear of every station.
  BeltGame::put(game.crew(), -79000, 42000);
  game.session.step();
  game.session.step();
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "Our cover has been blown"), 1);
  EXPECT_TRUE(belt.CHEEVOS.distancing);
  BeltGame::put(game.crew(), -70000, 42000);
  game.session.step();
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "We should be good to try again"), 1);
  EXPECT_FALSE(belt.Defence_station.cover_blown);

  const Entity station = belt.Drone_stations[5];
  game.jumpNear(station, 1500);
  game.session.step();
  const std::size_t defenders = belt.Defence_station.ghost_defenders.size();
  EXPECT_GT(defenders, 0U);
  for (std::size_t i = 0; i < defenders; ++i) {
    EXPECT_EQ(belt.Defence_station.ghost_defenders[i].getOrderTarget(), game.crew());
  }
  EXPECT_FALSE(belt.CHEEVOS.distancing);
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "We got too close to a drone station and it launched defences."), 1);
  game.session.step();
  EXPECT_EQ(belt.Defence_station.ghost_defenders.size(), defenders);
}

TEST(ResearchBelt, NebulaBonusesRevealThemselvesWhenScanned) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  NebulaBonuses& bonuses = belt.Admin_station.nebula_bonuses;
  const Entity nuke = bonuses.nuke.artifact;
  EXPECT_FALSE(nuke.has<Pickup>());
  game.jumpNear(nuke, 1000);
  game.session.scan(game.crew(), nuke);
  game.session.run(4);
  EXPECT_TRUE(bonuses.nuke.revealed);
  EXPECT_EQ(nuke.get<MeshRender>()->mesh, "mesh/ammo_box.obj");
  BeltGame::put(game.crew(), nuke.getPosition()->x, nuke.getPosition()->y);
  game.session.step();
  EXPECT_FALSE(nuke.isValid());
  EXPECT_TRUE(bonuses.nuke.wasFound);
  EXPECT_EQ(game.crew().getWeaponStorageMax("Nuke"), 1);
  EXPECT_EQ(game.crew().getWeaponStorage("Nuke"), 1);
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "A Nuke and additional nuke storage have been added to our arsenal"), 1);

  const Entity trap = bonuses.surprise_attack.artifact;
  game.jumpNear(trap, 1000);
  game.session.scan(game.crew(), trap);
  game.session.run(4);
  const std::size_t defenders = belt.Defence_station.ghost_defenders.size();
  EXPECT_GT(defenders, 0U);
  EXPECT_EQ(trap.getCallSign(), "");
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "We have activated a drone defence system!"), 1);
  BeltGame::put(game.crew(), trap.getPosition()->x, trap.getPosition()->y);
  game.session.run(2);
  EXPECT_TRUE(trap.isValid()) << "the trap can never be picked up";
  EXPECT_EQ(belt.Defence_station.ghost_defenders.size(), defenders);
}

struct HomingCase {
  const char* difficulty;
  int stock;
  bool loaded;
  int stock_after;
  const char* last_line;
};

class ResearchBeltSpareParts : public testing::TestWithParam<HomingCase> {};

TEST_P(ResearchBeltSpareParts, TheBriefingTopsUpTheHomingMissilesOnEasy) {
  BeltGame game(GetParam().difficulty);
  const Entity ship = game.crew();
  ship.setWeaponStorage("Homing", GetParam().stock + (GetParam().loaded ? 1 : 0));
  if (GetParam().loaded) {
    ASSERT_TRUE(game.session.loadTube(ship, 1, "Homing"));
  }
  ASSERT_TRUE(game.dockAt(game->Wormhole_station));
  const std::string briefing = game.talk(game->Wormhole_station, {"Okay, we can help with that."});
  EXPECT_TRUE(briefing.ends_with(std::string("\n") + GetParam().last_line)) << briefing;
  EXPECT_EQ(ship.getWeaponStorage("Homing"), GetParam().stock_after);
}

INSTANTIATE_TEST_SUITE_P(
    Homing, ResearchBeltSpareParts,
    testing::Values(HomingCase{"Easy", 4, true, 5, "and we've given you some extra missiles to help get the job done."},
                    HomingCase{"Easy", 6, false, 6, "and when in doubt - apply missiles."},
                    HomingCase{"Medium", 2, false, 2, "and go find some extra missiles to help get the job done."},
                    HomingCase{"Hard", 0, false, 0, "and when in doubt - apply missiles."}),
    [](const testing::TestParamInfo<HomingCase>& param) { return "Case" + std::to_string(param.index); });

TEST(ResearchBelt, AnInsultCountsOnlyWhenChosenAtTheLastShowingOfItsPage) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  game.crew().setReputationPoints(10);
  ASSERT_TRUE(game.dockAt(belt.Wormhole_station));
  EXPECT_EQ(game.talk(belt.Wormhole_station, {"Do you pay tips?"}), "Maybe later, then. Goodbye.");
  EXPECT_EQ(game.crew().getReputationPoints(), 8);
  EXPECT_EQ(belt.Wormhole_station.insults.tips, true);
  belt.CheckCheevoNoWormhole();
  EXPECT_TRUE(belt.CHEEVOS.nowormhole);
  game.talk(belt.Wormhole_station);
  EXPECT_EQ(belt.Wormhole_station.insults.tips, false);
  belt.CheckCheevoNoWormhole();
  EXPECT_FALSE(belt.CHEEVOS.nowormhole);
}

TEST(ResearchBelt, WithTheInvestigatorGoneTheReinforcementsAttackAtOnce) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  game.session.pressGM("+Start Mission");
  game.session.pressGM("Spare Parts");
  ASSERT_EQ(belt.Wormhole_station.mission_state, SparePartsState::GetParts);
  game.session.destroy(belt.Investigator);
  game.session.destroy(belt.Parts_station);
  EXPECT_EQ(belt.Wormhole_station.mission_state, SparePartsState::ReturnParts);
  EXPECT_FALSE(belt.CHEEVOS.relic);
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "The Radadir are investigating our activities and have warned us not to escalate"), 0);
  ASSERT_GT(belt.Kw_enemies.size(), 3U);
  for (const RadadirShip& ship : belt.Kw_enemies) {
    if (!ship.ship.isValid()) continue;
    EXPECT_EQ(ship.ship.getOrderTarget(), game.crew()) << ship.ship.getCallSign();
  }
  // No warning is left to come; the treaty can still be broken, once.
  game.session.run(1);
  EXPECT_EQ(belt.Wormhole_station.tier2_mission_state, RepairState::Unset);
}

}  // namespace
}  // namespace tarnholm
