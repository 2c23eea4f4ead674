// How the nova mission sizes, picks and sets out its enemy fleets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/components/identity.h"
#include "libs/mission_kit/formations.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

using Pool = std::vector<std::string_view>;

const FleetTemplate& rowOf(std::string_view name) {
  const auto rows = nova::shipTemplates();
  const auto row = std::ranges::find(rows, name, &FleetTemplate::name);
  EXPECT_NE(row, rows.end()) << name;
  return *row;
}

// Every ship's kind shows in its type name.
double strengthOf(Entity ship) { return rowOf(ship.getTypeName().value_or("")).strength; }

bool hasRole(std::string_view name, FleetRole role) {
  return std::ranges::find(rowOf(name).roles, role) != rowOf(name).roles.end();
}

class NovaFleets : public testing::Test {
 protected:

  Pool pool(std::string_view composition, double max_strength) {
    m->fleetComposition = std::string(composition);
    return m->getTemplatePool(max_strength);
  }
  const std::vector<std::string>& gmMessages() { return game.host().gm().messages(); }

  Game game{1, {{"Enemies", "Normal"}}};
  ZezezoviraRud* m = &game.scenario();
};

TEST(NovaFleetStrength, IsTheEnemyFactorTimesThePlayerScoresAndAtLeastFive) {
  const struct {
    std::string_view enemies;
    std::vector<std::string_view> players;
    double strength;
  } cases[] = {
      {"Normal", {}, 5},
      {"Easy", {"MP52 Hornet"}, 5},
      {"Easy", {"Atlantis"}, 26},
      {"Hard", {"Atlantis", "Piranha"}, 136},
      {"Quixotic", {"Player Fighter"}, 35},
  };
  for (const auto& c : cases) {
    Game game(1, {{"Enemies", std::string(c.enemies)}});
    for (const std::string_view name : c.players) ASSERT_TRUE(game.session.spawnPlayerShip(name).isValid());
    const double strength = fleetStrength(1, game->enemy_power, game->playerPower());
    EXPECT_EQ(strength, c.strength) << c.enemies << " " << c.players.size();
  }
}

TEST_F(NovaFleets, AShipWithoutAScoreCountsTwentyFour) {
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  ship.remove<nova::PlayerFields>();
  EXPECT_EQ(m->playerPower(), 24);
  EXPECT_EQ(fleetStrength(1, m->enemy_power, m->playerPower()), 24);
}

TEST_F(NovaFleets, SummedStrengthReachesTheTargetAndPassesItByLessThanTheLastShip) {
  for (const std::string_view composition : {"Warpers", "Jumpers", "Random"}) {
    for (const double target : {5.0, 24.0, 52.0, 136.0}) {
      const std::vector<Entity> fleet = m->spawnFleet(composition, {1000, 2000}, "Dizede", target);
      ASSERT_FALSE(fleet.empty()) << composition << " " << target;
      double sum = 0;
      for (const Entity& ship : fleet) sum += strengthOf(ship);
      EXPECT_GE(sum, target) << composition;
      EXPECT_LT(sum - strengthOf(fleet.back()), target) << composition;
    }
  }
}

TEST_F(NovaFleets, ShipsRoamInTheirFactionWithCallSignsAndTheShipDialogue) {
  const std::vector<Entity> fleet = m->spawnFleet("Random", {0, 0}, "Dizede", 60);
  ASSERT_GT(fleet.size(), 1u);
  std::vector<std::string> call_signs;
  for (const Entity& ship : fleet) {
    EXPECT_EQ(ship.getFaction(), "Dizede");
    EXPECT_EQ(ship.getOrder(), "Roaming");
    const auto* comms = ship.get<CommsReceiver>();
    ASSERT_NE(comms, nullptr);
    EXPECT_EQ(comms->script, "");
    EXPECT_TRUE(comms->callback);
    call_signs.push_back(ship.getCallSign());
  }
  std::ranges::sort(call_signs);
  EXPECT_EQ(std::ranges::adjacent_find(call_signs), call_signs.end());
}

TEST_F(NovaFleets, FormationsPutShipNAtSlotNTimesOneSpacing) {
  const struct {
    std::string_view shape;
    std::span<const FormationSlot> slots;
  } cases[] = {{"square", squareFormation()}, {"hexagonal", hexagonalFormation()}};
  const Vec2 origin{3000, -4000};
  for (const auto& c : cases) {
    // Thirty light ships: every ship of 5 strength, a fleet of 150.
    const std::vector<Entity> fleet =
        m->spawnEnemies(origin.x, origin.y, 1, "Dizede", 150, Pool{"Adder MK3"}, c.shape);
    ASSERT_EQ(fleet.size(), 30u);
    EXPECT_EQ(at(fleet[0]), origin);
    const double spacing = (at(fleet[1]).x - origin.x) / c.slots[1].x;
    EXPECT_GE(spacing, 400);
    EXPECT_LE(spacing, 900);
    EXPECT_EQ(spacing, std::round(spacing));
    for (std::size_t n = 0; n < fleet.size(); ++n) {
      EXPECT_NEAR(at(fleet[n]).x, origin.x + c.slots[n].x * spacing, 1e-6) << c.shape << n;
      EXPECT_NEAR(at(fleet[n]).y, origin.y + c.slots[n].y * spacing, 1e-6) << c.shape << n;
    }
  }
  for (const std::string_view shape : {"none", "pyramid", "ambush"}) {
    for (const Entity& ship : m->spawnEnemies(origin.x, origin.y, 1, "Dizede", 20, Pool{"Adder MK3"}, shape)) {
      EXPECT_EQ(at(ship), origin) << shape;
    }
  }
}

TEST_F(NovaFleets, ShipsBeyondTheLastSlotStartOverAtTheFirstRing) {
  const std::size_t slots = hexagonalFormation().size();
  const std::vector<Entity> fleet =
      m->spawnEnemies(0, 0, 1, "Dizede", 5.0 * static_cast<double>(slots + 2), Pool{"Adder MK3"}, "hexagonal");
  ASSERT_EQ(fleet.size(), slots + 2);
  EXPECT_EQ(at(fleet[slots]), at(fleet[0]));
  EXPECT_EQ(at(fleet[slots + 1]), at(fleet[1]));
}

TEST_F(NovaFleets, PoolsAdmitKindsUpToTheStrengthByComposition) {
  const Pool random = pool("Random", 25);
  EXPECT_NE(std::ranges::find(random, "Ranus U"), random.end());
  for (const FleetTemplate& row : nova::shipTemplates()) {
    EXPECT_EQ(std::ranges::count(random, row.name), row.strength <= 25 ? 1 : 0) << row.name;
  }
  for (const std::string_view name : pool("Warpers", 100)) EXPECT_TRUE(hasRole(name, FleetRole::warper));
  for (const std::string_view name : pool("Non-DB", 100)) {
    EXPECT_NE(rowOf(name).create, &CpuShipVariants::stockTemplate) << name;
  }
  // The weakest fleets still find a ship of each drive.
  EXPECT_EQ(pool("Warpers", 5), Pool{"Racer"});
  EXPECT_EQ(pool("Jumpers", 5), Pool{"Strikeship"});
  EXPECT_TRUE(pool("Nobody", 100).empty());
  m->fleetComposition.reset();
  EXPECT_TRUE(m->getTemplatePool(100).empty());
}

TEST_F(NovaFleets, HeavyAndLightPoolsHoldTheStrongestAndTheWeakestThatFit) {
  const struct {
    std::string_view selectivity;
    int size;
    bool heavy;
  } cases[] = {{"less/heavy", 7, true}, {"more/light", 15, false}};
  for (const auto& c : cases) {
    m->pool_selectivity = std::string(c.selectivity);
    m->template_pool_size = c.size;
    const Pool chosen = pool("Random", 24);
    ASSERT_EQ(chosen.size(), static_cast<std::size_t>(c.size)) << c.selectivity;
    std::vector<double> strengths;
    for (const std::string_view name : chosen) strengths.push_back(rowOf(name).strength);
    const double weakest = *std::ranges::min_element(strengths);
    const double strongest = *std::ranges::max_element(strengths);
    EXPECT_LE(strongest, 24);
    for (const FleetTemplate& row : nova::shipTemplates()) {
      if (row.strength > 24 || std::ranges::find(chosen, row.name) != chosen.end()) continue;
      if (c.heavy) {
        EXPECT_LE(row.strength, weakest) << row.name;
      } else {
        EXPECT_GE(row.strength, strongest) << row.name;
      }
    }
  }
}

TEST_F(NovaFleets, APoolHandedInLeavesTheSelectivityAsItWas) {
  m->spawnEnemies(0, 0, 1, "Dizede", 10, Pool{"Adder MK3"});
  EXPECT_FALSE(m->pool_selectivity.has_value());
  EXPECT_EQ(m->template_pool_size, 0);
  m->fleetComposition = "Random";
  EXPECT_FALSE(m->spawnEnemies(0, 0).empty());
  ASSERT_TRUE(m->pool_selectivity.has_value());
  const std::string selectivity = *m->pool_selectivity;
  const int size = m->template_pool_size;
  EXPECT_TRUE(selectivity == "less/heavy" || selectivity == "more/light" || selectivity == "full") << selectivity;
  EXPECT_TRUE(selectivity == "more/light" ? size == 15 : size >= 7 && size <= 12) << size;
  m->spawnEnemies(0, 0, 1, "Dizede", 10, Pool{"Adder MK3"});
  EXPECT_EQ(m->pool_selectivity, selectivity);
  EXPECT_EQ(m->template_pool_size, size);
}

TEST_F(NovaFleets, AnEmptyPoolTellsTheGMAndSpawnsNothing) {
  const std::size_t ships = game.all("CpuShip").size();
  EXPECT_TRUE(m->spawnFleet("Nobody", {0, 0}, "Dizede", 50).empty());
  EXPECT_EQ(game.all("CpuShip").size(), ships);
  ASSERT_FALSE(gmMessages().empty());
  EXPECT_EQ(gmMessages().back(), "Empty Template pool: fix excludes or other criteria");
}

}  // namespace
}  // namespace tarnholm::testing_nova
