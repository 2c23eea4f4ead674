// The GM's set-up menu while paused, its timer and option sub-menus, and the game menu that the
// first unpaused tick puts in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "libs/control_codes/control_code_field.h"
#include "scenarios/scenario_58_race/race_game.h"

namespace tarnholm::testing_race {
namespace {

bool offered(RaceGame& game, std::string_view caption) {
  const std::vector<std::string> buttons = game.session.gmButtons();
  return std::find(buttons.begin(), buttons.end(), caption) != buttons.end();
}

// Presses the button whose caption holds `part` until none is offered; the number of presses.
int pressWhileOffered(RaceGame& game, std::string_view part) {
  int presses = 0;
  while (true) {
    const std::vector<std::string> buttons = game.session.gmButtons();
    const auto button =
        std::find_if(buttons.begin(), buttons.end(), [part](const std::string& b) { return b.find(part) != std::string::npos; });
    if (button == buttons.end() || presses > 50) return presses;
    if (!game.session.pressGM(*button)) return presses;
    ++presses;
  }
}

TEST(RaceGM, TheSetUpMenuShowsTheTimersInMinutesAndTheOptions) {
  RaceGame game;
  const std::vector<std::string> expected{"Version 2.2.3",    "Show control codes", "Reset control codes",
                                          "+Start Delay: 5",  "+Patience: 30",      "Random PShip Names",
                                          "+Shoot Back: No",  "+Chase: No",         "+Hazards: No",
                                          "Show Statistics"};
  EXPECT_EQ(game.session.gmButtons(), expected);
}

struct TimerCase {
  const char* open;
  double CorvathRace::*timer;
  const char* raise_first;
  int raises;
  int lowers;
};

TEST(RaceGM, TheTimerButtonsStopAtTheirBounds) {
  // The start delay moves between 1 and 20 minutes, the patience between 10 and 50.
  const TimerCase cases[] = {{"+Start Delay: 5", &CorvathRace::raceStartDelay, "5 Delay + -> 6", 15, 19},
                             {"+Patience: 30", &CorvathRace::patienceTimeLimit, "30 Patience + -> 35", 4, 8}};
  for (const TimerCase& one : cases) {
    RaceGame game;
    ASSERT_TRUE(game.session.pressGM(one.open));
    EXPECT_TRUE(offered(game, one.raise_first));
    const int raised = pressWhileOffered(game, " + -> ");
    EXPECT_EQ(raised, one.raises) << one.open;
    const int lowered = pressWhileOffered(game, " - -> ");
    EXPECT_EQ(lowered, one.lowers) << one.open;
    EXPECT_EQ(game.scenario().*one.timer, one.timer == &CorvathRace::raceStartDelay ? 60 : 600);
  }
}

TEST(RaceGM, AStartDelayChangeIsTheOneAnnounced) {
  RaceGame game;
  ASSERT_TRUE(game.session.pressGM("+Start Delay: 5"));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(game.session.pressGM(std::to_string(5 - i) + " Delay - -> " + std::to_string(4 - i)));
  EXPECT_EQ(game->original_race_start_delay, 60);
  const Entity ship = registeredShip(game);
  firstTick(game);
  EXPECT_EQ(GameSession::shipLog(ship).front(), "Race starts in 1 minute. Be at waypoint 1 on time or forfeit");
}

TEST(RaceGM, TheOptionMenusMarkTheChoiceAndSetTheFlag) {
  RaceGame game;
  ASSERT_TRUE(game.session.pressGM("+Hazards: No"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Hazards", "Hazards Yes", "Hazards No*"}));
  ASSERT_TRUE(game.session.pressGM("Hazards Yes"));
  EXPECT_TRUE(game->hazards);
  EXPECT_TRUE(offered(game, "Hazards Yes*"));
  ASSERT_TRUE(game.session.pressGM("-From Hazards"));
  EXPECT_TRUE(offered(game, "+Hazards: Yes"));
}

TEST(RaceGM, RandomNamesTakeEffectForShipsSeenAfterwardsAndTheButtonGoes) {
  RaceGame game;
  const Entity first = registeredShip(game);
  ASSERT_TRUE(game.session.pressGM("Random PShip Names"));
  EXPECT_FALSE(offered(game, "Random PShip Names"));
  const Entity second = registeredShip(game);
  EXPECT_EQ(first.getCallSign(), "Damocles");
  EXPECT_NE(second.getCallSign(), "Endeavor");
}

TEST(RaceGM, ControlCodesAreListedByCallSignAndResetWithNewWords) {
  RaceGame game;
  registeredShip(game);
  registeredShip(game);
  ASSERT_TRUE(game.session.pressGM("Show control codes"));
  EXPECT_EQ(game.gmMessage(), "Damocles: GLOW314 \nEndeavor: REEF471 \n");
  ASSERT_TRUE(game.session.pressGM("Reset control codes"));
  EXPECT_EQ(game->control_code_stem.size(), 58u);
  EXPECT_EQ(game.gmMessage().find("GLOW314"), std::string::npos) << game.gmMessage();
}

TEST(RaceGM, TheFirstUnpausedTickSwitchesToTheGameMenu) {
  RaceGame game;
  registeredShip(game);
  firstTick(game);
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"Version 2.2.3", "Show control codes", "Show statistics", "Show final results"}));
  ASSERT_TRUE(game.session.pressGM("Show statistics"));
  EXPECT_EQ(game.gmMessage(), "Current Statistics:\nShip: state, laps, waypoint goal, drone pts\nDamocles: alive, unknown, 0, 0, 0");
}

TEST(RaceGM, OnceTheRaceRunsTheStatisticsShowThePointsForPlaces) {
  RaceGame game;
  racersAtStart(game, 3);
  game.session.step();
  ASSERT_TRUE(game.session.pressGM("Show statistics"));
  EXPECT_NE(game.gmMessage().find("\n\nWith 3 racers, we have the following points awarded for final race place:\n"
                                  "    First:8\n    Second:3"),
            std::string::npos)
      << game.gmMessage();
}

}  // namespace
}  // namespace tarnholm::testing_race
