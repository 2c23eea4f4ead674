#include "libs/mission_kit/scored_fleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/mission_kit/kit_world.h"
#include "libs/mission_kit/row_lookup.h"

namespace tarnholm {
namespace {

class ScoredFleetTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  double scoreOf(Entity ship) const {
    return findRow(scoredTemplates(), ship.getTypeName().value_or(""), &ScoredTemplate::name)->score;
  }

};

// The seventeenth row is the "Odin": missions that draw from the first 17 rows can still meet it.
TEST_F(ScoredFleetTest, TheTableRunsFromTheHornetThroughTheOdinToTheStorm) {
  const auto rows = scoredTemplates();
  ASSERT_EQ(rows.size(), 33U);
  EXPECT_EQ(rows.front().name, "MT52 Hornet");
  EXPECT_EQ(rows[16].name, "Odin");
  EXPECT_EQ(rows[16].score, 250);
  EXPECT_EQ(rows.back().name, "Storm");
  EXPECT_EQ(std::ranges::min_element(rows, {}, &ScoredTemplate::score)->name, "Vedodoza Drone");
}

// With 10 left a template may score up to 10 × 1.1 + 5 = 16: one of 16 is taken, one of 16.5 drawn
// again.
TEST_F(ScoredFleetTest, ATemplateAboveTheThresholdIsDrawnAgain) {
  const ScoredTemplate rows[] = {{"MT52 Hornet", 16}, {"Adder MK5", 16.5}};
  host.rng().queueTestDraw(1, 2, 2);
  host.rng().queueTestDraw(1, 2, 2);
  host.rng().queueTestDraw(1, 2, 1);
  const std::vector<Entity> fleet = spawnScoredFleet(env, {.strength = 10, .templates = rows});
  ASSERT_EQ(fleet.size(), 1U);
  EXPECT_EQ(fleet[0].getTypeName(), "MT52 Hornet");
  EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
}

// A table where nothing ever fits ends after the bound with its cheapest row and says so.
TEST_F(ScoredFleetTest, TheRedrawIsBoundedAndFallsBackToTheCheapestRow) {
  const ScoredTemplate rows[] = {{"Odin", 250}, {"Atlantis X23", 50}};
  const std::vector<Entity> fleet = spawnScoredFleet(env, {.strength = 5, .templates = rows});
  ASSERT_EQ(fleet.size(), 1U);
  EXPECT_EQ(fleet[0].getTypeName(), "Atlantis X23");
  EXPECT_EQ(host.log().lines().back(), "spawnScoredFleet: no template fitted in 1000 draws; sending a Atlantis X23");
}

TEST_F(ScoredFleetTest, TheCommonTableNeverNeedsTheFallback) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    testing_kit::KitWorld world(seed);
    const std::vector<Entity> fleet = spawnScoredFleet(world.env, {.strength = 5});
    // Only templates of score up to 10.5 fit 5; a first ship of 4 leaves 1, so a second of 6.1 at most.
    ASSERT_FALSE(fleet.empty());
    EXPECT_LE(scoreOf(fleet[0]), 10.5);
    if (fleet.size() > 1) {
      EXPECT_EQ(scoreOf(fleet[0]), 4);
      EXPECT_LE(scoreOf(fleet[1]), 6.1);
    }
    EXPECT_LE(fleet.size(), 2U);
    EXPECT_TRUE(std::ranges::none_of(world.host.log().lines(), [](const std::string& line) {
      return line.starts_with("spawnScoredFleet: no template fitted");
    }));
  }
}

TEST_F(ScoredFleetTest, TheScoresReachTheStrengthAndTheLastShipPassesItByLittle) {
  for (const double strength : {5.0, 24.0, 61.6, 250.0}) {
    const std::vector<Entity> fleet = spawnScoredFleet(env, {.strength = strength});
    double before_last = 0;
    for (std::size_t i = 0; i + 1 < fleet.size(); ++i) before_last += scoreOf(fleet[i]);
    EXPECT_LT(before_last, strength) << strength;
    const double left = strength - before_last;
    EXPECT_LE(scoreOf(fleet.back()), left * 1.1 + 5) << strength;
    EXPECT_GE(before_last + scoreOf(fleet.back()), strength) << strength;
  }
}

// Each fleet draws its spacing and its layout once; over seeds both layouts come, and every ship
// stands in its slot, roaming in the fleet's faction, fitted out once.
TEST_F(ScoredFleetTest, ShipsStandInTheirSlotsOfOneSpacingAndLayout) {
  bool square = false;
  bool hexagon = false;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    testing_kit::KitWorld world(seed);
    int fitted = 0;
    const Vec2 origin{1000, -2000};
    const ScoredFleetDef def{.origin = origin,
                             .strength = 80,
                             .faction = "Dizede",
                             .fit_out = [&](Entity, const ScoredTemplate&) { ++fitted; }};
    const std::vector<Entity> fleet = spawnScoredFleet(world.env, def);
    ASSERT_GE(fleet.size(), 2U);
    EXPECT_EQ(fitted, static_cast<int>(fleet.size()));
    EXPECT_EQ(fleet[0].getPosition(), origin);
    const Vec2 second = *fleet[1].getPosition();
    // Slot 2 is (1, 0) in the square and (2, 0) in the hexagon.
    const double step = second.x - origin.x;
    const bool in_square = step >= 300 && step <= 500;
    square = square || in_square;
    hexagon = hexagon || !in_square;
    const double spacing = in_square ? step : step / 2;
    EXPECT_GE(spacing, 300);
    EXPECT_LE(spacing, 500);
    const auto slots = in_square ? squareFormation() : hexagonalFormation();
    for (std::size_t n = 0; n < fleet.size(); ++n) {
      EXPECT_EQ(fleet[n].getPosition(), (origin + Vec2{slots[n].x * spacing, slots[n].y * spacing})) << n;
      EXPECT_EQ(fleet[n].getFaction(), "Dizede");
      EXPECT_EQ(fleet[n].getOrder(), "Roaming");
    }
  }
  EXPECT_TRUE(square);
  EXPECT_TRUE(hexagon);
}

// A mission's own builder makes each ship; the fleet still stands it in its slot and fits it out.
TEST_F(ScoredFleetTest, AMissionsBuilderMakesTheShipsThatTheFleetSetsOut) {
  const ScoredTemplate rows[] = {{"Adder MK5", 4}};
  int fitted = 0;
  const std::vector<Entity> ships =
      spawnScoredFleet(env, {.origin = {100, 200},
                             .strength = 8,
                             .templates = rows,
                             .spacing = {DrawKind::whole, 500, 500},
                             .make = [this](const ScoredTemplate&) {
                               return env.CpuShip().setFaction("Dizede").setTemplate("Adder MK4").setTypeName("Own");
                             },
                             .fit_out = [&](Entity, const ScoredTemplate&) { ++fitted; }});
  ASSERT_EQ(ships.size(), 2U);
  EXPECT_EQ(fitted, 2);
  for (const Entity ship : ships) {
    EXPECT_EQ(ship.getTypeName(), "Own");
    EXPECT_EQ(ship.getFaction(), "Dizede");
  }
  EXPECT_EQ(*ships[0].getPosition(), (Vec2{100, 200}));
}

TEST_F(ScoredFleetTest, ATableWithoutRowsMakesNoShip) {
  EXPECT_TRUE(spawnScoredFleet(env, {.strength = 50, .templates = {}}).empty());
}

}  // namespace
}  // namespace tarnholm
