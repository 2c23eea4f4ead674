#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "libs/comms_data.h"
#include "libs/comms_library/cpu_ship_fields.h"
#include "libs/comms_library/ship_world.h"

namespace tarnholm {
namespace {

using testing_world::ShipCommsTest;

class LongRangeSensors : public ShipCommsTest {
 protected:
  void SetUp() override {
    crew.setPosition(0, 0).setShortRangeRadarRange(5000).setLongRangeRadarRange(30000);
    crew.setEnergyLevelMax(1000).setEnergyLevel(1000);
  }
  void tick(double delta = 1) { comms().updatePlayerLongRangeSensorsUtility(delta, crew); }
  bool shows(std::string_view key) const {
    const auto* widgets = crew.get<ConsoleWidgets>();
    return widgets && widgets->find(key);
  }
  Entity jammer(double x, double range, double impact, bool units = false) {
    const Entity j = scenario->WarpJammer().setPosition(x, 0);
    *j.getOrCreate<SensorJammerFields>() = {range, impact, units};
    return j;
  }

  Entity crew = ship();
};

TEST_F(LongRangeSensors, ABoostAtLevelTwoAddsTwiceTheIntervalAndDrainsFourASecond) {
  fields(crew).power_sensor_interval = 6;
  tick();
  EXPECT_EQ(fields(crew).power_sensor_state, "standby");
  EXPECT_EQ(crew.getLongRangeRadarRange(), 30000);
  ASSERT_TRUE(game.pressButton(crew, "power_sensor_button_standby_plus"));
  // The other console's button went with the state: a second press finds nothing.
  EXPECT_FALSE(game.pressButton(crew, "power_sensor_button_standby_eng"));
  EXPECT_EQ(fields(crew).power_sensor_state, "configure");
  ASSERT_TRUE(game.pressButton(crew, "power_sensor_button_config_eng2"));
  EXPECT_EQ(fields(crew).power_sensor_state, "enabled");
  EXPECT_TRUE(shows("power_sensor_button_enabled_plus"));
  EXPECT_FALSE(shows("power_sensor_button_config_plus1"));

  tick(0.5);
  EXPECT_EQ(crew.getLongRangeRadarRange(), 42000);
  EXPECT_DOUBLE_EQ(crew.getEnergyLevel(), 998);

  // A jammer of 15 percent reaching 20000, 5000 away, takes three quarters of it.
  configure([&](CommsConfig& config) {
    config.sensor_jammer_list = {{"J1", jammer(5000, 20000, 15000)}, {"J2", jammer(-5000, 20000, 10000)}};
  });
  tick(0.5);
  EXPECT_DOUBLE_EQ(crew.getLongRangeRadarRange(), 42000 - 4725);

  // However strong, never below the short range; a jammer that is gone leaves the list.
  game.destroy(comms().config().sensor_jammer_list.at("J2"));
  comms().config().sensor_jammer_list.at("J1").getOrCreate<SensorJammerFields>()->jam_impact = 1e6;
  comms().config().sensor_jammer_list.at("J1").getOrCreate<SensorJammerFields>()->jam_impact_units = true;
  tick(0);
  EXPECT_EQ(crew.getLongRangeRadarRange(), 5000);
  EXPECT_EQ(comms().config().sensor_jammer_list.size(), 1U);
}

TEST_F(LongRangeSensors, EnergyAtFivePercentStopsTheBoost) {
  fields(crew).power_sensor_interval = 6;
  fields(crew).power_sensor_level = 1;
  fields(crew).power_sensor_state = "enabled";
  crew.setEnergyLevel(50);
  tick();
  EXPECT_EQ(fields(crew).power_sensor_state, "disabled");
  EXPECT_EQ(crew.getLongRangeRadarRange(), 30000);
  EXPECT_FALSE(fields(crew).power_sensor_button);
  EXPECT_FALSE(shows("power_sensor_button_enabled_eng"));

  crew.setEnergyLevel(51);
  tick();
  EXPECT_EQ(fields(crew).power_sensor_state, "standby");
  EXPECT_TRUE(shows("power_sensor_button_standby_eng"));
}

TEST_F(LongRangeSensors, NoDeviceNoButtons) {
  tick();
  EXPECT_FALSE(fields(crew).power_sensor_state);
  EXPECT_FALSE(shows("power_sensor_button_standby_eng"));
}

TEST_F(LongRangeSensors, BoostProbesFadeFromHalfTheirRange) {
  struct Case {
    double x;
    double range;
  };
  for (const Case c : {Case{4000, 34000}, Case{7500, 32000}, Case{10000, 30000}}) {
    SCOPED_TRACE(c.x);
    const Entity probe = scenario->ScanProbe().setPosition(c.x, 0);
    *probe.getOrCreate<BoostProbeFields>() = {10, 4};
    configure([&](CommsConfig& config) { config.boost_probe_list = {probe}; });
    tick();
    EXPECT_DOUBLE_EQ(crew.getLongRangeRadarRange(), c.range);
  }
  // A gone probe is dropped and ends the walk for that tick.
  const Entity gone = scenario->ScanProbe().setPosition(0, 0);
  const Entity strong = scenario->ScanProbe().setPosition(0, 0);
  *strong.getOrCreate<BoostProbeFields>() = {10, 4};
  configure([&](CommsConfig& config) { config.boost_probe_list = {gone, strong}; });
  game.destroy(gone);
  tick();
  EXPECT_EQ(crew.getLongRangeRadarRange(), 30000);
  tick();
  EXPECT_EQ(crew.getLongRangeRadarRange(), 34000);
}

TEST_F(LongRangeSensors, ADockedShipBorrowsAFreeStationBoost) {
  const Entity home = station("Diver Uvud", 0, 1000);
  record(home).sensor_boost = CommsData::SensorBoost{.value = 10000, .cost = 0};
  crew.setPosition(0, 1500);
  tick();
  dock(crew, home);
  tick();
  EXPECT_EQ(crew.getLongRangeRadarRange(), 40000);
  undock(crew);
  tick();
  EXPECT_EQ(crew.getLongRangeRadarRange(), 30000);
  EXPECT_FALSE(fields(crew).station_sensor_boost);
}

}  // namespace
}  // namespace tarnholm
