// The devourer's plot: the staged attack on a planet, the losses and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

bool shown(Game& game, std::string_view text) {
  const auto messages = game.session.messages();
  return std::ranges::find(messages, std::string(text)) != messages.end();
}

std::size_t effectsNear(Game& game, std::string_view component, Vec2 at) {
  std::size_t count = 0;
  for (const Entity& effect : game.host().getEntitiesWithComponent<Entity>(component)) {
    if (distance(effect, at.x, at.y) < 1) ++count;
  }
  return count;
}

TEST(DevourerPlot, DestroysThePlanetFiveSecondsAfterReachingItThenTheElectricExplosion) {
  Game game;
  const Entity planet = game.all("Planet").front();
  const Vec2 at = planet.getPosition().value_or(Vec2{});
  game->devourer.setPosition(at.x + 9500, at.y);
  game.session.step();
  const double reached = game.session.time();
  const auto* plot = game->devourer.get<devour::DevourerFields>();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->planet_target, planet);
  EXPECT_DOUBLE_EQ(plot->destroy_time.value_or(-1), reached);

  game.session.runWhile([&] { return game.session.time() <= reached + 5; }, 10);
  EXPECT_FALSE(planet.isValid()) << "destroyed on the first tick after 5 s";
  EXPECT_EQ(effectsNear(game, "explosion_effect", at), 1u);
  EXPECT_TRUE(game->ejecta.has_value());
  EXPECT_EQ(game->ejecta->size(), 400u);

  game.session.runWhile([&] { return game.session.time() <= reached + 6 + GameSession::kStep; }, 10);
  EXPECT_TRUE(game->devourer.getChecked<devour::DevourerFields>().stage_started[6]);
  EXPECT_FALSE(game->devourer.getChecked<devour::DevourerFields>().planet_target.isValid());
}

TEST(DevourerPlot, AttackStagesWaitForTheDevourerToComeWithinTenUnits) {
  Game game;
  const Entity planet = game.all("Planet").front();
  const Vec2 at = planet.getPosition().value_or(Vec2{});
  game->devourer.setPosition(at.x + 11000, at.y);
  game->devourer.setImpulseMaxSpeed(0, 0);
  game.session.run(8);
  EXPECT_TRUE(planet.isValid());
  EXPECT_FALSE(game->devourer.getChecked<devour::DevourerFields>().destroy_time.has_value());
}

TEST(DevourerPlot, NoPlanetLeftIsARadadirVictory) {
  Game game;
  for (const Entity& planet : game.all("Planet")) game.session.destroy(planet);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_TRUE(shown(game, "All the planets have been destroyed"));
}

TEST(DevourerPlot, TheDevourerDestroyedCountsThePlanetsSavedOnceItsDebrisIsGone) {
  Game game;
  const auto planets = game.all("Planet");
  game.session.destroy(planets[0]);
  game.session.destroy(planets[1]);
  game.session.destroy(game->devourer);
  game.session.step();
  ASSERT_TRUE(game->dev_ejecta.has_value());
  EXPECT_EQ(game->dev_ejecta->size(), 100u);
  EXPECT_FALSE(game.session.winner());
  ASSERT_TRUE(game.session.runUntilVictory(60));
  EXPECT_TRUE(game->dev_ejecta->empty());
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_TRUE(shown(game, "Rizuri Rorurido destroyed. 3 out of 5 planets saved."));
}

TEST(DevourerPlot, WithoutPerSystemDamageTheRadadirWin) {
  Game game;
  game.host().game().setPerSystemDamage(false);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_TRUE(shown(game, "Scenario needs the 'Per-system damage' option under 'Extra settings'"));
  EXPECT_EQ(game.host().game().banner(), "Scenario needs the 'Per-system damage' option under 'Extra settings'");
}

struct WingCase {
  std::string_view murphy;
  std::size_t hornets;
  double next_wing_after;
};

class EscortWing : public testing::TestWithParam<WingCase> {};

TEST_P(EscortWing, ByMurphyAroundTheDevourerAndAgainOnlyLater) {
  Game game({{"Murphy", std::string(GetParam().murphy)}});
  const Vec2 at = game->devourer.getPosition().value_or(Vec2{});
  const Entity ship = game.playerAt("Atlantis", at.x + 7000, at.y);
  ship.setCanBeDestroyed(false);
  // The devourer's escorts: station fleets field Hornets of this type too.
  const auto hornets = [&] {
    std::vector<Entity> found;
    for (const Entity& e : game.all("CpuShip")) {
      if (e.getTypeName() == "MV52 Hornet" && e.getOrderTarget() == game->devourer) found.push_back(e);
    }
    return found;
  };
  game.session.step();
  const std::vector<Entity> wing = hornets();
  ASSERT_EQ(wing.size(), GetParam().hornets);
  for (const Entity& hornet : wing) {
    EXPECT_NEAR(distance(hornet, at.x, at.y), 3500, 200);
  }
  EXPECT_NEAR(game->fieldsOf(ship).devourer_fleet.value_or(0) - game.session.time(), GetParam().next_wing_after,
              0.01);
}

INSTANTIATE_TEST_SUITE_P(Murphy, EscortWing,
                         testing::Values(WingCase{"Easy", 2, 670}, WingCase{"Normal", 3, 640},
                                         WingCase{"Hard", 5, 580}));

}  // namespace
}  // namespace tarnholm::testing_devour
