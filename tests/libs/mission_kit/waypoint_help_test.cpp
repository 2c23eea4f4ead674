#include "libs/mission_kit/waypoint_help.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// A Diver Uvud station with supply drops at 90 and reinforcements at 140, hailed by a friend or
// an independent ship.
class WaypointOffersTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  WaypointOffersTest() {
    CommsData& record = *station.getOrCreate<CommsData>();
    record.service_cost = {{"supplydrop", 90}, {"reinforcements", 140}};
  }
  std::vector<std::string> offers(Entity ship, const WaypointOffersDef& def = {}) {
    station.setCommsFunction([this, def](Entity source, Entity target) {
      env.setCommsMessage("Hello");
      waypointOffers(env, source, target, def);
    });
    host.comms().hail(ship, station);
    return captions(ship);
  }
  std::vector<std::string> captions(Entity ship) {
    std::vector<std::string> out;
    if (const CommsPage* page = host.comms().page(ship)) {
      for (const CommsReply& reply : page->replies) out.push_back(reply.caption);
    }
    return out;
  }
  void standings(std::optional<std::string> supplies, std::optional<std::string> reinforcements) {
    CommsData& record = *station.getOrCreate<CommsData>();
    record.services.clear();
    if (supplies) record.services["supplydrop"] = *supplies;
    if (reinforcements) record.services["reinforcements"] = *reinforcements;
  }

  Entity station = env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(0, 0);
  Entity friendShip = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Diver Uvud").setPosition(0, 500);
  Entity otherShip = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Independent").setPosition(0, -500);
};

constexpr std::string_view kSupplies = "Can you send a supply drop? (90 rep)";
constexpr std::string_view kReinforcements = "Please send reinforcements! (140 rep)";

TEST_F(WaypointOffersTest, EachOfferStandsWhereTheRecordGrantsItToTheShip) {
  const struct {
    std::optional<std::string> supplies;
    std::optional<std::string> reinforcements;
    bool friendly;
    std::vector<std::string> replies;
  } cases[] = {
      {"friend", "friend", true, {std::string(kSupplies), std::string(kReinforcements)}},
      {"friend", "friend", false, {}},
      {"neutral", "friend", false, {std::string(kSupplies)}},
      {"friend", "neutral", false, {std::string(kReinforcements)}},
      {std::nullopt, "friend", true, {std::string(kReinforcements)}},
      {"friend", std::nullopt, true, {std::string(kSupplies)}},
      {"nobody", "nobody", true, {}},
  };
  for (const auto& c : cases) {
    standings(c.supplies, c.reinforcements);
    const Entity ship = c.friendly ? friendShip : otherShip;
    EXPECT_EQ(offers(ship), c.replies) << c.supplies.value_or("-") << " " << c.reinforcements.value_or("-") << " "
                                       << c.friendly;
    host.comms().close(ship);
  }
}

TEST_F(WaypointOffersTest, AnOfferLeadsToItsWaypointPageAtThePriceOfTheStationHailed) {
  standings("friend", "friend");
  friendShip.addReputationPoints(500);
  friendShip.commandAddWaypoint(1000, 2000);
  const struct {
    std::string_view offer;
    std::string_view prompt;
    double left;
  } cases[] = {{kSupplies, "To which waypoint should we deliver your supplies?", 410},
               {kReinforcements, "To which waypoint should we dispatch the reinforcements?", 360}};
  for (const auto& c : cases) {
    offers(friendShip, {.back = [this] { env.addCommsReply("Back", [](Entity, Entity) {}); }});
    ASSERT_TRUE(host.comms().choose(friendShip, std::string(c.offer)));
    EXPECT_EQ(host.comms().page(friendShip)->message, c.prompt);
    EXPECT_EQ(captions(friendShip), (std::vector<std::string>{"WP 1", "Back"}));
    ASSERT_TRUE(host.comms().choose(friendShip, "WP 1"));
    EXPECT_EQ(friendShip.getReputationPoints(), c.left) << c.offer;
    friendShip.addReputationPoints(500 - c.left);
    host.comms().close(friendShip);
  }
}

TEST_F(WaypointOffersTest, TheReinforcementIsTheMissionsShipOrElseTheUsualOne) {
  standings("friend", "friend");
  friendShip.addReputationPoints(1000);
  friendShip.commandAddWaypoint(1000, 2000);
  const struct {
    bool own_ship;
    std::string type;
  } cases[] = {{false, "Adder MK5"}, {true, "Phobos T3"}};
  for (const auto& c : cases) {
    std::optional<Entity> sent;
    WaypointOffersDef def{.back = [] {}};
    if (c.own_ship) {
      def.send = [this, &sent](Entity from, Vec2 at) {
        const Vec2 start = from.getPosition().value_or(Vec2{});
        sent = env.CpuShip().setTemplate("Phobos T3").setPosition(start.x, start.y).orderDefendLocation(at.x, at.y);
        return *sent;
      };
    }
    offers(friendShip, def);
    ASSERT_TRUE(host.comms().choose(friendShip, std::string(kReinforcements)));
    ASSERT_TRUE(host.comms().choose(friendShip, "WP 1"));
    const std::string page = host.comms().page(friendShip)->message;
    EXPECT_NE(page.find("to assist at WP 1"), std::string::npos) << page;
    EXPECT_EQ(sent.has_value(), c.own_ship);
    int found = 0;
    for (const Entity object : env.getObjectsInRadius(0, 0, 100)) {
      found += object.getTypeName() == c.type ? 1 : 0;
    }
    EXPECT_EQ(found, 1) << c.type;
    host.comms().close(friendShip);
  }
}

// The waypoint pages as the missions set them up: the supply drop labelled by id or by place in
// the ship's list, and the reinforcements. The friend's ship holds waypoints 2 and 3 at places 1
// and 2 when the page opens; the crew then changes them before it picks place 2.
class WaypointReplyTest : public WaypointOffersTest {
 protected:
  struct Service {
    std::string_view name;
    bool supplies;
    bool by_place;
    std::string_view sent_type;
    std::string_view hint;
  };
  static constexpr Service kServices[] = {
      {"supplies by id", true, false, "Equipment Freighter 1", "You need to set a waypoint before you can request backup."},
      {"supplies by place", true, true, "Equipment Freighter 1",
       "You need to set a waypoint before you can request backup."},
      {"reinforcements", false, false, "Adder MK5", "You need to set a waypoint before you can request reinforcements."}};

  WaypointReplyTest() { friendShip.addReputationPoints(100); }
  void openPage(const Service& service) {
    while (friendShip.getWaypointCount() > 0) friendShip.commandRemoveWaypoint(0);
    friendShip.commandAddWaypoint(9000, 9000);
    friendShip.commandAddWaypoint(1000, 2000);
    friendShip.commandAddWaypoint(3000, 4000);
    friendShip.commandRemoveWaypoint(0);
    station.setCommsFunction([this, service](Entity source, Entity) {
      const WaypointHelpDef def{.price = [](Entity) { return 40.0; },
                                .back = [this] { env.addCommsReply("Back", [](Entity, Entity) {}); },
                                .supply_by_place = service.by_place};
      if (service.supplies) {
        supplyDropWaypoints(env, source, def);
      } else {
        reinforcementWaypoints(env, source, def,
                               [this](Entity from, Vec2 at) { return defendingShip(env, from, at); });
      }
    });
    host.comms().hail(friendShip, station);
  }
  // The reply for place 2 as the page labelled it.
  static std::string secondReply(const Service& service) { return service.by_place ? "WP 2" : "WP 3"; }
  std::vector<Entity> sent(std::string_view type) {
    std::vector<Entity> out;
    for (const Entity object : env.getObjectsInRadius(0, 0, 100)) {
      if (object.getTypeName() == type) out.push_back(object);
    }
    return out;
  }
};

TEST_F(WaypointReplyTest, AReplyGoesWhereItsWaypointIsWhenChosen) {
  const struct {
    std::string_view change;
    std::function<void(Entity)> apply;
    Vec2 goal;
    int id;
  } changes[] = {
      {"second moved", [](Entity ship) { ship.commandMoveWaypoint(1, -5000, 6000); }, {-5000, 6000}, 3},
      {"first moved", [](Entity ship) { ship.commandMoveWaypoint(0, -5000, 6000); }, {3000, 4000}, 3},
      {"second replaced",
       [](Entity ship) {
         ship.commandRemoveWaypoint(1);
         ship.commandAddWaypoint(-7000, 8000);
       },
       {-7000, 8000},
       1},
  };
  for (const Service& service : kServices) {
    for (const auto& change : changes) {
      const std::string row = std::string(service.name) + ", " + std::string(change.change);
      openPage(service);
      change.apply(friendShip);
      ASSERT_TRUE(host.comms().choose(friendShip, secondReply(service))) << row;
      EXPECT_EQ(friendShip.getReputationPoints(), 60) << row;
      const std::vector<Entity> ships = sent(service.sent_type);
      ASSERT_EQ(ships.size(), 1u) << row;
      EXPECT_EQ(ships[0].getOrderTargetLocation(), change.goal) << row;
      const std::string shown = "WP " + std::to_string(service.by_place ? 2 : change.id);
      const std::string page = service.supplies ? "We have dispatched a supply ship toward " + shown
                                                : "We have dispatched " + ships[0].getCallSign() + " to assist at " + shown;
      EXPECT_EQ(host.comms().page(friendShip)->message, page) << row;
      ships[0].destroy();
      friendShip.addReputationPoints(40);
      host.comms().close(friendShip);
    }
  }
}

TEST_F(WaypointReplyTest, AWaypointGoneByTheReplyIsHintedAndCostsNothing) {
  for (const Service& service : kServices) {
    openPage(service);
    friendShip.commandRemoveWaypoint(0);
    ASSERT_TRUE(host.comms().choose(friendShip, secondReply(service))) << service.name;
    EXPECT_EQ(host.comms().page(friendShip)->message, service.hint) << service.name;
    EXPECT_EQ(friendShip.getReputationPoints(), 100) << service.name;
    EXPECT_TRUE(sent(service.sent_type).empty()) << service.name;
    host.comms().close(friendShip);
  }
}

}  // namespace
}  // namespace tarnholm
