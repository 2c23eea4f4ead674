#include "libs/mission_kit/order_reversion.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/console_widgets.h"
#include "libs/mission_kit/kit_world.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

constexpr double kHealth = 0.5;

// A reversion whose enemies all stand at half health, with one player ship and one enemy.
class OrderReversionTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  const ConsoleWidget* widget(std::string_view key) const {
    const auto* widgets = ship.get<ConsoleWidgets>();
    return widgets ? widgets->find(key) : nullptr;
  }
  Entity enemy(std::string_view faction) {
    return env.CpuShip().setTemplate("Adder MK5").setFaction(faction).setPosition(5000, 0);
  }

  MissionState mission;
  std::unordered_map<Entity, ContinuumRecord> records;
  OrderReversion reversion{env, mission,
                           {.enemy_health = [](Entity) { return kHealth; },
                            .continuum = [this](Entity p) -> ContinuumRecord& { return records[p]; }}};
  Entity ship = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Diver Uvud");
  std::vector<Entity> reverts;
};

// The wait of each mission: the check is due only once the timer is below 0, and the next wait
// starts from the tick's seconds plus the interval.
TEST(RevertWait, TheCheckIsDueOnceTheTimerIsBelowZero) {
  const struct {
    const char* mission;
    double interval;
  } missions[] = {{"devourer", 7}, {"outpost", 60}, {"border war", 7}};
  for (const auto& m : missions) {
    double timer = m.interval;
    EXPECT_FALSE(revertWaitOver(timer, m.interval, m.interval)) << m.mission;
    EXPECT_DOUBLE_EQ(timer, 0) << m.mission;
    EXPECT_TRUE(revertWaitOver(timer, m.interval, 0.25)) << m.mission;
    EXPECT_DOUBLE_EQ(timer, 0.25 + m.interval) << m.mission;
  }
}

TEST(RevertExpiry, EachFactionHasItsChancesAndTheRestShareOnePair) {
  const RevertExpiry rows[] = {
      {"Radadir", 4.5, 2.5}, {"Devudored", 7, 3.25}, {"Dizede", 2.5, 6.6}, {"Ghosts", 8.5, 3.2},
      {"Vedodoza", 5.5, 4.8}, {"TSN", 3, 3.5},        {"USN", 3.5, 2.8},   {"CUF", 4, 3},
      {"Independent", 6, 4},  {"", 6, 4},
  };
  for (const RevertExpiry& row : rows) {
    EXPECT_DOUBLE_EQ(revertExpiry(row.faction).after_taunt, row.after_taunt) << row.faction;
    EXPECT_DOUBLE_EQ(revertExpiry(row.faction).after_plea, row.after_plea) << row.faction;
  }
}

// Each order keeps what it aims at, and a ship's first record is the one that stays.
TEST_F(OrderReversionTest, TheRecordKeepsTheOrdersTargetOrLocationOnce) {
  const Entity station = env.SpaceStation().setTemplate("Small Station").setFaction("Radadir").setPosition(9000, 0);
  const struct {
    const char* order;
    void (*give)(Entity ship, Entity target);
    bool target;
    bool location;
  } cases[] = {
      {"Attack", [](Entity s, Entity t) { s.orderAttack(t); }, true, false},
      {"Dock", [](Entity s, Entity t) { s.orderDock(t); }, true, false},
      {"Defend Target", [](Entity s, Entity t) { s.orderDefendTarget(t); }, true, false},
      {"Fly towards", [](Entity s, Entity) { s.orderFlyTowards(100, 200); }, false, true},
      {"Defend Location", [](Entity s, Entity) { s.orderDefendLocation(100, 200); }, false, true},
      {"Fly towards (ignore all)", [](Entity s, Entity) { s.orderFlyTowardsBlind(100, 200); }, false, true},
      {"Roaming", [](Entity s, Entity) { s.orderRoaming(); }, false, false},
      {"Idle", [](Entity s, Entity) { s.orderIdle(); }, false, false},
  };
  for (const auto& c : cases) {
    reverts.clear();
    const Entity e = enemy("Radadir");
    c.give(e, station);
    EXPECT_TRUE(reversion.recordOrders(e, "Ghosts", reverts)) << c.order;
    e.orderRoaming();
    EXPECT_FALSE(reversion.recordOrders(e, "Radadir", reverts)) << c.order;
    EXPECT_EQ(reverts, std::vector<Entity>{e}) << c.order;
    const RevertRecord& record = e.getChecked<RevertRecord>();
    EXPECT_EQ(record.original_order, c.order);
    EXPECT_EQ(record.original_faction, "Ghosts") << c.order;
    EXPECT_EQ(record.original_target.has_value(), c.target) << c.order;
    EXPECT_EQ(record.original_target.value_or(Entity()), c.target ? station : Entity()) << c.order;
    EXPECT_EQ(record.original_target_x.has_value(), c.location) << c.order;
    EXPECT_DOUBLE_EQ(record.original_target_y.value_or(0), c.location ? 200 : 0) << c.order;
  }
}

// A roll below the chance reverts, one at the chance does not: a taunt's chance is the faction's,
// a plea's the faction's plus 5 times the ship's health.
TEST_F(OrderReversionTest, AChangeExpiresBelowItsChance) {
  const struct {
    const char* faction;
    bool taunt;
    bool plea;
    double chance;
  } cases[] = {
      {"Radadir", true, false, 4.5},  {"Dizede", true, false, 2.5},    {"Independent", true, false, 6},
      {"Radadir", false, true, 5},    {"Dizede", false, true, 9.1},    {"Independent", false, true, 6.5},
      {"Radadir", true, true, 4.5},
  };
  for (const auto& c : cases) {
    for (const bool below : {false, true}) {
      reverts.clear();
      const Entity e = enemy(c.faction);
      e.orderDefendLocation(100, 200);
      reversion.recordOrders(e, "Ghosts", reverts);
      RevertRecord& record = e.getChecked<RevertRecord>();
      record.taunt_may_expire = c.taunt;
      record.amenability_may_expire = c.plea;
      e.orderIdle().setFaction(c.faction);
      host.rng().queueTestDraw(1, 100, below ? c.chance - 0.01 : c.chance);
      reversion.revertCheck(reverts);
      EXPECT_EQ(host.rng().pendingTestDraws(), 0U) << c.faction;
      const bool reverted = below && (c.taunt || c.plea);
      EXPECT_EQ(e.getFaction(), reverted ? "Ghosts" : c.faction) << c.faction << below;
      EXPECT_EQ(e.getOrder(), reverted ? "Defend Location" : "Idle") << c.faction << below;
      EXPECT_EQ(record.taunt_may_expire, c.taunt && !reverted) << c.faction << below;
      EXPECT_EQ(record.amenability_may_expire, c.plea && !reverted) << c.faction << below;
    }
  }
}

// Each recorded order comes back; without its target the ship roams instead.
TEST_F(OrderReversionTest, TheFormerOrderComesBackOrTheShipRoams) {
  const struct {
    const char* order;
    void (*give)(Entity ship, Entity target);
    bool target_gone;
    const char* after;
    bool location;
  } cases[] = {
      {"Attack", [](Entity s, Entity t) { s.orderAttack(t); }, false, "Attack", false},
      {"Dock", [](Entity s, Entity t) { s.orderDock(t); }, false, "Dock", false},
      {"Defend Target", [](Entity s, Entity t) { s.orderDefendTarget(t); }, false, "Defend Target", false},
      {"Defend Target, gone", [](Entity s, Entity t) { s.orderDefendTarget(t); }, true, "Roaming", false},
      {"Fly towards", [](Entity s, Entity) { s.orderFlyTowards(100, 200); }, false, "Fly towards", true},
      {"Defend Location", [](Entity s, Entity) { s.orderDefendLocation(100, 200); }, false, "Defend Location", true},
      {"Fly towards (ignore all)", [](Entity s, Entity) { s.orderFlyTowardsBlind(100, 200); }, false,
       "Fly towards (ignore all)", true},
      {"Idle", [](Entity s, Entity) { s.orderIdle(); }, false, "Roaming", false},
  };
  for (const auto& c : cases) {
    reverts.clear();
    const Entity station = env.SpaceStation().setTemplate("Small Station").setFaction("Ghosts").setPosition(9000, 0);
    const Entity e = enemy("Ghosts");
    c.give(e, station);
    reversion.recordOrders(e, "Ghosts", reverts);
    e.getChecked<RevertRecord>().taunt_may_expire = true;
    e.orderIdle();
    if (c.target_gone) station.destroy();
    host.rng().queueTestDraw(1, 100, 1);
    reversion.revertCheck(reverts);
    EXPECT_EQ(e.getOrder(), c.after) << c.order;
    if (c.location) {
      EXPECT_DOUBLE_EQ(e.getOrderTargetLocation().value_or(Vec2{}).x, 100) << c.order;
      EXPECT_DOUBLE_EQ(e.getOrderTargetLocation().value_or(Vec2{}).y, 200) << c.order;
    }
  }
}

TEST_F(OrderReversionTest, AChangeThatMayExpireNoMoreStaysAtTheLowestRoll) {
  const Entity e = enemy("Radadir");
  e.orderDefendLocation(100, 200);
  reversion.recordOrders(e, "Ghosts", reverts);
  e.orderIdle();
  host.rng().queueTestDraw(1, 100, 1);
  reversion.revertCheck(reverts);
  EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  EXPECT_EQ(e.getOrder(), "Idle");
  EXPECT_EQ(e.getFaction(), "Radadir");
}

TEST_F(OrderReversionTest, AShipGoneOrWithoutARecordDrawsNothing) {
  const Entity gone = enemy("Ghosts");
  reversion.recordOrders(gone, "Ghosts", reverts);
  gone.getChecked<RevertRecord>().taunt_may_expire = true;
  gone.destroy();
  reverts.push_back(enemy("Ghosts"));
  reversion.revertCheck(reverts);
  EXPECT_EQ(host.rng().pendingTestDraws(), 0U);
  host.rng().queueTestDraw(1, 100, 1);
  reversion.revertCheck(reverts);
  EXPECT_EQ(host.rng().pendingTestDraws(), 1U);
}

// The countdown stands on each seated console alone, falls whole seconds as it runs, and still
// shows 0 until the timer is below 0.
TEST_F(OrderReversionTest, TheCountdownStandsOnTheSeatedConsoles) {
  const struct {
    const char* seat;
    const char* shown;
    const char* hidden;
  } cases[] = {{"Relay", "continuum_timer_display", "continuum_timer_display_ops"},
               {"Operations", "continuum_timer_display_ops", "continuum_timer_display"}};
  for (const auto& c : cases) {
    const Entity p = env.PlayerSpaceship().setTemplate("Atlantis");
    ASSERT_TRUE(host.players().seatCrew(p, c.seat));
    ship = p;
    records[p].continuum_target = true;
    records[p].continuum_initiator = enemy("Radadir");
    reversion.checkContinuum(0.5);
    ASSERT_NE(widget(c.shown), nullptr) << c.seat;
    EXPECT_EQ(widget(c.shown)->caption, "Disruption 30") << c.seat;
    EXPECT_EQ(widget(c.hidden), nullptr) << c.seat;
    reversion.checkContinuum(0.75);
    EXPECT_EQ(widget(c.shown)->caption, "Disruption 29") << c.seat;
    reversion.checkContinuum(29.25);
    EXPECT_DOUBLE_EQ(records[p].continuum_timer.value_or(-1), 0) << c.seat;
    EXPECT_EQ(widget(c.shown)->caption, "Disruption 0") << c.seat;
    EXPECT_TRUE(records[p].continuum_initiator.isValid()) << c.seat;
    for (int system = 0; system < 9; ++system) host.rng().queueTestDraw(1, 100, 100);
    reversion.checkContinuum(0.01);
    EXPECT_EQ(widget(c.shown), nullptr) << c.seat;
    EXPECT_FALSE(records[p].continuum_target) << c.seat;
    EXPECT_FALSE(records[p].continuum_timer) << c.seat;
  }
}

// At the strike each system rolls: below 30 plus 4 per difficulty it falls to half its way from
// -1, at that mark it stays. The initiator is gone in a blast.
TEST_F(OrderReversionTest, TheStrikeHalvesTheSystemsThatRollBelowTheMark) {
  const struct {
    double difficulty;
    double roll;
    bool hit;
  } cases[] = {{1, 33.99, true}, {1, 34, false}, {2, 37.99, true}, {2, 38, false}, {0.5, 31.99, true}, {0.5, 32, false}};
  for (const auto& c : cases) {
    mission.difficulty = c.difficulty;
    ship.setSystemHealth("reactor", 0.5).setSystemHealth("impulse", 1);
    const Entity initiator = enemy("Radadir");
    records[ship].continuum_target = true;
    records[ship].continuum_initiator = initiator;
    reversion.checkContinuum(1);
    for (int system = 0; system < 9; ++system) host.rng().queueTestDraw(1, 100, c.roll);
    reversion.checkContinuum(30.5);
    EXPECT_EQ(host.rng().pendingTestDraws(), 0U) << c.roll;
    EXPECT_DOUBLE_EQ(ship.getSystemHealth("reactor"), c.hit ? -0.25 : 0.5) << c.roll;
    EXPECT_DOUBLE_EQ(ship.getSystemHealth("impulse"), c.hit ? 0 : 1) << c.roll;
    EXPECT_FALSE(initiator.isValid()) << c.roll;
    EXPECT_FALSE(host.getEntitiesWithComponent<Entity>("explosion_effect").empty()) << c.roll;
  }
}

TEST_F(OrderReversionTest, ADisruptionWithoutItsInitiatorEndsWithoutARoll) {
  records[ship].continuum_target = true;
  records[ship].continuum_initiator = enemy("Radadir");
  reversion.checkContinuum(1);
  records[ship].continuum_initiator.destroy();
  reversion.checkContinuum(30.5);
  EXPECT_FALSE(records[ship].continuum_target);
  EXPECT_DOUBLE_EQ(ship.getSystemHealth("reactor"), 1);
  EXPECT_TRUE(host.getEntitiesWithComponent<Entity>("explosion_effect").empty());
}

TEST_F(OrderReversionTest, AShipThatIsNoTargetHasItsRecordCleared) {
  ASSERT_TRUE(host.players().seatCrew(ship, "Relay"));
  records[ship].continuum_target = true;
  records[ship].continuum_initiator = enemy("Radadir");
  reversion.checkContinuum(1);
  ASSERT_NE(widget("continuum_timer_display"), nullptr);
  records[ship].continuum_target = false;
  reversion.checkContinuum(1);
  EXPECT_EQ(widget("continuum_timer_display"), nullptr);
  EXPECT_FALSE(records[ship].continuum_timer);
  EXPECT_FALSE(records[ship].continuum_initiator.isValid());
}

}  // namespace
}  // namespace tarnholm
