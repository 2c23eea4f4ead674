// The frame: header, settings, the referee station and the phase clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/builtin_modules.h"
#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"
#include "scenarios/scenario_settings.h"

namespace tarnholm {
namespace {

TEST(CaptureFlagFrame, HeaderIsAPvPCategoryWithSixSettings) {
  const ScenarioInfo& info = builtinScenarios().get(CaptureFlag::kModule).info;
  EXPECT_EQ(info.name, "Capture the Flag");
  EXPECT_EQ(info.category, "PvP");
  EXPECT_TRUE(info.types.empty());
  EXPECT_FALSE(info.author.has_value());
  ASSERT_EQ(info.description.size(), 7u);
  EXPECT_EQ(info.description[0], "Capture opposing team's \"flag\" before they capture yours");
  EXPECT_EQ(info.description[1], "");
  EXPECT_TRUE(info.description[2].ends_with("the flag will be placed at the nearest in bounds location"));
  EXPECT_NE(info.description[4].find("before it can be retrived. Retrieval occurs"), std::string::npos);
  EXPECT_NE(info.description[4].find("while in posession of the flag"), std::string::npos);
  EXPECT_EQ(info.description[6], "Version 2");
  ASSERT_EQ(info.settings.size(), 6u);
  expectSetting(info, "Terrain", {"Asymmetric", "Empty", "Passing", "Symmetric", "Rabbit"}, "Asymmetric");
  expectSetting(info, "Enemies", {"None", "Easy", "Normal", "Hard", "Extreme", "Quixotic"}, "None");
  expectSetting(info, "Murphy", {"Easy", "Normal", "Hard"}, "Normal");
  expectSetting(info, "Arena", {"Normal", "Small", "Large"}, "Normal");
  expectSetting(info, "Flag Scan", {"Normal", "Easy", "Hard"}, "Normal");
  expectSetting(info, "Tracking", {"Normal", "Easy", "Hard", "Secret"}, "Normal");
  EXPECT_EQ(info.findSetting("Tracking")->findValue("Normal")->description,
            "Drop: Radadir or Diver Uvud flag dropped (main  screen). Grab: The Radadir or Diver Uvud picked up your "
            "flag (main screen and ship log)");

  EXPECT_NE(runnerOutput({"list"}).find("scenario_60_captureFlag: Capture the Flag (PvP; no player ship of its own)\n"),
            std::string::npos);
  const std::string header = runnerOutput({"list", CaptureFlag::kModule});
  EXPECT_NE(header.find("  Category: PvP\n"), std::string::npos);
  EXPECT_EQ(header.find("Type:"), std::string::npos);
  for (const std::string_view line :
       {"      Asymmetric (default): ", "      None (default): ", "      Normal (default): Random factors are normal",
        "      Normal (default): Normal 100 unit sized arena", "      Normal (default): Depth is 2 or 3",
        "      Normal (default): Drop: Radadir or Diver Uvud flag dropped (main  screen)."}) {
    EXPECT_NE(header.find(line), std::string::npos) << line;
  }
}

TEST(CaptureFlagFrame, SettingsSetTheirGlobals) {
  const struct {
    ScenarioSettings settings;
    double enemy_power;
    bool auto_enemies;
    double difficulty;
    double boundary;
    double flag_drop;
    bool flag_rescan;
    bool flag_reveal;
    std::string terrain;
  } cases[] = {
      {{}, 0.5, false, 1, 100000, 1, false, true, "empty"},
      {{{"Enemies", "Easy"}}, 0.5, true, 1, 100000, 1, false, true, "empty"},
      {{{"Enemies", "Quixotic"}, {"Murphy", "Hard"}}, 5, true, 2, 100000, 1, false, true, "empty"},
      {{{"Murphy", "Easy"}, {"Arena", "Small"}}, 0.5, false, 0.5, 50000, 1, false, true, "empty"},
      {{{"Arena", "Large"}, {"Tracking", "Easy"}}, 0.5, false, 1, 200000, 0.5, false, true, "empty"},
      {{{"Tracking", "Hard"}}, 0.5, false, 1, 100000, 2, true, true, "empty"},
      {{{"Tracking", "Secret"}}, 0.5, false, 1, 100000, 2, true, false, "empty"},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game(c.settings);
    const CaptureFlag& s = game.scenario();
    EXPECT_EQ(s.enemy_power, c.enemy_power);
    EXPECT_EQ(s.autoEnemies, c.auto_enemies);
    EXPECT_EQ(s.difficulty, c.difficulty);
    EXPECT_EQ(s.boundary, c.boundary);
    EXPECT_EQ(s.flag_drop, c.flag_drop);
    EXPECT_EQ(s.flag_grab, c.flag_drop);
    EXPECT_EQ(s.flag_rescan, c.flag_rescan);
    EXPECT_EQ(s.flag_reveal, c.flag_reveal);
    EXPECT_EQ(s.terrain_type_name, c.terrain);
  }
}

TEST(CaptureFlagFrame, FlagScanValuesAreDrawnOnceWithinTheirRanges) {
  struct Seen {
    std::set<int> depths;
    std::set<int> complexities;
  };
  const struct {
    std::string value;
    std::set<int> depths;
    std::set<int> complexities;
  } cases[] = {
      {"Normal", {2, 3}, {2}},
      {"Easy", {1}, {1, 2}},
      {"Hard", {1, 2, 3}, {3, 4}},
  };
  for (const auto& c : cases) {
    Seen seen;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
      CaptureFlagGame game({{"Flag Scan", c.value}}, seed);
      const CaptureFlag& s = game.scenario();
      seen.depths.insert(s.flagScanDepth);
      seen.complexities.insert(s.flagScanComplexity);
      EXPECT_EQ(s.flag_scan_config[s.flag_scan_config_index].depth, s.flagScanDepth);
    }
    EXPECT_EQ(seen.depths, c.depths) << c.value;
    EXPECT_EQ(seen.complexities, c.complexities) << c.value;
  }
}

TEST(CaptureFlagFrame, InitPrintsBannerAndConfiguration) {
  CaptureFlagGame game;
  const std::vector<std::string> expected = {
      "     -----     Scenario: Capture the Flag     -----     Version 2.0.2     -----",
      "  Initial Configuration:",
      "    Flag hiding time limit:  5 minutes",
      "    Game Time Limit:  45 minutes",
      "    Scan probes allocated per ship:  20",
      "    Are drones allowed? true",
      "    (Uniform) Drone carrying capacity for player ships: 50",
      "    Drone scanning range for flags/decoys:  7500",
  };
  for (const std::string& line : expected) EXPECT_TRUE(game.session.logged(line)) << line;
  EXPECT_EQ(game->wfv, "end of init");
}

TEST(CaptureFlagFrame, ZebraIsTheRefereeAtTheCentre) {
  CaptureFlagGame game;
  const Entity zebra = game.zebra();
  EXPECT_EQ(zebra.getCallSign(), "Zebra");
  EXPECT_EQ(zebra.getTypeName(), "Small Station");
  EXPECT_EQ(zebra.getFaction(), "Independent");
  EXPECT_EQ(zebra.getPosition(), (Vec2{0, 0}));
  EXPECT_EQ(zebra.getDescription("notscanned"), "Referee");
  EXPECT_EQ(game->stationList, std::vector<Entity>{zebra});
}

TEST(CaptureFlagFrame, PausedTicksLeaveTheClockAndZebraAlone) {
  CaptureFlagGame game;
  game.signUp();
  for (int i = 0; i < 5; ++i) game.session.stepPaused();
  EXPECT_EQ(game->gameTimeLimit, 2700);
  EXPECT_EQ(game->timeDivision, "paused");
  EXPECT_EQ(game.zebra().getCallSign(), "Zebra");
  game.session.step();
  EXPECT_EQ(game->timeDivision, "hide");
  EXPECT_EQ(game.zebra().getCallSign(), "Hide flag 4:59.9");
}

TEST(CaptureFlagFrame, PhaseFollowsTheClockOnBothSidesOfEachBoundary) {
  const struct {
    double clock;
    std::string stage;
    std::string zebra;
  } cases[] = {
      {2400.0, "hide", "Hide flag 0:0.0"},
      {2399.5, "transition", "Transition"},
      {2399.0, "transition", "Transition"},
      {2398.9, "hunt", "Hunt flag 39:58.9"},
  };
  for (const auto& c : cases) {
    CaptureFlagGame game;
    game.signUp();
    game.tickFrom(c.clock + 0.5, 0.5);
    EXPECT_EQ(game->timeDivision, c.stage) << c.clock;
    EXPECT_EQ(game.zebra().getCallSign(), c.zebra) << c.clock;
  }
}

TEST(CaptureFlagFrame, DizedeWinOnceTheClockFallsBelowZero) {
  CaptureFlagGame game;
  game.signUp();
  game.startHunt();
  game.tickFrom(0.5, 0.5);
  EXPECT_EQ(game.session.winner(), std::nullopt);
  EXPECT_EQ(game->timeDivision, "hunt");
  game.tick(0.05);
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game->timeDivision, "victory-dizede");
}

TEST(CaptureFlagFrame, NameTagsShowTheShipAndItsSectorOnCrewedHelmConsoles) {
  CaptureFlagGame game;
  const Entity ship = game.signUp();
  game.seat(ship, {"Helms", "SinglePilot"});
  game.session.stepPaused();
  EXPECT_EQ(game.widget(ship, "name_tag_helm"), nullptr);  // paused ticks write none
  game.session.step();
  const std::string tag = ship.getCallSign() + " in " + ship.getSectorName();
  EXPECT_EQ(game.widget(ship, "name_tag_helm")->caption, tag);
  EXPECT_EQ(game.widget(ship, "name_tag_helm")->position, "Helms");
  EXPECT_EQ(game.widget(ship, "name_tag_helm_single")->caption, tag);
  EXPECT_EQ(game.widget(ship, "name_tag_helm_tac"), nullptr);
  EXPECT_EQ(game.record(ship).name_tag_helm, "name_tag_helm");
  const Entity bench = game->PlayerSpaceship().setTemplate("Atlantis").setFaction("Independent");
  game.host().players().transferPlayersFromShipToShip(ship, bench);
  ship.setPosition(-30000, 20000);
  game.session.step();
  EXPECT_EQ(game.widget(ship, "name_tag_helm")->caption, tag);  // the last tag stays
}

}  // namespace
}  // namespace tarnholm
