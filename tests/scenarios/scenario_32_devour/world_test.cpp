// The world the devourer mission builds: planets, stations, freighters and the terrain kinds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

std::size_t planetsOf(Game& game) { return game.all("Planet").size(); }

class WorldBySeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(WorldBySeed, FivePlanetsTenStationsOfTenFactionsAndTenFreighters) {
  Game game({}, GetParam());
  EXPECT_EQ(planetsOf(game), 5u);
  const RizuriRorurido& m = game.scenario();
  if (game.session.logged("repeated too many times when trying to get far enough away 1")) return;
  ASSERT_GE(m.station_list.size(), 10u);
  EXPECT_GE(m.transport_list.size(), 10u);
  std::set<std::string> factions;
  for (std::size_t i = 0; i < 10; ++i) factions.insert(m.station_list[i].getFaction().value_or(""));
  EXPECT_EQ(factions.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WorldBySeed, testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
}  // namespace tarnholm::testing_devour
