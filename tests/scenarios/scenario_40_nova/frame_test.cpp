// The nova mission's header as the scenario list shows it, its banner and its GM button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/components/radar.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

TEST(NovaFrame, IsListedWithItsFiveSettingsAndEveryValue) {
  const std::string listed = runnerOutput({"list", "scenario_40_nova"});
  const std::string_view expected =
      "scenario_40_nova: Zezezovira Rud\n"
      "  Type: Replayable Mission\n"
      "  Description:\n"
      "    Let's celebrate Zezezovira Rud, when we humans finally freed ourselves from Radadir occupation! Wait, I "
      "wonder how the Dizede celebrate Liberation day. Do they even recognize such a human-centric holiday?\n"
      "\n"
      "    Designed for one or more player ships. The terrain differs slightly every time the scenario is run. "
      "Default length: 30 minutes. May be shortened to 15 minutes or lengthened to an hour.\n"
      "  Settings:\n"
      "    First: Configures how long until the first major event occurs. The default is ten minutes. Shorter is "
      "harder. Longer is easier.\n"
      "      Five: Five minutes until the first major event occurs.\n"
      "      Ten (default): Ten minutes until the first major event occurs.\n"
      "      Fifteen: Fifteen minutes until the first major event occurs.\n"
      "      Twenty: Twenty minutes until the first major event occurs.\n"
      "      Seconds: Ten seconds until the first major event occurs. This is used mainly for testing.\n"
      "    Enemies: Configures strength and/or number of enemies in this scenario\n"
      "      Easy: Fewer or weaker enemies\n"
      "      Normal (default): Normal number or strength of enemies\n"
      "      Hard: More or stronger enemies\n"
      "      Extreme: Much stronger, many more enemies\n"
      "      Quixotic: Insanely strong and/or inordinately large numbers of enemies\n"
      "    Second: Configures how long between the first event and the second event. The default is ten minutes. "
      "Shorter is harder. Longer is easier.\n"
      "      Five: Five minutes between the first event and the second event.\n"
      "      Ten (default): Ten minutes between the first event and the second event.\n"
      "      Fifteen: Fifteen minutes between the first event and the second event.\n"
      "      Twenty: Twenty minutes between the first event and the second event.\n"
      "      Seconds: Ten seconds between the first event and the second event. This is used mainly for testing.\n"
      "      One: One minute between the first event and the second event (test)\n"
      "    Third: Configures how long between the 2nd and 3rd events. Default: 10. Combining 1st, 2nd and 3rd gives "
      "you overall scenario length (30 - 60 minutes).\n"
      "      Five: Five minutes between the 2nd and 3rd events.\n"
      "      Ten (default): Ten minutes between the 2nd and 3rd events.\n"
      "      Fifteen: Fifteen minutes between the 2nd and 3rd events.\n"
      "      Twenty: Twenty minutes between the 2nd and 3rd events.\n"
      "      Seconds: Ten seconds between 2nd and 3rd events. Mainly used for testing.\n"
      "    Cloak: Degree of device cloaking mechanism\n"
      "      Partial (default): Device is partially cloaked\n"
      "      Strong: Device is mostly cloaked\n"
      "      Full: Device is cloaked (but it's not perfect)\n"
      "      None: Device is not cloaked\n";
  EXPECT_NE(listed.find(expected), std::string::npos) << listed;
}

TEST(NovaFrame, SettingsGiveTheClockAndStrengthValues) {
  struct Case {
    ScenarioSettings settings;
    double nova_delay;
    double enemy_power;
    double hunt_time;
    double final_nova_delay;
    double cloak_level;
  };
  const Case cases[] = {
      {{}, 600, 1, 1200, 600, 8},
      {{{"First", "Seconds"}, {"Second", "Seconds"}, {"Third", "Seconds"}, {"Cloak", "None"}}, 10, 1, 20, 10, -1},
      {{{"First", "Twenty"}, {"Enemies", "Quixotic"}, {"Second", "One"}, {"Third", "Five"}, {"Cloak", "Full"}},
       1200,
       5,
       1260,
       300,
       0},
      {{{"First", "Five"}, {"Enemies", "Easy"}, {"Second", "Fifteen"}, {"Third", "Twenty"}, {"Cloak", "Strong"}},
       300,
       0.5,
       1200,
       1200,
       20},
  };
  for (const Case& c : cases) {
    const ScenarioGame<ZezezoviraRud> game(c.settings);
    const ZezezoviraRud* m = &game.scenario();
    EXPECT_EQ(m->nova_delay, c.nova_delay);
    EXPECT_EQ(m->enemy_power, c.enemy_power);
    EXPECT_EQ(m->hunt_time, c.hunt_time);
    EXPECT_EQ(m->final_nova_delay, c.final_nova_delay);
    EXPECT_EQ(m->cloak_level, c.cloak_level);
  }
}

TEST(NovaFrame, PrintsItsBannerAndOffersOneGmButton) {
  Game game;
  EXPECT_TRUE(
      game.session.logged("    ----    Scenario: Zezezovira Rud    ----    Version 1.0.1    ----    Tested "
                           "with TH version 2024.12.08    ----"));
  EXPECT_EQ(game.session.gmButtons(), std::vector<std::string>{"+Spawn Ship(s)"});
}

TEST(NovaFrame, TheDeviceIsDarkUnlessCloakIsNone) {
  for (const auto& [cloak, dark] : {std::pair{"Partial", true}, {"Full", true}, {"None", false}}) {
    Game game(1, {{"Cloak", cloak}});
    const Color color = game->nova_demo_artifact.get<RadarTrace>()->color;
    EXPECT_EQ(color == (Color{20, 20, 20, 255}), dark) << cloak;
  }
}

}  // namespace
}  // namespace tarnholm::testing_nova
