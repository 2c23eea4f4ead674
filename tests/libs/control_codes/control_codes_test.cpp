#include "libs/control_codes/control_codes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/components/all.h"
#include "libs/control_codes/control_code_field.h"
#include "libs/gm_menu_world.h"

namespace tarnholm {
namespace {

class ControlCodesTest : public ::testing::Test, protected testing_libs::GmMenuWorld {
 protected:
  void SetUp() override {
    useMainSet("Main", "+Control Codes", [this] { codes.manageControlCodes(); });
    mission.mainGMButtons();
  }

  Entity playerShip(std::string_view callsign) { return scenario.PlayerSpaceship().setCallSign(callsign); }
  void select(std::vector<Entity> selection) { host.gm().setSelection(std::move(selection)); }
  static std::string field(Entity ship) {
    return ship.has<ControlCodeField>() ? ship.get<ControlCodeField>()->control_code : "(unset)";
  }
  static std::string hostCode(Entity ship) { return ship.get<PlayerControl>()->control_code; }

  /// Opens the set-codes set with `code_object` chosen and described by `code`.
  Entity chooseCodeObject(std::string_view code) {
    const Entity station = scenario.SpaceStation();
    station.setDescriptionForScanState("notscanned", code);
    press("+Control Codes");
    press("+Set Control Codes");
    select({station});
    press("+Select Code Object");
    return station;
  }

  /// What the menu's defaults hook gives.
  std::optional<std::map<std::string, std::string>> defaults;
  ControlCodes codes{scenario, mission, {.defaultControlCodes = [this] { return defaults; }}};
};

TEST_F(ControlCodesTest, WithoutActiveShipsTheMainSetComesBack) {
  press("+Control Codes");
  EXPECT_EQ(lastMessage(), "There are no active player ships for you to view or set the control codes for.");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"Main", "+Control Codes"}));
}

TEST_F(ControlCodesTest, TheListingIsSortedAndShowsMissingCodes) {
  playerShip("Charlie");
  playerShip("Alpha");
  giveControlCode(playerShip("Bravo"), "tango");
  press("+Control Codes");
  EXPECT_EQ(lastMessage(),
            "Player ships and some of their control codes:\n"
            "Alpha: <none> (Diver Uvud)\n"
            "Bravo: tango (Diver Uvud)\n"
            "Charlie: <none> (Diver Uvud)");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"-Main From Ctl Codes", "View Control Codes", "+Set Control Codes"}));
}

TEST_F(ControlCodesTest, TheListingHeadingTellsWhetherEveryShipHasACode) {
  const Entity ship = playerShip("Alpha");
  press("+Control Codes");
  EXPECT_EQ(lastMessage(), "None of the active player ships have a control code set for you to view.");
  giveControlCode(ship, "x");
  press("View Control Codes");
  EXPECT_EQ(lastMessage(), "Player ships and their control codes:\nAlpha: x (Diver Uvud)");
}

TEST_F(ControlCodesTest, TheCodeObjectIsChosenFromExactlyOneSelectedObject) {
  const Entity ship = playerShip("Alpha");
  const Entity station = scenario.SpaceStation().setPosition(30000, 40000);
  press("+Control Codes");
  press("+Set Control Codes");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"-Main From Set Codes", "-Control Codes", "+Select Code Object"}));

  select({});
  press("+Select Code Object");
  EXPECT_EQ(lastMessage(),
            "Select an object to use to set control code via its unscanned description field. No action taken");
  select({station, ship});
  press("+Select Code Object");
  EXPECT_EQ(lastMessage(),
            "Select only one object to use to set control code via its unscanned description field. No action taken");
  EXPECT_FALSE(codes.codeObject());

  select({station});
  press("+Select Code Object");
  EXPECT_EQ(lastMessage(), "Object in " + station.getSectorName() +
                               " selected to set control code.\nPlace control code in unscanned description field "
                               "via tweak button");
  EXPECT_EQ(codes.codeObject(), station);
  EXPECT_EQ(buttons(), (std::vector<std::string>{"-Main From Set Codes", "-Control Codes", "Change Code Object",
                                                 "+Select Player"}));
}

TEST_F(ControlCodesTest, TheSelectedShipTakesTheDescriptionAsItsCode) {
  const Entity ship = playerShip("Alpha");
  const Entity station = chooseCodeObject("50%s%d");
  select({station, ship});
  press("+Select Player");
  EXPECT_EQ(buttons().back(), "+Set Control Code");
  press("+Set Control Code");
  // The code is text, never a format.
  EXPECT_EQ(lastMessage(), "Alpha now has a control code of 50%s%d");
  EXPECT_EQ(field(ship), "50%s%d");
  EXPECT_EQ(hostCode(ship), "50%s%d");

  station.setDescriptionForScanState("notscanned", "second");
  const Entity other = playerShip("Bravo");
  select({other});
  press("+Set Control Code");
  EXPECT_EQ(field(other), "second");
  EXPECT_EQ(field(ship), "50%s%d");
}

TEST_F(ControlCodesTest, AShipDeselectedBeforeThePressGetsNoCode) {
  const Entity ship = playerShip("Alpha");
  chooseCodeObject("secret");
  select({ship});
  press("+Select Player");
  select({});
  press("+Set Control Code");
  EXPECT_EQ(lastMessage(), "Player ship not selected. No action taken");
  EXPECT_EQ(field(ship), "(unset)");
  EXPECT_EQ(buttons().back(), "+Select Player");
}

class ControlCodeDefaults : public ControlCodesTest {
 protected:
  void useDefaults(std::map<std::string, std::string> table) { defaults = std::move(table); }
  void openDefaults() {
    press("+Control Codes");
    press("+Set Control Codes");
    press("+Default Control Codes");
  }
};

TEST_F(ControlCodeDefaults, OfferedOnlyWithADefaultsTable) {
  playerShip("Alpha");
  press("+Control Codes");
  press("+Set Control Codes");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"-Main From Set Codes", "-Control Codes", "+Select Code Object"}));
  useDefaults({});
  press("-Control Codes");
  press("+Set Control Codes");
  EXPECT_EQ(buttons().back(), "+Default Control Codes");
}

TEST_F(ControlCodeDefaults, OfferedOnlyWhileTheHookGivesATable) {
  playerShip("Alpha");
  const struct {
    const char* name;
    ControlCodesDef def;
    bool offered;
  } cases[] = {
      {"no hook", {}, false},
      {"nothing given", {.defaultControlCodes = [] { return std::optional<std::map<std::string, std::string>>(); }},
       false},
      {"an empty table", {.defaultControlCodes = [] { return std::optional(std::map<std::string, std::string>()); }},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControlCodes menu{scenario, mission, c.def};
    useMainSet("Main", "+Control Codes", [&menu] { menu.manageControlCodes(); });
    mission.mainGMButtons();
    press("+Control Codes");
    press("+Set Control Codes");
    EXPECT_EQ(buttons().back() == "+Default Control Codes", c.offered);
  }
}

TEST_F(ControlCodeDefaults, AFullMatchIsReportedAndSetSorted) {
  const Entity bravo = playerShip("Bravo");
  const Entity alpha = playerShip("Alpha");
  useDefaults({{"Bravo", "b%s"}, {"Alpha", "a"}});
  openDefaults();
  EXPECT_EQ(lastMessage(),
            "All active player ships have matches in the list of defaults.\n\n"
            "All defaults have matching player ships.\n"
            "Active player ships:\nAlpha\nBravo\n"
            "Matches between active player ships and defaults:\nAlpha\nBravo\n"
            "Default ship control codes:\nAlpha: a\nBravo: b%s");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"-Main From Defaults", "-Control Codes", "-Set Codes", "View Defaults",
                                                 "Set Defaults"}));
  press("Set Defaults");
  EXPECT_EQ(lastMessage(), "The following player ships have their control codes set:\nAlpha: a\nBravo: b%s");
  EXPECT_EQ(hostCode(alpha), "a");
  EXPECT_EQ(field(bravo), "b%s");
}

TEST_F(ControlCodeDefaults, NoMatchSetsNothing) {
  const Entity ship = playerShip("Alpha");
  useDefaults({{"Zulu", "z"}});
  openDefaults();
  EXPECT_EQ(lastMessage(),
            "Active player ships:\nAlpha\nNo matches between player ships and defaults.\n"
            "Default ship control codes:\nZulu: z");
  press("Set Defaults");
  EXPECT_EQ(lastMessage(), "No matches found. No codes set.");
  EXPECT_EQ(field(ship), "(unset)");
}

TEST_F(ControlCodeDefaults, ShipsSharingACallSignBothTakeItsCode) {
  const Entity first = playerShip("Alpha");
  const Entity second = playerShip("Alpha");
  playerShip("Bravo");
  useDefaults({{"Alpha", "a"}, {"Yankee", "y"}});
  openDefaults();
  EXPECT_EQ(lastMessage(),
            "Active player ships:\nAlpha\nAlpha\nBravo\n"
            "Matches between active player ships and defaults:\nAlpha\nAlpha\n"
            "Default ship control codes:\nAlpha: a\nYankee: y");
  press("Set Defaults");
  EXPECT_EQ(lastMessage(), "The following player ships have their control codes set:\nAlpha: a\nAlpha: a");
  EXPECT_EQ(field(first), "a");
  EXPECT_EQ(field(second), "a");
}

TEST_F(ControlCodesTest, BackButtonsReturnToTheMainSetOfWhenTheyWereBuilt) {
  playerShip("Alpha");
  press("+Control Codes");
  useMainSet("Main for play", "+Control Codes", [this] { codes.manageControlCodes(); });
  press("-Main From Ctl Codes");
  EXPECT_EQ(buttons().front(), "Main");
  press("+Control Codes");
  press("-Main From Ctl Codes");
  EXPECT_EQ(buttons().front(), "Main for play");
}

}  // namespace
}  // namespace tarnholm
