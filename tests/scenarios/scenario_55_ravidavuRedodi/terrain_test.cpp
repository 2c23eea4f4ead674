// The moving terrain, the placement routines, the helpful warning and the wandering artifact.
#include <gtest/gtest.h>

#include <cmath>

#include "scenarios/scenario_55_ravidavuRedodi/fields.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using ravidavu::MoverFields;

double courseOf(Entity e) { return e.get<MoverFields>()->angle; }
double travelOf(Entity e) { return e.get<MoverFields>()->travel; }

TEST(RavidavuTerrain, NebulaeMoveATenthOfTheirTravelAndAsteroidsTheirTravelPerUnpausedTick) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  ASSERT_GE(s.movingNebulae.size(), 5U);
  ASSERT_LE(s.movingNebulae.size(), 10U);
  ASSERT_LE(s.movingAsteroidList.size(), 30U);
  std::vector<Vec2> nebulae;
  std::vector<Vec2> asteroids;
  for (const Entity n : s.movingNebulae) nebulae.push_back(*n.getPosition());
  for (const Entity a : s.movingAsteroidList) asteroids.push_back(*a.getPosition());
  game.session.stepPaused();
  for (std::size_t i = 0; i < nebulae.size(); ++i) EXPECT_EQ(*s.movingNebulae[i].getPosition(), nebulae[i]);
  for (std::size_t i = 0; i < asteroids.size(); ++i) EXPECT_EQ(*s.movingAsteroidList[i].getPosition(), asteroids[i]);
  std::vector<double> courses;
  for (const Entity a : s.movingAsteroidList) courses.push_back(courseOf(a));
  game.session.step();
  for (std::size_t i = 0; i < nebulae.size(); ++i) {
    EXPECT_NEAR(distance(s.movingNebulae[i], nebulae[i].x, nebulae[i].y), travelOf(s.movingNebulae[i]) / 10, 1e-6);
  }
  for (std::size_t i = 0; i < asteroids.size(); ++i) {
    const Entity a = s.movingAsteroidList[i];
    const Vec2 step = vectorFromAngle(courses[i], travelOf(a));
    EXPECT_NEAR(a.getPosition()->x, asteroids[i].x + step.x, 1e-6);
    EXPECT_NEAR(a.getPosition()->y, asteroids[i].y + step.y, 1e-6);
    EXPECT_NEAR(courseOf(a), courses[i] + a.get<MoverFields>()->curve, 1e-9);
  }
}

struct TurnCase {
  Vec2 at;
  double low;
  double high;
};

// Past an edge a nebula gets a course back in and moves 20 further; at a corner the y test decides.
TEST(RavidavuTerrain, ANebulaPastTheEdgeTurnsBackAndMovesTwentyMore) {
  const TurnCase cases[] = {
      {{-100001, 0}, 270, 450}, {{100001, 0}, 90, 270},        {{0, -100001}, 0, 180},
      {{0, 100001}, 180, 360},  {{100001, 100001}, 180, 360},  {{-100001, -100001}, 0, 180},
  };
  for (const TurnCase& c : cases) {
    RavidavuGame game;
    const Entity nebula = game->movingNebulae.front();
    nebula.setPosition(c.at.x, c.at.y);
    const double travel = travelOf(nebula);
    game->moveNebulae();
    const double course = courseOf(nebula);
    EXPECT_GE(course, c.low);
    EXPECT_LE(course, c.high);
    EXPECT_NEAR(distance(nebula, c.at.x, c.at.y), travel / 10 + 20, 1e-6);
    EXPECT_GE(travelOf(nebula), 1);
    EXPECT_LE(travelOf(nebula), 100);
  }
}

struct ReentryCase {
  double angle;
  double x_low;
  double y_low;
  bool bends_clockwise;
};

// An asteroid past 150 U comes back in from the corner its new course leads out of, and does not
// move on that tick; the turn bends it towards the quadrant's diagonal.
TEST(RavidavuTerrain, AnAsteroidPastTheRimReentersFromACorner) {
  const ReentryCase cases[] = {
      {10, -150000, -150000, true},  {80, -150000, -150000, false}, {100, 100000, -150000, true},
      {170, 100000, -150000, false}, {190, 100000, 100000, true},   {260, 100000, 100000, false},
      {280, -150000, 100000, true},  {350, -150000, 100000, false},
  };
  for (const ReentryCase& c : cases) {
    RavidavuGame game;
    ASSERT_FALSE(game->movingAsteroidList.empty());
    const Entity asteroid = game->movingAsteroidList.front();
    asteroid.setPosition(150001, 0);
    game.host().rng().queueTestDraw(0, 360, c.angle);
    game.host().rng().queueTestDraw(1, 100, 60);
    game.host().rng().queueTestDraw(0, 0.08, 0.05);
    game->moveAsteroids();
    const Vec2 at = *asteroid.getPosition();
    EXPECT_GE(at.x, c.x_low) << c.angle;
    EXPECT_LE(at.x, c.x_low + 50000) << c.angle;
    EXPECT_GE(at.y, c.y_low) << c.angle;
    EXPECT_LE(at.y, c.y_low + 50000) << c.angle;
    EXPECT_EQ(courseOf(asteroid), c.angle);
    EXPECT_EQ(asteroid.get<MoverFields>()->curve, c.bends_clockwise ? 0.05 : -0.05) << c.angle;
  }
}

TEST(RavidavuTerrain, AGoneMoverStaysListedAndIsSkippedAndAnEmptyListIsRebuilt) {
  RavidavuGame game;
  const std::size_t nebulae = game->movingNebulae.size();
  game->movingNebulae.front().destroy();
  game->moveNebulae();
  EXPECT_EQ(game->movingNebulae.size(), nebulae);
  game->movingAsteroidList.clear();
  game->moveAsteroids();
  EXPECT_FALSE(game->movingAsteroidList.empty());
}

TEST(RavidavuTerrain, NoMovingAsteroidStartsWithinThirtyUnitsOfAShip) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 0, 0);
  for (const Entity a : game->movingAsteroidList) a.destroy();
  for (int n = 0; n < 5; ++n) {
    game->setMovingAsteroids();
    for (const Entity a : game->movingAsteroidList) EXPECT_GE(distance(a, ship), 30000);
    EXPECT_LE(game->movingAsteroidList.size(), 30U);
  }
}

// A field of asteroids, each with two visual ones beside it sized after it.
TEST(RavidavuTerrain, AsteroidsAroundAPointBringTwoVisualAsteroidsEach) {
  RavidavuGame game;
  const std::size_t asteroids = game.all("Asteroid").size();
  const std::size_t visuals = game.all("VisualAsteroid").size();
  game->placeRandomAsteroidsAroundPoint(4, 1000, 2000, 500000, 500000);
  const std::vector<Entity> all = game.all("Asteroid");
  ASSERT_EQ(all.size(), asteroids + 4);
  EXPECT_EQ(game.all("VisualAsteroid").size(), visuals + 8);
  for (std::size_t i = asteroids; i < all.size(); ++i) {
    const double d = distance(all[i], 500000, 500000);
    EXPECT_GE(d, 1000 - 1e-6);
    EXPECT_LE(d, 2000 + 1e-6);
    EXPECT_GE(all[i].getSize(), 10);
    EXPECT_LE(all[i].getSize(), 390);
  }
}

// ---- the helpful warning ------------------------------------------------------------------------

// A game whose warning is due, with a player ship far away and an enemy ship of `kind` beside the
// station at `index` of the list.
Entity enemyBeside(RavidavuGame& game, std::size_t index, std::string_view template_name = "Adder MK5") {
  const Vec2 at = *game->stationList[index].getPosition();
  return game->CpuShip().setFaction("Radadir").setTemplate(template_name).setPosition(at.x + 2000, at.y);
}

TEST(RavidavuWarning, OnlyTheFirstStationInTheListWithAnEnemyShipNearWarns) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  enemyBeside(game, 5);
  enemyBeside(game, 0);
  game->helpfulWarningTimer = 0;
  game->helpfulWarning(0.05);
  const std::string home = game->homeStation.getCallSign();
  EXPECT_EQ(RavidavuGame::logEntriesReading(ship, "[" + home + "] Our sensors detect enemies nearby"), 1);
  EXPECT_EQ(RavidavuGame::logEntriesStartingWith(ship, "[" + game->stationList[5].getCallSign() + "]"), 0);
  // At full shields and hull the home station adds no status.
  EXPECT_EQ(RavidavuGame::logEntriesReading(ship, "Station Status:"), 0);
  EXPECT_GE(game->helpfulWarningTimer, 90);
  EXPECT_LE(game->helpfulWarningTimer, 200.05);
}

TEST(RavidavuWarning, AnEnemyStationNearGivesNoWarningAndTheTimerIsDrawnAnyway) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  const Vec2 at = *game->stationList[2].getPosition();
  game->SpaceStation().setTemplate("Small Station").setFaction("Radadir").setPosition(at.x + 3000, at.y);
  // A timer still above 0 waits.
  game->helpfulWarningTimer = 0.06;
  game->helpfulWarning(0.05);
  EXPECT_NEAR(game->helpfulWarningTimer, 0.01, 1e-12);
  game->helpfulWarning(0.05);
  EXPECT_EQ(RavidavuGame::logEntriesStartingWith(ship, "["), 0);
  EXPECT_GE(game->helpfulWarningTimer, 90);
}

TEST(RavidavuWarning, OnMurphyEasyTheWarningNamesTheEnemysType) {
  RavidavuGame game({{"Murphy", "Easy"}});
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  enemyBeside(game, 0, "Phobos T3");
  game->helpfulWarningTimer = 0;
  game->helpfulWarning(0.05);
  EXPECT_EQ(RavidavuGame::lastLogEntry(ship),
            "[" + game->homeStation.getCallSign() + "] Our sensors detect enemies nearby - Type: Phobos T3");
}

TEST(RavidavuWarning, TheHomeStationAddsItsDamagedHullAndShields) {
  RavidavuGame game;
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  enemyBeside(game, 0);
  const Entity home = game->homeStation;
  home.setHull(home.getHullMax() / 2);
  game->helpfulWarningTimer = 0;
  game->helpfulWarning(0.05);
  const std::vector<std::string> log = GameSession::shipLog(ship);
  ASSERT_GE(log.size(), 3U);
  EXPECT_EQ(log[log.size() - 2], "Station Status:");
  EXPECT_EQ(log.back(), format("   Hull: %i%% (%.1f/%i)", 50, home.getHullMax() / 2, static_cast<int>(home.getHullMax())));
  std::vector<double> levels;
  for (int i = 0; i < home.getShieldCount(); ++i) levels.push_back(home.getShieldMax(i));
  levels.front() /= 4;
  home.setShields(levels);
  game->helpfulWarningTimer = 0;
  game->helpfulWarning(0.05);
  const std::vector<std::string> again = GameSession::shipLog(ship);
  const std::size_t status = again.size() - 3;
  EXPECT_EQ(again[status], "Station Status:");
  const double level = home.getShieldLevel(0);
  const double most = home.getShieldMax(0);
  EXPECT_EQ(again[status + 1], home.getShieldCount() == 1
                                   ? format("   Shield: %.1f%% (%.1f/%.1f) ", 25.0, level, most)
                                   : format("      Shield %i: %i%% (%.1f/%i) ", 1, 25, level, static_cast<int>(most)));
}

// ---- the wandering artifact ---------------------------------------------------------------------

// The objects that send what reaches them elsewhere.
// The wormholes standing at a point (the map has others of its own).
std::vector<Entity> wormholesAt(RavidavuGame& game, Vec2 at) {
  std::vector<Entity> found;
  for (const Entity e : game.host().getAllObjects<Entity>()) {
    if (e.getTargetPosition() && *e.getPosition() == at) found.push_back(e);
  }
  return found;
}

TEST(RavidavuArtifact, ItWeavesWhileNoShipIsNearAndStandsWhileOneIs) {
  RavidavuGame game;
  const Entity art = game->wormArt;
  ASSERT_TRUE(art.isValid());
  art.setPosition(0, 0);
  const Vec2 start{0, 0};
  game->moveWormArt(0.05);
  EXPECT_EQ(*art.getPosition(), start) << "no ship, no move";
  const Entity ship = shipAt(game, "Atlantis", 5000, 0);
  game->moveWormArt(0.05);
  EXPECT_EQ(*art.getPosition(), start) << "a ship within 5 U";
  ship.setPosition(5001, 0);
  const double course = art.get<ravidavu::WanderFields>()->travelAngle;
  game->moveWormArt(0.05);
  const Vec2 step = vectorFromAngle(course - 90, 5);
  EXPECT_NEAR(art.getPosition()->x, step.x, 1e-9);
  EXPECT_NEAR(art.getPosition()->y, step.y, 1e-9);
  EXPECT_EQ(art.get<ravidavu::WanderFields>()->tempAngle, -89);
}

TEST(RavidavuArtifact, OnceScannedItBurstsInTwoStagesAndLeavesAWormholeFarAway) {
  RavidavuGame game;
  const Entity art = game->wormArt;
  const Vec2 at = *art.getPosition();
  shipAt(game, "Atlantis", at.x + 1000, at.y);
  art.setScannedByFaction("Diver Uvud", true);
  game->moveWormArt(0.05);
  EXPECT_EQ(game->plotW, &RavidavuRedodi::wormBirth);
  game->wormBirth(5);
  EXPECT_TRUE(art.isValid()) << "five seconds are not yet past";
  game->wormBirth(0.01);
  EXPECT_FALSE(art.isValid());
  EXPECT_EQ(game->plotW, &RavidavuRedodi::wormBirth2);
  game->wormBirth2(5);
  EXPECT_EQ(game->plotW, &RavidavuRedodi::wormBirth2);
  game->wormBirth2(0.01);
  EXPECT_EQ(game->plotW, &RavidavuRedodi::wormBirth3);
  EXPECT_TRUE(wormholesAt(game, at).empty());
  game->wormBirth3(5);
  game->wormBirth3(0.01);
  EXPECT_EQ(game->plotW, nullptr);
  const std::vector<Entity> holes = wormholesAt(game, at);
  ASSERT_EQ(holes.size(), 1U);
  const std::optional<Vec2> target = holes[0].getTargetPosition();
  ASSERT_TRUE(target);
  const double reach = std::hypot(target->x - at.x, target->y - at.y);
  EXPECT_GE(reach, 200000);
  EXPECT_LE(reach, 300000);
}

TEST(RavidavuArtifact, AnArtifactGoneBeforeItBurstsLeavesNoWormhole) {
  RavidavuGame game;
  game->wormArt.setScannedByFaction("Diver Uvud", true);
  game->moveWormArt(0.05);
  const Vec2 at = *game->wormArt.getPosition();
  game->wormArt.destroy();
  game->wormBirth(6);
  EXPECT_EQ(game->plotW, nullptr);
  EXPECT_TRUE(wormholesAt(game, at).empty());
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
