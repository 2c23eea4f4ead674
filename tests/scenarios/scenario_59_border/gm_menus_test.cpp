// The GM's menus: player ships, fixed and random names, the time limit, player information and
// the data sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_59_border/border_game.h"

namespace tarnholm::testing_border {
namespace {

using Buttons = std::vector<std::string>;

TEST(BorderGMMenus, TheMainMenuCountsValidShipsAndTheHighestSlot) {
  BorderGame game;
  EXPECT_EQ(game.session.gmButtons(), (Buttons{"+Player ships 0/0", "+Set Time Limit", "+Show Player Info", "+debug",
                                               "Random->Fixed Names"}));
  game.session.spawnPlayerShip("Atlantis");
  const Entity second = game.session.spawnPlayerShip("Atlantis");
  game.session.spawnPlayerShip("Atlantis");
  second.destroy();
  game->mainGMButtons();
  EXPECT_EQ(game.session.gmButtons().front(), "+Player ships 2/3");
}

TEST(BorderGMMenus, FixedNamesGoOutOnceEachInTheirOrder) {
  BorderGame game;
  ASSERT_TRUE(game.session.pressGM("Random->Fixed Names"));
  const auto named = [&] {
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    game->setPlayer(ship);
    return ship;
  };
  const Entity phoenix = named();
  EXPECT_EQ(phoenix.getCallSign(), "Phoenix");
  EXPECT_EQ(game->fieldsOf(phoenix).control_code, "GLOW314");
  EXPECT_EQ(named().getCallSign(), "Callisto");

  ASSERT_TRUE(game.session.pressGM("Fixed->Random Names"));
  ASSERT_TRUE(game->stored_fixed_names);
  EXPECT_EQ(game->stored_fixed_names->size(), 4u);
  const Entity random = named();
  EXPECT_NE(random.getCallSign(), "Charybdis");
  EXPECT_FALSE(game->fieldsOf(random).control_code);

  ASSERT_TRUE(game.session.pressGM("Random->Fixed Names"));
  const struct {
    const char* name;
    const char* code;
  } rest[] = {{"Charybdis", "LANTERN639"}, {"Sentinel", "PELICAN218"}, {"Omnivore", "WINDJAMMERS746"},
              {"Voskara", "SAND803"}};
  for (const auto& row : rest) {
    const Entity ship = named();
    EXPECT_EQ(ship.getCallSign(), row.name);
    EXPECT_EQ(game->fieldsOf(ship).control_code, row.code);
  }
  // All used: the empty list still counts as fixed names, and switching back finds none.
  EXPECT_EQ(game.session.gmButtons().back(), "Fixed->Random Names");
  ASSERT_TRUE(game.session.pressGM("Fixed->Random Names"));
  ASSERT_TRUE(game.session.pressGM("Random->Fixed Names"));
  EXPECT_EQ(game.gmMessage(), "No fixed names available. Either there never were any defined or they have all been used");
  EXPECT_EQ(game.session.gmButtons().back(), "Random->Fixed Names");
}

TEST(BorderGMMenus, RandomNamesComeFromTheTypesListThenTheLeftovers) {
  BorderGame game;
  const Entity ship = game.session.spawnPlayerShip("Benedict");
  game->setPlayer(ship);
  const std::vector<std::string> benedict{"Harbour", "Haven", "Roost", "Eyrie"};
  EXPECT_NE(std::ranges::find(benedict, ship.getCallSign()), benedict.end()) << ship.getCallSign();
  // A type without a list of its own takes a leftover.
  const Entity saipan = game.session.spawnPlayerShip("Saipan");
  game->setPlayer(saipan);
  const auto& leftovers = game->playerShipNamesFor.at("Leftovers");
  EXPECT_EQ(leftovers.size(), 14u);
  EXPECT_EQ(std::ranges::find(leftovers, saipan.getCallSign()), leftovers.end());
}

TEST(BorderGMMenus, ATimeLimitRestartsTheCountdownFromTheFullValue) {
  BorderGame game({{"Timed", "60"}});
  game->gameTimeLimit = 1200;
  ASSERT_TRUE(game.session.pressGM("+Set Time Limit"));
  EXPECT_EQ(game.session.gmButtons(), (Buttons{"-From time limit", "30 minutes", "40 minutes", "45 minutes",
                                               "50 minutes", "55 minutes", "60 minutes", "70 minutes", "80 minutes",
                                               "90 minutes"}));
  ASSERT_TRUE(game.session.pressGM("60 minutes"));
  EXPECT_DOUBLE_EQ(game->gameTimeLimit, 3600);
  EXPECT_EQ(game.gmMessage(), "Game time limit set to 60 minutes");

  BorderGame untimed;
  ASSERT_TRUE(untimed.session.pressGM("+Set Time Limit"));
  ASSERT_TRUE(untimed.session.pressGM("45 minutes"));
  EXPECT_TRUE(untimed->playWithTimeLimit);
  EXPECT_EQ(untimed->plot2, &BorderWar::timedGame);
  EXPECT_DOUBLE_EQ(untimed->gameTimeLimit, 2700);
}

TEST(BorderGMMenus, TheDebugMenuSetsWhenErrorsPopUp) {
  BorderGame game;
  ASSERT_TRUE(game.session.pressGM("+debug"));
  EXPECT_EQ(game.session.gmButtons(),
            (Buttons{"-From Debug", "always popup debug", "once popup debug", "never popup debug"}));
  for (const char* choice : {"always", "never", "once"}) {
    ASSERT_TRUE(game.session.pressGM(std::string(choice) + " popup debug"));
    EXPECT_EQ(game->popupGMDebug, choice);
  }
}

TEST(BorderGMMenus, ThePlayerShipsMenuOffersTheUniqueShipsNotYetMade) {
  BorderGame game({{"Unique Ship", "Narsil"}});
  ASSERT_TRUE(game.session.pressGM("+Player ships 1/1"));
  EXPECT_EQ(game.session.gmButtons(), (Buttons{"-From Player ships", "+Describe stock", "+Describe special",
                                               "Headhunter", "Blazon", "Sting", "Spyder", "Spinstar", "Simian"}));
  ASSERT_TRUE(game.session.pressGM("Spinstar"));
  EXPECT_TRUE(game->playerSpinStar);
  EXPECT_EQ(game.session.gmButtons(), (Buttons{"-From Player ships", "+Describe stock", "+Describe special",
                                               "Headhunter", "Blazon", "Sting", "Spyder", "Simian"}));
}

TEST(BorderGMMenus, DataSheetsGoToTheGMAsOftenAsAsked) {
  BorderGame game;
  ASSERT_TRUE(game.session.pressGM("+Player ships 0/0"));
  ASSERT_TRUE(game.session.pressGM("+Describe stock"));
  const Buttons stock = game.session.gmButtons();
  EXPECT_EQ(stock, (Buttons{"-Back", "Atlantis", "Benedict", "Crucible", "Ender", "Flavia P.Falcon", "Marrowick",
                            "Kiriya", "MP52 Hornet", "Maverick", "Nautilus", "Phobos MP3", "Piranha", "Player Cruiser",
                            "Player Fighter", "Player Missile Cr.", "Repulse", "Striker", "ZX-Lindworm"}));
  ASSERT_TRUE(game.session.pressGM("Atlantis"));
  const std::string sheet = game.gmMessage();
  EXPECT_TRUE(sheet.starts_with("Atlantis: Corvette, Destroyer   Hull:250   Shield:200,200   Size:400   Repair "
                                "Crew:3   Cargo:6   R.Strength:52\n"))
      << sheet;
  ASSERT_TRUE(game.session.pressGM("Atlantis"));
  EXPECT_EQ(game.host().gm().messages().size(), 2u);
  EXPECT_EQ(game.session.gmButtons(), stock);
  ASSERT_TRUE(game.session.pressGM("-Back"));
  ASSERT_TRUE(game.session.pressGM("+Describe special"));
  EXPECT_EQ(game.session.gmButtons(), (Buttons{"-Back", "Simian"}));
  ASSERT_TRUE(game.session.pressGM("Simian"));
  EXPECT_TRUE(game.gmMessage().starts_with("Destroyer III(Simian):   Hull:100   Shield:110,70"));
  ASSERT_TRUE(game.session.pressGM("-Back"));
  EXPECT_EQ(game.session.gmButtons().front(), "-From Player ships");
}

}  // namespace
}  // namespace tarnholm::testing_border
