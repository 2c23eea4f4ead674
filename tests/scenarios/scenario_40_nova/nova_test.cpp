// The nova's pace, what it does to the ships in its reach, and the time text of the first device.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

struct Pace {
  double star_radius;
  int growth_ticks;
  std::size_t rays;
};

class NovaPace : public ::testing::TestWithParam<Pace> {};

TEST_P(NovaPace, GrowsPastItsReachAtATenthOfItsRadiusPerTick) {
  Game game(2, {{"First", "Seconds"}});
  ZezezoviraRud& m = game.scenario();
  m.doomed_star.setPlanetRadius(GetParam().star_radius);
  m.star_radius = GetParam().star_radius;
  m.original_star_radius = GetParam().star_radius;
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() <= m.nova_delay; }, 20));
  int ticks = 1;  // the tick that first passed the arrival time ran the first step; count the rest
  ASSERT_TRUE(game.session.runWhile(
      [&] {
        if (!m.doomed_star.isValid()) return false;
        ++ticks;
        return true;
      },
      60));
  EXPECT_EQ(ticks, 4 + GetParam().growth_ticks);
  EXPECT_EQ(360 - m.nova_beam_targets.size(), GetParam().rays);
}

INSTANTIATE_TEST_SUITE_P(Stars, NovaPace, ::testing::Values(Pace{600, 407, 67}, Pace{2400, 95, 15}));

TEST(Nova, DamagesAPlayerShipInItsReachOnceAndNeverDestroysIt) {
  Game game(3, {{"First", "Seconds"}, {"Second", "Seconds"}, {"Third", "Seconds"}});
  ZezezoviraRud& m = game.scenario();
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  ASSERT_TRUE(ship.isValid());
  // Right beside the star: the first growth tick hits it with a chance of 1 in 1.1.
  const Vec2 star = at(m.doomed_star);
  ship.setPosition(star.x + m.star_radius, star.y);
  ASSERT_TRUE(game.session.runWhile([&] { return m.doomed_star.isValid(); }, 40));
  ASSERT_TRUE(ship.isValid());
  double after_first = 0;
  double before = 0;
  for (const std::string_view system : nova::systemList()) {
    if (!ship.hasSystem(system)) continue;
    after_first += ship.getSystemHealth(system);
    before += 1;
    EXPECT_GE(ship.getSystemHealth(system), -1.0);
  }
  EXPECT_LT(after_first, before);
  EXPECT_TRUE(ship.getChecked<nova::NovaMark>().check_boom);
  // The second nova passes it by, even inside its reach: only the repair crews change its systems.
  const Vec2 rescue = at(m.rescue_star);
  ship.setPosition(rescue.x + m.rescue_star_radius, rescue.y);
  ASSERT_TRUE(game.session.runUntilVictory(400));
  ASSERT_TRUE(ship.isValid());
  double after_second = 0;
  for (const std::string_view system : nova::systemList()) {
    if (ship.hasSystem(system)) after_second += ship.getSystemHealth(system);
  }
  EXPECT_GE(after_second, after_first);
}

// The second device flies from the base to the rescue system's centre whether or not the star is
// still there: its flight's length is measured to the centre, never to a star that is gone.
TEST(Nova, TheSecondDeviceKeepsItsCourseWhenTheRescueStarIsGone) {
  Game game(3, {{"First", "Seconds"}, {"Second", "Seconds"}, {"Third", "Seconds"}});
  ZezezoviraRud& m = game.scenario();
  m.rescue_star.destroy();
  ASSERT_TRUE(game.session.runWhile([&] { return !m.final_nova_artifact.isValid(); }, 400));
  const Vec2 base{m.nemesis_x, m.nemesis_y};
  const Vec2 centre{m.rescue_system_x, m.rescue_system_y};
  const double length = std::hypot(centre.x - base.x, centre.y - base.y);
  EXPECT_EQ(m.final_nova_artifact.getChecked<nova::DeviceFields>().start_distance, length);
  game.session.step();
  const Vec2 at_first = at(m.final_nova_artifact);
  ASSERT_TRUE(std::isfinite(at_first.x) && std::isfinite(at_first.y));
  EXPECT_LE(std::hypot(at_first.x - centre.x, at_first.y - centre.y), length);
  EXPECT_GT(std::hypot(at_first.x - centre.x, at_first.y - centre.y), 0.9 * length);
}

TEST(Nova, TimeTextWritesWholeMinutesAndSeconds) {
  Game game;
  const struct {
    double remaining;
    std::string_view text;
  } cases[] = {{65, "1 minutes and 5 seconds"}, {61, "1 minutes and 1 second"}, {59, "59 seconds"},
               {600, "10 minutes and 0 seconds"}};
  for (const auto& c : cases) EXPECT_EQ(game->novaTimeRemainingText(c.remaining), c.text) << c.remaining;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.run(5);
  EXPECT_TRUE(game->novaTimeRemaining(ship));
  EXPECT_EQ(ZezezoviraRud::fieldsOf(ship).nova_demo_time_remaining, "9 minutes and 55 seconds");
}

}  // namespace
}  // namespace tarnholm::testing_nova
