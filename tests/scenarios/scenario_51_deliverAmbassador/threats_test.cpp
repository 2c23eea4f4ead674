// The Radadir strikes by difficulty, the artifact research with its exploding Pangora artifact,
// and the GM's terrorist ending.
#include <gtest/gtest.h>

#include <string>

#include "host/components/placement.h"
#include "scenarios/scenario_51_deliverAmbassador/ambassador_game.h"

namespace tarnholm::testing_ambassador {
namespace {

TEST(AmbassadorThreats, FleetSizesFollowTheDifficulty) {
  const struct {
    const char* value;
    std::size_t chasers, interceptors, ambush, raiders, last;
  } cases[] = {{"Easy", 1, 4, 2, 1, 3}, {"Normal", 2, 8, 4, 3, 6}, {"Hard", 3, 12, 6, 5, 9}};
  for (const auto& c : cases) {
    AmbassadorGame game({{"Difficulty", c.value}});
    EXPECT_EQ(game->radadirChaserList.size(), c.chasers) << c.value;
    shakeOffChasers(game);
    // Not yet within 35000 of Balindor Prime, then just inside.
    placeAt(game->player, {-50500, 84000}, 35001);
    game.session.step();
    EXPECT_TRUE(game->radadirBalindorInterceptorList.empty()) << c.value;
    placeAt(game->player, {-50500, 84000}, 34999);
    game.session.step();
    EXPECT_EQ(game->radadirBalindorInterceptorList.size(), c.interceptors) << c.value;
    EXPECT_EQ(game->plot3, nullptr);
    for (const Entity ship : game->radadirBalindorInterceptorList) {
      EXPECT_EQ(ship.getTypeName(), "Piranha F8");
      EXPECT_FALSE(ship.isScannedBy(game->player));
    }
    placeBeside(game->player, game->balindorPrime, 3000);
    game.session.step();
    ASSERT_EQ(game->plot3, &DeliverAmbassador::ningAttack);
    placeBeside(game->player, game->balindorPrime, 30001);
    game.session.step();
    EXPECT_EQ(game->radadirNingList.size(), c.ambush) << c.value;
    ASSERT_TRUE(game.session.dockAt(game->player, game->ningling));
    game.session.step();
    EXPECT_EQ(game->waitNingList.size(), c.raiders) << c.value;
    const Vec2 ning = game->ningling.getPosition().value_or(Vec2{});
    const Vec2 raider = game->waitNingList[0].getPosition().value_or(Vec2{});
    EXPECT_NEAR(raider.x, ning.x + 25000, 100);
    EXPECT_NEAR(raider.y, ning.y + 25000, 100);
    game.session.run(301);
    game.session.undock(game->player);
    ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 == &DeliverAmbassador::waitForAmbassador; }, 10));
    ASSERT_TRUE(game.session.dockAt(game->player, game->ningling));
    game.session.step();
    ASSERT_EQ(game->plot2, &DeliverAmbassador::lastSabotage);
    game.session.undock(game->player);
    game.session.step();
    placeBeside(game->player, game->ningling, 40001);
    game.session.step();
    EXPECT_EQ(game->goltinList.size(), c.last) << c.value;
    EXPECT_EQ(game->goltinList[0].getTypeName(), "Atlantis X23");
    for (const Entity ship : game->goltinList) EXPECT_EQ(AmbassadorGame::orderOf(ship), AiOrder::Attack);
  }
}

TEST(AmbassadorThreats, TheTerroristsRingTheShipAndSendTheirUltimatumOnce) {
  AmbassadorGame game({{"Difficulty", "Easy"}});
  ASSERT_TRUE(game.session.pressGM("Terrorist End"));
  EXPECT_EQ(game.gmMessage(), "Terrorist ending initiated");
  game.session.step();
  ASSERT_TRUE(game->terrorist_list);
  ASSERT_EQ(game->terrorist_list->size(), 6u);
  const Vec2 centre = game->player.getPosition().value_or(Vec2{});
  const double range = game->player.getLongRangeRadarRange();
  for (const Entity ship : *game->terrorist_list) {
    EXPECT_EQ(ship.getTypeName(), "Stalker Q7");
    EXPECT_NEAR(distance(ship, centre.x, centre.y), range, 2000);
    EXPECT_DOUBLE_EQ(ship.getImpulseMaxSpeed().forward, 90);
  }
  const std::string ultimatum = "We apologize for the imminent destruction of your ship, but you are harboring "
                                "Ambassador Gremus aboard, a known menace to polite society.";
  EXPECT_EQ(AmbassadorGame::logEntriesReading(game->player, ultimatum), 1);
  ASSERT_TRUE(game.session.pressGM("Terrorist End"));
  game.session.run(2);
  EXPECT_EQ(game->terrorist_list->size(), 6u);
  EXPECT_EQ(AmbassadorGame::logEntriesReading(game->player, ultimatum), 1);
  // One that comes within 5000 lays one jammer, once.
  const Entity first = (*game->terrorist_list)[0];
  first.orderIdle();
  placeBeside(first, game->player, 4000);
  game.session.step();
  game.session.step();
  std::size_t jammers = 0;
  for (auto [entity, jammer] : game.host().each<WarpJammerRecord>()) {
    ++jammers;
    EXPECT_DOUBLE_EQ(jammer.range, 20000);
  }
  EXPECT_EQ(jammers, 1u);
  EXPECT_TRUE(first.get<ambassador::TerroristFields>()->jammer);
}

TEST(AmbassadorThreats, TheUltimatumWaitsForFreeComms) {
  AmbassadorGame game;
  for (const Entity chaser : game->radadirChaserList) chaser.destroy();
  ASSERT_TRUE(game.session.hail(game->player, game->outpost41));
  ASSERT_TRUE(game.session.pressGM("Terrorist End"));
  game.session.run(1);
  EXPECT_FALSE(game->playerFields().ultimatum);
  game.session.closeComms(game->player);
  game.session.step();
  EXPECT_TRUE(game->playerFields().ultimatum);
}

TEST(AmbassadorResearch, DockingBeforeTheTaskMakesNoArtifact) {
  AmbassadorGame game;
  pickUpAmbassador(game);
  ASSERT_TRUE(game.session.dockAt(game->player, game->stationPangora));
  game.session.step();
  EXPECT_FALSE(game->nPangora.isValid());
  EXPECT_TRUE(game->playerFields().report_help.empty());
  EXPECT_EQ(game->nearPangora, DeliverAmbassador::ArtifactState::unset);
}

TEST(AmbassadorResearch, TheTaskComesBeyond10000FromNingling) {
  AmbassadorGame game;
  giveResearchTask(game);
  EXPECT_NE(widget(game->player, "play_msg_fordina_button"), nullptr);
  EXPECT_EQ(game->playerFields().location_help.at("askForPangoraLocation"), "ready");
  EXPECT_EQ(game->nearNakor, DeliverAmbassador::ArtifactState::ready);
  ASSERT_TRUE(game.session.dockAt(game->player, game->stationNakor));
  game.session.step();
  ASSERT_TRUE(game->nNakor.isValid());
  EXPECT_EQ(game->nearNakor, DeliverAmbassador::ArtifactState::created);
  EXPECT_EQ(game->playerFields().report_help.at("askForNakorArtifactLocation"), "ready");
  const Vec2 nakor = game->stationNakor.getPosition().value_or(Vec2{});
  EXPECT_EQ(game->nNakor.getPosition(), (Vec2{nakor.x - 35000, nakor.y - 36000}));
  EXPECT_EQ(game->nNakor.getDescription("notscanned"), "Object with unusual visual properties");
  EXPECT_TRUE(game->nNakor.getDescription("fullscan").starts_with("Sensor readings of interest:\n\t\t\tGamma radiation: "));
  // Counted once, however often it is scanned.
  game->nNakor.setScannedByFaction("Diver Uvud", true);
  game.session.run(1);
  EXPECT_EQ(game->artifact_research_count, 1);
}

TEST(AmbassadorResearch, ThePangoraArtifactExplodes15SecondsAfterTheShipLeaves5000) {
  AmbassadorGame game;
  giveResearchTask(game);
  ASSERT_TRUE(game.session.dockAt(game->player, game->stationPangora));
  game.session.step();
  const Entity artifact = game->nPangora;
  ASSERT_TRUE(artifact.isValid());
  game.session.undock(game->player);
  game.session.step();
  // Within 5000 the warning comes in the same tick and the countdown starts again on every tick.
  placeBeside(game->player, artifact, 4999);
  game.session.step();
  EXPECT_NE(widget(game->player, "Warning"), nullptr);
  EXPECT_EQ(game->plot4, &DeliverAmbassador::pangoraArtifactExplode);
  const int gravity = artifact.get<ambassador::ArtifactFields>()->readings[1];
  game.session.run(20);
  EXPECT_TRUE(artifact.isValid());
  EXPECT_GT(artifact.get<ambassador::ArtifactFields>()->readings[1], gravity + 300);
  placeBeside(game->player, artifact, 5500);
  const double left = game.session.time();
  game.session.run(14.8);
  EXPECT_TRUE(artifact.isValid());
  const double impulse = game->player.getSystemHealth("impulse");
  game.session.run(0.5);
  EXPECT_FALSE(artifact.isValid());
  EXPECT_GT(game.session.time() - left, 15);
  EXPECT_EQ(game->plot4, nullptr);
  // Within 6000 the blast takes 1.3 to 1.5 off the impulse.
  EXPECT_LE(game->player.getSystemHealth("impulse"), impulse - 1.3 + 1e-9);
}

}  // namespace
}  // namespace tarnholm::testing_ambassador
