// The GM's menus: configuration while paused, drone settings, and the controls after the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

bool shows(CaptureFlagGame& game, std::string_view caption) {
  const std::vector<std::string> buttons = game.session.gmButtons();
  return std::ranges::find(buttons, caption) != buttons.end();
}

// Presses the buttons in order; each must be on the menu when its turn comes.
void press(CaptureFlagGame& game, std::initializer_list<std::string_view> captions) {
  for (const std::string_view caption : captions) {
    ASSERT_TRUE(game.session.pressGM(caption)) << caption << " not in " << testing::PrintToString(game.session.gmButtons());
  }
}

// The first button that starts with `start`; the empty text when none does.
std::string buttonStarting(CaptureFlagGame& game, std::string_view start) {
  for (const std::string& caption : game.session.gmButtons()) {
    if (caption.starts_with(start)) return caption;
  }
  return {};
}

TEST(CaptureFlagGM, ThePauseMenuShowsTheSettings) {
  CaptureFlagGame game;
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"Version 2.0.2", "Turn on Diagnostic", "+Terrain: empty", "+Player Config",
                                      "+Times G45 H5", "Enemies: None ->Next", "Flag scan: normal ->Next",
                                      "Flag track: normal ->Next", "Destroy = end on", "Marker: buoys ->Next"}));
  press(game, {"Version 2.0.2"});
  EXPECT_TRUE(game.gmMessage().starts_with("Scenario version 2.0.2\n"));
  press(game, {"Turn on Diagnostic"});
  EXPECT_TRUE(game->diagnostic);
  EXPECT_TRUE(shows(game, "Turn off Diagnostic"));
  press(game, {"Destroy = end on"});
  EXPECT_FALSE(game->side_destroyed_ends_game);
  EXPECT_TRUE(shows(game, "Destroy = end off"));
}

TEST(CaptureFlagGM, NextStepsThroughEachListAndWraps) {
  CaptureFlagGame game;
  const std::vector<std::string> enemies = {"None", "Easy", "Normal", "Hard", "Extreme", "Quixotic", "None"};
  for (std::size_t i = 0; i + 1 < enemies.size(); ++i) press(game, {"Enemies: " + enemies[i] + " ->Next"});
  EXPECT_EQ(game->enemy_power_text, "None");
  press(game, {"Enemies: None ->Next"});
  EXPECT_EQ(game->enemy_power, 0.5);
  EXPECT_TRUE(game->autoEnemies);
  EXPECT_TRUE(shows(game, "+Times G45 H5 E10"));

  const int normal_depth = game->flagScanDepth;
  press(game, {"Flag scan: normal ->Next", "Flag scan: easy ->Next"});
  EXPECT_EQ(game->flagScanComplexity, game->flag_scan_config[2].complexity);
  press(game, {"Flag scan: hard ->Next"});
  EXPECT_EQ(game->flagScanDepth, normal_depth);

  press(game, {"Flag track: normal ->Next", "Flag track: easy ->Next", "Flag track: hard ->Next"});
  EXPECT_FALSE(game->flag_reveal);
  press(game, {"Flag track: secret ->Next"});
  EXPECT_TRUE(game->flag_reveal);
  EXPECT_EQ(game->flag_drop, 1);

  press(game, {"Marker: buoys ->Next"});
  EXPECT_TRUE(game->boundary_items->empty());
  EXPECT_TRUE(game->flag_area_boundary_items->empty());
  press(game, {"Marker: none ->Next"});
  EXPECT_EQ(game.all("Planet").size(), 160u + 240u);
  press(game, {"Marker: stars ->Next"});
  EXPECT_EQ(game.all("Planet").size(), 0u);
  EXPECT_EQ(game->boundary_items->size(), 160u);
  EXPECT_EQ(game->flag_area_boundary_items->size(), 240u);
  EXPECT_EQ(game->buoy_beam_count, 0);
  EXPECT_TRUE(shows(game, "Marker: buoys ->Next"));
}

TEST(CaptureFlagGM, TheTimesMenuKeepsItsBounds) {
  CaptureFlagGame game;
  press(game, {"+Times G45 H5"});
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-Main from times", "Game 45 Add 5 -> 50",
                                                                "Game 45 Del 5 -> 40", "Hide Flag 5 Add 5 -> 10",
                                                                "Hide Flag 5 Del 4 -> 1"}));
  press(game, {"Hide Flag 5 Del 4 -> 1"});
  EXPECT_EQ(game->hideFlagTime, 60);
  EXPECT_EQ(buttonStarting(game, "Hide Flag 1 Del"), "");
  press(game, {"Hide Flag 1 Add 5 -> 6"});
  for (int minutes = 45; minutes > 10; minutes -= 5) {
    press(game, {"Game " + std::to_string(minutes) + " Del 5 -> " + std::to_string(minutes - 5)});
  }
  EXPECT_EQ(game->gameTimeLimit, 600);
  EXPECT_EQ(game->maxGameTime, 600);
  EXPECT_EQ(buttonStarting(game, "Game 10 Del"), "");       // 600 is not above 360 + 300
  EXPECT_EQ(buttonStarting(game, "Hide Flag 6 Add"), "");   // 360 is not below 600 - 300
  EXPECT_TRUE(shows(game, "Hide Flag 6 Del 5 -> 1"));
  press(game, {"Game 10 Add 5 -> 15", "-Main from times"});
  EXPECT_TRUE(shows(game, "+Times G15 H6"));
}

TEST(CaptureFlagGM, WaveButtonsMoveTheNextWave) {
  CaptureFlagGame game(ScenarioSettings{{"Enemies", "Normal"}});
  press(game, {"+Times G45 H5 E10"});
  game.host().rng().queueTestDraw(1, 60, 60);
  press(game, {"Enemy 10 Add 1 -> 11"});
  EXPECT_EQ(game->inter_wave, 660);
  EXPECT_EQ(game->wave_time, 660 + 60);
  for (int minutes = 11; minutes < 20; ++minutes) {
    press(game, {"Enemy " + std::to_string(minutes) + " Add 1 -> " + std::to_string(minutes + 1)});
  }
  EXPECT_TRUE(buttonStarting(game, "Enemy 20 Add").empty());
  EXPECT_FALSE(buttonStarting(game, "Enemy 20 Del").empty());
}

// Presses the first button whose caption holds `word` until there is none; how many presses.
int pressWhileShown(CaptureFlagGame& game, std::string_view word) {
  for (int presses = 0; presses < 100; ++presses) {
    std::string found;
    for (const std::string& caption : game.session.gmButtons()) {
      if (caption.find(word) != std::string::npos) found = caption;
    }
    if (found.empty() || !game.session.pressGM(found)) return presses;
  }
  return 100;
}

TEST(CaptureFlagGM, TagValuesStepWithinTheirRanges) {
  CaptureFlagGame game;
  press(game, {"+Player Config", "+Tags 1.25, 0.8U", "+Tag distance 0.8U"});
  EXPECT_EQ(pressWhileShown(game, "U Del .1"), 3);
  EXPECT_EQ(game->tag_distance, 450);
  EXPECT_EQ(pressWhileShown(game, "U Add .1"), 46);
  EXPECT_EQ(game->tag_distance, 5050);
  press(game, {"-From Tag Distance", "+Tag damage 1.25"});
  EXPECT_TRUE(shows(game, "1.25 Del .25 -> 1.00"));
  EXPECT_EQ(pressWhileShown(game, "Del .25"), 4);
  EXPECT_EQ(game->tagDamage, 0.25);
  EXPECT_EQ(pressWhileShown(game, "Add .25"), 7);
  EXPECT_EQ(game->tagDamage, 2);
  press(game, {"-Player Config"});
  EXPECT_TRUE(shows(game, "+Tags 2.00, 5.0U"));
}

TEST(CaptureFlagGM, TheTerrainMenuMarksTheCurrentChoice) {
  CaptureFlagGame game;
  press(game, {"+Terrain: empty"});
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-from Terrain", "Size: medium -> Next", "empty*",
                                                                "default", "passing", "symmetric", "rabbit"}));
  press(game, {"Size: medium -> Next"});
  EXPECT_EQ(game->boundary, 200000);
  EXPECT_EQ(game->flag_area_boundary_items->size(), 480u);
  press(game, {"Size: large -> Next"});
  EXPECT_EQ(game->boundary, 50000);
  EXPECT_EQ(game->flag_area_boundary_items->size(), 120u);
  press(game, {"Size: small -> Next"});
  EXPECT_EQ(game->boundary, 100000);
  EXPECT_EQ(game->boundary_items->size(), 160u);
  press(game, {"-from Terrain"});
  EXPECT_TRUE(shows(game, "+Terrain: empty"));
}

TEST(CaptureFlagGM, WingNamesCannotBeSwitchedOffOnceShipsExist) {
  CaptureFlagGame game;
  press(game, {"+Player Config", "Wing Names Off"});
  EXPECT_TRUE(game->wingSquadronNames);
  press(game, {"Wing Names On"});
  EXPECT_FALSE(game->wingSquadronNames);
  press(game, {"Wing Names Off"});
  game.signUp();
  press(game, {"Wing Names On"});
  EXPECT_TRUE(game->wingSquadronNames);
  EXPECT_EQ(game.gmMessage(),
            "Cannot disable wing names now that player ships have been spawned.\nClose the server and restart if you "
            "*really* don't want the wing names");
  EXPECT_EQ(game.ship(1).getCallSign(), "Alpha");
}

TEST(CaptureFlagGM, CodeListsMarkTheRadadir) {
  CaptureFlagGame game;
  game.signUp();
  const Entity human = game.ship(1);
  const Entity radadir = game.ship(2);
  const std::string human_line =
      human.getCallSign() + ": " + human.get<ControlCodeField>()->control_code + " \n";
  const std::string radadir_line =
      radadir.getCallSign() + ": " + radadir.get<ControlCodeField>()->control_code + "  (Radadir)\n";
  press(game, {"+Player Config", "Show Human codes"});
  EXPECT_EQ(game.gmMessage(), human_line);
  press(game, {"Show Radadir codes"});
  EXPECT_EQ(game.gmMessage(), radadir_line);
  press(game, {"Show control codes"});
  EXPECT_EQ(game.gmMessage(), human.getCallSign() < radadir.getCallSign() ? human_line + radadir_line
                                                                            : radadir_line + human_line);
}

TEST(CaptureFlagGM, DroneSettings) {
  CaptureFlagGame game;
  press(game, {"+Player Config", "+Drones On"});
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"-From Drones", "Drones On", "+Capacity 50", "Name squad-num of size",
                                      "+Flag I5 M8", "+Distance F5.0U S7.5U", "Template Mod On", "+Hull 25",
                                      "+Impulse 120", "+Beam R0.7U D8.0 C5.0"}));
  press(game, {"Name squad-num of size", "Name default", "Name squad-num/size", "Name short"});
  EXPECT_EQ(game->drone_name_type, "squad-num of size");
  press(game, {"Template Mod On"});
  EXPECT_EQ(buttonStarting(game, "+Hull"), "");
  press(game, {"Template Mod Off", "+Hull 25"});
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-Main", "-Player Config", "-From Drone Hull",
                                                                "25 Add 10 -> 35", "25 Del 10 -> 15"}));
  press(game, {"25 Del 10 -> 15", "15 Del 10 -> 5"});
  EXPECT_EQ(buttonStarting(game, "5 Del"), "");
  for (int hull = 5; hull < 205; hull += 10) press(game, {std::to_string(hull) + " Add 10 -> " + std::to_string(hull + 10)});
  EXPECT_EQ(game->drone_hull_strength, 205);
  EXPECT_EQ(buttonStarting(game, "205 Add"), "");
  press(game, {"-From Drone Hull", "+Impulse 120", "120 Add 5 -> 125"});
  for (int speed = 125; speed < 150; speed += 5) press(game, {std::to_string(speed) + " Add 5 -> " + std::to_string(speed + 5)});
  EXPECT_EQ(buttonStarting(game, "150 Add"), "");
  press(game, {"-From Drone Impulse", "+Flag I5 M8", "Msg Reset 8 Del 1 -> 7"});
  EXPECT_EQ(game->drone_message_reset_count, 7);
  press(game, {"-Player Config", "+Drones On", "Drones On"});
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Drones", "Drones Off"}));
  press(game, {"-From Drones"});
  EXPECT_TRUE(shows(game, "+Drones Off"));
}

TEST(CaptureFlagGM, TheAfterStartMenuTakesOverAtTheFirstUnpausedTick) {
  CaptureFlagGame game;
  game.signUp();
  press(game, {"+Player Config"});
  game.session.stepPaused();
  EXPECT_TRUE(shows(game, "-from Player Config"));
  game.session.step();
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"Version 2.0.2", "Show control codes", "Show Radadir codes", "Show Vedodoza codes",
                                      "Show Human codes", "Enable Auto-Enemies", "Turn on Diagnostic", "Current Stats",
                                      "Detailed Drone Report"}));
  EXPECT_FALSE(game.session.pressGM("Wing Names Off"));  // the pause menu is gone
  EXPECT_FALSE(game->wingSquadronNames);
  press(game, {"Enable Auto-Enemies"});
  EXPECT_TRUE(game->autoEnemies);
  press(game, {"Show Vedodoza codes"});
  EXPECT_EQ(game.gmMessage(), "");
  game.tickFrom(game->hideEnd() + 0.01, 0.02);
  EXPECT_TRUE(shows(game, "Intelligent Bugger"));
  game.session.stepPaused();
  EXPECT_TRUE(shows(game, "Intelligent Bugger"));
}

TEST(CaptureFlagGM, TheBuggerComesWithOneResupplyStation) {
  CaptureFlagGame game;
  game.signUp();
  game.startHunt();
  const double points = game.getFactionReputation("Vedodoza");
  press(game, {"Intelligent Bugger"});
  const Entity bugger = game.ship(3);
  EXPECT_EQ(bugger.getFaction(), "Vedodoza");
  EXPECT_EQ(bugger.getTypeName(), "ZX-Lindworm");
  EXPECT_EQ(bugger.getPosition(), (Vec2{0, 50000}));
  EXPECT_EQ(bugger.getWarpSpeed(), 950);
  EXPECT_EQ(game.getFactionReputation("Vedodoza"), points + 100);
  const std::string code = bugger.get<ControlCodeField>()->control_code;
  EXPECT_EQ(game.gmMessage(), "New Bugger ship: " + bugger.getCallSign() + "\nControl code: " + code);
  EXPECT_EQ(game->bugger_player_names->at(bugger.getCallSign()), bugger);
  const Entity resupply = game->buggerResupply;
  EXPECT_EQ(resupply.getFaction(), "Vedodoza");
  EXPECT_EQ(resupply.getTypeName(), "Medium Station");
  EXPECT_EQ(resupply.getPosition(), (Vec2{0, 52000}));
  press(game, {"Intelligent Bugger"});
  EXPECT_EQ(game->buggerResupply, resupply);
  resupply.destroy();
  press(game, {"Intelligent Bugger"});
  EXPECT_TRUE(game->buggerResupply.isValid());
  EXPECT_EQ(game->bugger_player_names->size(), 3u);
  press(game, {"Show Vedodoza codes"});
  EXPECT_NE(game.gmMessage().find(bugger.getCallSign() + ": " + code + "  (Vedodoza)\n"), std::string::npos);
}

TEST(CaptureFlagGM, CurrentStatsAndTheDroneReportGoToTheConsole) {
  CaptureFlagGame game;
  game.signUp();
  game.startHunt();
  const Entity ship = game.ship(1);
  game.session.pressButton(ship, ship.getCallSign() + "deploy5weapons");
  game.record(ship).droneSquads->begin()->second[0].destroy();
  game.ship(2).destroy();
  press(game, {"Current Stats"});
  EXPECT_EQ(game.gmMessage(),
            "Human:\n   Number of active ships: 1\n   Number of destroyed ships: 0\n   Total number of active drones: 4"
            "\n   Total number of destroyed drones: 1\nRadadir:\n   Number of active ships: 0\n   Number of destroyed "
            "ships: 1\n   Total number of active drones: 0\n   Total number of destroyed drones: 0");
  for (const std::string_view line : {"----------CURRENT SUMMARY STATS-----------", "  Humans:",
                                  "    Number of active ships:  1", "    Total number of destroyed drones:  1",
                                  "  Radadir:", "    Number of destroyed ships:  1",
                                  "-----------------END STATS-----------------"}) {
    EXPECT_TRUE(game.session.logged(line)) << line;
  }
  EXPECT_FALSE(game.session.logged("Active buggers"));
  ASSERT_TRUE(game->getScriptStorage().call("stats").has_value());

  press(game, {"Detailed Drone Report"});
  const std::string squad = game.record(ship).droneSquads->begin()->first;
  for (const std::string& line : std::vector<std::string>{
           ">>>>>>>>>>>>>>>BEGIN DETAILED DRONE REPORT<<<<<<<<<<<<<", std::string("  Player ship 1: Diver Uvud"),
        "    Call Sign:  " + ship.getCallSign(), std::string("    Current # of stored drones:  45"),
        "    Drone Squad: " + squad, std::string("        Drone 1 Destroyed"),
        "        Drone 2 (" + game.record(ship).droneSquads->begin()->second[1].getCallSign() + ") Active",
        std::string("    Number of deloyed drone squadrons:  1"),
        std::string("    Current number of live deployed drones:  4"),
        ">>>>>>>>>>>>>>>>>END DETAILED REPORT<<<<<<<<<<<<<<<<<<<"}) {
    EXPECT_TRUE(game.session.logged(line)) << line;
  }
}

}  // namespace
}  // namespace tarnholm
