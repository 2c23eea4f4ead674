#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "api/script.h"
#include "comms/dialogue_world.h"
#include "libs/comms_data.h"

namespace tarnholm {
namespace {

// The station at the origin and the defence script launched for it, as a station dialogue does.
struct DefenceWorld : testing_world::World {
  explicit DefenceWorld(double station_x = 0) {
    home = station("Diver Uvud", station_x, 0).setCallSign("Outpost");
    home.getOrCreate<CommsData>();
  }
  void launch(std::string_view key = "DF1", std::string_view station_name = "Outpost", bool with_comms = true) {
    ScriptHandle script = env.Script();
    script.setVariable("position_x", 0.0)
        .setVariable("position_y", 0.0)
        .setVariable("station_name", station_name)
        .setVariable("name", key)
        .setVariable("template", "Phobos T3")
        .setVariable("faction_id", *home.getFactionId());
    if (with_comms) {
      script.setVariable("commsDefendShip", CommsFunction([this](Entity, Entity) { env.setCommsMessage("defending"); }))
          .setVariable("commsShip", CommsFunction([this](Entity, Entity) { env.setCommsMessage("on my own"); }));
    }
    script.run("border_defend_station");
  }
  /// The defender with that key, if it is in the world.
  std::optional<Entity> defender(std::string_view key = "DF1") {
    for (const Entity ship : cpuShips()) {
      if (ship.getCallSign() == "Outpost " + std::string(key)) return ship;
    }
    return std::nullopt;
  }
  /// The defender once its first tick has loaded its tubes from its stock, with the stock
  /// filled again: whole and full.
  Entity loadedDefender() {
    host.tick(0.1);
    const Entity ship = *defender();
    for (const char* type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) {
      ship.setWeaponStorage(type, ship.getWeaponStorageMax(type));
    }
    return ship;
  }
  /// Runs the game past the next check (the interval is at most 6 seconds).
  void nextCheck() { host.tick(6.01); }
  /// Whether `ship` answers a hail from a player ship with `text`.
  bool answers(Entity ship, std::string_view text) {
    const Entity player = playerShip("Diver Uvud", 0, 30000);
    return host.comms().hail(player, ship) && message(player) == text;
  }

  Entity home;
};

TEST(BorderDefendStation, LaunchMakesADefenderAtTheStation) {
  DefenceWorld w;
  w.launch();
  const auto ship = w.defender();
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->getTypeName(), "Phobos T3");
  EXPECT_EQ(ship->getFaction(), "Diver Uvud");
  EXPECT_EQ(ship->getPosition(), (Vec2{0, 0}));
  EXPECT_TRUE(ship->isFullyScannedByFaction("Radadir"));
  EXPECT_EQ(ship->getOrder(), "Defend Target");
  EXPECT_EQ(ship->getOrderTarget(), w.home);
  EXPECT_TRUE(w.answers(*ship, "defending"));
}

TEST(BorderDefendStation, WithoutTheLaunchersDialogueTheTemplatesAnswers) {
  DefenceWorld w;
  w.launch("DF1", "Outpost", false);
  const auto ship = w.defender();
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->get<CommsReceiver>()->script, "comms_ship");
  EXPECT_FALSE(ship->get<CommsReceiver>()->callback);
}

TEST(BorderDefendStation, NoMatchingStationNoDefender) {
  struct Case {
    const char* name;
    double station_x;
    const char* station_name;
  };
  const Case cases[] = {{"station too far", 150, "Outpost"}, {"other call sign", 0, "Harbour"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefenceWorld w(c.station_x);
    const auto ships = w.cpuShips().size();
    w.launch("DF1", c.station_name);
    w.nextCheck();
    EXPECT_EQ(w.cpuShips().size(), ships);
  }
}

TEST(BorderDefendStation, EachCheckDecidesBetweenDefendingAndDocking) {
  enum class Need { Nothing, Repair, Missiles };
  struct Case {
    const char* name;
    bool docked;
    Need need;
    double enemy_distance;  // 0: no enemy
    const char* order;
  };
  const Case cases[] = {
      {"whole and full", false, Need::Nothing, 0, "Idle"},
      {"damaged", false, Need::Repair, 0, "Dock"},
      {"damaged, enemy close", false, Need::Repair, 8000, "Defend Target"},
      {"short of missiles, enemy near", false, Need::Missiles, 12000, "Idle"},
      {"short of missiles, enemy far", false, Need::Missiles, 16000, "Dock"},
      {"docked and damaged", true, Need::Repair, 0, "Dock"},
      {"docked, short of missiles", true, Need::Missiles, 0, "Dock"},
      {"docked and damaged, enemy close", true, Need::Repair, 8000, "Defend Target"},
      {"docked, whole and full", true, Need::Nothing, 0, "Defend Target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefenceWorld w;
    // The station serves nothing, so needs stay as set.
    w.home.setRepairDocked(false).setRestocksMissilesDocked(false);
    w.launch();
    const Entity ship = w.loadedDefender();
    if (c.need == Need::Repair) ship.setHull(40);
    if (c.need == Need::Missiles) ship.setWeaponStorage("Homing", 5);
    if (c.enemy_distance > 0) w.cpuShip("Radadir", "Adder MK5", 0, c.enemy_distance).orderIdle();
    // An order the script never gives shows when it gives none.
    if (c.docked) {
      ship.orderDock(w.home);
      w.dock(ship, w.home);
    } else {
      ship.orderIdle();
    }
    w.nextCheck();
    EXPECT_EQ(ship.getOrder(), c.order);
  }
}

TEST(BorderDefendStation, WhatCountsAsHealthyAndFull) {
  struct Case {
    const char* name;
    std::function<void(Entity)> change;
    bool docks;
  };
  const Case cases[] = {
      {"untouched", [](Entity) {}, false},
      {"hull", [](Entity s) { s.setHull(69); }, true},
      {"impulse", [](Entity s) { s.setSystemHealth("impulse", 0.5); }, true},
      {"rear shield", [](Entity s) { s.setSystemHealth("rearshield", 0.5); }, true},
      {"lowered ceiling reached",
       [](Entity s) { s.setSystemHealthMax("reactor", 0.8).setSystemHealth("reactor", 0.8); }, false},
      {"beams", [](Entity s) { s.setSystemHealth("beamweapons", 0.5); }, true},
      {"beams when beam 0 has no range",
       [](Entity s) { s.setBeamWeapon(0, 90, -15, 0, 8, 6).setSystemHealth("beamweapons", 0.5); }, false},
      {"jump drive", [](Entity s) { s.setJumpDrive(true).setSystemHealth("jumpdrive", 0.5); }, true},
      {"missile system without tubes",
       [](Entity s) { s.setWeaponTubeCount(0).setSystemHealth("missilesystem", 0.5).setWeaponStorage("HVLI", 0); },
       false},
      {"one homing short", [](Entity s) { s.setWeaponStorage("Homing", 5); }, true},
      {"short of mines only", [](Entity s) { s.setWeaponStorageMax("Mine", 4).setWeaponStorage("Mine", 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefenceWorld w;
    w.launch();
    const Entity ship = w.loadedDefender();
    c.change(ship);
    ship.orderIdle();
    w.nextCheck();
    EXPECT_EQ(ship.getOrder(), c.docks ? "Dock" : "Idle");
  }
}

TEST(BorderDefendStation, RetiresIntoTheIdleFleetAfterFiveQuietMinutes) {
  DefenceWorld w;
  w.launch("DF1");
  w.launch("DF2");
  double time = 0;
  for (; time < 300; time += 1) w.host.tick(1);
  ASSERT_TRUE(w.defender("DF1"));
  ASSERT_TRUE(w.defender("DF2"));
  EXPECT_FALSE(w.home.get<CommsData>()->idle_defense_fleet);
  for (; time < 400; time += 1) w.host.tick(1);
  EXPECT_FALSE(w.defender("DF1"));
  EXPECT_FALSE(w.defender("DF2"));
  EXPECT_EQ(w.home.get<CommsData>()->idle_defense_fleet.value(),
            (CommsData::Map<std::string>{{"DF1", "Phobos T3"}, {"DF2", "Phobos T3"}}));
}

TEST(BorderDefendStation, DamagedDefenderDocksForRepairsAndGoesBackOut) {
  DefenceWorld w;
  w.launch();
  const Entity ship = *w.defender();
  for (int i = 0; i < 100; ++i) w.host.tick(1);
  ship.setHull(20);

  bool docked = false;
  for (int i = 0; i < 120 && !docked; ++i) {
    w.host.tick(0.5);
    docked = ship.isDocked(w.home);
  }
  ASSERT_TRUE(docked);
  EXPECT_EQ(ship.getOrder(), "Dock");

  bool out = false;
  for (int i = 0; i < 120 && !out; ++i) {
    w.host.tick(0.5);
    out = ship.getOrder() == std::optional<std::string>("Defend Target");
  }
  ASSERT_TRUE(out);
  EXPECT_EQ(ship.getHull(), ship.getHullMax());
  // The quiet minutes count again from the repair: the defender is still out 290 seconds later.
  for (int i = 0; i < 290; ++i) w.host.tick(1);
  EXPECT_TRUE(w.defender());
  EXPECT_FALSE(w.home.get<CommsData>()->idle_defense_fleet);
}

TEST(BorderDefendStation, LostStationLeavesTheDefenderToItself) {
  for (const bool with_comms : {true, false}) {
    SCOPED_TRACE(with_comms);
    DefenceWorld w;
    w.launch("DF1", "Outpost", with_comms);
    const Entity ship = *w.defender();
    w.home.destroy();
    w.host.tick(0.1);
    ASSERT_TRUE(ship.isValid());
    EXPECT_EQ(ship.get<CommsReceiver>()->script, "");
    if (with_comms) {
      EXPECT_TRUE(w.answers(ship, "on my own"));
    } else {
      EXPECT_FALSE(ship.get<CommsReceiver>()->callback);
    }
    for (int i = 0; i < 400; ++i) w.host.tick(1);
    EXPECT_TRUE(ship.isValid());
  }
}

TEST(BorderDefendStation, LostDefenderIsNotReturned) {
  DefenceWorld w;
  w.launch();
  w.defender()->destroy();
  for (int i = 0; i < 400; ++i) w.host.tick(1);
  EXPECT_FALSE(w.home.get<CommsData>()->idle_defense_fleet);
  EXPECT_FALSE(w.defender());
}

}  // namespace
}  // namespace tarnholm
