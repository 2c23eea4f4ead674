#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/crew_requests.h"
#include "host/simulation_fixture.h"
#include "host/systems/simulation.h"

namespace tarnholm {
namespace {

// What a ship's tube holds after a tick that began with it empty, and whether a missile of the
// ship's flies.
struct Then {
  std::optional<std::string_view> loaded;
  bool launched = false;
};
constexpr Then kLoads{"Homing"};    // loaded by the ship itself
constexpr Then kUntouched{};        // the ship was not served
constexpr Then kLoadsMine{"Mine"};  // as its crew ordered
constexpr Then kFires{{}, true};    // the homing missile it loaded flies at its target

// Every one of these ships loads an empty tube within a tick, by itself, from a store of homing
// missiles, and stands idle at (0, y).
Entity tubeShip(Environment& env, double y) {
  const Entity ship = env.CpuShip().setTemplate("Phobos T3").setPosition(0, y).setRotation(0).orderIdle();
  ship.setWeaponTubeCount(1).setTubeLoadTime(0, 0).weaponTubeAllowMissle(0, "Mine");
  ship.setWeaponStorageMax("Homing", 100).setWeaponStorage("Homing", 100);
  return ship.setWeaponStorageMax("Mine", 1).setWeaponStorage("Mine", 1);
}

// Empties every ship's tube, and the skies of missiles.
void emptyTubes(TestHost& host, const std::vector<Entity>& ships) {
  for (const Entity& e : ships) {
    if (auto* tubes = e.get<MissileTubes>()) tubes->tubes[0].type_loaded = "none";
  }
  host.simulation().missiles.clear();
}

bool launchedBy(TestHost& host, const Entity& ship) {
  const auto& flights = host.simulation().missiles;
  return std::ranges::any_of(flights, [&](const MissileFlight& flight) { return flight.shooter == ship; });
}

void expectOutcome(TestHost& host, const Entity& ship, const Then& then) {
  EXPECT_EQ(ship.getWeaponTubeLoadType(0), then.loaded);
  EXPECT_EQ(launchedBy(host, ship), then.launched);
}

constexpr double kDelta = 1.0 / 60.0;

// Four ships that stand their ground 10000 apart, further than their missiles reach.
struct TubeWorld {
  TubeWorld() {
    loadFactionDefinitions(env);
    for (int i = 0; i < 4; ++i) ships.push_back(tubeShip(env, 10000.0 * i).orderStandGround());
  }
  TestHost host;
  Environment env{host};
  std::vector<Entity> ships;
};

// Makes an enemy station within the ship's missile range, and ticks until its pilot, who looks for
// enemies every few ticks, takes aim at it.
void aimAtAStation(TestHost& host, Environment& env, Entity ship) {
  const Vec2 at = *ship.getPosition();
  env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(at.x + 3000, at.y);
  for (int i = 0; i < 30 && !ship.get<WeaponsTarget>(); ++i) host.tick(kDelta);
}

void addTubeShips(TestHost&, Environment& env, std::vector<Entity>& ships) {
  for (int i = 0; i < 50; ++i) {
    const Entity ship = tubeShip(env, -1000.0 - 100.0 * i);
    if (i % 2 == 1) ship.getOrCreate<CrewRequests>();
    ships.push_back(ship);
  }
}

// Fits ships[1] with a new component for its tubes, and a single homing missile.
void refitTubes(TestHost&, Environment&, std::vector<Entity>& ships) {
  ships[1].remove<MissileTubes>();
  ships[1].setWeaponTubeCount(1).setTubeLoadTime(0, 0).setWeaponStorageMax("Homing", 1).setWeaponStorage("Homing", 1);
}

// Each ship's tubes, loads, crew requests, AI and aim are found once and kept from tick to tick;
// each of these changes must show on the very next tick, for the ship changed and for the others,
// whose parts it may have moved in their pools. The last of the four ships has no AI, so that it
// loads nothing by itself, and shows it when another's load lands in its tube.
TEST(TubeParts, EveryChangeToAShipsPartsShowsOnTheNextTick) {
  struct Case {
    const char* change;
    void (*apply)(TestHost&, Environment& env, std::vector<Entity>& ships);  // to ships[1], mostly
    Then then[2];  // what ships[1] does on the tick after the change, and on the one after that
  };
  const Case cases[] = {
      {"ships made, every other one with crew requests", addTubeShips, {kLoads, kLoads}},
      {"the first ship destroyed", [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[0].destroy(); },
       {kLoads, kLoads}},
      {"the tubes taken away",
       [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[1].remove<MissileTubes>(); },
       {kUntouched, kUntouched}},
      {"the tubes fitted anew", refitTubes, {kLoads, kUntouched}},  // its one homing missile spent
      {"the AI taken away",
       [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[1].remove<AiController>(); },
       {kUntouched, kUntouched}},
      {"a crew's first order, to load a mine",
       [](TestHost&, Environment&, std::vector<Entity>& ships) {
         ships[1].getOrCreate<CrewRequests>()->tube_orders.push_back({0, "Mine"});
       },
       {kLoadsMine, kLoads}},
      // The tick on which its pilot takes aim, and makes the ship's record of its aim, is the tick of
      // the change.
      {"an enemy station made within its missiles' range",
       [](TestHost& host, Environment& env, std::vector<Entity>& ships) {
         aimAtAStation(host, env, ships[1]);
         emptyTubes(host, ships);
       },
       {kFires, kFires}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TubeWorld w;
    w.ships[3].remove<AiController>();
    w.host.tick(kDelta);
    for (int round = 0; round < 2; ++round) {
      emptyTubes(w.host, w.ships);
      if (round == 0) c.apply(w.host, w.env, w.ships);
      w.host.tick(kDelta);
      for (std::size_t i = 0; i < w.ships.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "round " << round << ", ship " << i);
        const Then then = i == 1 ? c.then[round] : i == 3 ? kUntouched : kLoads;
        if (w.ships[i].isValid()) expectOutcome(w.host, w.ships[i], then);
      }
    }
  }
}

// A crew's launch may run callbacks, as the laying of a mine does: what they do to the layer and
// the ships after it shows in the same walk, and the ships they make are served from the next
// tick. The first of the four ships lays a mine from its first tube by its crew's order, and has
// a homing missile in its second and an enemy station in its sights; the laying does each of these.
TEST(TubeParts, WhatALaunchChangesShowsToTheRestOfItsWalk) {
  struct Case {
    const char* change;
    void (*apply)(TestHost&, Environment& env, std::vector<Entity>& ships);
    Then next;                // what ships[1] does in that tick
    bool layer_fires = true;  // whether the layer fires its homing missile by itself after the mine
  };
  const Case cases[] = {
      {"the next ship destroyed", [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[1].destroy(); },
       kLoads},
      {"the next ship's tubes taken away",
       [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[1].remove<MissileTubes>(); }, kUntouched},
      {"the next ship's tubes fitted anew", refitTubes, kLoads},
      {"the next ship's AI taken away",
       [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[1].remove<AiController>(); }, kUntouched},
      {"the layer's AI taken away",
       [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[0].remove<AiController>(); }, kLoads,
       false},
      {"the layer destroyed", [](TestHost&, Environment&, std::vector<Entity>& ships) { ships[0].destroy(); },
       kLoads, false},
      {"ships made, every other one with crew requests", addTubeShips, kLoads},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TubeWorld w;
    const Entity layer = w.ships[0];
    layer.setWeaponTubeCount(2).setTubeLoadTime(1, 0);
    aimAtAStation(w.host, w.env, layer);
    emptyTubes(w.host, w.ships);
    layer.get<MissileTubes>()->tubes[0].type_loaded = "Mine";
    layer.get<MissileTubes>()->tubes[1].type_loaded = "Homing";
    layer.getOrCreate<CrewRequests>()->tube_firings.push_back({0, EntityHandle()});
    const auto lay = w.host.hooks().lay_mine;
    int laid = 0;
    w.host.hooks().lay_mine = [&](EntityHandle by, Vec2 at) {
      ++laid;
      c.apply(w.host, w.env, w.ships);
      return lay(by, at);
    };
    const std::size_t before = w.ships.size();
    w.host.tick(kDelta);
    EXPECT_EQ(laid, 1);
    EXPECT_EQ(launchedBy(w.host, layer), c.layer_fires);
    if (layer.isValid()) {
      EXPECT_EQ(layer.getWeaponTubeLoadType(0), std::nullopt);
    }
    for (std::size_t i = 1; i < w.ships.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "ship " << i);
      if (!w.ships[i].isValid()) continue;
      expectOutcome(w.host, w.ships[i], i == 1 ? c.next : i < before ? kLoads : kUntouched);
    }
    w.host.tick(kDelta);
    for (std::size_t i = before; i < w.ships.size(); ++i) expectOutcome(w.host, w.ships[i], kLoads);
  }
}

// A ship whose every tube is loaded is passed over, unless one of these asks for more.
TEST(TubeParts, AShipWithEveryTubeLoadedStillDoesWhatIsAskedOfIt) {
  struct Case {
    const char* change;
    void (*apply)(TestHost& host, Entity ship, Entity station);
    std::size_t tube;  // the tube looked at after the tick
    std::optional<std::string_view> loaded;
    bool launched;
    int stock_change;  // homing missiles, over the tick
  };
  const Case cases[] = {
      // It starts loading the tube again from stock at once.
      {"its crew orders the tube unloaded",
       [](TestHost&, Entity ship, Entity) { ship.getOrCreate<CrewRequests>()->tube_orders.push_back({0, ""}); }, 0,
       std::nullopt, false, 0},
      {"its crew fires the tube",
       [](TestHost&, Entity ship, Entity station) {
         ship.getOrCreate<CrewRequests>()->tube_firings.push_back({0, station});
       },
       0, std::nullopt, true, 0},
      {"it aims at the enemy",
       [](TestHost& host, Entity ship, Entity) {
         ship.orderStandGround();
         for (int i = 0; i < 30 && !ship.get<WeaponsTarget>(); ++i) host.tick(kDelta);
         emptyTubes(host, {ship});
         ship.get<MissileTubes>()->tubes[0].type_loaded = "Homing";
       },
       0, std::nullopt, true, 0},
      // The load under way is lost with the tube: the tube fitted again loads from stock afresh.
      {"its tubes cut while the second loads, and the second fitted again",
       [](TestHost& host, Entity ship, Entity) {
         ship.setWeaponTubeCount(2).setTubeLoadTime(1, 5);
         host.tick(kDelta);
         ship.setWeaponTubeCount(1);
         host.tick(kDelta);
         ship.setWeaponTubeCount(2);
       },
       1, "Homing", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TubeWorld w;
    // Stock with room for one put back.
    const Entity ship = w.ships[0].orderIdle().setTubeLoadTime(0, 5).setWeaponStorage("Homing", 10);
    ship.get<MissileTubes>()->tubes[0].type_loaded = "Homing";
    const Entity station =
        w.env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(3000, 0);
    w.host.tick(kDelta);
    c.apply(w.host, ship, station);
    const int stock = ship.getWeaponStorage("Homing");
    w.host.tick(kDelta);
    EXPECT_EQ(ship.getWeaponTubeLoadType(static_cast<int>(c.tube)), c.loaded);
    EXPECT_EQ(launchedBy(w.host, ship), c.launched);
    EXPECT_EQ(ship.getWeaponStorage("Homing") - stock, c.stock_change);
  }
}

// A spent ship counts towards its rearming even while it has no tubes: the tube fitted at nine and a
// half seconds takes the missile it rearms with at ten. Its beams reach nowhere, one way or another.
TEST(TubeParts, ASpentShipWithoutTubesCountsTowardsRearming) {
  struct Case {
    const char* change;
    void (*disarm)(Entity ship);
  };
  const Case cases[] = {
      {"its beams' mounts cleared", [](Entity ship) { ship.get<BeamWeapons>()->mounts.clear(); }},
      {"its beams taken away", [](Entity ship) { ship.remove<BeamWeapons>(); }},
  };
  constexpr double kStep = 0.1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TubeWorld w;
    const Entity ship = w.ships[0].setWeaponTubeCount(0);
    for (const char* kind : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) ship.setWeaponStorage(kind, 0);
    w.host.tick(kStep);  // armed by its beams
    c.disarm(ship);
    for (int i = 0; i < 95; ++i) w.host.tick(kStep);
    ship.setWeaponTubeCount(1);
    for (int i = 0; i < 4; ++i) w.host.tick(kStep);
    EXPECT_FALSE(ship.getWeaponTubeLoadType(0));
    for (int i = 0; i < 2; ++i) w.host.tick(kStep);
    EXPECT_EQ(ship.getWeaponTubeLoadType(0), "Homing");
  }
}

}  // namespace
}  // namespace tarnholm
