// The third stage: the draw of its missions, the extra tube and the beam upgrade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/comms_data.h"
#include "scenarios/scenario_56_carrierTurret/stages_game.h"

namespace tarnholm::testing_carrier {
namespace {

constexpr Step kTube = &CarrierFighters::addTubeToShip;
constexpr Step kBeam = &CarrierFighters::upgradeBeamDamage;
constexpr Step kTractor = &CarrierFighters::tractorDisabledShip;

// Whether some standing station of the map sells the good.
bool inStock(CarrierGame& game, std::string_view good) {
  return std::ranges::any_of(game->stationList, [good](Entity station) {
    const CommsData* data = station.isValid() ? station.get<CommsData>() : nullptr;
    const auto stock = data ? data->goods.find(good) : CommsData::Map<GoodStock>::const_iterator{};
    return data && stock != data->goods.end() && stock->second.quantity > 0;
  });
}

TEST(CarrierStageThree, AQueuedMissionWaitsTheSameDelay) {
  CarrierGame game;
  drawQueued(game, kTractor, 3);
  EXPECT_EQ(game->plot3, kTractor);
  EXPECT_EQ(std::ranges::count(game->plot3choices, kTractor), 0);
  const double delay = game->plot3DelayTimer - game.session.time();
  EXPECT_GE(delay, 40 - 0.05);
  EXPECT_LE(delay, 120);
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < game->plot3DelayTimer; }, 130));
  EXPECT_EQ(game->plot3, kTractor);
  EXPECT_FALSE(game->tractorShip.isValid());
  game.session.step();
  EXPECT_EQ(game->plot3, &CarrierFighters::confirmRescue);
}

TEST(CarrierStageThree, TheFleetAfterAMissionCountsNoMilestone) {
  CarrierGame game;
  untilTheWaves(game);
  const int milestones = game->mission_milestones;
  const double rep = reputation(game);
  const std::size_t before = game.all("CpuShip").size();
  game->plot3reminder = "reminder";
  game->betweenPlot3fleet();
  EXPECT_EQ(*game->ef3, cpuShipsSince(game, before));
  EXPECT_FALSE(game->ef3->empty());
  EXPECT_EQ(game->mission_milestones, milestones);
  EXPECT_DOUBLE_EQ(reputation(game), rep + 20);
  EXPECT_FALSE(game->plot3reminder);
  EXPECT_EQ(game->plot3, &CarrierFighters::destroyef3);
}

TEST(CarrierStageThree, TheTubeMissionAsksForAStockedPart) {
  CarrierGame game;
  startMission(game, kTube, 3);
  ASSERT_EQ(game->plot3, &CarrierFighters::tubeOfficer);
  const Entity station = game->addTubeStation;
  EXPECT_TRUE(game->tubePart == "lifter" || game->tubePart == "circuit" || game->tubePart == "nanites") << game->tubePart;
  EXPECT_TRUE(inStock(game, game->tubePart));
  const std::string where = station.getCallSign() + " in " + station.getSectorName();
  EXPECT_EQ(game->plot3reminder, "Get extra weapons tube from Boris Eggleston on " + where);
  EXPECT_TRUE(CarrierGame::lastLogEntry(game->playerPoint).ends_with("He's vacationing on " + where));
}

TEST(CarrierStageThree, APartThatNoStationSellsGivesTheMissionUp) {
  CarrierGame game;
  drawQueued(game, kTube, 3);
  for (const Entity station : game->stationList) {
    if (auto* data = station.get<CommsData>()) {
      for (const char* good : {"lifter", "circuit", "nanites"}) data->goods.erase(good);
    }
  }
  game->plot3DelayTimer = game.session.time();
  game.session.step();
  EXPECT_EQ(game->plot3, &CarrierFighters::destroyef3);
  EXPECT_TRUE(game->tubePart.empty());
}

TEST(CarrierStageThree, TheBeamMissionCountsOnlyShipsWithBeams) {
  CarrierGame game;
  startMission(game, kBeam, 3);
  ASSERT_EQ(game->plot3, &CarrierFighters::beamPhysicist);
  EXPECT_TRUE(inStock(game, game->beamPart1));
  EXPECT_TRUE(inStock(game, game->beamPart2));
  const Entity station = game->beamDamageStation;
  EXPECT_TRUE(station.isFriendly(game->playerCarrier));
  EXPECT_EQ(game->plot3reminder, "Talk to Frederico Booker on " + station.getCallSign() + " in " +
                                     station.getSectorName() + " about a beam upgrade");
  // A ship whose first beam reaches nothing is left out.
  game->playerPoint.setBeamWeapon(0, 0, 0, 0, 0, 0);
  for (const Entity armed : {game->playerCarrier, game->playerBlade}) {
    CarrierFighters::fieldsOf(armed).beamDamageUpgrade = true;
  }
  game.session.step();
  EXPECT_EQ(game->plot3, &CarrierFighters::destroyef3);
}

TEST(CarrierStageThree, WithNoShipArmedWithBeamsTheBeamMissionEndsAtOnce) {
  CarrierGame game;
  startMission(game, kBeam, 3);
  for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
    for (int beam = 0; beam < 16; ++beam) ship.setBeamWeapon(beam, 0, 0, 0, 0, 0);
  }
  game.session.step();
  EXPECT_EQ(game->plot3, &CarrierFighters::destroyef3);
}

}  // namespace
}  // namespace tarnholm::testing_carrier
