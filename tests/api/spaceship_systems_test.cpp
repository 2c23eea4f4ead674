#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/ship_systems.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using SystemOf = ShipSystemRef (*)(Entity);

template <class C>
ShipSystemRef own(Entity e) {
  C& c = *e.get<C>();
  return {&c.system, &*c.engineering};
}

ShipSystemRef shieldSystem(Entity e, ShipSystem Shields::*system, Indirect<SystemEngineering> Shields::*engineering) {
  Shields& shields = *e.get<Shields>();
  return {&(shields.*system), &*(shields.*engineering)};
}

struct NamedSystem {
  std::string_view name;
  SystemOf system;
};

// Where each system lives, written out independently of the code under test.
const std::array<NamedSystem, 9> kSystems{{
    {"reactor", &own<Reactor>},
    {"beamweapons", &own<BeamWeapons>},
    {"missilesystem", &own<MissileTubes>},
    {"maneuver", &own<ManeuveringThrusters>},
    {"impulse", &own<ImpulseEngine>},
    {"warp", &own<WarpDrive>},
    {"jumpdrive", &own<JumpDrive>},
    {"frontshield", [](Entity e) { return shieldSystem(e, &Shields::front, &Shields::front_engineering); }},
    {"rearshield", [](Entity e) { return shieldSystem(e, &Shields::rear, &Shields::rear_engineering); }},
}};

class SpaceshipSystems : public testing::Test {
 protected:
  /// A ship with every system component and `segments` shield segments.
  Entity shipWithAllSystems(std::size_t segments = 2) {
    const Entity ship = host.createEntity();
    ship.getOrCreate<Reactor>();
    ship.getOrCreate<BeamWeapons>();
    ship.getOrCreate<MissileTubes>();
    ship.getOrCreate<ManeuveringThrusters>();
    ship.getOrCreate<ImpulseEngine>();
    ship.getOrCreate<WarpDrive>();
    ship.getOrCreate<JumpDrive>();
    ship.getOrCreate<Shields>()->segments.resize(segments);
    return ship;
  }

  TestHost host{HostOptions{}, {.stock_data = false}};
};

TEST_F(SpaceshipSystems, EveryNameInAnyCaseReachesItsOwnSystemOnly) {
  for (const NamedSystem& target : kSystems) {
    const std::string lower(target.name);
    std::string upper = lower;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string capitalised = lower;
    capitalised[0] = upper[0];
    for (const std::string& spelling : {lower, upper, capitalised}) {
      SCOPED_TRACE(spelling);
      const Entity ship = shipWithAllSystems();
      EXPECT_TRUE(ship.hasSystem(spelling));
      EXPECT_EQ(ship.setSystemHealth(spelling, 0.25), ship);
      EXPECT_EQ(ship.getSystemHealth(spelling), 0.25);
      for (const NamedSystem& other : kSystems) {
        EXPECT_EQ(other.system(ship).system->health, other.name == target.name ? 0.25 : 1.0) << other.name;
      }
    }
  }
}

TEST_F(SpaceshipSystems, EachPropertyReadsAndWritesItsOwnField) {
  struct Case {
    const char* property;
    double (Entity::*get)(std::string_view) const;
    Entity (Entity::*set)(std::string_view, double) const;
    double (*field)(const ImpulseEngine&);
  };
  using E = const ImpulseEngine&;
  const std::vector<Case> cases{
      {"hacked", &Entity::getSystemHackedLevel, &Entity::setSystemHackedLevel,
       [](E e) { return e.engineering->hacked_level; }},
      {"health", &Entity::getSystemHealth, &Entity::setSystemHealth, [](E e) { return e.system.health; }},
      {"health max", &Entity::getSystemHealthMax, &Entity::setSystemHealthMax,
       [](E e) { return e.system.health_max; }},
      {"heat", &Entity::getSystemHeat, &Entity::setSystemHeat, [](E e) { return e.engineering->heat_level; }},
      {"heat rate", &Entity::getSystemHeatRate, &Entity::setSystemHeatRate,
       [](E e) { return e.engineering->heat_add_rate_per_second; }},
      {"power", &Entity::getSystemPower, &Entity::setSystemPower, [](E e) { return e.system.power_level; }},
      {"power rate", &Entity::getSystemPowerRate, &Entity::setSystemPowerRate,
       [](E e) { return e.engineering->power_change_rate_per_second; }},
      {"power factor", &Entity::getSystemPowerFactor, &Entity::setSystemPowerFactor,
       [](E e) { return e.engineering->power_factor; }},
      {"coolant", &Entity::getSystemCoolant, &Entity::setSystemCoolant,
       [](E e) { return e.engineering->coolant_level; }},
      {"coolant rate", &Entity::getSystemCoolantRate, &Entity::setSystemCoolantRate,
       [](E e) { return e.engineering->coolant_change_rate_per_second; }},
  };
  // Out of every range the host gives these values: stored unchanged all the same.
  constexpr double kValue = 7.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    const Entity ship = shipWithAllSystems();
    EXPECT_EQ((ship.*c.set)("impulse", kValue), ship);
    const ImpulseEngine& written = *ship.get<ImpulseEngine>();
    for (const Case& other : cases) {
      EXPECT_EQ(other.field(written), &other == &c ? kValue : other.field(ImpulseEngine{})) << other.property;
    }
    EXPECT_EQ((ship.*c.get)("impulse"), kValue);
  }
}

TEST_F(SpaceshipSystems, HealthMaxMovesWithoutClamp) {
  const Entity ship = shipWithAllSystems();
  ship.setSystemHealth("impulse", 1.5);
  ship.setSystemHealthMax("impulse", ship.getSystemHealthMax("impulse") - 0.3);
  EXPECT_EQ(ship.getSystemHealth("impulse"), 1.5);
  EXPECT_DOUBLE_EQ(ship.getSystemHealthMax("impulse"), 0.7);
}

TEST_F(SpaceshipSystems, RearShieldNeedsTwoSegments) {
  struct Case {
    std::size_t segments;
    bool rear;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{4, true}}) {
    SCOPED_TRACE(c.segments);
    const Entity ship = shipWithAllSystems(c.segments);
    EXPECT_TRUE(ship.hasSystem("frontshield"));
    EXPECT_EQ(ship.hasSystem("rearshield"), c.rear);
    ship.get<Shields>()->rear_engineering->heat_level = 0.4;
    EXPECT_EQ(ship.getSystemHeat("RearShield"), c.rear ? 0.4 : 0.0);
    ship.setSystemHealth("rearshield", 0.2).setSystemHealth("frontshield", 0.6);
    EXPECT_EQ(ship.get<Shields>()->rear.health, c.rear ? 0.2 : 1.0);
    EXPECT_EQ(ship.get<Shields>()->front.health, 0.6);
  }
}

TEST_F(SpaceshipSystems, UnknownNamesAndMissingSystemsFallBack) {
  const Entity whole = shipWithAllSystems();
  const Entity bare = host.createEntity();
  const Entity gone = shipWithAllSystems();
  gone.destroy();
  struct Case {
    const char* what;
    Entity entity;
    std::string_view name;
  };
  for (const Case& c : {Case{"hull", whole, "hull"}, Case{"empty name", whole, ""},
                        Case{"trailing blank", whole, "reactor "}, Case{"plural", whole, "frontshields"},
                        Case{"no component", bare, "reactor"}, Case{"no shields", bare, "frontshield"},
                        Case{"gone", gone, "impulse"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.entity.hasSystem(c.name));
    EXPECT_EQ(c.entity.setSystemHeat(c.name, 0.9), c.entity);
    EXPECT_EQ(c.entity.getSystemHeat(c.name), 0.0);
    EXPECT_EQ(c.entity.getSystemPower(c.name), 0.0);
  }
  for (const NamedSystem& each : kSystems) EXPECT_EQ(each.system(whole).engineering->heat_level, 0.0) << each.name;
  EXPECT_FALSE(bare.has<Reactor>());
  EXPECT_FALSE(bare.has<Shields>());
}

TEST_F(SpaceshipSystems, StockTemplatesBringTheirSystems) {
  TestHost stock;
  Environment env{stock};
  struct Case {
    const char* template_name;
    bool player;
    std::vector<std::string_view> present;
  };
  const std::vector<Case> cases{
      // A CPU fighter: no reactor, no drives beyond impulse, one shield segment.
      {"Adder MK5", false, {"beamweapons", "missilesystem", "maneuver", "impulse", "frontshield"}},
      {"Phobos T3", false, {"beamweapons", "missilesystem", "maneuver", "impulse", "frontshield", "rearshield"}},
      {"Atlantis",
       true,
       {"reactor", "beamweapons", "missilesystem", "maneuver", "impulse", "jumpdrive", "frontshield", "rearshield"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.template_name);
    const Entity ship = (c.player ? env.PlayerSpaceship() : env.CpuShip()).setTemplate(c.template_name);
    for (const NamedSystem& each : kSystems) {
      const bool expected = std::find(c.present.begin(), c.present.end(), each.name) != c.present.end();
      EXPECT_EQ(ship.hasSystem(each.name), expected) << each.name;
    }
  }
  const Entity adder = env.CpuShip().setTemplate("Adder MK5");
  EXPECT_EQ(adder.getSystemPowerFactor("reactor"), 0.0);
  EXPECT_EQ(adder.getSystemHealth("rearshield"), 0.0);
}

// The coolant rate reads as the rate the coolant moves at: the default on a stock ship, for every
// system it has, and what a script set after a set, on that system only.
TEST_F(SpaceshipSystems, TheCoolantRateReadsTheRateInForce) {
  TestHost stock;
  Environment env{stock};
  const Entity ship = env.PlayerSpaceship().setTemplate("Atlantis");
  for (std::size_t i = 0; i < kSystems.size(); ++i) {
    const std::string_view name = kSystems[i].name;
    if (!ship.hasSystem(name)) continue;
    SCOPED_TRACE(name);
    EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate(name), 0.5);
    ship.setSystemCoolantRate(name, 0.25);
    EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate(name), 0.25);
    // The systems after it in the list are not set yet.
    for (std::size_t later = i + 1; later < kSystems.size(); ++later) {
      const std::string_view other = kSystems[later].name;
      if (ship.hasSystem(other)) {
        EXPECT_DOUBLE_EQ(ship.getSystemCoolantRate(other), 0.5) << other;
      }
    }
  }
}

}  // namespace
}  // namespace tarnholm
