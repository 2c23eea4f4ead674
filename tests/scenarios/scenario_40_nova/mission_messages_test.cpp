// How central command's briefings reach the crews: hails that wait for free comms and a sender,
// and the waypoint briefing on the relay consoles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/components/identity.h"
#include "host/console_widgets.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

/// What a ship's command log holds.
struct NovaBriefingsProbe {
  static const nova::CommandLogEntry* logEntry(Entity ship, std::size_t index) {
    const auto* fields = ship.get<nova::PlayerFields>();
    if (!fields || !fields->command_log || fields->command_log->size() <= index) return nullptr;
    return &(*fields->command_log)[index];
  }
  static bool received(Entity ship, std::size_t index) {
    const nova::CommandLogEntry* entry = logEntry(ship, index);
    return entry && entry->received;
  }
};

class NovaBriefings : public testing::Test, protected NovaBriefingsProbe {
 protected:
  GameSession& s() { return game.session; }

  /// Who hails the ship, or an empty handle.
  static Entity hailer(Entity ship) {
    const auto* transmitter = ship.get<CommsTransmitter>();
    return ship.isCommsBeingHailed() && transmitter ? Entity(transmitter->target) : Entity();
  }
  static std::string widgetText(Entity ship, std::string_view key) {
    const auto* widgets = ship.get<ConsoleWidgets>();
    const ConsoleWidget* widget = widgets ? widgets->find(key) : nullptr;
    return widget ? widget->caption : "";
  }
  static bool logs(Entity ship, std::string_view text) {
    const std::vector<std::string> lines = GameSession::shipLog(ship);
    return std::ranges::find(lines, text) != lines.end();
  }
  std::string patrolOrders() const {
    const std::string star = m->doomed_star.getCallSign();
    return "Patrol orders for Zezezovira Rud:\nHappy Zezezovira Rud, when we celebrate our freedom from the Radadir. "
           "Eighty-five years ago, we wrested control of the last occupied Human system from Radadir control. Formal "
           "and informal events are planned. You will be conducting patrol operations. Don't get distracted.\n\nItems "
           "of interest:\nIntel indicates that the " +
           m->minor_enemy +
           " are planning an attack. Watch for them.\n\nScientists say they are picking up periodic anomalous "
           "readings from something. Last known observation was on bearing " +
           std::to_string(static_cast<int>(std::floor(m->nova_demo_angle))) + " from " + star +
           ".\n\nThe Dizede made some kind of Zezezovira Rud press announcement where they promised 'fireworks.' No "
           "details. Keep an eye out for Dizede activity.";
  }

  Game game{3};
  ZezezoviraRud* m = &game.scenario();
};

TEST_F(NovaBriefings, AShipBusyInADialogueGetsThePatrolOrdersOnTheFirstTickItsCommsAreFree) {
  const Entity ship = s().spawnPlayerShip("Atlantis");
  ASSERT_TRUE(s().hail(ship, m->doomed_station));
  s().run(2);
  EXPECT_FALSE(received(ship, 0));
  EXPECT_FALSE(logs(ship, patrolOrders()));

  s().closeComms(ship);
  s().step();
  ASSERT_TRUE(received(ship, 0));
  EXPECT_DOUBLE_EQ(logEntry(ship, 0)->stamp, s().time());
  EXPECT_EQ(hailer(ship), m->doomed_station);
  EXPECT_TRUE(logs(ship, patrolOrders()));
  EXPECT_TRUE(m->command_log->at(0).sent);
}

TEST_F(NovaBriefings, ALostSenderIsDroppedAndTheFirstFriendlyOuterStationTakesOver) {
  const Entity ship = s().spawnPlayerShip("Atlantis");
  s().destroy(m->doomed_station);
  s().step();
  EXPECT_FALSE(received(ship, 0));
  EXPECT_TRUE(ship.isCommsInactive());
  const auto friendly = std::ranges::find_if(
      m->outer_stations, [&](const Entity& station) { return station.isValid() && station.isFriendly(ship); });
  ASSERT_NE(friendly, m->outer_stations.end());
  ASSERT_FALSE(m->message_stations.empty());
  EXPECT_EQ(m->message_stations.front(), *friendly);

  s().step();
  EXPECT_TRUE(received(ship, 0));
  EXPECT_EQ(hailer(ship), *friendly);
}

TEST_F(NovaBriefings, WithNoSenderLeftTheHailsWaitAndTheLogSaysSo) {
  const Entity ship = s().spawnPlayerShip("Atlantis");
  s().destroy(m->doomed_station);
  for (const Entity& station : m->outer_stations) s().destroy(station);
  for (const Entity& freighter : m->transport_list) s().destroy(freighter);
  s().step();
  EXPECT_TRUE(s().logged("Ran out of stations and ships from which to send messages"));
  EXPECT_FALSE(received(ship, 0));
  EXPECT_FALSE(m->command_log->at(0).sent);
}

TEST_F(NovaBriefings, OneScanOfATrapShipSendsEveryShipItsOwnWaypoint) {
  const Entity first = s().spawnPlayerShip("Atlantis");
  const Entity second = s().spawnPlayerShip("Atlantis");
  // The second crew has set a waypoint of its own already.
  second.commandAddWaypoint(0, 0);
  s().run(5);
  EXPECT_FALSE(received(first, 1));
  EXPECT_EQ(widgetText(first, "command_log_message_rel"), "");

  const Entity guard = m->minor_trap_ships.front();
  s().scan(first, guard);
  ASSERT_TRUE(s().runWhile([&] { return !received(first, 1); }, 10));
  EXPECT_TRUE(guard.isScannedBy(first));
  const Vec2 station = at(m->minor_enemy_station);
  const std::string briefing = "Now that you have scanned the approaching enemy, we are adding a waypoint to your "
                               "systems for " +
                               m->minor_enemy + " station " + m->minor_enemy_station.getCallSign() +
                               ". It's the most probable source of the approaching " + m->minor_enemy + " ships.";
  for (const auto& [ship, number] : {std::pair{first, 1}, std::pair{second, 2}}) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(received(ship, 1));
    EXPECT_DOUBLE_EQ(logEntry(ship, 1)->stamp, s().time());
    const std::string shown = briefing + " (waypoint " + std::to_string(number) + ")";
    EXPECT_EQ(widgetText(ship, "command_log_message_rel"), shown);
    EXPECT_EQ(widgetText(ship, "command_log_message_ops"), shown);
    EXPECT_EQ(ship.getWaypointCount(), number);
    EXPECT_EQ(ship.getWaypoint(number), station);
  }
  EXPECT_TRUE(m->command_log->at(1).sent);
}

TEST_F(NovaBriefings, AShipThatJoinsAfterABriefingWasSentNeverGetsIt) {
  const Entity first = s().spawnPlayerShip("Atlantis");
  s().step();
  ASSERT_TRUE(received(first, 0));
  ASSERT_TRUE(m->command_log->at(0).sent);

  const Entity late = s().spawnPlayerShip("Atlantis");
  s().run(5);
  ASSERT_NE(logEntry(late, 0), nullptr);
  EXPECT_FALSE(received(late, 0));
  EXPECT_FALSE(logs(late, patrolOrders()));
  EXPECT_TRUE(late.isCommsInactive());
  ASSERT_TRUE(s().pressButton(late, "command_log_button_rel"));
  EXPECT_EQ(widgetText(late, "show_player_command_log_msg_Relay"),
            "Command log for " + late.getCallSign() + " (clock - message):");
}

TEST(NovaBriefingsOfTheNova, TheWarningGivesTheTimeLeftAndTheReportWaitsForTheDeviceToGo) {
  Game game(3, {{"First", "Seconds"}});
  GameSession& s = game.session;
  const ZezezoviraRud& m = game.scenario();
  const std::string star = m.doomed_star.getCallSign();
  const std::string planet = m.doomed_planet.getCallSign();
  const std::string moon = m.doomed_moon.getCallSign();
  const std::string rescue = m.rescue_star.getCallSign();
  const std::string bearing = std::to_string(static_cast<int>(std::floor(m.nova_demo_angle)));
  const Entity ship = s.spawnPlayerShip("Atlantis");
  const auto received = [&](std::size_t index) { return NovaBriefingsProbe::received(ship, index); };
  // The crew answers every hail at once.
  const auto answering = [&](std::size_t index) {
    return s.runWhile(
        [&] {
          if (ship.isCommsBeingHailed()) s.closeComms(ship);
          return !received(index);
        },
        120);
  };

  ASSERT_TRUE(answering(2));
  EXPECT_GT(s.time(), 5);
  EXPECT_LE(s.time(), 5 + GameSession::kStep * 2);
  EXPECT_EQ(GameSession::shipLog(ship).back(),
            "We keep picking up that anomalous reading we reported earlier. Whatever it is that is generating that "
            "signal is in motion. Our analysts say it is heading for " +
                star + " on a reciprocal bearing of " + bearing + " from " + star +
                ". Our analysts don't think it will survive contact with " + star +
                ", so you'd better investigate soon or it'll be gone. (4 seconds until intersection)");

  // The crew leaves the doomed system before its star swells over the spawn point.
  const Vec2 away = at(m.doomed_star) + Vec2{0, 100000};
  ship.setPosition(away.x, away.y);
  ASSERT_TRUE(answering(3));
  EXPECT_FALSE(m.nova_demo_artifact.isValid());
  EXPECT_EQ(GameSession::shipLog(ship).back(),
            "That 'thing' just caused " + star +
                " to go nova! The nova explosion did copious amounts of damage to the system including the "
                "destruction of planet " +
                planet + " and its moon, " + moon +
                ". This event is starting to resemble one of the famous Dizede macabre 'jokes.' We reviewed the "
                "Dizede Zezezovira Rud press release and we think this nova was just the first destructive event "
                "planned. They probably have another one planned for " +
                rescue +
                " star system. Drop everything else and find out anything you can about Dizede activity around "
                "here, especially as it relates to exotic research and 'humor.'\n\nFriendly stations are easy to "
                "find and talk to, but neutral stations may also have information.");
  const std::vector<nova::CommandLogEntry>& log = *ship.get<nova::PlayerFields>()->command_log;
  EXPECT_EQ(log[2].short_text, "Anomalous object headed for " + star + " on a reciprical bearing on " + bearing + ".");
  EXPECT_EQ(log[3].short_text, "Anomalous object induced " + star + " to go nova also destroying " + planet + " and " +
                                   moon + ". Investigate Dizede activity, especially around " + rescue);
}

}  // namespace
}  // namespace tarnholm::testing_nova
