// Placing a pool station with a favoured faction's service bonus and a named station's goods.
#include "libs/mission_kit/stocked_station.h"

#include <gtest/gtest.h>

#include "libs/comms_data.h"
#include "libs/mission_state.h"
#include "libs/station_placement/station_placement.h"
#include "kit_world.h"

namespace tarnholm::testing_kit {
namespace {

struct StockedWorld : KitWorld {
  MissionState mission;
  StationPlacement placement{env, mission};
};

TEST(KitStockedStation, TheFavouredFactionAloneGainsItsPoints) {
  StockedWorld world;
  const std::optional<Entity> station =
      placeStockedStation(world.env, world.placement, world.mission, {100, 200}, "Random", "Diver Uvud", {}, {});
  ASSERT_TRUE(station);
  EXPECT_EQ(station->getPosition(), (Vec2{100, 200}));
  EXPECT_EQ(station->getFaction(), "Diver Uvud");
  const auto& chances = *world.mission.faction_station_service_chance;
  EXPECT_DOUBLE_EQ(chances.at("Diver Uvud"), 20);
  EXPECT_DOUBLE_EQ(chances.at("Independent"), 0);
  EXPECT_EQ(*world.mission.station_template_chance, StationPlacement::defaultTemplateChance());
}

TEST(KitStockedStation, TheFactionFallsBackOnTheMissionsThenIndependent) {
  StockedWorld world;
  const auto place = [&] {
    return placeStockedStation(world.env, world.placement, world.mission, {0, 0}, "Random", std::nullopt, {}, {});
  };
  EXPECT_EQ(place()->getFaction(), "Independent");
  world.mission.stationFaction = "Vedodoza";
  EXPECT_EQ(place()->getFaction(), "Vedodoza");
}

TEST(KitStockedStation, AMiningStationGetsItsFieldAndABeltStationItsTwoBelts) {
  StockedWorld world;
  std::optional<Vec2> field;
  std::vector<BeltSpan> belts;
  const StockedStationDef def{.mining_field = [&](Vec2 at) { field = at; },
                              .belt = [&](const BeltSpan& belt) { belts.push_back(belt); }};
  const std::optional<Entity> grasberg =
      placeStockedStation(world.env, world.placement, world.mission, {5, 6}, "Grasberg", "Independent", {}, def);
  ASSERT_TRUE(grasberg);
  EXPECT_EQ(field, (Vec2{5, 6}));
  EXPECT_TRUE(belts.empty());
  EXPECT_FALSE(grasberg->get<CommsData>()->goods.empty());
  field.reset();
  const std::optional<Entity> krak =
      placeStockedStation(world.env, world.placement, world.mission, {0, 0}, "Krak", "Independent", {}, def);
  ASSERT_TRUE(krak);
  EXPECT_FALSE(field);
  ASSERT_EQ(belts.size(), 2U);
  for (const BeltSpan& belt : belts) {
    EXPECT_DOUBLE_EQ(belt.amount, 30 + (belt.end - belt.start));
    // Each belt starts at the station: its centre lies a radius away.
    EXPECT_NEAR(std::hypot(belt.centre.x, belt.centre.y), belt.radius, 1e-6);
  }
}

TEST(KitStockedStation, NothingWhenThePoolHasNoSuchStation) {
  StockedWorld world;
  EXPECT_FALSE(placeStockedStation(world.env, world.placement, world.mission, {0, 0}, "No Such Place", {}, {}, {}));
}

}  // namespace
}  // namespace tarnholm::testing_kit
