// The research contact: the request, the digit entry of the four percentages against the target
// and a decoy, the hint after five minutes, the boarding and the uncloaking beside the target.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

// The harassment over and the request taken, the Striker undocked near the first station.
struct ResearchGame : ScavengerGame {
  ResearchGame() {
    scenario().plot1 = nullptr;
    scenario().dizede_harassment_upgrade = true;
    for (const Entity ship : all("CpuShip")) ship.destroy();
    EXPECT_TRUE(session.dockAt(p(), station()));
    talk(p(), station(), {"Asteroid research request", "Contact Ravor RaZidav", "We will look, but can't promise anything"});
  }
  Entity p() { return scenario().player; }
  Entity station() { return scenario().first_station; }
  /// The page after the four readings are entered digit by digit.
  std::string enter(const std::array<double, 4>& readings) {
    talk(p(), station(), {"Contact Ravor RaZidav", "We think so"});
    for (const double reading : readings) {
      const int tenths = static_cast<int>(std::lround(reading * 10));
      choose(p(), {"10's digit " + std::to_string(tenths / 100), "1's digit " + std::to_string(tenths / 10 % 10),
                   "after decimal digit " + std::to_string(tenths % 10)});
    }
    return page(p());
  }
};

TEST(ScavengerResearch, TheTargetsReadingsIdentifyItAndADecoysDoNot) {
  ResearchGame game;
  const std::array<double, 4> target = game->target_composition;
  const std::string miss = game.enter({target[0] == 1.5 ? 1.4 : 1.5, target[1], target[2], target[3]});
  EXPECT_TRUE(miss.starts_with("Unfortunately, those compositional percentages you provided:\nosmium: ")) << miss;
  EXPECT_FALSE(ZavareDuzaverod::fieldsOf(game.p()).asteroid_identified);
  const std::string hit = game.enter(target);
  EXPECT_TRUE(hit.starts_with("That's it! Your reported compositional percentages:\n")) << hit;
  EXPECT_TRUE(ZavareDuzaverod::fieldsOf(game.p()).asteroid_identified);
  EXPECT_TRUE(game.session.logged("input osmium 10's: 0"));
}

TEST(ScavengerResearch, AfterFiveMinutesTheFirstPromptNamesTheStructure) {
  for (const double wait : {299.0, 301.0}) {
    ResearchGame game;
    game.passTime(wait);
    game.talk(game.p(), game.station(), {"Contact Ravor RaZidav", "We think so"});
    const std::string prompt = game.page(game.p());
    const std::string named = "took. " + game->target_asteroid.getDescription("notscanned") + ", the asteroid had";
    EXPECT_EQ(prompt.find(named) != std::string::npos, wait > 300) << prompt;
    EXPECT_EQ(prompt.find("took. Overall, the asteroid had") != std::string::npos, wait < 300) << prompt;
  }
}

TEST(ScavengerResearch, SheBoardsDockedAtTheFirstStationAndUncloaksOnlyAtAStop) {
  ResearchGame game;
  ZavareDuzaverod::fieldsOf(game.p()).asteroid_identified = true;
  game.session.step();
  EXPECT_TRUE(ZavareDuzaverod::fieldsOf(game.p()).ravor_aboard);
  EXPECT_TRUE(game.lastLogEntry(game.p()).starts_with("Ravor RaZidav is now aboard."));
  game.session.undock(game.p());
  const Vec2 rock = *game->target_asteroid.getPosition();
  game.p().setPosition(rock.x + 1000, rock.y).setRotation(90).commandImpulse(0.05);
  game.session.run(1);
  game.talk(game.p(), game.station(), {"Contact Ravor RaZidav", "Asteroid under 1.5 units away"});
  EXPECT_EQ(game.page(game.p()),
            game.p().getCallSign() + " must come to a complete stop before I can deactivate the cloaking mechanism");
  ASSERT_LT(distance(game.p(), game->target_asteroid), 1500);
  game.p().commandImpulse(0);
  const auto moving = [&] {
    const Vec2 v = game.p().getVelocity().value_or(Vec2{});
    return v.x != 0 || v.y != 0;
  };
  for (int tick = 0; tick < 1200 && moving(); ++tick) game.session.step();
  ASSERT_FALSE(moving());
  const Vec2 stopped = *game.p().getPosition();
  game.talk(game.p(), game.station(), {"Contact Ravor RaZidav", "Asteroid under 1.5 units away"});
  EXPECT_EQ(game.page(game.p()), "Cloaking mechanism deactivated, please retrieve my data store");
  // The store wears a sensor buoy's model, so it is found by its description.
  const std::vector<Entity> objects = game.host().getAllObjects<Entity>();
  const auto store =
      std::ranges::find_if(objects, [](Entity e) { return e.getDescription("notscanned") == "Stasis container"; });
  ASSERT_NE(store, objects.end());
  EXPECT_NEAR(distance(*store, (stopped.x + game->target_asteroid_x) / 2, (stopped.y + game->target_asteroid_y) / 2), 0,
              1e-6);
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
