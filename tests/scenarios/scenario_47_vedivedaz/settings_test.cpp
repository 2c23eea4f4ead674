// The scavenger's header as the scenario list shows it, what each setting value sets, and a value
// the header does not offer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/runner.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

TEST(ScavengerSettings, IsListedWithBothTypesAndItsTwoSettings) {
  const std::string listed = runnerOutput({"list", ZavareDuzaverod::kModule});
  EXPECT_TRUE(listed.starts_with("scenario_47_vedivedaz: Zavare Duzaverod\n  Type: Mission, Replayable Mission\n"))
      << listed;
  EXPECT_NE(listed.find("    Stay alive while scavenging treasures. Length: > 2 hours\n\n    Version 1\n"),
            std::string::npos);
  EXPECT_NE(listed.find("    Enemies: Configures strength and/or number of enemies in this scenario\n"),
            std::string::npos);
  EXPECT_NE(listed.find("    Murphy: Configures the perversity of the universe according to Murphy's law\n"),
            std::string::npos);
  EXPECT_NE(runnerOutput({"list"}).find("scenario_47_vedivedaz: Zavare Duzaverod (Mission, Replayable Mission)"),
            std::string::npos);
}

TEST(ScavengerSettings, EachValueSetsItsNumber) {
  const struct {
    const char* key;
    const char* value;
    double enemy_power;
    double difficulty;
  } cases[] = {{"Enemies", "Easy", 0.5, 1}, {"Enemies", "Normal", 1, 1}, {"Enemies", "Hard", 2, 1},
               {"Murphy", "Easy", 1, 0.5},  {"Murphy", "Normal", 1, 1},  {"Murphy", "Hard", 1, 2}};
  for (const auto& c : cases) {
    ScavengerGame game({{c.key, c.value}});
    EXPECT_EQ(game->enemy_power, c.enemy_power) << c.key << " " << c.value;
    EXPECT_EQ(game->difficulty(), c.difficulty) << c.key << " " << c.value;
    EXPECT_FALSE(game->playWithTimeLimit);
  }
}

TEST(ScavengerSettings, TheRunnerRefusesAValueTheHeaderDoesNotOffer) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", ZavareDuzaverod::kModule, "--set", "Murphy=Nasty"};
  EXPECT_EQ(runCli(args, out, err), 2);
  EXPECT_NE(err.str().find("setting \"Murphy\" has no value \"Nasty\"; its values: \"Easy\", \"Normal\", \"Hard\""),
            std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
