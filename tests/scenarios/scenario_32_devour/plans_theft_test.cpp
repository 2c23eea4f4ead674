// The crews' counter-measures: the approach, the plans extracted at the Radadir station, the
// virus uploaded, and the weakening by Murphy.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

using devour::PlanExtractor;

class PlansTheft : public testing::Test {
 protected:
  void SetUp() override {
    const Vec2 at = game->devourer.getPosition().value_or(Vec2{});
    ship = game.playerAt("Atlantis", at.x + 4500, at.y);
    ship.setCanBeDestroyed(false);
    friendly = game.stationWhere([&](Entity s) { return s.isFriendly(ship); });
    ASSERT_TRUE(friendly.isValid());
  }

  double points() const { return ship.getReputationPoints().value_or(0); }

  void hailDocked(std::initializer_list<std::string_view> captions) {
    game.dockAt(ship, friendly);
    ASSERT_TRUE(ship.isDocked(friendly));
    ASSERT_TRUE(game.session.hail(ship, friendly));
    ASSERT_TRUE(game.choose(ship, captions)) << game.page(ship);
  }

  int weakenedBeams() const {
    int count = 0;
    for (int beam = 0; beam < 16; ++beam) count += game->devourer.getBeamWeaponRange(beam) == 1000 ? 1 : 0;
    return count;
  }

  Game game;
  Entity ship;
  Entity friendly;
};

TEST_F(PlansTheft, FromTheApproachToTheUploadedVirus) {
  const double start = points();
  game.session.step();
  EXPECT_TRUE(game->approached_devourer);
  EXPECT_DOUBLE_EQ(points(), start + 20);

  const std::string how = "How do we destroy " + game->devourer.getCallSign() + "?";
  hailDocked({"I need information", how, "Where can we get the plans for the Rizuri Rorurido?",
              "How can we get those plans?", "What? There must be something we can do",
              "Sneak aboard the station and steal the plans.", "That sounds better than nothing. Let's try it",
              "Got it. Please install it quickly"});
  EXPECT_EQ(game->fieldsOf(ship).plan_extractor, PlanExtractor::Installed);
  ASSERT_TRUE(game->station_radadir);
  const Entity radadir = *game->station_radadir;
  EXPECT_EQ(radadir.getFaction(), "Radadir");

  ship.commandUndock();
  const Vec2 plans_at = radadir.getPosition().value_or(Vec2{});
  ship.setPosition(plans_at.x + 2000, plans_at.y);
  game.session.step();
  ASSERT_TRUE(game.host().pressCustomButton(ship, "extract_button_eng"));
  const double before = points();
  game.session.run(46);
  ship.setPosition(plans_at.x + 2000, plans_at.y);
  EXPECT_EQ(game->fieldsOf(ship).plan_extractor, PlanExtractor::Installed);
  game.session.run(1.5);
  EXPECT_EQ(game->fieldsOf(ship).plan_extractor, PlanExtractor::Extracted);
  EXPECT_DOUBLE_EQ(points(), before + 50);

  hailDocked({"I need information", how, "We got the plans. Now what?", "How do we upload this virus?"});
  EXPECT_TRUE(game->fieldsOf(ship).virus_upload);
  ship.commandUndock();
  const Vec2 at = game->devourer.getPosition().value_or(Vec2{});
  ship.setPosition(at.x + 2500, at.y);
  game.session.step();
  const double before_upload = points();
  ASSERT_TRUE(game.host().pressCustomButton(ship, "deploy_virus_dmg"));
  EXPECT_DOUBLE_EQ(points(), before_upload + 100);
  EXPECT_EQ(weakenedBeams(), 6);
  EXPECT_DOUBLE_EQ(game->devourer.getTubeLoadTime(5), 180);
  EXPECT_DOUBLE_EQ(game->devourer.getTubeLoadTime(6), 3);
  game.session.step();
  EXPECT_FALSE(game.host().pressCustomButton(ship, "deploy_virus_eng")) << "one upload per ship";
}

TEST_F(PlansTheft, LeavingRangeLosesTheExtractionUnderWay) {
  game->station_radadir = game.stationWhere([](Entity s) { return s.getFaction() == "Radadir"; });
  game->fieldsOf(ship).plan_extractor = PlanExtractor::Installed;
  const Vec2 plans_at = game->station_radadir->getPosition().value_or(Vec2{});
  ship.setPosition(plans_at.x + 2000, plans_at.y);
  game.session.step();
  ASSERT_TRUE(game.host().pressCustomButton(ship, "extract_button_epl"));
  game.session.run(37);
  ship.setPosition(plans_at.x + 2600, plans_at.y);
  game.session.step();
  EXPECT_FALSE(game->fieldsOf(ship).extract_time);
  ship.setPosition(plans_at.x + 2000, plans_at.y);
  game.session.run(15);
  EXPECT_EQ(game->fieldsOf(ship).plan_extractor, PlanExtractor::Installed) << "a new press starts 47 s afresh";
  EXPECT_TRUE(game.host().pressCustomButton(ship, "extract_button_dmg"));
}

struct NerfCase {
  std::string_view murphy;
  int beams;
  int tubes;
};

class Weakening : public testing::TestWithParam<NerfCase> {};

TEST_P(Weakening, TheGMButtonWeakensBeamsAndTubesByMurphy) {
  Game game({{"Murphy", std::string(GetParam().murphy)}});
  game.session.step();
  ASSERT_TRUE(game.session.pressGM("Nerf Devourer"));
  const Entity devourer = game->devourer;
  int beams = 0;
  int tubes = 0;
  for (int i = 0; i < 16; ++i) beams += devourer.getBeamWeaponRange(i) == 1000 ? 1 : 0;
  for (int i = 0; i < 15; ++i) tubes += devourer.getTubeLoadTime(i) == 180 ? 1 : 0;
  EXPECT_EQ(beams, GetParam().beams);
  EXPECT_EQ(tubes, GetParam().tubes);

  ASSERT_TRUE(game.session.pressGM("Un-nerf Devourer"));
  EXPECT_DOUBLE_EQ(devourer.getBeamWeaponRange(0), 3200);
  EXPECT_DOUBLE_EQ(devourer.getBeamWeaponDirection(3), 67.5);
  EXPECT_DOUBLE_EQ(devourer.getTubeLoadTime(2), 3);
}

INSTANTIATE_TEST_SUITE_P(Murphy, Weakening,
                         testing::Values(NerfCase{"Easy", 8, 9}, NerfCase{"Normal", 6, 6}, NerfCase{"Hard", 4, 3}));

}  // namespace
}  // namespace tarnholm::testing_devour
