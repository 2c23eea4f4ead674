// The command log: when its messages are due, whom they reach and when, what waits for a trigger
// step, who sends them, and the ships' own listings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

using Entry = CarrierFighters::CommandLogEntry;

std::vector<Entity> group(CarrierGame& game) { return {game->playerCarrier, game->playerBlade, game->playerPoint}; }

/// The call sign of whoever hails the ship now; the empty text when nobody does.
std::string hailer(Entity ship) {
  if (!ship.isCommsBeingHailed()) return {};
  return ship.get<CommsTransmitter>()->target_name;
}

std::string incoming(Entity ship) { return ship.get<CommsTransmitter>()->incomming_message; }

/// The crews turn every waiting hail away, which frees their comms.
void rejectHails(CarrierGame& game) {
  for (const Entity ship : group(game)) {
    if (ship.isCommsBeingHailed()) game.session.rejectHail(ship);
  }
}

/// Plays on until the pursuit has filled the stage slots, the opening orders received and let go.
void untilTheStagesRun(CarrierGame& game) {
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 != &CarrierFighters::pressureWaves; }, 10));
  rejectHails(game);
}

/// The blade hails the carrier and its crew answers: both are in a chat.
void chatBetweenCarrierAndBlade(CarrierGame& game) {
  game.session.hail(game->playerBlade, game->playerCarrier);
  ASSERT_TRUE(game.session.answerHail(game->playerCarrier));
  ASSERT_TRUE(game->playerCarrier.isCommsChatOpen());
}

const Entry& entryNamed(CarrierGame& game, std::string_view name) {
  const Entry* entry = game->commandLogEntry(name);
  EXPECT_NE(entry, nullptr) << name;
  static const Entry none;
  return entry ? *entry : none;
}

const Entry& recordOf(Entity ship, std::size_t index) { return ship.get<carrier::PlayerFields>()->command_log->at(index); }

/// The listing that the ship's Relay button shows.
std::string relayListing(CarrierGame& game, Entity ship) {
  EXPECT_TRUE(game.session.pressButton(ship, "command_log_button_rel"));
  const ConsoleWidget* shown = widget(ship, "show_player_command_log_msg_Relay");
  return shown ? shown->caption : std::string();
}

TEST(CarrierCommandLog, NothingBeforeThreeSecondsThenEveryFreeShipIsHailedAtOnce) {
  CarrierGame game;
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < 3; }, 5));
  for (const Entity ship : group(game)) EXPECT_EQ(hailer(ship), "") << ship.getCallSign();
  game.session.step();
  const Entry& orders = entryNamed(game, "initial orders");
  EXPECT_TRUE(orders.sent);
  EXPECT_EQ(orders.long_text, game->openingOrders("goal-incCall"));
  for (const Entity ship : group(game)) {
    EXPECT_EQ(hailer(ship), game->homeStation.getCallSign());
    EXPECT_EQ(incoming(ship), orders.long_text);
    EXPECT_TRUE(recordOf(ship, 0).received);
    EXPECT_DOUBLE_EQ(recordOf(ship, 0).stamp, game.session.time());
  }
  EXPECT_EQ(game->command_log.size(), 6u) << "the opening orders and the five side lines' announcements";
}

TEST(CarrierCommandLog, AShipInAChatIsHailedWhenItEndsAndOnlyThenIsTheEntrySent) {
  CarrierGame game;
  chatBetweenCarrierAndBlade(game);
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() <= 3; }, 5));
  game.session.run(1);
  EXPECT_EQ(hailer(game->playerPoint), game->homeStation.getCallSign());
  EXPECT_EQ(hailer(game->playerCarrier), "");
  EXPECT_FALSE(entryNamed(game, "initial orders").sent);
  // Met while the orders were due: the log and its buttons are there, with nothing received.
  EXPECT_EQ(relayListing(game, game->playerBlade),
            "Command log for " + game->playerBlade.getCallSign() + " (clock - message):");
  game.session.closeComms(game->playerBlade);
  game.session.closeComms(game->playerCarrier);
  game.session.step();
  EXPECT_EQ(hailer(game->playerCarrier), game->homeStation.getCallSign());
  EXPECT_EQ(hailer(game->playerBlade), game->homeStation.getCallSign());
  EXPECT_TRUE(entryNamed(game, "initial orders").sent);
  EXPECT_GT(recordOf(game->playerBlade, 0).stamp, recordOf(game->playerPoint, 0).stamp);
}

TEST(CarrierCommandLog, TheAnnouncementsWaitForTheStepsTheyBelongTo) {
  struct Case {
    std::string_view entry;
    CarrierFighters::Step CarrierFighters::*slot;
    CarrierFighters::Step step;
  };
  const Case cases[] = {
      {"spin scientist", &CarrierFighters::plot2, &CarrierFighters::spinScientist},
      {"friendly clue", &CarrierFighters::plot2, &CarrierFighters::friendlyClue},
      {"rescue scientist", &CarrierFighters::plot2, &CarrierFighters::getSickScientist},
      {"add missile tube", &CarrierFighters::plot3, &CarrierFighters::tubeOfficer},
      {"increase beam damage", &CarrierFighters::plot3, &CarrierFighters::beamPhysicist},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    CarrierGame game;
    untilTheStagesRun(game);
    game.session.run(5);
    EXPECT_FALSE(entryNamed(game, c.entry).sent);
    for (const Entity ship : group(game)) EXPECT_EQ(hailer(ship), "");
    game.scenario().*c.slot = c.step;
    game.session.step();
    const Entry& entry = entryNamed(game, c.entry);
    EXPECT_TRUE(entry.sent);
    for (const Entity ship : group(game)) EXPECT_EQ(incoming(ship), entry.long_text);
  }
}

TEST(CarrierCommandLog, TheAnnouncementsNameTheMissionStations) {
  CarrierGame game;
  game.session.step();
  const auto where = [](Entity station) { return station.getCallSign() + " in " + station.getSectorName(); };
  EXPECT_EQ(entryNamed(game, "spin scientist").short_text,
            "Visit Paulina Lindquist on station " + game->spinScientistStation.getCallSign() + " in sector " +
                game->spinScientistStation.getSectorName() + " regarding ship spin upgrade.");
  EXPECT_EQ(entryNamed(game, "friendly clue").short_text,
            "Talk to Herbert Long on " + where(game->friendlyClueStation) + " regarding enemy base.");
  EXPECT_TRUE(entryNamed(game, "friendly clue").long_text.ends_with("He's stationed on " +
                                                                    where(game->friendlyClueStation) + "."));
  EXPECT_EQ(entryNamed(game, "rescue scientist").short_text,
            "Transport Terrence Forsythe from " + where(game->scientistStation) + " to " +
                game->doctorStation.getCallSign() + " before he dies");
  EXPECT_TRUE(entryNamed(game, "rescue scientist").long_text.starts_with("[" + where(game->scientistStation) + "]"));
  EXPECT_EQ(entryNamed(game, "add missile tube").short_text,
            "Get extra weapons tube from Boris Eggleston on " + where(game->addTubeStation));
  EXPECT_EQ(entryNamed(game, "increase beam damage").short_text,
            "Talk to Frederico Booker on " + where(game->beamDamageStation) + " about a beam upgrade");
}

TEST(CarrierCommandLog, EachListingFollowsItsOwnReceiptStamps) {
  CarrierGame game;
  untilTheStagesRun(game);
  // The point hears of the spin scientist and the tube while the other two talk.
  chatBetweenCarrierAndBlade(game);
  game->plot2 = &CarrierFighters::spinScientist;
  game.session.step();
  rejectHails(game);
  game->plot3 = &CarrierFighters::tubeOfficer;
  game.session.run(2);
  rejectHails(game);
  game.session.closeComms(game->playerBlade);
  game.session.closeComms(game->playerCarrier);
  game.session.run(2);
  rejectHails(game);
  game.session.run(2);
  rejectHails(game);
  // Queued later, heard later: the clue, then a message of a step, the second once the first is let go.
  game->queueMessage({.name = "hold", .long_text = "Hold your position.", .short_text = "Hold position"});
  game->plot2 = &CarrierFighters::friendlyClue;
  game.session.run(2);
  EXPECT_FALSE(entryNamed(game, "hold").sent);
  rejectHails(game);
  game.session.step();
  EXPECT_TRUE(entryNamed(game, "hold").sent);
  for (const Entity ship : group(game)) EXPECT_EQ(incoming(ship), "Hold your position.");

  for (const Entity ship : group(game)) {
    SCOPED_TRACE(ship.getCallSign());
    // Their own order: the tube (fifth in the queue) before the clue (third), as it came first.
    std::string expected = "Command log for " + ship.getCallSign() + " (clock - message):";
    for (const std::size_t index : {0u, 1u, 4u, 2u, 6u}) {
      const Entry& record = recordOf(ship, index);
      ASSERT_TRUE(record.received) << index;
      expected += "\n" + formatTime(record.stamp) + " - " + record.short_text;
    }
    EXPECT_EQ(relayListing(game, ship), expected);
    EXPECT_EQ(ship.get<carrier::PlayerFields>()->show_player_command_log_msg, "show_player_command_log_msg_Relay");
    EXPECT_FALSE(recordOf(ship, 3).received);
  }
  EXPECT_LT(recordOf(game->playerPoint, 1).stamp, recordOf(game->playerCarrier, 1).stamp);
  EXPECT_LT(recordOf(game->playerPoint, 4).stamp, recordOf(game->playerCarrier, 1).stamp)
      << "the point had the tube before the carrier had the spin scientist";
  ASSERT_TRUE(game.session.pressButton(game->playerPoint, "command_log_button_ops"));
  EXPECT_NE(widget(game->playerPoint, "show_player_command_log_msg_Operations"), nullptr);
}

TEST(CarrierCommandLog, AfterTheHomeStationsLossAnotherStationSends) {
  CarrierGame game;
  untilTheStagesRun(game);
  game->playerBlade.destroy();
  game->playerPoint.destroy();
  const std::string home = game->homeStation.getCallSign();
  const std::size_t senders = game->message_stations.size();
  ASSERT_EQ(game->message_stations.front(), game->homeStation);
  game->homeStation.destroy();
  game->queueMessage({.name = "after", .long_text = "Carry on.", .short_text = "Carry on"});
  game.session.step();
  EXPECT_EQ(hailer(game->playerCarrier), "") << "the lost station leaves the list in this tick";
  EXPECT_EQ(game->message_stations.size(), senders - 1);
  game.session.step();
  const std::string next = game->message_stations.front().getCallSign();
  EXPECT_NE(next, home);
  EXPECT_EQ(hailer(game->playerCarrier), next);
  EXPECT_EQ(game->selected_message_station, game->message_stations.front());
}

TEST(CarrierCommandLog, WithNoShipLeftADueEntryIsSentAtOnce) {
  CarrierGame game;
  untilTheStagesRun(game);
  const Entity carrier = game->playerCarrier;
  for (const Entity ship : group(game)) ship.destroy();
  game->queueMessage({.name = "nobody", .long_text = "Anyone there?", .short_text = "Anyone"});
  game.session.step();
  EXPECT_TRUE(entryNamed(game, "nobody").sent);
  EXPECT_FALSE(game.session.pressButton(carrier, "command_log_button_rel")) << "a lost ship's button is gone with it";
}

}  // namespace
}  // namespace tarnholm::testing_carrier
