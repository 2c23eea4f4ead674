// The whammy: a Dizede ambush out of a nebula near every ship, and when the next one comes; the
// saboteurs' charges, the moon's blows and the tube banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_game.h"

namespace tarnholm::testing_outpost {
namespace {

// The Dizede ships of the ambush kinds within 12 U of the ship: an ambush stands within about 8 U.
std::size_t ambushAround(OutpostGame& game, Entity ship) {
  std::size_t count = 0;
  for (const Entity e : game.all("CpuShip")) {
    const std::string type = e.getTypeName().value_or("");
    const bool kind = type == "Starhammer V" || type == "Adder MK9" || type == "Maniapak";
    count += kind && e.getFaction() == "Dizede" && distance(e, ship) < 12000 ? 1U : 0U;
  }
  return count;
}

// Every nebula is taken away, so that only those a test places count.
void clearNebulae(OutpostGame& game) {
  for (const Entity nebula : game.all("Nebula")) nebula.destroy();
}

TEST(OutpostWhammy, TheFirstLiesBetween2950And3050Seconds) {
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
    OutpostGame game({}, seed);
    EXPECT_GE(game->whammy, 2950);
    EXPECT_LE(game->whammy, 3050);
  }
}

TEST(OutpostWhammy, TheFirstIsDrawnOverTheWholeHundredSeconds) {
  double earliest = 1e9;
  double latest = -1e9;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    OutpostGame game({}, seed);
    EXPECT_GE(game->whammy, 2950) << seed;
    EXPECT_LE(game->whammy, 3050) << seed;
    earliest = std::min(earliest, game->whammy);
    latest = std::max(latest, game->whammy);
  }
  EXPECT_LT(earliest, 2960);
  EXPECT_GT(latest, 3040);
}

// After each whammy the next is four fifths of its time on from now, and 30 to 90 s more.
TEST(OutpostWhammy, TheNextComesThirtyToNinetySecondsBeyondItsShare) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  clearNebulae(game);
  const Vec2 at = *ship.getPosition();
  game->Nebula().setPosition(at.x, at.y + 3000);
  game.passTime(3100 - game.session.time());
  double shortest = 1e9;
  double longest = -1e9;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const int whammies = game->total_whammies;
    game->whammy = 3000;
    game.host().rng().seed(seed);
    game.session.step();
    ASSERT_EQ(game->total_whammies, whammies + 1) << seed;
    const double extra = game->whammy - 0.8 * 3000 - game.session.time();
    EXPECT_GE(extra, 30 - 1e-9) << seed;
    EXPECT_LE(extra, 90 + 1e-9) << seed;
    shortest = std::min(shortest, extra);
    longest = std::max(longest, extra);
  }
  EXPECT_LT(shortest, 36);
  EXPECT_GT(longest, 84);
}

TEST(OutpostWhammy, AShipNearANebulaGetsEightShipsAndAJammerAndTheNextIsScheduled) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  clearNebulae(game);
  const Vec2 at = *ship.getPosition();
  game->Nebula().setPosition(at.x, at.y + 3000);
  game.passTime(3100 - game.session.time());
  game->whammy = 3000;
  const std::size_t before = ambushAround(game, ship);
  game.session.step();
  EXPECT_EQ(ambushAround(game, ship) - before, 8U);
  EXPECT_EQ(game->total_whammies, 1);
  const double now = game.session.time();
  EXPECT_GE(game->whammy, 0.8 * 3000 + now + 30);
  EXPECT_LE(game->whammy, 0.8 * 3000 + now + 90);
  EXPECT_EQ(game.logEntriesReading(ship, "Encrypted Dizede communications traffic observed"), 1);
  // The nebula stands 3000 from the ship: the jammer reaches twice that.
  bool jammer = false;
  for (const Entity e : game->getAllObjects()) {
    if (e.getFaction() == "Dizede" && std::abs(e.getRange() - 6000) < 1e-6) jammer = true;
  }
  EXPECT_TRUE(jammer);
}

TEST(OutpostWhammy, AShipWithNoNebulaNearBlocksCompletionAndNoShipGetsASecondFleet) {
  OutpostGame game;
  const Entity near = game.session.spawnPlayerShip("Atlantis");
  const Entity far = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  clearNebulae(game);
  const Vec2 at = *near.getPosition();
  game->Nebula().setPosition(at.x + 1500, at.y);
  far.setPosition(at.x + 200000, at.y);
  game.passTime(3100 - game.session.time());
  game->whammy = 3000;
  const std::size_t near_before = ambushAround(game, near);
  const std::size_t far_before = ambushAround(game, far);
  game.session.step();
  game.session.step();
  game.session.step();
  EXPECT_EQ(ambushAround(game, near) - near_before, 8U);
  EXPECT_EQ(ambushAround(game, far), far_before);
  EXPECT_EQ(game->total_whammies, 0);
  EXPECT_DOUBLE_EQ(game->whammy, 3000);
  EXPECT_EQ(game.logEntriesReading(far, "Encrypted Dizede communications traffic observed"), 0);
  const Vec2 far_at = *far.getPosition();
  game->Nebula().setPosition(far_at.x, far_at.y + 3000);
  game.session.step();
  EXPECT_EQ(ambushAround(game, near) - near_before, 8U);
  EXPECT_EQ(ambushAround(game, far) - far_before, 8U);
  EXPECT_EQ(game->total_whammies, 1);
  EXPECT_EQ(game.logEntriesReading(near, "Encrypted Dizede communications traffic observed"), 1);
}

TEST(OutpostWhammy, WithoutShipsNothingChanges) {
  OutpostGame game;
  game.passTime(5000);
  const double whammy = game->whammy;
  game.session.step();
  EXPECT_DOUBLE_EQ(game->whammy, whammy);
  EXPECT_EQ(game->total_whammies, 0);
}

TEST(OutpostSabotage, AChargePlantedAt1300FiresTheFirstTickAfter1480) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  const Entity target = game.hostileRing(ship).front();
  const Entity freighter = game->transport_list.front();
  auto& fields = *freighter.getOrCreate<outpost::FreighterFields>();
  fields.sabotage_target = target;
  fields.explode_time = 1300 + 180;
  game->saboteur_freighters = std::vector<Entity>{freighter};
  game.passTime(1480 - game.session.time());
  game->sabotageCheck(ship);
  EXPECT_TRUE(target.isValid());
  game.passTime(0.01);
  const std::string name = target.getCallSign();
  game->sabotageCheck(ship);
  EXPECT_FALSE(target.isValid());
  EXPECT_EQ(fields.sabotage_success, name);
  EXPECT_FALSE(fields.explode_time);
}

TEST(OutpostSabotage, AFreighterUnderWayIsLeftAloneAndADestroyedOneLeavesTheList) {
  OutpostGame game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const Entity under_way = game->transport_list[0];
  const Entity destroyed = game->transport_list[1];
  game->saboteur_freighters = std::vector<Entity>{destroyed, under_way};
  destroyed.destroy();
  for (int check = 0; check < 5; ++check) game->sabotageCheck(ship);
  EXPECT_EQ(*game->saboteur_freighters, std::vector<Entity>{under_way});
  const auto* fields = under_way.get<outpost::FreighterFields>();
  ASSERT_NE(fields, nullptr);
  EXPECT_FALSE(fields->sabotage_target.isValid());
  EXPECT_FALSE(fields->failed_stations);
}

TEST(OutpostMoon, AShipTooCloseTakesOneHundredKineticAWhileAStationDoesNot) {
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
    OutpostGame game({}, seed);
    if (!game->moon_barrier) continue;
    const Entity moon = *game->moon_barrier;
    const double radius = moon.get<outpost::MoonFields>()->moon_radius;
    const Vec2 at = *moon.getPosition();
    // An Atlantis keeps 400 clear: it is hurt within the moon's radius + 600.
    const Entity inside = game.shipAt("Atlantis", at.x + radius + 590, at.y);
    const Entity outside = game.shipAt("Atlantis", at.x - radius - 610, at.y);
    for (const Entity ship : {inside, outside}) ship.setShieldsMax({0}).setHullMax(1000).setHull(1000);
    game->moonCollisionCheck();
    EXPECT_DOUBLE_EQ(inside.getHull(), 900) << seed;
    EXPECT_DOUBLE_EQ(outside.getHull(), 1000) << seed;
    game->moonCollisionCheck();
    EXPECT_DOUBLE_EQ(inside.getHull(), 800) << seed;
    return;
  }
  GTEST_SKIP() << "no seed of the list has a barrier";
}

TEST(OutpostBanner, TheTubeSizesShowOnWeaponsAndTactical) {
  const struct {
    const char* sizes;
    const char* text;
  } cases[] = {{"SMM", "tubes: SMM"}, {"L", "tube: L"}};
  for (const auto& c : cases) {
    OutpostGame game;
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    game->fieldsOf(ship).tube_size = c.sizes;
    game->updatePlayerTubeSizeBanner(ship);
    const auto* widgets = ship.get<ConsoleWidgets>();
    ASSERT_NE(widgets, nullptr);
    for (const char* key : {"tube_sizes_wea", "tube_sizes_tac"}) {
      const ConsoleWidget* info = widgets->find(key);
      ASSERT_NE(info, nullptr) << key;
      EXPECT_EQ(info->caption, ship.getCallSign() + " " + c.text);
    }
  }
}

}  // namespace
}  // namespace tarnholm::testing_outpost
