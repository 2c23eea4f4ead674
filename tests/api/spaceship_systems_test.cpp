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
#include "support/test_host.h"

namespace tarnholm {
namespace {

using SystemOf = ShipSystem* (*)(Entity);

struct NamedSystem {
  std::string_view name;
  SystemOf system;
};

// Where each system lives, written out independently of the code under test.
const std::array<NamedSystem, 9> kSystems{{
    {"reactor", [](Entity e) { return &e.get<Reactor>()->system; }},
    {"beamweapons", [](Entity e) { return &e.get<BeamWeapons>()->system; }},
    {"missilesystem", [](Entity e) { return &e.get<MissileTubes>()->system; }},
    {"maneuver", [](Entity e) { return &e.get<ManeuveringThrusters>()->system; }},
    {"impulse", [](Entity e) { return &e.get<ImpulseEngine>()->system; }},
    {"warp", [](Entity e) { return &e.get<WarpDrive>()->system; }},
    {"jumpdrive", [](Entity e) { return &e.get<JumpDrive>()->system; }},
    {"frontshield", [](Entity e) { return &e.get<Shields>()->front; }},
    {"rearshield", [](Entity e) { return &e.get<Shields>()->rear; }},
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
        EXPECT_EQ(other.system(ship)->health, other.name == target.name ? 0.25 : 1.0) << other.name;
      }
    }
  }
}

TEST_F(SpaceshipSystems, EachPropertyReadsAndWritesItsOwnField) {
  struct Case {
    const char* property;
    double (Entity::*get)(std::string_view) const;
    Entity (Entity::*set)(std::string_view, double) const;
    double ShipSystem::*field;
  };
  const std::vector<Case> cases{
      {"hacked", &Entity::getSystemHackedLevel, &Entity::setSystemHackedLevel, &ShipSystem::hacked_level},
      {"health", &Entity::getSystemHealth, &Entity::setSystemHealth, &ShipSystem::health},
      {"health max", &Entity::getSystemHealthMax, &Entity::setSystemHealthMax, &ShipSystem::health_max},
      {"heat", &Entity::getSystemHeat, &Entity::setSystemHeat, &ShipSystem::heat_level},
      {"heat rate", &Entity::getSystemHeatRate, &Entity::setSystemHeatRate, &ShipSystem::heat_add_rate_per_second},
      {"power", &Entity::getSystemPower, &Entity::setSystemPower, &ShipSystem::power_level},
      {"power rate", &Entity::getSystemPowerRate, &Entity::setSystemPowerRate,
       &ShipSystem::power_change_rate_per_second},
      {"power factor", &Entity::getSystemPowerFactor, &Entity::setSystemPowerFactor, &ShipSystem::power_factor},
      {"coolant", &Entity::getSystemCoolant, &Entity::setSystemCoolant, &ShipSystem::coolant_level},
      {"coolant rate", &Entity::getSystemCoolantRate, &Entity::setSystemCoolantRate,
       &ShipSystem::coolant_change_rate_per_second},
  };
  // Out of every range the host gives these values: stored unchanged all the same.
  constexpr double kValue = 7.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    const Entity ship = shipWithAllSystems();
    EXPECT_EQ((ship.*c.set)("impulse", kValue), ship);
    const ShipSystem& written = ship.get<ImpulseEngine>()->system;
    for (const Case& other : cases) {
      EXPECT_EQ(written.*other.field, other.field == c.field ? kValue : ShipSystem{}.*other.field) << other.property;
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
    ship.get<Shields>()->rear.heat_level = 0.4;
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
  for (const NamedSystem& each : kSystems) EXPECT_EQ(each.system(whole)->heat_level, 0.0) << each.name;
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

}  // namespace
}  // namespace tarnholm
