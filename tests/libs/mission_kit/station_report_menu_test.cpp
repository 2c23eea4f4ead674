#include "libs/mission_kit/station_report_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

class StationReportMenuTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  void open() {
    stationReportMenu(env, {.stations = &stations,
                            .stand_in = [this] { return env.createEntity().setFaction("Diver Uvud"); },
                            .main_menu = [this] { ++main_menus; }});
  }
  std::vector<std::string> buttons() {
    std::vector<std::string> out;
    for (const auto& b : host.gm().buttons()) out.push_back(b.caption);
    return out;
  }
  Entity station(std::string_view faction, std::string_view call_sign, bool terms) {
    const Entity s =
        env.SpaceStation().setTemplate("Small Station").setFaction(faction).setCallSign(call_sign).setPosition(0, 0);
    if (terms) s.getOrCreate<CommsData>();
    return s;
  }

  std::vector<Entity> stations;
  int main_menus = 0;
};

// One station at a time: only one that stands, has terms and is no enemy of the crews is listed.
TEST_F(StationReportMenuTest, OnlyStandingFriendlyStationsWithTermsAreListed) {
  const struct {
    const char* what;
    const char* faction;
    bool terms;
    bool gone;
    bool listed;
  } cases[] = {
      {"friendly with terms", "Diver Uvud", true, false, true},
      {"neutral with terms", "Independent", true, false, true},
      {"enemy", "Radadir", true, false, false},
      {"without terms", "Diver Uvud", false, false, false},
      {"gone", "Diver Uvud", true, true, false},
  };
  for (const auto& c : cases) {
    stations = {station(c.faction, "DS1", c.terms)};
    if (c.gone) stations[0].destroy();
    const std::size_t messages = host.gm().messages().size();
    main_menus = 0;
    open();
    const std::vector<std::string> shown = buttons();
    ASSERT_FALSE(shown.empty()) << c.what;
    EXPECT_EQ(shown.front(), "-Main") << c.what;
    EXPECT_EQ(shown.size(), c.listed ? 2U : 1U) << c.what;
    EXPECT_EQ(main_menus, c.listed ? 0 : 1) << c.what;
    EXPECT_EQ(host.gm().messages().size(), messages + (c.listed ? 0 : 1)) << c.what;
    if (!c.listed) {
      EXPECT_EQ(host.gm().messages().back(), "No applicable stations. Reports useless. No action taken") << c.what;
    }
  }
}

TEST_F(StationReportMenuTest, AStationsButtonShowsItsReportAndMainLeadsBack) {
  stations = {station("Diver Uvud", "DS1", true), station("Diver Uvud", "DS2", true)};
  open();
  const std::vector<std::string> shown = buttons();
  ASSERT_EQ(shown.size(), 3U);
  EXPECT_EQ(shown[2], "DS2 " + stations[1].getSectorName());
  ASSERT_TRUE(host.pressGMFunction(shown[2]));
  ASSERT_FALSE(host.gm().messages().empty());
  EXPECT_TRUE(host.gm().messages().back().starts_with(stations[1].getSectorName() + " DS2")) << "its report";
  EXPECT_EQ(buttons(), shown) << "the stations listed again";
  ASSERT_TRUE(host.pressGMFunction("-Main"));
  EXPECT_EQ(main_menus, 1);
  EXPECT_EQ(host.getEntitiesWithComponent<Entity>("faction").size(), 2U) << "the stand-in is gone";
}

}  // namespace
}  // namespace tarnholm
