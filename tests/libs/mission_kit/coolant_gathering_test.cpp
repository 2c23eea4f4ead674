#include "libs/mission_kit/coolant_gathering.h"

#include <gtest/gtest.h>

#include "api/environment.h"
#include "host/console_widgets.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class CoolantGatheringTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  std::string status(std::string_view key) const {
    const ConsoleWidget* item = ship.get<ConsoleWidgets>()->find(key);
    return item ? item->caption : std::string();
  }
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis");
  CoolantGathering gathering;
  int pressed = 0;
  std::function<void()> press = [this] { ++pressed; };
};

TEST_F(CoolantGatheringTest, TheButtonWaitsForAnEngineerThenTheSetUpCountsDownBeforeTheGain) {
  EXPECT_FALSE(gatherCoolantTick(env, ship, gathering, 1, 0.5, press));
  EXPECT_FALSE(gathering.get_coolant) << "no engineer, no offer";
  ASSERT_TRUE(host.players().seatCrew(ship, "Engineering+"));
  gatherCoolantTick(env, ship, gathering, 1, 0.5, press);
  EXPECT_EQ(gathering.get_coolant_button_plus, "get_coolant_button_plus");
  EXPECT_FALSE(gathering.get_coolant_button);
  pressGetCoolant(ship, gathering);
  EXPECT_FALSE(gathering.get_coolant_button_plus);
  const double before = ship.getMaxCoolant();
  int ticks = 0;
  while (!gatherCoolantTick(env, ship, gathering, 1, 0.5, press)) {
    ++ticks;
    if (ticks == 1) {
      EXPECT_EQ(status("gather_coolant_plus"), "Configuring Collectors 4");
    }
    if (ticks == 7) {
      EXPECT_EQ(status("gather_coolant_plus"), "Deploying Collectors 4");
    }
  }
  EXPECT_EQ(ticks, 12);
  EXPECT_EQ(status("gather_coolant_plus"), "Gathering Coolant");
  EXPECT_DOUBLE_EQ(ship.getMaxCoolant(), before + 0.5);
  leaveCoolantNebulae(ship, gathering);
  EXPECT_FALSE(gathering.gather_coolant_plus);
  EXPECT_EQ(status("gather_coolant_plus"), "");
  EXPECT_FALSE(gathering.configure_coolant_timer);
}

}  // namespace
}  // namespace tarnholm
