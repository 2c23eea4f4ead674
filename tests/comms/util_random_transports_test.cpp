#include <gtest/gtest.h>

#include "api/script.h"
#include "comms/dialogue_world.h"
#include "host/components/all.h"

namespace tarnholm {
namespace {

using testing_world::World;

std::vector<Entity> transports(Host& host) {
  std::vector<Entity> found;
  for (const Entity ship : host.getEntitiesWithComponent<Entity>("ai_controller")) {
    if (ship.getTypeName().value_or("").starts_with("Transport")) found.push_back(ship);
  }
  return found;
}

TEST(RandomTransports, NeedsTwoStationsThenKeepsNeutralTrafficBetweenThem) {
  World w;
  ASSERT_TRUE(w.env.Script().run("util_random_transports"));
  for (int i = 0; i < 100; ++i) w.host.tick(0.1);
  EXPECT_TRUE(transports(w.host).empty());  // one station: nowhere to go

  const Entity a = w.station("Independent", 0, 0);
  const Entity b = w.station("TSN", 20000, 0);
  for (int i = 0; i < 100; ++i) w.host.tick(0.1);
  const auto traffic = transports(w.host);
  ASSERT_FALSE(traffic.empty());
  const Entity transport = traffic.front();
  EXPECT_EQ(transport.getFaction(), "Independent");
  EXPECT_EQ(transport.get<CommsReceiver>()->script, "comms_supply_drop");
  const auto* ai = transport.get<AiController>();
  EXPECT_EQ(ai->orders, AiOrder::Dock);
  EXPECT_TRUE(ai->order_target == a || ai->order_target == b);

  // Once docked it is sent on to the other station.
  const Entity first = ai->order_target;
  World::dock(transport, first);
  for (int i = 0; i < 60; ++i) w.host.tick(0.1);
  EXPECT_EQ(transport.get<AiController>()->order_target, first == a ? b : a);
}

TEST(RandomTransports, KeepsATransportCountThatFitsTheMap) {
  World w;
  w.station("Independent", 0, 0);
  w.station("Independent", 30000, 0);
  ASSERT_TRUE(w.env.Script().run("util_random_transports"));
  for (int i = 0; i < 1200; ++i) w.host.tick(0.1);
  EXPECT_EQ(transports(w.host).size(), 4U);  // two per station
}

}  // namespace
}  // namespace tarnholm
