// The gap sensor reports as the crew reads them, and the zone animation that a report starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_50_gaps/gaps_game.h"

namespace tarnholm::testing_gaps {
namespace {

// The crew of the mine layer reads a gap's report from the home station.
std::string report(GapsGame& game, std::string_view side) {
  const std::string label = "What do the sensors show for the " + std::string(side) + " gap?";
  return game.talk(game->player, game->homeStation,
                   {"What are my current orders?", "What is a minefield?", std::string_view(label)});
}

TEST(GapsReports, EachReportReadsItsGapsCountsInItsOwnWords) {
  const struct {
    const char* murphy;
    Gap gap;
    const char* side;
    const char* text;
  } cases[] = {
      {"Easy", Gap::north, "north",
       "Count within 1.5U radius: 9.\nYou need twelve.\nSensors refresh every 5 seconds.\nNext refresh in "
       "approximately 3 seconds."},
      {"Easy", Gap::west, "west",
       "Count within radius: 9\nYou need twelve.\nSensors refresh every 5 seconds\nNext refresh in approximately 3 "
       "seconds."},
      {"Normal", Gap::north, "north",
       "Count within 1.5U radius: 9.\nCount on the right: 4.\nCount on the left: 5.\n\nYou need six in each sensor "
       "scan area.\nSensors refresh every 10 seconds.\nNext refresh in approximately 3 seconds."},
      {"Normal", Gap::south, "south",
       "Count within 1.5U radius: 9\nCount on the right: 4\nCount on the left: 5\n\nYou need six in each sensor scan "
       "area\nSensors refresh every 10 seconds\nNext refresh in approximately 3 seconds."},
      {"Normal", Gap::east, "east",
       "Count within radius: 9\nCount below: 4\nCount above: 5\n\nYou need six in each sensor scan area\nSensors "
       "refresh every 10 seconds\nNext refresh in approximately 3 seconds."},
      {"Hard", Gap::north, "north",
       "Count within 1.5U radius: 9.\nCount near middle on the right: 1.\nCount near middle on the left: 2.\nCount "
       "near asteroids on the left: 3.\nCount near asteroids on the right: 4.\n\nYou need three in each sensor scan "
       "area.\nSensors refresh every 15 seconds.\nNext refresh in approximately 3 seconds."},
      {"Hard", Gap::west, "west",
       "Count within radius: 9\nCount near middle below: 1\nCount near middle above: 2\nCount near asteroids above: "
       "3\nCount near asteroids below: 4\n\nYou need three in each sensor scan area\nSensors refresh every 15 "
       "seconds\nNext refresh in approximately 3 seconds."},
  };
  for (const auto& c : cases) {
    GapsGame game({{"Murphy", c.murphy}});
    gaps::GapState& state = game->gapState(c.gap);
    state.ObjCount = 9;
    state.div1 = {4, 5};
    state.div2 = {1, 2, 3, 4};
    game->gapCheckDelayTimer = 3.9;
    EXPECT_EQ(report(game, c.side), c.text) << c.murphy << " " << c.side;
    EXPECT_TRUE(state.gap_graphic) << c.murphy << " " << c.side;
  }
}

TEST(GapsReports, BeforeTheChecksRunAReportShowsNoCountsAndTheFullInterval) {
  GapsGame game;
  EXPECT_EQ(report(game, "east"),
            "Count within radius: -1\nCount below: 0\nCount above: 0\n\nYou need six in each sensor scan area\nSensors "
            "refresh every 10 seconds\nNext refresh in approximately 10 seconds.");
}

TEST(GapsReports, TheCriteriaListTheLevelsRulesAndTheOpenGapsReports) {
  const struct {
    const char* murphy;
    int rules;
  } cases[] = {{"Easy", 2}, {"Normal", 3}, {"Hard", 4}};
  for (const auto& c : cases) {
    GapsGame game({{"Murphy", c.murphy}});
    game->gapState(Gap::south).Met = true;
    const std::string page = game.talk(game->player, game->homeStation, {"What are my current orders?", "What is a minefield?"});
    EXPECT_EQ(page.starts_with("For the automated sensors on station " + game->homeStation.getCallSign()), true);
    EXPECT_EQ(page.find("   3. Must be centered") != std::string::npos, c.rules >= 3) << c.murphy;
    EXPECT_EQ(page.find("   4. Must be along 20U") != std::string::npos, c.rules >= 4) << c.murphy;
    EXPECT_EQ(game.session.replies(game->player),
              (std::vector<std::string>{"What do the sensors show for the north gap?",
                                        "What do the sensors show for the east gap?",
                                        "What do the sensors show for the west gap?", "Back"}));
  }
}

// A zone's corners on the map: the host keeps them about the zone's position.
std::vector<Vec2> cornersOf(Entity zone) {
  const Vec2 at = zone.getPosition().value_or(Vec2{});
  std::vector<Vec2> corners;
  for (const Vec2 point : zone.get<ZoneRecord>()->points) corners.push_back({at.x + point.x, at.y + point.y});
  return corners;
}

double hexagonBlue(GapsGame& game, Gap gap) { return game->gapState(gap).gap_zones.front().get<ZoneRecord>()->color.b; }

TEST(GapsGraphics, AReportRunsOneSixStepAnimationAndLeavesNoZone) {
  const struct {
    const char* murphy;
    std::size_t zones;
  } cases[] = {{"Easy", 1}, {"Normal", 3}, {"Hard", 5}};
  for (const auto& c : cases) {
    GapsGame game({{"Murphy", c.murphy}});
    report(game, "north");
    EXPECT_TRUE(game->gapState(Gap::north).gap_zones.empty());
    game.session.step();
    ASSERT_EQ(game->gapState(Gap::north).gap_zones.size(), c.zones) << c.murphy;
    EXPECT_EQ(zones(game).size(), c.zones);
    std::vector<double> shades{hexagonBlue(game, Gap::north)};
    // A second report while it runs starts nothing new.
    report(game, "north");
    while (game->gapState(Gap::north).gap_phase) {
      const int phase = *game->gapState(Gap::north).gap_phase;
      game.session.step();
      if (game->gapState(Gap::north).gap_phase && *game->gapState(Gap::north).gap_phase != phase) {
        shades.push_back(hexagonBlue(game, Gap::north));
        EXPECT_EQ(game->gapState(Gap::north).gap_zones.size(), c.zones);
      }
    }
    EXPECT_EQ(shades, (std::vector<double>{64, 64, 192, 96, 160, 255})) << c.murphy;
    EXPECT_TRUE(zones(game).empty()) << c.murphy;
    EXPECT_FALSE(game->gapState(Gap::north).gap_graphic);
    game.session.run(2);
    EXPECT_TRUE(zones(game).empty()) << c.murphy;
  }
}

TEST(GapsGraphics, TheHexagonsCornersLieOnTheCountingCircleAndTurnTenDegreesAStep) {
  GapsGame game({{"Murphy", "Hard"}});
  report(game, "east");
  game.session.step();
  const double angle = game->gapState(Gap::east).gap_angle;
  EXPECT_GE(angle, 0);
  EXPECT_LE(angle, 10);
  const std::vector<Vec2> corners = cornersOf(game->gapState(Gap::east).gap_zones.front());
  ASSERT_EQ(corners.size(), 6u);
  for (const Vec2 corner : corners) EXPECT_NEAR(std::hypot(corner.x - 20000, corner.y), 1500, 1e-6);
  game.session.run(1.1);
  EXPECT_DOUBLE_EQ(game->gapState(Gap::east).gap_angle, angle + 10);
  // The band squares of the east gap: 750 wide across x from 19625 to 20375.
  const std::vector<Vec2> square = cornersOf(game->gapState(Gap::east).gap_zones[1]);
  ASSERT_EQ(square.size(), 4u);
  EXPECT_EQ(square[0], (Vec2{19625, -1500}));
  EXPECT_EQ(square[2], (Vec2{20375, -750}));
}

TEST(GapsGraphics, TheSectionZonesChangeColourStepByStep) {
  GapsGame game({{"Murphy", "Normal"}});
  report(game, "south");
  game.session.step();
  const auto colours = [&] {
    std::vector<Color> found;
    for (std::size_t n = 1; n < game->gapState(Gap::south).gap_zones.size(); ++n) {
      found.push_back(game->gapState(Gap::south).gap_zones[n].get<ZoneRecord>()->color);
    }
    return found;
  };
  EXPECT_EQ(colours(), (std::vector<Color>{{128, 0, 0, 255}, {0, 128, 0, 255}}));
  game.session.run(1.1);
  EXPECT_EQ(colours(), (std::vector<Color>{{128, 0, 128, 255}, {128, 0, 0, 255}}));
}

TEST(GapsGraphics, NoStepRunsWhileThePauseLasts) {
  GapsGame game;
  report(game, "west");
  for (int n = 0; n < 200; ++n) game.session.stepPaused();
  EXPECT_FALSE(game->gapState(Gap::west).gap_phase);
  game.session.step();
  EXPECT_EQ(game->gapState(Gap::west).gap_phase, 1);
}

TEST(GapsGraphics, TwoGapsAnimateAtOnce) {
  GapsGame game;
  report(game, "west");
  report(game, "north");
  game.session.step();
  EXPECT_EQ(game->gapState(Gap::west).gap_phase, 1);
  EXPECT_EQ(game->gapState(Gap::north).gap_phase, 1);
  EXPECT_EQ(zones(game).size(), 6u);
}

}  // namespace
}  // namespace tarnholm::testing_gaps
