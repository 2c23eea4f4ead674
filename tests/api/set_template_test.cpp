#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "api/model_data.h"
#include "api/ship_template.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/script_error.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

constexpr std::uint64_t kDrawSeed = 42;

class SetTemplate : public testing::Test {
 protected:
  SetTemplate() { ModelData(host).setName("hull_model").setRadius(100); }

  /// A warship without rooms or reactor: hull, two shield segments, one beam, thrusters and impulse.
  ShipTemplate& warship(std::string_view name = "Warship") {
    templates.emplace_back(host);
    return templates.back()
        .setName(name)
        .setModel("hull_model")
        .setHull(70)
        .setShields({30, 20})
        .setBeamWeapon(0, 90, 0, 1000, 6, 8)
        .setSpeed(90, 12, 15);
  }
  /// A player ship with rooms, a reactor and three repair crews.
  ShipTemplate& playerShip(std::string_view name = "Flagship") {
    return warship(name).setType("playership").setEnergyStorage(1000).addRoom(0, 0, 2, 2);
  }

  std::vector<Entity> crewOf(Entity ship) {
    std::vector<Entity> crew;
    for (Entity member : env.getEntitiesWithComponent("internal_crew")) {
      if (member.get<InternalCrew>()->ship == ship && member.has<InternalRepairCrew>()) crew.push_back(member);
    }
    return crew;
  }

  TestHost host{HostOptions{.seed = 1}, {.stock_data = false}};
  Environment env{host};
  std::deque<ShipTemplate> templates;
};

TEST_F(SetTemplate, CpuShipTakesTheTemplateAndRepairsItself) {
  warship();
  const Entity ship = env.CpuShip();
  host.rng().seed(kDrawSeed);
  EXPECT_EQ(ship.setTemplate("Warship"), ship);

  EXPECT_EQ(ship.getTypeName(), "Warship");
  EXPECT_EQ(ship.getHull(), 70.0);
  EXPECT_EQ(ship.getShieldCount(), 2);
  EXPECT_EQ(ship.getShieldMax(1), 20.0);
  EXPECT_TRUE(ship.getShieldsActive());
  // Shields draw first, then beams.
  Rng expected(kDrawSeed);
  EXPECT_EQ(ship.get<Shields>()->settings->frequency, expected.irandom(0, 20));
  EXPECT_EQ(ship.get<BeamWeapons>()->aiming->frequency, expected.irandom(0, 20));

  EXPECT_EQ(ship.get<BeamWeapons>()->system.auto_repair_per_second, 0.005);
  EXPECT_EQ(ship.get<ManeuveringThrusters>()->system.auto_repair_per_second, 0.005);
  EXPECT_EQ(ship.get<ImpulseEngine>()->system.auto_repair_per_second, 0.005);
  EXPECT_EQ(ship.get<Shields>()->front.auto_repair_per_second, 0.005);
  EXPECT_EQ(ship.get<Shields>()->rear.auto_repair_per_second, 0.005);
  // Without a reactor no power factor is written.
  EXPECT_EQ(ship.get<BeamWeapons>()->engineering->power_factor, 0.0);
  EXPECT_TRUE(crewOf(ship).empty());
}

TEST_F(SetTemplate, ReactorBalancesThePowerFactorsOfTheSystemsPresent) {
  struct Case {
    const char* name;
    double reactor_factor;
  };
  warship("Full").setEnergyStorage(1000).setTubes(2, 8).setWarpSpeed(500);
  warship("Both drives").setEnergyStorage(1000).setTubes(2, 8).setWarpSpeed(500).setJumpDrive(true);
  ShipTemplate(host).setName("Engines only").setSpeed(90, 12, 15).setEnergyStorage(1000);
  for (const Case& c : {Case{"Full", -25.0}, Case{"Both drives", -30.0}, Case{"Engines only", -6.0}}) {
    SCOPED_TRACE(c.name);
    const Entity ship = env.CpuShip().setTemplate(c.name);
    EXPECT_EQ(ship.get<Reactor>()->engineering->power_factor, c.reactor_factor);
    EXPECT_EQ(ship.get<ManeuveringThrusters>()->engineering->power_factor, 2.0);
    EXPECT_EQ(ship.get<ImpulseEngine>()->engineering->power_factor, 4.0);
  }
  const Entity full = env.CpuShip().setTemplate("Full");
  EXPECT_EQ(full.get<BeamWeapons>()->engineering->power_factor, 3.0);
  EXPECT_EQ(full.get<MissileTubes>()->engineering->power_factor, 1.0);
  EXPECT_EQ(full.get<WarpDrive>()->engineering->power_factor, 5.0);
  EXPECT_EQ(full.get<Shields>()->front_engineering->power_factor, 5.0);
  EXPECT_EQ(full.get<Shields>()->rear_engineering->power_factor, 5.0);
  EXPECT_EQ(full.get<Reactor>()->system.auto_repair_per_second, 0.005);
}

TEST_F(SetTemplate, NewPlayerShipGetsCrewsShieldsDownAndTheHookOnce) {
  playerShip();
  std::vector<Entity> announced;
  std::string type_seen;
  bool shields_seen = true;
  env.on_new_player_ship = [&](Entity ship) {
    announced.push_back(ship);
    type_seen = ship.getTypeName().value_or("");
    shields_seen = ship.getShieldsActive();
  };
  const Entity ship = env.PlayerSpaceship();
  EXPECT_EQ(ship.setTemplate("Flagship"), ship);

  ASSERT_EQ(announced, std::vector<Entity>{ship});
  EXPECT_EQ(type_seen, "Flagship");
  EXPECT_FALSE(shields_seen);
  EXPECT_FALSE(ship.getShieldsActive());
  EXPECT_EQ(ship.get<Reactor>()->engineering->power_factor, -19.0);
  EXPECT_EQ(crewOf(ship).size(), 3U);
  // Crews repair the ship, so nothing repairs itself.
  EXPECT_EQ(ship.get<BeamWeapons>()->system.auto_repair_per_second, 0.0);
  EXPECT_EQ(ship.get<Shields>()->front.auto_repair_per_second, 0.0);

  // Once the model gave it a body, the ship is no longer new: crews add up, no second call.
  ship.setTemplate("Flagship");
  EXPECT_EQ(announced.size(), 1U);
  EXPECT_EQ(crewOf(ship).size(), 6U);
}

TEST_F(SetTemplate, ShipTemplateOnAPlayerShipCallsTheHookAndKeepsShieldsUp) {
  warship();
  int calls = 0;
  env.on_new_player_ship = [&](Entity) { ++calls; };
  const Entity ship = env.PlayerSpaceship().setTemplate("Warship");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ship.getShieldsActive());
  ASSERT_TRUE(ship.has<CommsReceiver>());
  EXPECT_EQ(ship.get<CommsReceiver>()->script, "comms_ship");
}

TEST_F(SetTemplate, HookOfTheCurrentEnvironmentIsCalled) {
  playerShip();
  Environment separate(host);
  int scenario_calls = 0;
  int separate_calls = 0;
  env.on_new_player_ship = [&](Entity) { ++scenario_calls; };
  separate.on_new_player_ship = [&](Entity) { ++separate_calls; };
  host.call(&separate, "test", [&] { separate.PlayerSpaceship().setTemplate("Flagship"); });
  EXPECT_EQ(scenario_calls, 0);
  EXPECT_EQ(separate_calls, 1);
}

TEST_F(SetTemplate, ErrorInTheHookIsLoggedAndTheShipReturnedApplied) {
  struct Case {
    const char* name;
    std::function<void(Entity)> hook;
    std::string_view logged;
  };
  const Case cases[] = {
      {"script error", [](Entity) { throw ScriptError("no call sign list"); },
       "onNewPlayerShip callback function error: no call sign list"},
      {"no exception", [](Entity) { throw 7; }, "onNewPlayerShip callback function error: unknown error"},
  };
  playerShip();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.on_new_player_ship = c.hook;
    const Entity ship = env.PlayerSpaceship();
    EXPECT_EQ(ship.setTemplate("Flagship"), ship);
    EXPECT_TRUE(host.log().contains(c.logged));
    EXPECT_EQ(ship.getTypeName(), "Flagship");
    EXPECT_EQ(crewOf(ship).size(), 3U);
  }
}

TEST_F(SetTemplate, UnknownTemplateRaisesAndLeavesTheEntityUnchanged) {
  warship();
  const Entity ship = env.CpuShip();
  const std::size_t entities = host.store().liveCount();
  for (const char* name : {"Nope", "warship", "Warship "}) {
    SCOPED_TRACE(name);
    try {
      ship.setTemplate(name);
      FAIL() << "no error";
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Failed to find template: ") + name);
    }
  }
  EXPECT_FALSE(ship.has<TypeName>());
  EXPECT_FALSE(ship.has<Hull>());
  EXPECT_FALSE(ship.has<RadarTrace>());
  EXPECT_FALSE(ship.has<CommsReceiver>());
  EXPECT_EQ(host.store().liveCount(), entities);
}

TEST_F(SetTemplate, OrderAndCommsFunctionGivenBeforeSurvive) {
  warship().setDefaultAI("fighter");
  const Entity target = env.CpuShip();
  int hails = 0;
  const Entity ship = env.CpuShip()
                          .orderDefendLocation(500, 1000)
                          .orderAttack(target)
                          .setCommsFunction([&](Entity, Entity) { ++hails; })
                          .setTemplate("Warship");
  EXPECT_EQ(ship.getOrder(), "Attack");
  EXPECT_EQ(ship.getOrderTarget(), target);
  EXPECT_EQ(ship.getOrderTargetLocation(), (Vec2{500, 1000}));
  EXPECT_EQ(ship.get<AiController>()->new_name, "fighter");
  const auto& receiver = *ship.get<CommsReceiver>();
  EXPECT_EQ(receiver.script, "comms_ship");
  ASSERT_TRUE(receiver.callback);
  receiver.callback(Entity(), ship);
  EXPECT_EQ(hails, 1);
}

TEST_F(SetTemplate, StationIsStaticAndKeepsItsShieldFrequency) {
  ShipTemplate(host)
      .setName("Outpost")
      .setType("station")
      .setModel("hull_model")
      .setShields({400})
      .setBeamWeapon(0, 360, 0, 1200, 3, 5);
  const Entity station = env.SpaceStation();
  host.rng().seed(kDrawSeed);
  station.setTemplate("Outpost");
  EXPECT_EQ(station.get<Physics>()->type, PhysicsType::Static);
  EXPECT_EQ(host.registries().findTemplate("Outpost")->components.find<Physics>()->value.type, PhysicsType::Dynamic);
  EXPECT_EQ(station.get<Shields>()->settings->frequency, 0.0);
  // The beams take the first draw: none went to the shields.
  EXPECT_EQ(station.get<BeamWeapons>()->aiming->frequency, Rng(kDrawSeed).irandom(0, 20));

  station.get<Shields>()->settings->frequency = 7;
  station.setTemplate("Outpost");
  EXPECT_EQ(station.get<Shields>()->settings->frequency, 7.0);
}

TEST_F(SetTemplate, ComponentsTheNewTemplateLacksStay) {
  warship("Warp ship").setWarpSpeed(800);
  warship("Plain ship");
  const Entity ship = env.CpuShip().setTemplate("Warp ship").setTemplate("Plain ship");
  ASSERT_TRUE(ship.has<WarpDrive>());
  EXPECT_EQ(ship.get<WarpDrive>()->speed_per_level, 800.0);
  EXPECT_EQ(ship.getTypeName(), "Plain ship");
}

TEST_F(SetTemplate, DeprecatedNameLogsAndApplies) {
  warship();
  const Entity ship = env.CpuShip();
  EXPECT_EQ(ship.setShipTemplate("Warship"), ship);
  EXPECT_TRUE(host.log().contains("Called DEPRECATED setShipTemplate function"));
  EXPECT_EQ(ship.getTypeName(), "Warship");
}

}  // namespace
}  // namespace tarnholm
