#include "libs/mission_kit/sensor_buoys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/mission_kit/terrain_kit.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

constexpr std::string_view kTexts[] = {"Buy one", "Sell two"};

// Buoys at the origin, whose stations and freighters the test fills.
class SensorBuoysTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  SensorBuoys buoys(bool among_filled) {
    return SensorBuoys(env, mission, terrain,
                       {.stations = &stations,
                        .freighters = &freighters,
                        .goods_on_ship = [](Entity, CommsData& record) { record.goods["gold"].quantity = 1; },
                        .good_name = [](const std::string& good) { return "shiny " + good; },
                        .ad_texts = kTexts,
                        .draw_among_filled_lists = among_filled});
  }
  // The one artifact made, and its scanned description.
  std::string lastRecord() {
    const std::vector<Entity> made = host.getEntitiesWithComponent<Entity>("science_description");
    return made.empty() ? std::string("none") : made.back().getDescription("fullscan");
  }

  MissionState mission;
  TerrainKit terrain{env, mission, {.spot = [](double) { return std::optional<Vec2>(Vec2{0, 0}); }}};
  std::vector<Entity> stations;
  std::vector<Entity> freighters;
};

// Which record a sensor buoy draws, by each rule, with each list empty or filled; `draw` is the
// script draw queued (0 for none).
TEST_F(SensorBuoysTest, TheRecordIsDrawnByTheMissionsRule) {
  const struct {
    bool among_filled;
    bool with_stations;
    bool with_freighters;
    int range;
    int draw;
    const char* starts;
  } cases[] = {
      {true, false, false, 0, 0, "No data recorded"},
      {true, true, false, 1, 1, "Sensor Record: Independent station"},
      {true, false, true, 1, 1, "Sensor Record: Independent Goods Freighter 1"},
      {true, true, true, 2, 1, "Sensor Record: Independent station"},
      {true, true, true, 2, 2, "Sensor Record: Independent Goods Freighter 1"},
      {false, true, false, 0, 0, "Sensor Record: Independent station"},
      {false, true, true, 2, 1, "Sensor Record: Independent station"},
      {false, true, true, 2, 2, "Sensor Record: Independent Goods Freighter 1"},
      {false, false, false, 0, 0, ""},
  };
  for (const auto& c : cases) {
    stations.clear();
    freighters.clear();
    if (c.with_stations) stations.push_back(env.SpaceStation().setTemplate("Small Station").setFaction("Independent"));
    if (c.with_freighters) freighters.push_back(env.CpuShip().setTemplate("Goods Freighter 1").setFaction("Independent"));
    if (c.draw > 0) host.scriptRng().queueTestDraw(1, c.range, c.draw);
    buoys(c.among_filled).placeSensorBuoy();
    EXPECT_EQ(host.scriptRng().pendingTestDraws(), 0U) << c.starts;
    EXPECT_TRUE(lastRecord().starts_with(c.starts)) << lastRecord();
  }
}

// A freighter's record names its goods by the mission's names; at most three are recorded, each
// after the first behind a separator.
TEST_F(SensorBuoysTest, ARecordListsThreeAtMostByTheMissionsNames) {
  for (int n = 0; n < 4; ++n) {
    freighters.push_back(env.CpuShip().setTemplate("Goods Freighter 1").setFaction("Independent"));
  }
  buoys(true).placeSensorBuoy();
  const std::string record = lastRecord();
  EXPECT_NE(record.find("carrying shiny gold"), std::string::npos) << record;
  std::size_t separators = 0;
  for (const char ch : record) separators += ch == ';' ? 1 : 0;
  EXPECT_EQ(separators, 2U) << record;
}

TEST_F(SensorBuoysTest, AnAdvertisingBuoyCarriesADrawnText) {
  for (const int draw : {1, 2}) {
    host.scriptRng().queueTestDraw(1, 2, draw);
    buoys(false).placeAdBuoy();
    EXPECT_EQ(lastRecord(), kTexts[static_cast<std::size_t>(draw - 1)]);
  }
}

// The scan grows with the difficulty: a sensor buoy's bars and rounds up to twice it, an
// advertising buoy's bars twice it in one round.
TEST_F(SensorBuoysTest, TheScanFollowsTheDifficulty) {
  for (const double difficulty : {0.5, 1.0, 2.0}) {
    mission.difficulty = difficulty;
    buoys(false).placeAdBuoy();
    const Entity ad = host.getEntitiesWithComponent<Entity>("science_description").back();
    EXPECT_DOUBLE_EQ(ad.scanningComplexity(), 2 * difficulty);
    EXPECT_DOUBLE_EQ(ad.scanningChannelDepth(), 1);
    const int deepest = static_cast<int>(2 * difficulty);
    host.rng().queueTestDraw(1, deepest, deepest);
    host.rng().queueTestDraw(1, deepest, deepest);
    buoys(false).placeSensorBuoy();
    const Entity sensor = host.getEntitiesWithComponent<Entity>("science_description").back();
    EXPECT_DOUBLE_EQ(sensor.scanningComplexity(), deepest) << difficulty;
    EXPECT_DOUBLE_EQ(sensor.scanningChannelDepth(), deepest) << difficulty;
  }
}

}  // namespace
}  // namespace tarnholm
