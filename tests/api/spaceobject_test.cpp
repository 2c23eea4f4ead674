#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/ship_log_book.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class SpaceObject : public ::testing::Test {
 protected:
  Entity object() {
    const Entity e = env.createEntity();
    e.getOrCreate<Transform>();
    return e;
  }
  Entity faction(std::string_view name) { return env.FactionInfo().setName(name); }
  Entity member(Entity of) { return object().setFactionId(of); }
  /// A player ship's comms station and ship's log, in the given comms state.
  Entity playerShip(CommsState state) {
    const Entity ship = object();
    ship.getOrCreate<ShipLog>();
    auto* transmitter = ship.getOrCreate<CommsTransmitter>();
    transmitter->state = state;
    transmitter->incomming_message = "earlier message";
    return ship;
  }

  TestHost host;
  Environment env{host};
};

TEST_F(SpaceObject, HeadingAndRotation) {
  struct Case {
    std::string_view set;  // "heading" or "rotation"
    double value;
    double rotation;
    double heading;
  };
  const Case cases[] = {
      {"heading", 0, 270, 0},      {"heading", -90, 180, 270},  {"heading", 450, 0, 90},
      {"heading", -630, 0, 90},    {"rotation", -45, -45, 45},  {"rotation", 720, 720, 90},
      {"rotation", -90, -90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " " + std::to_string(c.value));
    const Entity e = object();
    if (c.set == "heading") {
      e.setHeading(c.value);
    } else {
      e.setRotation(c.value);
    }
    ASSERT_TRUE(e.getRotation().has_value());
    EXPECT_DOUBLE_EQ(*e.getRotation(), c.rotation);
    EXPECT_DOUBLE_EQ(e.getHeading(), c.heading);
    // A negative zero would print as "-0" wherever the heading is shown.
    EXPECT_FALSE(std::signbit(e.getHeading()));
    if (c.set == "heading") {
      EXPECT_FALSE(std::signbit(*e.getRotation()));
    }
  }
}

TEST_F(SpaceObject, WithoutTransformPlacementTakesFallbacks) {
  const Entity e = env.createEntity();
  EXPECT_EQ(e.setHeading(90).setRotation(10).setPosition(1, 2), e);
  EXPECT_FALSE(e.has<Transform>());
  EXPECT_EQ(e.getHeading(), 0.0);
  EXPECT_FALSE(e.getRotation().has_value());
  EXPECT_FALSE(e.getPosition().has_value());
}

TEST_F(SpaceObject, SetFactionFindsTheExactName) {
  const Entity blue = faction("Blue").setLocaleName("Bleu");
  const Entity ship = object().setFaction("Blue");
  EXPECT_EQ(ship.getFactionId(), blue);
  EXPECT_EQ(ship.getFaction(), "Blue");
  EXPECT_EQ(ship.getLocaleFaction(), "Bleu");
}

TEST_F(SpaceObject, SetFactionWithUnknownNameLogsAndRemovesTheFaction) {
  const Entity blue = faction("Blue");
  const Entity red = faction("Red");
  red.setEnemy(blue);
  const Entity ship = member(blue);
  const Entity enemy = member(red);
  ASSERT_TRUE(ship.isEnemy(enemy));

  ship.setFaction("blue");
  EXPECT_TRUE(host.log().contains("Failed to find faction: blue"));
  EXPECT_FALSE(ship.has<Faction>());
  EXPECT_FALSE(ship.getFaction().has_value());
  EXPECT_FALSE(ship.isEnemy(enemy));
  EXPECT_FALSE(enemy.isEnemy(ship));
  EXPECT_FALSE(ship.isFriendly(enemy));
  EXPECT_FALSE(enemy.isFriendly(ship));
}

TEST_F(SpaceObject, FactionIdCopiesTheFactionAndAnEmptyHandleRemovesIt) {
  const Entity blue = faction("Blue");
  const Entity ship = member(blue);
  const Entity wingman = object().setFactionId(*ship.getFactionId());
  EXPECT_EQ(wingman.getFaction(), "Blue");
  EXPECT_TRUE(wingman.isFriendly(ship));

  wingman.setFactionId(Entity());
  EXPECT_FALSE(wingman.getFactionId().has_value());
  EXPECT_FALSE(ship.isFriendly(wingman));
}

TEST_F(SpaceObject, RelationSetInOneDirectionIsSeenFromThatSideOnly) {
  const Entity blue = faction("Blue");
  const Entity red = faction("Red");
  blue.setFactionRelation(red, "enemy");
  const Entity blue_ship = member(blue);
  const Entity red_ship = member(red);
  EXPECT_TRUE(blue_ship.isEnemy(red_ship));
  EXPECT_FALSE(red_ship.isEnemy(blue_ship));
}

TEST_F(SpaceObject, OpenCommsToStartsAHailOnlyOnAnIdleOrBrokenStation) {
  struct Case {
    CommsState state;
    bool started;
  };
  const Case cases[] = {
      {CommsState::Inactive, true}, {CommsState::Broken, true}, {CommsState::Open, false},
      {CommsState::Hailed, false},  {CommsState::Opening, false},
  };
  const Entity station = object().setCallSign("DS7");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(text(c.state)));
    const Entity ship = playerShip(c.state);
    EXPECT_EQ(station.openCommsTo(ship), c.started);
    const auto& transmitter = *ship.get<CommsTransmitter>();
    if (c.started) {
      EXPECT_EQ(transmitter.state, CommsState::Hailed);
      EXPECT_EQ(transmitter.incomming_message, "");
      EXPECT_EQ(transmitter.target, station);
      EXPECT_EQ(transmitter.target_name, "DS7");
    } else {
      EXPECT_EQ(transmitter.state, c.state);
      EXPECT_EQ(transmitter.incomming_message, "earlier message");
      EXPECT_EQ(transmitter.target, Entity());
    }
  }
}

TEST_F(SpaceObject, OpenCommsToNamesACallerWithoutCallSignQuestionMark) {
  const Entity caller = object();
  EXPECT_EQ(caller.getCallSign(), "?");
  const Entity ship = playerShip(CommsState::Inactive);
  ASSERT_TRUE(caller.openCommsTo(ship));
  EXPECT_EQ(ship.get<CommsTransmitter>()->target_name, "?");
}

TEST_F(SpaceObject, OpenCommsToNeedsATargetWithATransmitter) {
  const Entity caller = object();
  EXPECT_FALSE(caller.openCommsTo(Entity()));
  EXPECT_FALSE(caller.openCommsTo(object()));
  EXPECT_FALSE(caller.sendCommsMessageNoLog(Entity(), "hello"));
  EXPECT_FALSE(caller.sendCommsMessage(Entity(), "hello"));
}

TEST_F(SpaceObject, SendCommsMessageLogsInTheColourOfTheRelation) {
  struct Case {
    std::string_view relation;  // of the sender's faction towards the ship's; "" for none
    std::string_view colour;
  };
  const Case cases[] = {
      {"friendly", "#C0C0FF"}, {"enemy", "#FFC0C0"}, {"neutral", "#C0C0FF"}, {"", "#C0C0FF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.relation));
    const Entity senders = env.FactionInfo();
    const Entity crew = env.FactionInfo();
    if (!c.relation.empty()) senders.setFactionRelation(crew, c.relation);
    const Entity ship = playerShip(CommsState::Inactive).setFactionId(crew);

    EXPECT_TRUE(member(senders).sendCommsMessage(ship, "Dock at once."));
    EXPECT_EQ(ship.get<CommsTransmitter>()->incomming_message, "Dock at once.");
    const auto& entries = ship.get<ShipLogBook>()->entries;
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].text, "Dock at once.");
    EXPECT_EQ(entries[0].colour, c.colour);
  }
}

TEST_F(SpaceObject, SendCommsMessageToABusyShipLogsAndFails) {
  const Entity ship = playerShip(CommsState::Open);
  EXPECT_FALSE(object().sendCommsMessage(ship, "Are you there?"));
  const auto& entries = ship.get<ShipLogBook>()->entries;
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].text, "Are you there?");
  EXPECT_EQ(ship.get<CommsTransmitter>()->state, CommsState::Open);
  EXPECT_EQ(ship.get<CommsTransmitter>()->incomming_message, "earlier message");
}

TEST_F(SpaceObject, CommsScriptAndCommsFunctionClearEachOther) {
  const Entity e = object();
  e.setCommsScript("comms_station").setCommsFunction([](Entity, Entity) {});
  EXPECT_EQ(e.get<CommsReceiver>()->script, "");
  EXPECT_TRUE(e.get<CommsReceiver>()->callback);

  e.setCommsScript("");
  EXPECT_EQ(e.get<CommsReceiver>()->script, "");
  EXPECT_FALSE(e.get<CommsReceiver>()->callback);
}

TEST_F(SpaceObject, ReceiverRecordNamingOnlyScriptKeepsTheCallback) {
  const Entity e = object().setCommsFunction([](Entity, Entity) {});
  e.assign(Patch<CommsReceiver>().set(&CommsReceiver::script, std::string("comms_ship")));
  EXPECT_EQ(e.get<CommsReceiver>()->script, "comms_ship");
  EXPECT_TRUE(e.get<CommsReceiver>()->callback);
}

}  // namespace
}  // namespace tarnholm
