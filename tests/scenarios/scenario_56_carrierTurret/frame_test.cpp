// The carrier mission's header and settings, what init leaves behind, the paused tick and the
// same game for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/runner.h"
#include "game/builtin_modules.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"
#include "scenarios/scenario_settings.h"

namespace tarnholm::testing_carrier {
namespace {

TEST(CarrierFrame, IsListedWithItsTypeAndSixSettingsWithTheirDefaults) {
  const std::string listed = runnerOutput({"list"});
  EXPECT_NE(listed.find("scenario_56_carrierTurret: Carrier and Fighters (Mission)"), std::string::npos) << listed;
  const std::string entry = runnerOutput({"list", CarrierFighters::kModule});
  EXPECT_NE(entry.find("Type: Mission"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Version 2 (formerly entitled Carriers and Turrets)"), std::string::npos) << entry;
  const ScenarioInfo& info = builtinScenarios().get(CarrierFighters::kModule).info;
  ASSERT_EQ(info.settings.size(), 6U);
  expectSetting(info, "Enemies", {"Very Easy", "Easy", "Normal", "Hard", "Extreme", "Quixotic"}, "Normal");
  expectSetting(info, "Murphy", {"Very Easy", "Easy", "Normal", "Hard"}, "Normal");
  expectSetting(info, "Timed", {"None", "1", "30", "60", "90"}, "None");
  expectSetting(info, "Carrier", {"Random", "Benedict", "Kiriya", "Saipan"}, "Random");
  expectSetting(info, "Fighter1", {"Random", "Striker", "Formax", "Foil"}, "Random");
  expectSetting(info, "Fighter2", {"Random", "ZX-Lindworm", "MP52 Hornet", "Red Jacket"}, "Random");
}

TEST(CarrierFrame, TheRunnerRefusesAValueTheHeaderDoesNotOffer) {
  for (const std::string_view choice : {"Carrier=Atlantis", "Timed=45", "Murphy=Extreme"}) {
    const std::vector<std::string_view> args{"run", CarrierFighters::kModule, "--set", choice, "--time", "1"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCli(args, out, err), 2) << choice;
    const std::string value(choice.substr(choice.find('=') + 1));
    EXPECT_NE(err.str().find(value), std::string::npos) << err.str();
  }
}

TEST(CarrierFrame, EachSettingValueSetsItsGlobals) {
  const struct {
    const char* key;
    const char* value;
    double enemy_power;
    double difficulty;
    double rep_bump;
    std::optional<double> minutes;
  } cases[] = {
      {"Enemies", "Very Easy", 0.25, 1, 20, {}}, {"Enemies", "Easy", 0.5, 1, 20, {}},
      {"Enemies", "Normal", 1, 1, 20, {}},       {"Enemies", "Hard", 2, 1, 20, {}},
      {"Enemies", "Extreme", 3, 1, 20, {}},      {"Enemies", "Quixotic", 5, 1, 20, {}},
      {"Murphy", "Very Easy", 1, 0.25, 80, {}},  {"Murphy", "Easy", 1, 0.5, 50, {}},
      {"Murphy", "Normal", 1, 1, 20, {}},        {"Murphy", "Hard", 1, 2, 10, {}},
      {"Timed", "None", 1, 1, 20, {}},           {"Timed", "1", 1, 1, 20, 1},
      {"Timed", "30", 1, 1, 20, 30},             {"Timed", "60", 1, 1, 20, 60},
      {"Timed", "90", 1, 1, 20, 90},
  };
  for (const auto& c : cases) {
    CarrierGame game({{c.key, c.value}});
    const std::string what = std::string(c.key) + "=" + c.value;
    EXPECT_DOUBLE_EQ(game->enemy_power, c.enemy_power) << what;
    EXPECT_DOUBLE_EQ(game->difficulty, c.difficulty) << what;
    EXPECT_DOUBLE_EQ(game->rep_bump, c.rep_bump) << what;
    EXPECT_EQ(game->playWithTimeLimit, c.minutes.has_value()) << what;
    if (c.minutes) {
      EXPECT_DOUBLE_EQ(game->gameTimeLimit, *c.minutes * 60) << what;
    }
  }
}

TEST(CarrierFrame, InitFillsTheFirstSlotAndTheUndrawnMissions) {
  CarrierGame game;
  EXPECT_EQ(game->plot1, &CarrierFighters::initialOrders);
  EXPECT_EQ(game->plot2, nullptr);
  EXPECT_EQ(game->plot3, nullptr);
  EXPECT_EQ(game->plot4, nullptr);
  const std::vector<CarrierFighters::Step> stage2{&CarrierFighters::upgradeShipSpin,
                                                   &CarrierFighters::locateTargetEnemyBase,
                                                   &CarrierFighters::rescueDyingScientist};
  const std::vector<CarrierFighters::Step> stage3{&CarrierFighters::upgradeBeamDamage,
                                                   &CarrierFighters::tractorDisabledShip,
                                                   &CarrierFighters::addTubeToShip};
  EXPECT_EQ(game->plot2choices, stage2);
  EXPECT_EQ(game->plot3choices, stage3);
  EXPECT_EQ(game->wfv, "end of init");
  EXPECT_EQ(game->movingAsteroidList.size(), 30U);
  EXPECT_DOUBLE_EQ(game->initialOrderTimer, 3);
}

TEST(CarrierFrame, APausedTickOnlySetsUpNewShips) {
  CarrierGame game;
  const Entity added = game.session.spawnPlayerShip("Atlantis");
  const std::vector<Vec2> before = [&] {
    std::vector<Vec2> at;
    for (const Entity rock : game->movingAsteroidList) at.push_back(rock.getPosition().value_or(Vec2{}));
    return at;
  }();
  game.session.stepPaused();
  EXPECT_TRUE(CarrierFighters::fieldsOf(added).nameAssigned);
  EXPECT_DOUBLE_EQ(CarrierFighters::fieldsOf(added).shipScore, 52);
  EXPECT_EQ(game->plot1name, "");
  for (std::size_t n = 0; n < before.size(); ++n) {
    EXPECT_EQ(game->movingAsteroidList[n].getPosition().value_or(Vec2{}), before[n]);
  }
  EXPECT_EQ(game.session.gmButtons().size(), 3U);
  game.session.step();
  EXPECT_EQ(game.session.gmButtons().back(), "Spawn Enemies");
  EXPECT_EQ(game->plot1name, "initialOrders");
}

TEST(CarrierFrame, TheSameSeedPlaysTheSameGame) {
  const auto play = [](std::uint64_t seed) {
    CarrierGame game({}, seed);
    game.session.run(400);
    return game.session.transcript();
  };
  const std::string first = play(3);
  EXPECT_EQ(first, play(3));
  EXPECT_NE(first, play(4));
}

}  // namespace
}  // namespace tarnholm::testing_carrier
