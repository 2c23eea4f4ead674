#include "libs/mission_kit/ship_assist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/components/identity.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// A friendly warship beside a player ship, whose hail offers the kit's orders with or without the
// attack list, and enemies of it placed by each test.
class ShipAssistTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  void hail(AttackOrders attack) {
    ally.setCommsFunction([this, attack](Entity source, Entity target) {
      env.setCommsMessage("?");
      addShipAssistReplies(env, source, target, 50, [this] { env.addCommsReply("Back", [](Entity, Entity) {}); }, {},
                           attack);
    });
    host.comms().close(ship);
    host.comms().hail(ship, ally);
  }
  std::vector<std::string> replies() {
    std::vector<std::string> captions;
    if (const CommsPage* page = host.comms().page(ship)) {
      for (const CommsReply& reply : page->replies) captions.push_back(reply.caption);
    }
    return captions;
  }
  bool offered(std::string_view caption) {
    const std::vector<std::string> captions = replies();
    return std::ranges::find(captions, caption) != captions.end();
  }
  std::string message() {
    const CommsPage* page = host.comms().page(ship);
    return page ? page->message : std::string();
  }
  Entity enemyAt(double x, double y) {
    return env.CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(x, y).orderIdle();
  }

  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setPosition(0, 0);
  Entity ally = env.CpuShip().setTemplate("Adder MK5").setFaction("Diver Uvud").setPosition(1000, 0).orderIdle();
};

TEST_F(ShipAssistTest, TheAttackListIsOfferedOnlyWhenAskedForAndToAnArmedShip) {
  const struct {
    AttackOrders attack;
    bool beams;
    bool offered;
  } cases[] = {{AttackOrders::none, true, false}, {AttackOrders::nearby, true, true}, {AttackOrders::nearby, false, false}};
  for (const auto& c : cases) {
    if (!c.beams) {
      for (int n = 0; n < 4; ++n) ally.setBeamWeapon(n, 0, 0, 0, 0, 0);
      ally.setWeaponTubeCount(0);
    }
    hail(c.attack);
    EXPECT_EQ(offered("Attack nearby enemy target"), c.offered) << c.beams;
  }
}

TEST_F(ShipAssistTest, TheListNamesEnemiesWithinReachUpToTen) {
  // Twelve enemies near the ally, one just beyond 15000, and a neutral ship among them.
  for (int n = 0; n < 12; ++n) enemyAt(1000 + 500 * n, 3000).setCallSign("R" + std::to_string(n));
  enemyAt(1000 + 15001, 0).setCallSign("Far");
  env.CpuShip().setTemplate("Adder MK5").setFaction("Independent").setPosition(1200, 200).setCallSign("Calm");
  hail(AttackOrders::nearby);
  ASSERT_TRUE(host.comms().choose(ship, "Attack nearby enemy target"));
  EXPECT_EQ(message(), "Which enemy target?");
  const std::vector<std::string> list = replies();
  ASSERT_EQ(list.size(), 11U) << "ten targets and Back";
  EXPECT_EQ(list.back(), "Back");
  EXPECT_EQ(std::ranges::count(list, "Far"), 0);
  EXPECT_EQ(std::ranges::count(list, "Calm"), 0);
}

TEST_F(ShipAssistTest, ChoosingATargetOrdersTheAttack) {
  const Entity raider = enemyAt(4000, 0).setCallSign("Raider");
  hail(AttackOrders::nearby);
  ASSERT_TRUE(host.comms().choose(ship, "Attack nearby enemy target"));
  ASSERT_TRUE(host.comms().choose(ship, "Raider"));
  EXPECT_EQ(message(), "Attacking Raider");
  EXPECT_EQ(ally.get<AiController>()->orders, AiOrder::Attack);
  EXPECT_EQ(Entity(ally.get<AiController>()->order_target), raider);
  EXPECT_EQ(replies(), std::vector<std::string>{"Back"});
}

TEST_F(ShipAssistTest, WithNoEnemyInReachTheListSaysSo) {
  enemyAt(1000 + 15001, 0);
  hail(AttackOrders::nearby);
  ASSERT_TRUE(host.comms().choose(ship, "Attack nearby enemy target"));
  EXPECT_EQ(message(), "No enemy targets nearby");
  EXPECT_EQ(replies(), std::vector<std::string>{"Back"});
}

}  // namespace
}  // namespace tarnholm
