// The fixed map by seed: the named stations, the faction stations, the enemy bases, the nebula
// field and the artifacts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "host/components/all.h"
#include "scenarios/scenario_57_shoreline/fields.h"
#include "scenarios/scenario_57_shoreline/shoreline_game.h"

namespace tarnholm::testing_shoreline {
namespace {

class ShorelineWorld : public testing::TestWithParam<std::uint64_t> {
 protected:
  ShorelineGame game{{}, GetParam()};
};

TEST_P(ShorelineWorld, HoldsFortyTwoNamedStationsEachOnceEightOfThemDiverUvud) {
  const std::vector<Entity>& stations = game->stationList;
  ASSERT_EQ(stations.size(), 42u);
  std::set<std::string> names;
  for (const Entity station : stations) {
    EXPECT_TRUE(station.isValid());
    names.insert(station.getCallSign());
  }
  EXPECT_EQ(names.size(), 42u);
  EXPECT_EQ(countOf(stations, "Diver Uvud"), 8);
  EXPECT_EQ(countOf(stations, "Independent"), 34);
  EXPECT_EQ(game->friendlyStations, 8);
  EXPECT_EQ(game->neutralStations, 34);
  EXPECT_EQ(game->totalStations, 42);
  // Zefram alone stays out of the transports' list, which ends with the bases and faction stations.
  EXPECT_EQ(game->transport_station_list.size(), 41u + 3u + 21u);
  EXPECT_EQ(std::ranges::count(game->transport_station_list, game->stationZefram), 0);
}

TEST_P(ShorelineWorld, PlacesThreeStationsForEachOfSevenFactionsClearOfTheBlackHolesBox) {
  const std::vector<Entity>& stations = game->defensive_station_list;
  ASSERT_EQ(stations.size(), 21u);
  for (const char* faction : {"TSN", "CUF", "USN", "Devudored", "Ghosts", "Dizede", "Vedodoza"}) {
    EXPECT_EQ(countOf(stations, faction), 3) << faction;
  }
  for (const Entity station : stations) {
    const Vec2 at = *station.getPosition();
    EXPECT_FALSE(at.x > 61000 && at.x < 96000 && at.y > -27000 && at.y < 46000) << station.getCallSign();
  }
}

TEST_P(ShorelineWorld, SetsTheEnemyBasesFarOutEmpokNorSixtyToOneEightyDegreesPastGanalda) {
  for (const Entity base : {game->stationGanalda, game->stationEmpok, game->stationTic}) {
    const double reach = std::hypot(base.getPosition()->x, base.getPosition()->y);
    EXPECT_GE(reach, 120000) << base.getCallSign();
    EXPECT_LE(reach, 150000) << base.getCallSign();
    EXPECT_EQ(base.get<CommsData>(), nullptr) << base.getCallSign();
  }
  EXPECT_EQ(game->stationGanalda.getFaction(), "Radadir");
  EXPECT_EQ(game->stationEmpok.getFaction(), "Dizede");
  const Vec2 empok = *game->stationEmpok.getPosition();
  const double past = std::fmod(angleRotation(0, 0, empok.x, empok.y) - game->ganaldaAngle + 720, 360);
  EXPECT_GE(past, 60 - 1e-6);
  EXPECT_LE(past, 180 + 1e-6);
}

TEST_P(ShorelineWorld, LaysTwentyOneNebulaeOfWhichOneToTenChangeCoolant) {
  const std::vector<Entity> nebulae = game.all("Nebula");
  ASSERT_EQ(nebulae.size(), 21u);
  int changing = 0;
  for (const Entity nebula : nebulae) {
    const auto* coolant = nebula.get<shoreline::NebulaFields>();
    ASSERT_NE(coolant, nullptr);
    const bool listed = std::ranges::count(game->coolant_nebula, nebula) == 1;
    EXPECT_EQ(coolant->lose || coolant->gain, listed);
    EXPECT_FALSE(coolant->lose && coolant->gain);
    changing += listed ? 1 : 0;
  }
  EXPECT_GE(changing, 1);
  EXPECT_LE(changing, 10);
  EXPECT_EQ(game->coolant_nebula.size(), static_cast<std::size_t>(changing));
}

TEST_P(ShorelineWorld, DealsTheThreeArtifactDescriptionsExactlyOneQuantum) {
  int quantum = 0;
  for (const Entity artifact : {game->art1, game->art2, game->art3}) {
    const auto* fields = artifact.get<shoreline::ArtifactFields>();
    quantum += fields && fields->quantum ? 1 : 0;
  }
  EXPECT_EQ(quantum, 1);
  EXPECT_EQ(game.all("Artifact").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShorelineWorld, testing::Values(1, 2, 3, 4));

TEST(ShorelineMap, VaikenIsHugeLargeOrMediumByMurphy) {
  const struct {
    const char* murphy;
    const char* size;
  } cases[] = {{"Very Easy", "Huge Station"}, {"Easy", "Huge Station"}, {"Normal", "Large Station"},
               {"Hard", "Medium Station"}, {"Extreme", "Medium Station"}};
  for (const auto& c : cases) {
    const ShorelineGame game({{"Murphy", c.murphy}});
    EXPECT_EQ(game->stationVaiken.getTypeName(), c.size) << c.murphy;
    EXPECT_EQ(game->stationZefram.getTypeName(), "Medium Station") << c.murphy;
  }
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
