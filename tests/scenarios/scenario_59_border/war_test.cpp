// The war's stages, by their timers and by the GM, and the ways it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

bool announced(BorderGame& game, std::string_view text) {
  const std::vector<std::string> messages = game.session.messages();
  return std::ranges::any_of(messages, [&](const std::string& message) { return message.starts_with(text); });
}

bool hasButton(BorderGame& game, std::string_view caption) {
  const std::vector<std::string> buttons = game.session.gmButtons();
  return std::ranges::find(buttons, caption) != buttons.end();
}

Color colourOf(Entity zone) { return zone.get<ZoneRecord>()->color; }

// Runs the countdown down to a little above 0, then shows that one tick more leaves the stage
// standing and the next ends it.
void runOut(BorderGame& game, std::optional<double>& countdown, std::string_view message) {
  ASSERT_TRUE(countdown);
  countdown = 0.07;
  game.session.step();
  EXPECT_FALSE(announced(game, message)) << message;
  game.session.step();
  EXPECT_TRUE(announced(game, message)) << message;
}

TEST(BorderStages, TheTimersCarryTheWarFromTreatyToFullWar) {
  BorderGame game;
  EXPECT_EQ(game->plot1, &BorderWar::treatyHolds);
  game.session.step();
  EXPECT_EQ(game->game_state, "treaty holds");
  ASSERT_TRUE(game->treatyTimer);
  EXPECT_GE(*game->treatyTimer, 240 - 0.05);
  EXPECT_LE(*game->treatyTimer, 540);

  runOut(game, game->treatyTimer, "Radadirs Belligerent");
  EXPECT_EQ(game->plot1, &BorderWar::treatyStressed);
  ASSERT_TRUE(game->treatyStressTimer);
  EXPECT_GE(*game->treatyStressTimer, 240);
  EXPECT_TRUE(game->treaty);

  runOut(game, game->treatyStressTimer, "War With Radadirs Declared");
  EXPECT_FALSE(game->treaty);
  EXPECT_EQ(game->plot1, &BorderWar::limitedWar);
  for (const Entity zone : game->borderZone) EXPECT_EQ(colourOf(zone), (Color{255, 0, 0, 255}));
  ASSERT_TRUE(game->limitedWarTimer);
  EXPECT_GE(*game->limitedWarTimer, 300 - 0.05);
  EXPECT_LE(*game->limitedWarTimer, 600);

  runOut(game, game->limitedWarTimer, "Radadirs Target Civilians. Destroy All Radadirs");
  EXPECT_EQ(game->plot1, nullptr);
  EXPECT_EQ(game->game_state, "full war");
}

TEST(BorderStages, ATimedGameHasShortStagesAndHalfTheTimeForLimitedWar) {
  BorderGame game({{"Timed", "45"}});
  game.session.step();
  ASSERT_TRUE(game->treatyTimer);
  EXPECT_GE(*game->treatyTimer, 30 - 0.05);
  EXPECT_LE(*game->treatyTimer, 300);
  runOut(game, game->treatyTimer, "Radadirs Belligerent");
  runOut(game, game->treatyStressTimer, "War With Radadirs Declared");
  // Half of what was left when war came, before that tick's second was counted off the clock.
  EXPECT_NEAR(*game->limitedWarTimer, (game->gameTimeLimit + GameSession::kStep) / 2, 1e-9);
}

TEST(BorderStages, TheGMsButtonsBringEachStageAtTheNextTick) {
  BorderGame game;
  game.session.step();
  ASSERT_TRUE(hasButton(game, "belligerent"));
  ASSERT_TRUE(game.session.pressGM("belligerent"));
  EXPECT_FALSE(hasButton(game, "belligerent"));
  EXPECT_FALSE(announced(game, "Radadirs Belligerent"));
  game.session.step();
  EXPECT_TRUE(announced(game, "Radadirs Belligerent"));
  ASSERT_TRUE(hasButton(game, "Limited War"));
  ASSERT_TRUE(game.session.pressGM("Limited War"));
  game.session.step();
  EXPECT_TRUE(announced(game, "War With Radadirs Declared"));
  EXPECT_FALSE(hasButton(game, "Limited War"));
  ASSERT_TRUE(hasButton(game, "Full War"));
  ASSERT_TRUE(game.session.pressGM("Full War"));
  game.session.step();
  EXPECT_TRUE(announced(game, "Radadirs Target Civilians. Destroy All Radadirs"));
  game.session.step();
  for (const char* button : {"belligerent", "Limited War", "Full War"}) EXPECT_FALSE(hasButton(game, button));
}

TEST(BorderStages, ASubmenuHidesTheStageButtonUntilTheMainMenuIsBack) {
  BorderGame game;
  game.session.step();
  ASSERT_TRUE(game.session.pressGM("+debug"));
  game.session.step();
  EXPECT_FALSE(hasButton(game, "belligerent"));
  ASSERT_TRUE(game.session.pressGM("-From Debug"));
  EXPECT_FALSE(hasButton(game, "belligerent"));
  game.session.step();
  EXPECT_TRUE(hasButton(game, "belligerent"));
}

// Brings the next enemy border check to the coming tick but one, and plays up to it.
void nextEnemyCheck(BorderGame& game, Entity ship, Vec2 at) {
  ship.setPosition(at.x, at.y);
  game->enemyBorderCheckTimer = 0.07;
  game.session.step();
  game.session.step();
}

TEST(BorderSentries, AnEnemyTwoChecksInAWatchedZoneTurnsItYellowUntilTwoChecksWithout) {
  BorderGame game;
  ASSERT_GE(game->enemyFleetList.size(), 2u);
  const Entity intruder = game->enemyFleetList[0];
  const Entity unwatched = game->enemyFleetList[1];
  const Entity zone = game->borderZone[0];
  const Entity fourteenth = game->borderZone[13];
  unwatched.setPosition(insideOf(fourteenth).x, insideOf(fourteenth).y);
  const Color blue{0, 0, 255, 255};
  const Color yellow{255, 255, 0, 255};
  const Color red{255, 0, 0, 255};
  const auto detect = [](Entity z) {
    const auto* fields = z.get<border::ZoneFields>();
    return fields ? fields->detect : 0;
  };

  intruder.setPosition(insideOf(zone).x, insideOf(zone).y);
  game->enemyBorderCheckTimer = 0.07;
  game.session.step();
  EXPECT_FALSE(game->enemyEverDetected);
  game.session.step();
  EXPECT_TRUE(game->enemyEverDetected);
  EXPECT_EQ(detect(zone), 1);
  EXPECT_EQ(colourOf(zone), blue);
  nextEnemyCheck(game, intruder, insideOf(zone));
  EXPECT_EQ(detect(zone), 2);
  EXPECT_EQ(colourOf(zone), yellow);
  nextEnemyCheck(game, intruder, insideOf(zone));
  EXPECT_EQ(detect(zone), 2);
  // Beyond the thirteenth zone nobody watches.
  EXPECT_EQ(detect(fourteenth), 0);
  EXPECT_EQ(colourOf(fourteenth), blue);

  nextEnemyCheck(game, intruder, {0, 0});
  EXPECT_EQ(detect(zone), 1);
  EXPECT_EQ(colourOf(zone), yellow);
  nextEnemyCheck(game, intruder, {0, 0});
  EXPECT_EQ(detect(zone), 0);
  EXPECT_EQ(colourOf(zone), blue);

  // Once the treaty is gone a zone left clear turns red.
  game->treaty = false;
  nextEnemyCheck(game, intruder, insideOf(zone));
  nextEnemyCheck(game, intruder, insideOf(zone));
  EXPECT_EQ(colourOf(zone), yellow);
  nextEnemyCheck(game, intruder, {0, 0});
  nextEnemyCheck(game, intruder, {0, 0});
  EXPECT_EQ(colourOf(zone), red);
}

TEST(BorderEnds, StayingInABorderZoneUnderTheTreatyLosesTwoSecondsAfterTheTenthCheck) {
  BorderGame game;
  const Vec2 inside = insideOf(game->borderZone[0]);
  const Entity ship = shipAt(game, "Atlantis", inside.x, inside.y);
  ASSERT_TRUE(game->borderZone[0].isInside(ship));
  for (int check = 1; check < 10; ++check) game.session.step();
  EXPECT_EQ(game->plotPB, &BorderWar::playerBorderCheck);
  game.session.step();
  EXPECT_EQ(game->plotPB, &BorderWar::displayDefeatResults);
  game.session.run(1.9);
  EXPECT_FALSE(game.session.winner());
  EXPECT_TRUE(game.session.runUntilVictory(0.2));
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_EQ(game->game_state, "victory-radadir");
  EXPECT_TRUE(announced(game, "Player violated treaty terms by crossing neutral border zone"));
}

TEST(BorderEnds, AShipThatLeavesInTimeIsForgivenACheckForEveryCheckOutside) {
  BorderGame game;
  const Vec2 inside = insideOf(game->borderZone[0]);
  const Entity ship = shipAt(game, "Atlantis", inside.x, inside.y);
  for (int check = 1; check < 10; ++check) game.session.step();
  ship.setPosition(0, 0);
  for (int check = 0; check < 5; ++check) game.session.step();
  EXPECT_EQ(game->borderZone[0].get<border::ZoneFields>()->out_of_bounds, 4);
  ship.setPosition(inside.x, inside.y);
  for (int check = 0; check < 5; ++check) game.session.step();
  EXPECT_EQ(game->plotPB, &BorderWar::playerBorderCheck);
  game.session.step();
  EXPECT_EQ(game->plotPB, &BorderWar::displayDefeatResults);
}

TEST(BorderEnds, NoCheckOnceWarIsDeclared) {
  BorderGame game;
  game->treaty = false;
  const Vec2 inside = insideOf(game->borderZone[0]);
  shipAt(game, "Atlantis", inside.x, inside.y);
  game.session.run(2);
  EXPECT_EQ(game->plotPB, &BorderWar::playerBorderCheck);
}

TEST(BorderEnds, TheTimedGameIsWonWhenTheClockRunsOut) {
  BorderGame game({{"Timed", "30"}});
  EXPECT_DOUBLE_EQ(game->gameTimeLimit, 1800);
  game.session.step();
  EXPECT_NEAR(game->gameTimeLimit, 1800 - 0.05, 1e-9);
  game->gameTimeLimit = 0.07;
  game.session.step();
  EXPECT_FALSE(game.session.winner());
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game->game_state, "victory-human");
  EXPECT_TRUE(announced(game, "Player survived for 30 minutes"));
}

TEST(BorderEnds, ThirtyMinutesAreWonAtTheEighteenHundredthSecond) {
  BorderGame game({{"Timed", "30"}});
  game.session.run(1799.9);
  EXPECT_FALSE(game.session.winner());
  EXPECT_TRUE(game.session.runUntilVictory(0.3));
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_GE(game.session.time(), 1800 - 1e-6);
  EXPECT_LE(game.session.time(), 1800 + GameSession::kStep + 1e-6);
}

// The evaluations need their base: the assets are recorded once little of the treaty is left.
void recordAssets(BorderGame& game) {
  game.session.step();
  *game->treatyTimer = 39;
  game.session.step();
  ASSERT_TRUE(game->initialAssetsEvaluated);
}

TEST(BorderEnds, StationsDestroyedEndTheWarEachWay) {
  {
    BorderGame game;
    recordAssets(game);
    for (const Entity station : stationsOf(game, "Radadir")) station.destroy();
    EXPECT_TRUE(game.session.runUntilVictory(3.2));
    EXPECT_EQ(game.session.winner(), "Diver Uvud");
    EXPECT_EQ(game->enemyStationDestroyedList.names.size(), game->radadirStationList.size());
  }
  {
    BorderGame game;
    recordAssets(game);
    for (const Entity station : stationsOf(game, "Diver Uvud")) station.destroy();
    EXPECT_TRUE(game.session.runUntilVictory(3.2));
    EXPECT_EQ(game.session.winner(), "Radadir");
    EXPECT_EQ(game->game_state, "victory-radadir");
  }
}

TEST(BorderEnds, TheRadadirGiveUpOnlyBelowTheirThreshold) {
  BorderGame game;
  recordAssets(game);
  // Without fleets nothing moves the evaluations but what the test destroys.
  for (const Entity ship : game->enemyFleetList) ship.destroy();
  for (const Entity ship : game->friendlyFleetList) ship.destroy();
  stationsOf(game, "Radadir").front().destroy();
  const double radadir = game->warStats().radadir_evaluation;
  ASSERT_LT(radadir, 65);
  game->destructionDifferenceEndCondition = 100;
  game->friendlyDestructionDefeatCondition = 0;
  game->enemyDestructionVictoryCondition = radadir;
  game.session.run(3.2);
  EXPECT_FALSE(game.session.winner());
  game->enemyDestructionVictoryCondition = radadir + 0.001;
  EXPECT_TRUE(game.session.runUntilVictory(3.2));
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

}  // namespace
}  // namespace tarnholm::testing_border
