#include "libs/mission_kit/station_report.h"

#include <gtest/gtest.h>

#include <string>

#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class StationReportTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  // A station with prices for every missile, a slow tube repair, one service and one upgrade path.
  Entity station() {
    const Entity s = env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setCallSign("DS7");
    CommsData& terms = *s.getOrCreate<CommsData>();
    terms.friendlyness = 55;
    for (const char* missile : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) terms.weapon_cost[missile] = 2;
    terms.weapon_available["Nuke"] = true;
    terms.tube_slow_down_repair = true;
    terms.service_cost["reinforcements"] = 150;
    terms.service_available["reinforcements"] = false;
    terms.upgrade_offer["Atlantis"]["beam"] = 3;
    return s;
  }
  static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
};

TEST_F(StationReportTest, AStationWithoutTermsHasNoReport) {
  EXPECT_FALSE(stationReportText(env, env.SpaceStation().setTemplate("Small Station"), {}));
}

TEST_F(StationReportTest, TheCommonLinesStandInEveryReport) {
  const Entity s = station();
  const std::string report = stationReportText(env, s, {}).value_or("");
  EXPECT_TRUE(report.starts_with(s.getSectorName() + " DS7  Small Station  Diver Uvud  Friendliness:55")) << report;
  EXPECT_TRUE(has(report, "\nHoming: nil 2,   Nuke: true 2,   Mine: nil 2,   EMP: nil 2,   HVLI: nil 2")) << report;
  EXPECT_TRUE(has(report, "\nServices and their costs and availability:")) << report;
}

// Each of the mission's choices alone, against the report without it.
TEST_F(StationReportTest, EachChoiceAddsItsOwnPart) {
  const struct {
    const char* what;
    StationReportDef def;
    const char* with;
    const char* without;
  } cases[] = {
      {"availability", {.service_availability = true}, "\n      reinforcements: 150 false", "\n      reinforcements: 150"},
      {"tube repair", {.tube_repair = true}, "Fix Slow Tube: true", "Fix Slow Tube: nil"},
      {"upgrade offers",
       {.upgrade_offers = true},
       "\nUpgrade paths for player ship types and their max level:\n      Ship template type: Atlantis\n            beam: 3",
       "Upgrade paths"},
  };
  for (const auto& c : cases) {
    const std::string with = stationReportText(env, station(), c.def).value_or("");
    const std::string without = stationReportText(env, station(), {}).value_or("");
    EXPECT_TRUE(has(with, c.with)) << c.what << "\n" << with;
    EXPECT_EQ(has(without, c.without), std::string_view(c.what) != "upgrade offers") << c.what << "\n" << without;
    EXPECT_FALSE(has(without, c.with)) << c.what;
  }
}

// A station missing one price: the one rule draws it alone, the other all five, keeping the
// prices the station had.
TEST_F(StationReportTest, MissingPricesAreDrawnByTheMissionsRule) {
  for (const bool all : {false, true}) {
    const Entity s = station();
    CommsData& terms = s.getChecked<CommsData>();
    terms.weapon_cost.erase("Nuke");
    if (all) {
      host.rng().queueTestDraw(1, 4, 4);
      host.rng().queueTestDraw(1, 3, 3);
      host.rng().queueTestDraw(2, 5, 5);
    }
    host.rng().queueTestDraw(12, 18, 17);
    if (all) host.rng().queueTestDraw(7, 13, 13);
    const std::string report = stationReportText(env, s, {.price_all_when_any_missing = all}).value_or("");
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U) << all;
    EXPECT_DOUBLE_EQ(terms.weapon_cost.at("Nuke"), 17) << all;
    EXPECT_DOUBLE_EQ(terms.weapon_cost.at("Homing"), 2) << all;
    EXPECT_TRUE(has(report, "Nuke: true 17")) << report;
    stationReportText(env, s, {.price_all_when_any_missing = all});
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U) << "a priced station draws nothing";
  }
}

}  // namespace
}  // namespace tarnholm
