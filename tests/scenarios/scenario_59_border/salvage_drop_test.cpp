// The salvage a destroyed Radadir ship leaves, its drift to rest and its label once scanned.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "libs/utils.h"
#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

constexpr double kFar = 400000;  // far from the border and every station

// The kind of a salvage artifact, read from its scanned description; 0 for anything else.
int kindOf(Entity item) {
  const std::string scanned = item.getDescription("simplescan");
  const auto rows = border::wreckModTypes();
  for (std::size_t n = 0; n < rows.size(); ++n) {
    if (!rows[n].scan_desc.empty() && scanned == rows[n].scan_desc) return static_cast<int>(n) + 1;
  }
  return scanned.starts_with("Cargo (type: ") ? border::kCargoKind : 0;
}

// A Radadir warship of strength 50 far out, as the mission's fleets make them.
Entity warship(BorderGame& game) {
  const Entity ship = game->CpuShip();
  ship.setTemplate("Atlantis X23").setFaction("Radadir").setPosition(kFar, kFar);
  return ship;
}

struct DropDraws {
  std::map<int, int> counts;  // items per drop, to how often
  std::set<int> kinds;
  int asteroids = 0;
  int artifacts = 0;
};

// The drops of `drops` wrecks of the ship, each undone before the next.
DropDraws drop(BorderGame& game, Entity ship, Entity instigator, int drops) {
  DropDraws draws;
  for (int n = 0; n < drops; ++n) {
    game->dropSalvage(ship, instigator);
    ++draws.counts[static_cast<int>(game->wreck_mod_debris.size())];
    for (const Entity item : game->wreck_mod_debris) {
      if (isObjectType(item, "Asteroid")) {
        ++draws.asteroids;
        EXPECT_DOUBLE_EQ(item.getSize(), 80);
      } else {
        ++draws.artifacts;
        draws.kinds.insert(kindOf(item));
      }
      const border::DebrisFields& end = *item.get<border::DebrisFields>();
      const double reach = distance(kFar, kFar, end.debris_end_x, end.debris_end_y);
      EXPECT_GE(reach, 300);
      EXPECT_LE(reach, 500);
      EXPECT_EQ(item.getPosition()->x, kFar);
      item.destroy();
    }
    game->wreck_mod_debris.clear();
  }
  return draws;
}

TEST(BorderSalvageDrop, TheCountIsTheWholePartOfADrawUpToTheStrengthOverSix) {
  BorderGame game;
  const Entity ship = warship(game);
  ship.setWarpDrive(true).setJumpDrive(true);
  const DropDraws draws = drop(game, ship, Entity(), 400);
  // Strength 50: from 0 to 8 items, both ends over enough drops.
  EXPECT_EQ(draws.counts.begin()->first, 0);
  EXPECT_EQ(draws.counts.rbegin()->first, 8);
  // A quarter asteroids, the rest artifacts, and every kind among them.
  EXPECT_GT(draws.asteroids, 0);
  EXPECT_GT(draws.artifacts, 2 * draws.asteroids);
  EXPECT_EQ(draws.kinds.size(), 32u);
  EXPECT_EQ(draws.kinds.count(0), 0u);
}

TEST(BorderSalvageDrop, NoKindForASystemTheWreckLacks) {
  struct Case {
    const char* lacks;
    std::function<void(Entity)> strip;
    std::set<int> never;
  };
  const std::vector<Case> cases = {
      {"warp drive", [](Entity s) { s.setWarpDrive(false); }, {4, 26}},
      {"jump drive", [](Entity s) { s.setJumpDrive(false); }, {5, 27}},
      {"shields", [](Entity s) { s.remove<Shields>(); }, {6, 17, 28}},
      {"beams", [](Entity s) { s.remove<BeamWeapons>(); }, {1, 22, 23}},
      {"missiles", [](Entity s) { s.remove<MissileTubes>(); }, {2, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lacks);
    BorderGame game;
    const Entity ship = warship(game);
    ship.setWarpDrive(true).setJumpDrive(true);
    c.strip(ship);
    const DropDraws draws = drop(game, ship, Entity(), 300);
    for (const int kind : c.never) EXPECT_EQ(draws.kinds.count(kind), 0u) << kind;
    EXPECT_EQ(draws.kinds.size(), 32 - c.never.size());
  }
}

TEST(BorderSalvageDrop, EndPointsKeepClearOfTheInstigator) {
  BorderGame game;
  const Entity instigator = shipAt(game, "Atlantis", kFar + 350, kFar);
  const Entity ship = warship(game);
  for (int n = 0; n < 100; ++n) {
    game->dropSalvage(ship, instigator);
    for (const Entity item : game->wreck_mod_debris) {
      const border::DebrisFields& end = *item.get<border::DebrisFields>();
      EXPECT_GE(distance(kFar + 350, kFar, end.debris_end_x, end.debris_end_y), 400);
      item.destroy();
    }
    game->wreck_mod_debris.clear();
  }
}

TEST(BorderSalvageDrop, AShipWithoutAStrengthRowOrAPlaceDropsNothing) {
  BorderGame game;
  const Entity unknown = game->CpuShip();
  unknown.setTemplate("Jump Carrier").setPosition(kFar, kFar);
  const Entity placeless = game->CpuShip();
  placeless.setTemplate("Atlantis X23");
  placeless.remove<Transform>();
  for (int n = 0; n < 50; ++n) {
    game->dropSalvage(unknown, Entity());
    game->dropSalvage(placeless, Entity());
  }
  EXPECT_TRUE(game->wreck_mod_debris.empty());
}

TEST(BorderSalvageDrop, AKillByAPlayerLeavesSalvageThatThePlayerPicksUp) {
  BorderGame game;
  const Entity player = shipAt(game, "Atlantis", kFar + 2000, kFar);
  game.seat(player, {"Helms", "Weapons", "Engineering", "Science", "Relay"});
  const std::vector<Entity> fleet = game->spawnEnemies(kFar, kFar, 1, "Radadir", 300);
  for (const Entity ship : fleet) {
    ship.getOrCreate<DamageInstigator>()->damage_instigator = player;
    ship.destroy();
  }
  EXPECT_EQ(game->enemyVesselDestroyedList.names.size(), fleet.size());
  ASSERT_FALSE(game->wreck_mod_debris.empty());
  const std::vector<Entity> items = game->wreck_mod_debris;
  game.session.run(3);  // drifted to rest
  Entity artifact;
  for (const Entity item : items) {
    if (isObjectType(item, "Artifact")) artifact = item;
  }
  ASSERT_TRUE(artifact.isValid());
  const border::DebrisFields end = *artifact.get<border::DebrisFields>();
  EXPECT_LT(distance(artifact, end.debris_end_x, end.debris_end_y), 10);
  const std::size_t widgets_before = widgetCount(player);
  player.setPosition(end.debris_end_x, end.debris_end_y);
  game.session.step();
  EXPECT_FALSE(artifact.isValid());
  // The pickup told a crewed console, or offered a boost button there.
  EXPECT_GT(widgetCount(player), widgets_before);
}

TEST(BorderSalvageDrop, TheSameSeedDropsTheSameSalvage) {
  const auto drops = [] {
    BorderGame game({}, 7);
    const Entity player = shipAt(game, "Atlantis", kFar + 2000, kFar);
    for (const Entity ship : game->spawnEnemies(kFar, kFar, 1, "Radadir", 60)) {
      ship.getOrCreate<DamageInstigator>()->damage_instigator = player;
      ship.destroy();
    }
    std::vector<std::string> seen;
    for (const Entity item : game->wreck_mod_debris) {
      const border::DebrisFields& end = *item.get<border::DebrisFields>();
      seen.push_back(item.getDescription("simplescan") + " " + std::to_string(end.debris_end_x) + " " +
                     std::to_string(end.debris_end_y));
    }
    return seen;
  };
  const std::vector<std::string> first = drops();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, drops());
}

// ---- drift and labels -------------------------------------------------------------------------

class Drifting : public testing::Test {
 protected:
  // An artifact at (0, 0) bound for (800, 0), in the list of drifting salvage.
  Entity adrift(double x = kFar, double y = kFar) {
    const Entity item = game->wreckModCreate(9, x, y);
    *item.getOrCreate<border::DebrisFields>() = {x + 800, y};
    game->wreck_mod_debris.push_back(item);
    return item;
  }
  BorderGame game;
};

TEST_F(Drifting, EachTickMovesAnEighthOfTheWayLeftUntilTenFromTheEnd) {
  const Entity item = adrift();
  game.session.step();
  EXPECT_DOUBLE_EQ(item.getPosition()->x, kFar + 100);
  game.session.step();
  EXPECT_DOUBLE_EQ(item.getPosition()->x, kFar + 100 + 87.5);
  // Within 10 of the end it stays put.
  item.setPosition(kFar + 790.5, kFar);
  game.session.step();
  EXPECT_DOUBLE_EQ(item.getPosition()->x, kFar + 790.5);
  item.setPosition(kFar + 790, kFar);
  game.session.step();
  EXPECT_DOUBLE_EQ(item.getPosition()->x, kFar + 790 + 1.25);
}

TEST_F(Drifting, AtRestADiverUvudScanLabelsItAndTheCounterWrapsAfter999) {
  const Entity first = adrift();
  const Entity second = adrift(kFar, kFar + 5000);
  first.setPosition(kFar + 795, kFar);
  second.setPosition(kFar + 795, kFar + 5000);
  game.session.step();
  EXPECT_EQ(game->wreck_mod_debris.size(), 2u);  // at rest, not yet scanned

  first.setScanStateByFaction("Radadir", "fullscan");
  first.setScanStateByFaction("Diver Uvud", "friendorfoeidentified");
  game.session.step();
  EXPECT_EQ(game->wreck_mod_debris.size(), 2u);

  game->wreck_debris_label_count = 999;
  first.setScanStateByFaction("Diver Uvud", "simplescan");
  second.setScanStateByFaction("Diver Uvud", "simplescan");
  game.session.step();  // one label a tick
  EXPECT_EQ(first.getCallSign(), "WD999");
  EXPECT_EQ(game->wreck_mod_debris.size(), 1u);
  game.session.step();
  EXPECT_EQ(second.getCallSign(), "WD1");
  EXPECT_TRUE(game->wreck_mod_debris.empty());
  EXPECT_EQ(game->wreck_debris_label_count, 2);
}

TEST_F(Drifting, AnItemGoneIsDroppedFromTheListAndEndsTheWalkForThatTick) {
  const Entity gone = adrift();
  const Entity next = adrift(kFar, kFar + 5000);
  gone.destroy();
  game.session.step();
  EXPECT_EQ(game->wreck_mod_debris, std::vector<Entity>{next});
  EXPECT_DOUBLE_EQ(next.getPosition()->x, kFar);
  game.session.step();
  EXPECT_DOUBLE_EQ(next.getPosition()->x, kFar + 100);
}

TEST_F(Drifting, AnAsteroidDriftsButIsNeverLabelled) {
  const Entity rock = game->Asteroid();
  rock.setPosition(kFar + 795, kFar);
  *rock.getOrCreate<border::DebrisFields>() = {kFar + 800, kFar};
  game->wreck_mod_debris.push_back(rock);
  game.session.run(1);
  EXPECT_EQ(game->wreck_mod_debris.size(), 1u);
  EXPECT_NE(rock.getCallSign().substr(0, 2), "WD");
}

}  // namespace
}  // namespace tarnholm::testing_border
