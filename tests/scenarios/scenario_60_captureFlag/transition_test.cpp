// The transition: flags and decoys become artifacts in their zones, once.
#include <gtest/gtest.h>

#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// Runs the first unpaused tick, then the ticks of the transition window, ending in it.
void runTransition(CaptureFlagGame& game, int ticks = 3) {
  game.session.step();
  game.tickFrom(game->hideEnd() + 0.01, 0.02);
  for (int i = 1; i < ticks; ++i) game.tick(0.02);
  ASSERT_EQ(game->timeDivision, "transition");
}

TEST(CaptureFlagTransition, UnmarkedFlagsGoWhereTheirShipsAreCorrectedIntoTheZone) {
  const struct {
    Vec2 diver_uvud_ship;
    Vec2 diver_uvud_flag;
    Vec2 radadir_ship;
    Vec2 radadir_flag;
  } cases[] = {
      {{-150000, 70000}, {-100000, 50000}, {150000, -70000}, {100000, -50000}},
      {{-100000, -50000}, {-100000, -50000}, {100000, 50000}, {100000, 50000}},
      {{-20000, 3000}, {-20000, 3000}, {0, 3000}, {0, 3000}},
      {{-20000, 3000}, {-20000, 3000}, {-0.5, 3000}, {1, 3000}},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game;
    game.signUp();
    game.session.step();
    game.ship(1).setPosition(c.diver_uvud_ship.x, c.diver_uvud_ship.y);
    game.ship(2).setPosition(c.radadir_ship.x, c.radadir_ship.y);
    game.tickFrom(game->hideEnd() + 0.01, 0.02);
    ASSERT_TRUE(game->pFlag[0] && game->pFlag[1]);
    EXPECT_EQ(game->pFlag[0]->getPosition(), c.diver_uvud_flag);
    EXPECT_EQ(game->pFlag[1]->getPosition(), c.radadir_flag);
    EXPECT_EQ(game->pFlagPos[0], c.diver_uvud_flag);
  }
}

TEST(CaptureFlagTransition, MarkedFlagsAndDecoysArePlacedOnce) {
  CaptureFlagGame game;
  game.signUp();
  const Entity ship = game.ship(1);
  game.session.step();
  ship.setPosition(-30000, 10000);
  game.session.pressButton(ship, "p1FlagButton");
  ship.setPosition(-40000, 49999);
  game.session.pressButton(ship, ship.getCallSign() + "2DecoyButtonWeapons");
  game.session.step();
  ship.setPosition(-40000, 50000);
  game.session.pressButton(ship, ship.getCallSign() + "3DecoyButtonWeapons");
  runTransition(game, 5);

  EXPECT_EQ(game->pFlag[0]->getPosition(), (Vec2{-30000, 10000}));
  EXPECT_EQ(game->decoyFlag[0][2]->getPosition(), (Vec2{-40000, 49999}));
  EXPECT_EQ(game->decoyFlag[0][3], std::nullopt);  // on the zone edge
  EXPECT_EQ(game->decoyFlag[0][1], std::nullopt);  // never marked
  EXPECT_EQ(game->human_flags, (std::vector<Entity>{*game->pFlag[0], *game->decoyFlag[0][2]}));
  EXPECT_EQ(game->radadir_flags, (std::vector<Entity>{*game->pFlag[1]}));
  EXPECT_EQ(game.all("Artifact").size(), 3u);
}

TEST(CaptureFlagTransition, AFlagOnTheZoneEdgeStays) {
  CaptureFlagGame game;
  game.signUp();
  game.session.step();
  game.ship(1).setPosition(-5000, 50000);
  game.session.pressButton(game.ship(1), "p1FlagButton");
  runTransition(game);
  EXPECT_EQ(game->pFlag[0]->getPosition(), (Vec2{-5000, 50000}));
}

TEST(CaptureFlagTransition, ADestroyedFlagShipLeavesTheFlagAtItsWreckOnItsSide) {
  CaptureFlagGame game;
  game.signUp();
  game.session.step();
  game.ship(1).setPosition(2000, 60000);
  game.session.step();
  ASSERT_FALSE(game->p[1]->isValid());
  runTransition(game);
  EXPECT_EQ(game->pFlag[0]->getPosition(), (Vec2{-1, 50000}));
}

TEST(CaptureFlagTransition, WithoutShipsTheFlagsGoToTheFirstStarts) {
  CaptureFlagGame game;
  runTransition(game);
  EXPECT_EQ(game->pFlag[0]->getPosition(), (Vec2{-1000, 0}));
  EXPECT_EQ(game->pFlag[1]->getPosition(), (Vec2{1000, 0}));
}

TEST(CaptureFlagTransition, FlagsAndDecoysByMurphy) {
  const struct {
    std::string murphy;
    bool taken_unscanned;
    double decoy_gravity;
  } cases[] = {{"Easy", true, 20}, {"Normal", false, 20}, {"Hard", false, 15}};
  for (const auto& c : cases) {
    CaptureFlagGame game({{"Murphy", c.murphy}});
    game.signUp();
    game.session.step();
    game.session.pressButton(game.ship(2), game.ship(2).getCallSign() + "1DecoyButtonWeapons");
    runTransition(game);
    const Entity flag = *game->pFlag[1];
    EXPECT_EQ(flag.isScannedByFaction("Diver Uvud"), c.taken_unscanned) << c.murphy;
    EXPECT_FALSE(flag.isScannedByFaction("Radadir"));
    EXPECT_EQ(flag.getDescription("notscanned"), "Flag");
    EXPECT_EQ(flag.getDescription("fullscan"), "Radadir Flag");
    EXPECT_EQ(flag.getRadarSignatureGravity(), 15);
    EXPECT_EQ(flag.getRadarSignatureElectrical(), 10);
    EXPECT_EQ(flag.getRadarSignatureBiological(), 5);
    EXPECT_EQ(flag.scanningComplexity(), game->flagScanComplexity);
    EXPECT_EQ(flag.scanningChannelDepth(), game->flagScanDepth);
    const Entity decoy = *game->decoyFlag[1][1];
    EXPECT_FALSE(decoy.isScannedByFaction("Diver Uvud")) << c.murphy;
    EXPECT_EQ(decoy.getDescription("notscanned"), "Flag");
    EXPECT_EQ(decoy.getDescription("fullscan"), "Radadir Decoy Flag");
    EXPECT_EQ(decoy.getRadarSignatureGravity(), c.decoy_gravity) << c.murphy;
  }
}

TEST(CaptureFlagTransition, HideButtonsAndTheOutlineGo) {
  CaptureFlagGame game;
  game.signUp();
  game.session.step();
  ASSERT_NE(game.widget(game.ship(1), "p1FlagButton"), nullptr);
  const std::vector<Entity> outline = *game->flag_area_boundary_items;
  runTransition(game);
  for (const int slot : {1, 2}) {
    for (const std::string_view position : {"Weapons", "Tactical"}) {
      for (const std::string& caption : CaptureFlagGame::buttonsOn(game.ship(slot), position)) {
        EXPECT_FALSE(caption.starts_with("Drop ")) << caption;
      }
    }
  }
  for (const Entity& marker : outline) EXPECT_FALSE(marker.isValid());
  EXPECT_TRUE(game->boundary_items->front().isValid());
}

}  // namespace
}  // namespace tarnholm
