// Who the nova mission's world counts as hostile, friendly and neutral to the crews, and which
// factions own its stations.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

using Names = std::set<std::string>;

struct Relations {
  std::string crews;
  Names hostile;
  Names friendly;
  Names neutral;
};

const Relations kRelations[] = {
    {"Diver Uvud",
     {"Radadir", "Dizede", "Ghosts", "Vedodoza"},
     {"Diver Uvud", "TSN", "USN", "CUF"},
     {"Independent", "Devudored"}},
    {"TSN",
     {"Radadir", "Dizede", "Devudored", "Vedodoza", "USN"},
     {"TSN", "Diver Uvud"},
     {"Independent", "Ghosts", "CUF"}},
    {"USN",
     {"Dizede", "Ghosts", "Vedodoza", "TSN"},
     {"USN", "Diver Uvud"},
     {"Independent", "Radadir", "Devudored", "CUF"}},
    {"CUF",
     {"Dizede", "Radadir", "Ghosts"},
     {"CUF", "Diver Uvud"},
     {"Independent", "Devudored", "Vedodoza", "TSN", "USN"}},
};

const Relations& relationsOf(std::string_view crews) {
  return *std::ranges::find(kRelations, crews, &Relations::crews);
}

TEST(NovaFactions, EachCrewFactionSeesTheOthersAsTheTableSays) {
  Game game;
  for (const Relations& r : kRelations) {
    const Entity crews = game->Artifact().setFaction(r.crews);
    Names hostile;
    Names friendly;
    Names neutral;
    for (const std::string_view faction : nova::factionLetter()) {
      const Entity other = game->Artifact().setFaction(faction);
      Names& set = crews.isEnemy(other) ? hostile : crews.isFriendly(other) ? friendly : neutral;
      set.emplace(faction);
      other.destroy();
    }
    crews.destroy();
    EXPECT_EQ(hostile, r.hostile) << r.crews;
    EXPECT_EQ(friendly, r.friendly) << r.crews;
    EXPECT_EQ(neutral, r.neutral) << r.crews;
  }
}

class NovaFactionsBySeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(NovaFactionsBySeed, TheMinorEnemyIsHostileButNeverDizedeAndOwnsOnlyItsTrapAndOneRescueStation) {
  Game game(GetParam());
  const ZezezoviraRud& m = game.scenario();
  const Relations& r = relationsOf(m.player_faction);
  EXPECT_TRUE(r.hostile.contains(m.minor_enemy)) << m.minor_enemy;
  EXPECT_NE(m.minor_enemy, "Dizede");
  EXPECT_EQ(m.minor_enemy_station.getFaction(), m.minor_enemy);
  // Doomed ring stations, connecting stations, rescue stations: the minor enemy owns at most one.
  const auto owned =
      std::ranges::count_if(m.outer_stations, [&](const Entity& s) { return s.getFaction() == m.minor_enemy; });
  EXPECT_GE(owned, 1);
  EXPECT_LE(owned, 2);
  for (const Entity& s : m.outer_stations) {
    if (s != m.minor_enemy_station && s.getFaction() == m.minor_enemy) {
      EXPECT_GT(distance(s, m.rescue_system_x, m.rescue_system_y), 27000 - 1);
      EXPECT_LT(distance(s, m.rescue_system_x, m.rescue_system_y), 100000 + 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, NovaFactionsBySeed, testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
}  // namespace tarnholm::testing_nova
