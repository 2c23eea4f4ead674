// The mission's tick: errors caught and reported, ships registered while paused, the GM's button
// sets, the console lines and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "host/ship_log_book.h"
#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

std::vector<std::string> logOf(Entity ship) {
  std::vector<std::string> texts;
  if (const auto* book = ship.get<ShipLogBook>()) {
    for (const auto& entry : book->entries) texts.push_back(entry.text);
  }
  return texts;
}

TEST(MissionTick, AnErrorIsPrintedShownToTheGMOnceAndTheGameGoesOn) {
  Game game;
  // A row whose template does not exist: the escort wing fails inside the tick.
  game->ship_template["MV52 Hornet"].create = &CpuShipVariants::stockTemplate;
  const Vec2 at = game->devourer.getPosition().value_or(Vec2{});
  const Entity first = game.playerAt("Atlantis", at.x + 7000, at.y);
  first.setCanBeDestroyed(false);
  game.session.step();
  const std::vector<std::string>& log = game.session.log();
  const auto error = std::ranges::find(log, "script error : - ");
  ASSERT_NE(error, log.end());
  ASSERT_NE(error + 1, log.end());
  EXPECT_EQ(*(error + 1), "Failed to find template: MV52 Hornet");
  EXPECT_EQ(game.host().gm().messages().back(), "script error - \nFailed to find template: MV52 Hornet");
  EXPECT_EQ(game->popupGMDebug, "never");

  const Entity second = game.playerAt("Atlantis", at.x - 7000, at.y);
  second.setCanBeDestroyed(false);
  const std::size_t gm_messages = game.host().gm().messages().size();
  const double before = game.session.time();
  game.session.run(1);
  EXPECT_GT(game.session.time(), before);
  EXPECT_EQ(std::ranges::count(game.session.log(), "script error : - "), 2);
  EXPECT_EQ(game.host().gm().messages().size(), gm_messages) << "shown once";
}

TEST(MissionTick, APausedTickRegistersEachShipOnceAndRunsNothingElse) {
  Game game;
  std::vector<Entity> ships;
  for (int i = 0; i < 3; ++i) ships.push_back(game.session.spawnPlayerShip("Phobos M3P"));
  game.host().tick(0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game->fieldsOf(ships[static_cast<std::size_t>(i)]).pidx, i + 1);
  const std::string name = ships[0].getCallSign();
  game.host().tick(0);
  EXPECT_EQ(ships[0].getCallSign(), name) << "a second paused tick sets nothing up again";
  EXPECT_EQ(game->main_gm_set, &RizuriRorurido::mainGMButtonsDuringPause);
  EXPECT_EQ(widget(ships[0], "name_tag_hlm"), nullptr);
  EXPECT_TRUE(logOf(ships[0]).empty());
}

TEST(MissionTick, TheFirstRunningTickSwitchesTheGMSet) {
  Game game;
  EXPECT_EQ(game.session.gmButtons(),
            (std::vector<std::string>{"Version 1.0.4", "+Station Reports", "+Difficulty", "+Enemy Power", "+Reputation"}));
  ASSERT_TRUE(game.session.pressGM("+Difficulty"));
  game.session.step();
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Version 1.0.4", "+Station Reports", "Nerf Devourer",
                                                                 "Un-nerf Devourer", "Protector End"}));
}

TEST(MissionTick, BriefingNameTagsAndTubeSizes) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Crucible");
  game.session.step();
  const std::vector<std::string> entries = logOf(ship);
  ASSERT_FALSE(entries.empty());
  EXPECT_TRUE(entries.front().starts_with("From: Headquarters\nTo: Captain and crew of " + ship.getCallSign() + "\n"));
  const ConsoleWidget* tag = widget(ship, "name_tag_tac");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->caption, "Diver Uvud " + ship.getCallSign() + " in " + ship.getSectorName());
  const ConsoleWidget* tubes = widget(ship, "tube_sizes_wea");
  ASSERT_NE(tubes, nullptr);
  EXPECT_EQ(tubes->caption, ship.getCallSign() + " tubes: SMLMMM");
}

TEST(MissionTick, TheIntelligenceHailWaitsForSixtySecondsAndFreeComms) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const Entity station = game.stationWhere([&](Entity s) { return s.isFriendly(ship); });
  ASSERT_TRUE(station.isValid());
  game.host().comms().hail(ship, station);  // a dialogue open: the comms are busy
  game.session.run(61);
  EXPECT_FALSE(game->fieldsOf(ship).more_info_message);
  game.host().comms().close(ship);
  game.session.step();
  EXPECT_TRUE(game->fieldsOf(ship).more_info_message);
  const std::vector<std::string> entries = logOf(ship);
  EXPECT_TRUE(std::ranges::any_of(entries, [&](const std::string& text) {
    return text.starts_with("We intercepted some Radadir transmissions on that weapons test.") &&
           text.find(game->devourer.getCallSign()) != std::string::npos;
  }));
}

TEST(MissionTick, TheInventoryButtonGoesToRelayFirstAndReportsTheCargo) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  game.host().players().seatCrew(ship, {"Relay", "Operations"});
  game.session.step();
  EXPECT_EQ(widget(ship, "inventory" + ship.getCallSign()), nullptr) << "nothing carried";
  game->fieldsOf(ship).goods["food"] = 0;
  game->fieldsOf(ship).goods["gold"] = 1;
  game.session.step();
  ASSERT_NE(widget(ship, "inventory" + ship.getCallSign()), nullptr);
  EXPECT_EQ(widget(ship, "inventoryOp" + ship.getCallSign()), nullptr);
  ASSERT_TRUE(game.host().pressCustomButton(ship, "inventory" + ship.getCallSign()));
  std::vector<std::string> entries = logOf(ship);
  entries.erase(entries.begin(), entries.end() - 4);
  EXPECT_EQ(entries, (std::vector<std::string>{ship.getCallSign() + " Current cargo:", "     food: 0", "     gold: 1",
                                               "Available space: 6"}));
}

TEST(MissionTick, TheSameSeedGivesTheSameTranscript) {
  const auto play = [] {
    Game game({}, 5);
    const Entity ship = game.session.spawnPlayerShip("Atlantis");
    const Entity station = game->station_list.front();
    game.session.run(30);
    game.session.hail(ship, station);
    game.session.run(40);
    return game.session.transcript();
  };
  const std::string first = play();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace tarnholm::testing_devour
