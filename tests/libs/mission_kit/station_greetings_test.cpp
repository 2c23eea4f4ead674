#include "libs/mission_kit/station_greetings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

constexpr std::string_view kDockFirst = "Good day, officer.\nIf you need supplies, please dock with us first.";
constexpr std::string_view kBusinessFirst = "Greetings.\nIf you want to do business, please dock with us first.";
constexpr std::string_view kBusyWarning =
    "\nBe aware that if enemies in the area get much closer, we will be too busy to conduct business with you.";
constexpr std::string_view kFriendDocked = "Good day, officer!\nWhat can we do for you today?\n";
constexpr std::string_view kOtherDocked = "Welcome to our lovely station.\n";
constexpr std::string_view kDistracted =
    "Forgive us if we seem a little distracted. We are carefully monitoring the enemies nearby.";

// A Diver Uvud station with a Radadir ship 3000 east of it; the hailing ship is a friend or an
// independent.
class StationGreetingsTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  Entity station = env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(0, 0);
  Entity enemy = env.CpuShip().setTemplate("Adder MK4").setFaction("Radadir").setPosition(3000, 0);
  Entity friendShip = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Diver Uvud").setPosition(0, 500);
  Entity otherShip = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Independent").setPosition(0, -500);
};

TEST_F(StationGreetingsTest, TheOpeningFollowsTheShipsStandingAndTheEnemiesInReach) {
  const struct {
    bool friendly;
    std::optional<double> reach;
    std::string undocked;
    std::string docked;
  } cases[] = {
      {true, std::nullopt, std::string(kDockFirst), std::string(kFriendDocked)},
      {false, std::nullopt, std::string(kBusinessFirst), std::string(kOtherDocked)},
      {true, 2999.0, std::string(kDockFirst), std::string(kFriendDocked)},
      {true, 3001.0, std::string(kDockFirst) + std::string(kBusyWarning),
       std::string(kFriendDocked) + std::string(kDistracted)},
      {false, 3001.0, std::string(kBusinessFirst) + std::string(kBusyWarning),
       std::string(kOtherDocked) + std::string(kDistracted)},
  };
  for (const auto& c : cases) {
    const Entity ship = c.friendly ? friendShip : otherShip;
    const std::string reach = c.reach ? std::to_string(*c.reach) : "none";
    EXPECT_EQ(undockedStationGreeting(env, ship, station, c.reach), c.undocked) << c.friendly << " " << reach;
    EXPECT_EQ(dockedStationGreeting(env, ship, station, c.reach), c.docked) << c.friendly << " " << reach;
  }
}

TEST_F(StationGreetingsTest, TheDockedOpeningByMoodFollowsTheFriendlinessBands) {
  friendShip.setCallSign("Ranger");
  const struct {
    bool friendly;
    double friendlyness;
    double reach;
    std::string text;
  } cases[] = {
      {true, 67, 2999, "Greetings Ranger!\nHow may we help you today?"},
      {true, 66, 2999, "Good day, officer!\nWhat can we do for you today?"},
      {true, 34, 2999, "Good day, officer!\nWhat can we do for you today?"},
      {true, 33, 2999, "Hello, may I help you?"},
      {false, 90, 2999, "Welcome to our lovely station."},
      {true, 33, 3001, "Hello, may I help you?\n" + std::string(kDistracted)},
      {false, 90, 3001, "Welcome to our lovely station.\n" + std::string(kDistracted)},
  };
  for (const auto& c : cases) {
    const Entity ship = c.friendly ? friendShip : otherShip;
    EXPECT_EQ(dockedStationGreetingByMood(env, ship, station, c.friendlyness, c.reach), c.text)
        << c.friendly << " " << c.friendlyness << " " << c.reach;
  }
}

}  // namespace
}  // namespace tarnholm
