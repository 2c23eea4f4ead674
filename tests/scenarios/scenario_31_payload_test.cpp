#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/builtin_modules.h"
#include "host/components/all.h"
#include "host/console_widgets.h"
#include "host/ship_log_book.h"
#include "libs/utils.h"
#include "scenarios/scenario_game.h"
#include "scenarios/scenario_31_payload/payload_escort.h"
#include "scenarios/scenario_settings.h"

namespace tarnholm {
namespace {

/// A started game of the payload escort.
struct Game : ScenarioGame<PayloadEscort> {
  explicit Game(const ScenarioSettings& settings = {}, std::uint64_t seed = 1) : ScenarioGame(settings, seed) {}

  std::vector<std::string> shipLog() const {
    std::vector<std::string> texts;
    for (const auto& entry : scenario().Player.get<ShipLogBook>()->entries) texts.push_back(entry.text);
    return texts;
  }
  long logged(std::string_view text) const { return std::ranges::count(shipLog(), std::string(text)); }
  Vec2 payloadAt() const { return scenario().PayloadShip.getPosition().value_or(Vec2{}); }
  /// The player ship `d` east of the payload.
  void playerBesidePayload(double d) const {
    const Vec2 at = payloadAt();
    scenario().Player.setPosition(at.x + d, at.y);
  }
  /// A CPU ship of `faction` that holds still, `d` south of the payload.
  Entity idleShipBesidePayload(std::string_view faction, double d) const {
    const Vec2 at = payloadAt();
    return scenario().CpuShip().setTemplate("Adder MK5").setFaction(faction).setPosition(at.x, at.y + d).orderIdle();
  }
  /// The player ship scans the payload from `d` away; the scan takes a few seconds.
  void scanPayloadFrom(double d) {
    playerBesidePayload(d);
    session.scan(scenario().Player, scenario().PayloadShip);
    session.run(4);
  }
  /// The GM presses the button, waiting for the menu's first build (1 s into the game).
  bool pressGM(std::string_view caption) {
    session.runWhile([&] { return session.gmButtons().empty(); }, 2);
    return session.pressGM(caption);
  }
  /// Ticks until a faction wins, doing `each_tick` before every tick; false after `at_most` seconds.
  template <class F>
  bool playUntilTheEnd(F each_tick, double at_most) {
    return session.runWhile(
        [&] {
          each_tick();
          return !session.winner();
        },
        at_most);
  }
  Entity orderTargetOf(Entity ship) const { return ship.get<AiController>()->order_target; }
};

DamageInfo hitBy(Entity instigator) {
  DamageInfo info;
  info.instigator = instigator;
  return info;
}

TEST(PayloadEscort, HeaderOffersFiveSettings) {
  const ScenarioInfo& info = builtinScenarios().get(PayloadEscort::kModule).info;
  EXPECT_EQ(info.name, "Deza Daz Ururaru");
  EXPECT_EQ(info.types, std::vector<std::string>{"Replayable Mission"});
  EXPECT_EQ(info.description,
            (std::vector<std::string>{"Deliver the payload of flowers to the opposing station in order to end the war",
                                      "", "Duration: As little as 30 mins on default settings", "Player ships: 1"}));
  const struct {
    std::string_view key;
    std::vector<std::string> values;
    std::string_view default_value;
    std::string_view default_caption;
  } cases[] = {
      {"WaveRandomNess", {"0", "0.1", "0.25", "0.5"}, "0.25", "Random variation in wave timing. (Default)"},
      {"WaveTimer", {"Disabled", "Enabled"}, "Disabled", "No visible wave timer (Default)"},
      {"Resistance", {"Easy", "Normal", "Hard", "Nightmare"}, "Normal", "Normal (Default)"},
      {"TimeLimit", {"0", "15", "30", "60", "90", "120", "180"}, "0", "No time limit (Default)"},
      {"FieldSize", {"50000", "75000", "100000", "150000", "200000"}, "100000", "Medium field size (Default)"},
  };
  ASSERT_EQ(info.settings.size(), std::size(cases));
  for (const auto& c : cases) {
    expectSetting(info, c.key, c.values, c.default_value);
    EXPECT_EQ(info.findSetting(c.key)->findValue(c.default_value)->description, c.default_caption);
  }
}

TEST(PayloadEscort, MapStandsBetweenTheTwoStations) {
  const struct {
    std::string_view resistance;
    std::string_view field;
    std::size_t mines;
    std::size_t pickups;
  } cases[] = {{"Easy", "50000", 0, 50}, {"Normal", "100000", 20, 25}, {"Nightmare", "200000", 40, 0}};
  for (const auto& c : cases) {
    Game game({{"Resistance", std::string(c.resistance)}, {"FieldSize", std::string(c.field)}});
    const PayloadEscort& s = game.scenario();
    const double field = std::stod(std::string(c.field));
    EXPECT_EQ(s.FactionStation.getPosition(), (Vec2{0, 0}));
    EXPECT_NEAR(distance(s.FactionStation, s.RadadirStation), field, 1e-6) << c.field;
    EXPECT_EQ(game.payloadAt(), (Vec2{s.MidX, s.MidY}));
    EXPECT_NEAR(distance(s.PayloadShip, s.RadadirStation), field / 2, 1.5);
    EXPECT_EQ(s.RadadirStation.getFaction(), "Radadir");
    EXPECT_EQ(s.PayloadShip.getFaction(), "Independent");
    EXPECT_EQ(s.PayloadShip.getCallSign(), "Flowers");
    EXPECT_EQ(s.PayloadShip.getImpulseMaxSpeed().forward, 95);

    // The clearing takes some of the mines again.
    const std::size_t mines = game.all("Mine").size();
    EXPECT_LE(mines, c.mines) << c.resistance;
    EXPECT_EQ(mines == 0, c.mines == 0) << c.resistance;
    EXPECT_EQ(s.Pickups.artifacts.size(), c.pickups) << c.resistance;
    for (const std::string_view kind : {"Asteroid", "Mine"}) {
      for (const Entity& hazard : game.all(kind)) {
        for (const Entity& start : {s.FactionStation, s.RadadirStation, s.PayloadShip}) {
          EXPECT_GE(distance(hazard, start), 5000) << kind;
        }
      }
    }
    for (const Entity& station : {s.HVLIStation, s.HomingStation, s.EMPStation, s.MineStation, s.NukeStation}) {
      const double d = distance(station, s.MidX, s.MidY);
      EXPECT_GE(d, 15000 - 1e-6);
      EXPECT_LE(d, std::floor(field / 2.25) + 1e-6);
      EXPECT_EQ(station.getTypeName(), "Medium Station");
    }
  }
}

TEST(PayloadEscort, PlayerShipIsEquippedAndBriefed) {
  Game game;
  const Entity player = game->Player;
  EXPECT_EQ(player.getTypeName(), "Phobos M3P");
  EXPECT_EQ(player.getFaction(), "Diver Uvud");
  EXPECT_EQ(player.getCallSign(), "Screamin' Firehawk");
  EXPECT_EQ(player.getPosition(), (Vec2{1000, 1000}));
  EXPECT_TRUE(player.hasWarpDrive());
  EXPECT_FALSE(player.hasJumpDrive());
  EXPECT_EQ(player.getLongRangeRadarRange(), 20000);
  const struct {
    std::string_view type;
    int stock;
  } stocks[] = {{"Homing", 4}, {"HVLI", 4}, {"Nuke", 0}, {"Mine", 0}, {"EMP", 0}};
  for (const auto& c : stocks) {
    EXPECT_EQ(player.getWeaponStorageMax(c.type), 4) << c.type;
    EXPECT_EQ(player.getWeaponStorage(c.type), c.stock) << c.type;
  }
  EXPECT_FALSE(game->allowNewPlayerShips());
  const std::vector<std::string> log = game.shipLog();
  ASSERT_EQ(log.size(), 1U);
  EXPECT_TRUE(log[0].ends_with("\n\nThe artifact is located in Sector " + game->PayloadShip.getSectorName()))
      << log[0];
  EXPECT_TRUE(player.isCommsBeingHailed());
}

TEST(PayloadEscort, FirstTickStopsThePayloadOnce) {
  Game game;
  EXPECT_EQ(game.orderOf(game->PayloadShip), AiOrder::Roaming);
  game.session.step();
  EXPECT_EQ(game.orderOf(game->PayloadShip), AiOrder::Idle);
  EXPECT_EQ(game.logged("Payload has stopped moving."), 1);
  game.session.run(5);
  EXPECT_EQ(game.logged("Payload has stopped moving."), 1);
}

TEST(PayloadEscort, ScanIsAcceptedOnlyCloseByAndClearOfEnemies) {
  const struct {
    std::string_view name;
    double player_distance;
    bool radadir_near;
    std::string_view logged;
    bool accepted;
  } cases[] = {
      {"too far", 2500, false, "You need to be closer to the Payload to guide it.", false},
      {"enemy near", 1500, true, "Must be clear of enemies before the Payload can move. The enemy has 1 ships nearby.",
       false},
      {"clear", 1500, false, "Payload is being delivered to the Radadir station.", true},
  };
  for (const auto& c : cases) {
    Game game;
    if (c.radadir_near) game.idleShipBesidePayload("Radadir", 1000);
    game.scanPayloadFrom(c.player_distance);
    EXPECT_EQ(game.logged(c.logged), 1) << c.name;
    EXPECT_EQ(game->payload.scanACKd, c.accepted) << c.name;
    EXPECT_EQ(game->PayloadShip.isScannedByFaction("Diver Uvud"), c.accepted) << c.name;
    EXPECT_EQ(game->payload.target == game->RadadirStation, c.accepted) << c.name;
    EXPECT_EQ(game->payload.controlledBy == "Diver Uvud", c.accepted) << c.name;
  }
}

TEST(PayloadEscort, PathWandersInsideTheConeTowardsTheTarget) {
  Game game;
  game.scanPayloadFrom(1500);
  const PayloadEscort& s = game.scenario();
  // 50000 to go on the medium field, in legs of 12500.
  const std::vector<Vec2> path = game->GeneratePayloadPath(s.RadadirStation);
  ASSERT_EQ(path.size(), 4U);
  const Vec2 to = *s.RadadirStation.getPosition();
  Vec2 from = game.payloadAt();
  const double b = std::floor(PayloadEscort::CalculateAngle(from.x, from.y, to.x, to.y));
  for (const Vec2& point : path) {
    EXPECT_NEAR(distance(from.x, from.y, point.x, point.y), 12500, 1e-6);
    const double off = std::remainder(PayloadEscort::CalculateAngle(from.x, from.y, point.x, point.y) - b, 360.0);
    EXPECT_LE(std::abs(off), 60 + 1e-6);
    from = point;
  }
}

TEST(PayloadEscort, LeavingThePayloadStopsItUntilANewScan) {
  Game game;
  game.scanPayloadFrom(1500);
  game.session.run(5);
  ASSERT_EQ(game.orderOf(game->PayloadShip), AiOrder::FlyTowards);
  game.playerBesidePayload(2500);
  game.session.step();
  EXPECT_FALSE(game->payload.target);
  EXPECT_FALSE(game->payload.scanACKd);
  EXPECT_FALSE(game->PayloadShip.isScannedByFaction("Diver Uvud"));
  EXPECT_EQ(game.orderOf(game->PayloadShip), AiOrder::Idle);
  EXPECT_EQ(game.logged("Payload has stopped moving."), 2);
  game.playerBesidePayload(1500);
  game.session.run(2);
  EXPECT_FALSE(game->payload.target);
  EXPECT_EQ(game.logged("Payload is being delivered to the Radadir station."), 1);
}

TEST(PayloadEscort, RadadirShipNearStopsTheHoldAndItResumesOnANewPath) {
  Game game;
  game.scanPayloadFrom(1500);
  const Entity radadir = game.idleShipBesidePayload("Radadir", 1000);
  game.session.step();
  EXPECT_FALSE(game->payload.target);
  EXPECT_TRUE(game->payload.scanACKd);
  radadir.destroy();
  game.session.step();
  EXPECT_EQ(game->payload.target, game->RadadirStation);
  EXPECT_EQ(game.logged("Payload is being delivered to the Radadir station."), 2);
}

TEST(PayloadEscort, RadadirAloneNearTheyTakeIt) {
  Game game;
  game.idleShipBesidePayload("Radadir", 1000);
  game.session.step();
  EXPECT_EQ(game->payload.target, game->FactionStation);
  EXPECT_EQ(game->payload.controlledBy, "Radadir");
  EXPECT_EQ(game.logged("DANGER, The payload is moving towards the Diver Uvud station!"), 1);
  EXPECT_FALSE(game->payload.Waypoints.empty());
}

TEST(PayloadEscort, EscortedPayloadDocksAtTheRadadirStationForTheVictory) {
  Game game({{"Resistance", "Easy"}, {"FieldSize", "50000"}}, 3);
  PayloadEscort& s = game.scenario();
  game.scanPayloadFrom(1500);
  ASSERT_TRUE(s.payload.scanACKd);
  // The crew keeps the payload company and every Radadir wave off it.
  ASSERT_TRUE(game.playUntilTheEnd(
      [&] {
        game.playerBesidePayload(1500);
        for (const Entity& ship : s.RadadirShips) ship.destroy();
      },
      900));
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_TRUE(s.PayloadShip.isDocked(s.RadadirStation));
}

TEST(PayloadEscort, EveryOtherEndIsARadadirVictory) {
  using Loss = void (*)(Game&);
  const struct {
    std::string_view name;
    Loss loss;
  } cases[] = {
      {"player ship destroyed", [](Game& g) { g->Player.destroy(); }},
      {"payload destroyed", [](Game& g) { g->PayloadShip.destroy(); }},
      {"Diver Uvud station destroyed", [](Game& g) { g->FactionStation.destroy(); }},
      {"Radadir station destroyed", [](Game& g) { g->RadadirStation.destroy(); }},
  };
  for (const auto& c : cases) {
    Game game;
    game.session.run(1);
    c.loss(game);
    game.session.step();
    EXPECT_EQ(game.session.winner(), "Radadir") << c.name;
    // The game is over: nothing runs on.
    const double timer = game->WaveTimer;
    game.session.run(1);
    EXPECT_EQ(game->WaveTimer, timer) << c.name;
  }
}

TEST(PayloadEscort, PayloadTakenToTheDiverUvudStationLosesTheGame) {
  Game game(ScenarioSettings{{"FieldSize", "50000"}});
  PayloadEscort& s = game.scenario();
  s.PayloadShip.setPosition(-3000, 0);
  const Entity radadir = game.idleShipBesidePayload("Radadir", 800);
  ASSERT_TRUE(game.playUntilTheEnd([&] { radadir.setPosition(game.payloadAt().x, game.payloadAt().y + 800); }, 300));
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_TRUE(s.PayloadShip.isDocked(s.FactionStation));
}

TEST(PayloadEscort, TimeLimitEndsTheGameAtItsMinute) {
  Game game({{"TimeLimit", "15"}, {"FieldSize", "50000"}});
  game.session.run(899.9);
  EXPECT_FALSE(game.session.winner());
  game.session.run(0.2);
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_EQ(game.session.messages(), std::vector<std::string>{"You are out of time!"});
  EXPECT_EQ(game.logged("You are out of time!"), 1);
}

TEST(PayloadEscort, FirstWaveComesAfterTheIdleDelay) {
  const struct {
    std::string_view resistance;
    double delay;
  } cases[] = {{"Normal", 120}, {"Nightmare", 45}};
  for (const auto& c : cases) {
    Game game({{"Resistance", std::string(c.resistance)}, {"WaveRandomNess", "0"}});
    ASSERT_TRUE(game.session.runWhile([&] { return game->RadadirShips.empty(); }, 200));
    // The countdown starts on the first tick and is a sum of steps: two ticks and its rounding.
    EXPECT_NEAR(game.session.time(), c.delay, 2.5 * GameSession::kStep) << c.resistance;
    ASSERT_EQ(game->RadadirShips.size(), 1U);
    ASSERT_EQ(game->HumanShips.size(), 1U);
    EXPECT_TRUE(game->RadadirShips[0].getTypeName()->starts_with("Adder MK"));
    EXPECT_EQ(game->WaveSize, 2);
  }
}

TEST(PayloadEscort, CountdownRunsOutWithoutAWaveWhileNobodyHoldsThePayload) {
  Game game({{"WaveRandomNess", "0"}, {"WaveTimer", "Enabled"}});
  PayloadEscort& s = game.scenario();
  const auto shown = [&](std::string_view key) { return s.Player.get<ConsoleWidgets>()->find(key)->caption; };
  game.session.step();
  EXPECT_EQ(shown("wavetimer_sci"), "Next wave: 119s");
  EXPECT_EQ(shown("wavetimer_ops"), "Next wave: 119s");
  ASSERT_TRUE(game.session.runWhile([&] { return s.RadadirShips.empty(); }, 200));
  game.session.step();
  EXPECT_EQ(shown("wavetimer_sci"), "Next wave: --");
  // Radadir wave ships live and nobody holds the payload: the countdown is spent.
  ASSERT_TRUE(game.session.runWhile([&] { return s.WaveTimer < 100; }, 130));
  EXPECT_EQ(s.RadadirShips.size(), 1U);
  EXPECT_EQ(s.HumanShips.size(), 1U);
}

TEST(PayloadEscort, CaptureBuysTimeUntilTheNextWave) {
  Game game(ScenarioSettings{{"WaveRandomNess", "0"}});
  PayloadEscort& s = game.scenario();
  game.session.run(100);
  game.playerBesidePayload(1500);
  game.session.scan(s.Player, s.PayloadShip);
  ASSERT_TRUE(game.session.runWhile([&] { return !s.payload.scanACKd; }, 10));
  EXPECT_EQ(s.WaveTimer, s.Resistance.turnoverWaveDelay);
}

TEST(PayloadEscort, WaveEvensOutTheSides) {
  Game game;
  PayloadEscort& s = game.scenario();
  s.WaveSize = 3;
  ASSERT_TRUE(game.pressGM("Radadir Wave"));
  s.WaveSize = 1;
  ASSERT_TRUE(game.session.pressGM("Human Wave"));
  ASSERT_EQ(s.RadadirShips.size(), 3U);
  ASSERT_EQ(s.HumanShips.size(), 1U);
  s.WaveSize = 4;
  ASSERT_TRUE(game.session.pressGM("Both Verav"));
  EXPECT_EQ(s.RadadirShips.size(), 5U);
  EXPECT_EQ(s.HumanShips.size(), 5U);
  for (const Entity& ship : s.HumanShips) {
    EXPECT_EQ(ship.getFaction(), "Diver Uvud");
    EXPECT_TRUE(ship.isFullyScannedByFaction("Diver Uvud"));
    EXPECT_TRUE(ship.hasWarpDrive());
  }
  int queens = 0;
  for (const Entity& ship : s.RadadirShips) {
    EXPECT_EQ(ship.getFaction(), "Radadir");
    EXPECT_EQ(ship.getWeaponStorage("Nuke"), 0);
    if (ship.getTypeName() == "Phobos M3") ++queens;
  }
  // The first wave of three had its queen; the reduced wave may have had one.
  EXPECT_GE(queens, 1);
  EXPECT_LE(queens, 2);
  EXPECT_EQ(s.WaveSize, 5);
}

TEST(PayloadEscort, GMButtonsAreRebuiltWithTheirValues) {
  Game game(ScenarioSettings{{"WaveRandomNess", "0"}});
  PayloadEscort& s = game.scenario();
  game.session.run(0.9);
  EXPECT_TRUE(game.session.gmButtons().empty());
  game.session.run(0.2);
  const std::vector<std::string> buttons = game.session.gmButtons();
  ASSERT_EQ(buttons.size(), 8U);
  EXPECT_EQ(buttons[2], "Wave Size + (1)");
  EXPECT_EQ(buttons[4], "Radadir Wave");
  EXPECT_EQ(buttons[7], "New Payload Route");
  EXPECT_TRUE(buttons[0].starts_with("Wave Time +15 (11")) << buttons[0];
  const double timer = s.WaveTimer;
  ASSERT_TRUE(game.session.pressGM(buttons[0]));
  EXPECT_EQ(s.WaveTimer, timer + 15);
  ASSERT_TRUE(game.session.pressGM("Wave Size - (1)"));
  EXPECT_EQ(s.WaveSize, 1);
  ASSERT_TRUE(game.session.pressGM("Wave Size + (1)"));
  EXPECT_EQ(s.WaveSize, 2);
  EXPECT_EQ(game.session.gmButtons()[2], "Wave Size + (1)");
  game.session.run(0.25);
  EXPECT_EQ(game.session.gmButtons()[2], "Wave Size + (2)");
  ASSERT_TRUE(game.session.pressGM("New Payload Route"));
  EXPECT_TRUE(s.payload.Waypoints.empty());
}

TEST(PayloadEscort, WaveShipTurnsOnItsAttackerAndKeepsToItForTwentySeconds) {
  Game game;
  PayloadEscort& s = game.scenario();
  ASSERT_TRUE(game.pressGM("Radadir Wave"));
  const Entity ship = s.RadadirShips.at(0);
  game.session.step();
  EXPECT_EQ(game.orderOf(ship), AiOrder::Roaming);
  Host& host = game.session.host();
  host.applyDamageToEntity(ship, 1, hitBy(s.Player));
  EXPECT_EQ(game.orderOf(ship), AiOrder::Attack);
  EXPECT_EQ(game.orderTargetOf(ship), s.Player);
  const Entity other = s.CpuShip().setTemplate("Adder MK5").setFaction("Diver Uvud").orderIdle();
  host.applyDamageToEntity(ship, 1, hitBy(other));
  EXPECT_EQ(game.orderTargetOf(ship), s.Player);
  // Damage from outside the war never counts.
  const Entity bystander = s.CpuShip().setTemplate("Adder MK5").setFaction("Independent").orderIdle();
  game.session.run(21);
  host.applyDamageToEntity(ship, 1, hitBy(bystander));
  EXPECT_EQ(game.orderTargetOf(ship), s.Player);
  host.applyDamageToEntity(ship, 1, hitBy(other));
  EXPECT_EQ(game.orderTargetOf(ship), other);
}

TEST(PayloadEscort, ManagedShipsNearThePayloadGoForThePlayerShip) {
  Game game;
  PayloadEscort& s = game.scenario();
  ASSERT_TRUE(game.pressGM("Both Verav"));
  const Entity radadir = s.RadadirShips.at(0);
  const Entity human = s.HumanShips.at(0);
  game.playerBesidePayload(3000);
  const Vec2 at = game.payloadAt();
  radadir.setPosition(at.x, at.y + 3000).orderIdle();
  human.setPosition(at.x, at.y - 3000).orderDefendLocation(at.x, at.y - 3000);
  game.session.step();
  EXPECT_EQ(game.orderOf(radadir), AiOrder::Attack);
  EXPECT_EQ(game.orderTargetOf(radadir), s.Player);
  // An order of the GM's is left alone.
  EXPECT_EQ(game.orderOf(human), AiOrder::DefendLocation);
}

TEST(PayloadEscort, RearmStationsSellForReputation) {
  Game game;
  PayloadEscort& s = game.scenario();
  GameSession& session = game.session;
  const Entity player = s.Player;
  const Entity station = s.EMPStation;
  ASSERT_TRUE(session.hail(player, station));
  EXPECT_EQ(session.commsPage(player)->message, "We sell EMP for 24");
  EXPECT_TRUE(session.replies(player).empty());

  const Vec2 at = *station.getPosition();
  player.setPosition(at.x + station.getCollisionSize() + player.getCollisionSize() + 100, at.y);
  session.dock(player, station);
  ASSERT_TRUE(session.runWhile([&] { return !player.isDocked(station); }, 30));
  player.setReputationPoints(23);
  ASSERT_TRUE(session.hail(player, station));
  EXPECT_EQ(session.commsPage(player)->message, "You need?");
  EXPECT_EQ(session.replies(player),
            (std::vector<std::string>{"Buy full complement of EMP (24 rep)", "Gossip with the locals about salvage"}));
  ASSERT_TRUE(session.reply(player, "Buy full complement of EMP (24 rep)"));
  EXPECT_EQ(session.commsPage(player)->message, "You do not have enough reputation points.");
  EXPECT_EQ(player.getWeaponStorage("EMP"), 0);

  player.setReputationPoints(24);
  ASSERT_TRUE(session.hail(player, station));
  ASSERT_TRUE(session.reply(player, "Buy full complement of EMP (24 rep)"));
  EXPECT_EQ(session.commsPage(player)->message, "You have purchased a full complement of EMP.");
  EXPECT_EQ(player.getWeaponStorage("EMP"), 4);
  EXPECT_EQ(player.getReputationPoints(), 0);

  ASSERT_TRUE(session.hail(player, station));
  ASSERT_TRUE(session.reply(player, "Gossip with the locals about salvage"));
  const std::string hint = s.Pickups.artifacts.front().getSectorName();
  EXPECT_EQ(session.commsPage(player)->message, "We've heard about some shiny things in sector " + hint + ".");
  for (const Entity& artifact : std::vector<Entity>(s.Pickups.artifacts)) {
    artifact.destroy();
    s.RemovePickupArtifact(artifact);
  }
  ASSERT_TRUE(session.hail(player, station));
  ASSERT_TRUE(session.reply(player, "Gossip with the locals about salvage"));
  EXPECT_EQ(session.commsPage(player)->message, "No one seems to know of any more salvage to be had.");
}

TEST(PayloadEscort, PickupsGoToPlayerShipsOnly) {
  Game game;
  PayloadEscort& s = game.scenario();
  const Entity homing = s.Pickups.artifacts.at(0);
  const Entity nuke = s.Pickups.artifacts.at(1);
  const Vec2 nuke_at = *nuke.getPosition();
  s.CpuShip().setTemplate("Adder MK5").setFaction("Diver Uvud").setPosition(nuke_at.x, nuke_at.y).orderIdle();
  const Vec2 homing_at = *homing.getPosition();
  s.Player.setPosition(homing_at.x, homing_at.y);
  game.session.step();
  EXPECT_FALSE(homing.isValid());
  EXPECT_TRUE(nuke.isValid());
  EXPECT_EQ(s.Player.getWeaponStorage("Homing"), 4);
  EXPECT_EQ(game.logged("Picked up a Homing"), 1);
  EXPECT_EQ(s.Pickups.artifacts.size(), 24U);
  EXPECT_EQ(s.Pickups.artifacts.at(0), nuke);
  s.Player.setPosition(nuke_at.x, nuke_at.y);
  game.session.step();
  EXPECT_EQ(s.Player.getWeaponStorage("Nuke"), 1);
}

TEST(PayloadEscort, PayloadAnswersWithItsRoute) {
  Game game;
  GameSession& session = game.session;
  const Entity player = game->Player;
  ASSERT_TRUE(session.hail(player, game->PayloadShip));
  EXPECT_EQ(session.commsPage(player)->message, "No target set for the payload ship.");
  EXPECT_TRUE(session.replies(player).empty());
  game.scanPayloadFrom(1500);
  ASSERT_TRUE(session.hail(player, game->PayloadShip));
  EXPECT_EQ(session.commsPage(player)->message, "What can I do for you?");
  ASSERT_TRUE(session.reply(player, "Recalculate route"));
  EXPECT_EQ(session.commsPage(player)->message, "Route recalculated.");
  EXPECT_FALSE(game->payload.Waypoints.empty());
}

TEST(PayloadEscort, TrafficIsSeenDockingThenLeaves) {
  Game game(ScenarioSettings{{"FieldSize", "50000"}});
  const CivilianTraffic& traffic = game->Traffic;
  game.session.run(29.9);
  EXPECT_TRUE(traffic.new_ships.empty());
  game.session.run(0.2);
  ASSERT_EQ(traffic.new_ships.size(), 1U);
  // A ship counts as docked only once it has been seen docking, not yet docked.
  ASSERT_TRUE(game.session.runWhile([&] { return traffic.docked_ships.empty(); }, 900));
  const Entity ship = traffic.docked_ships.front();
  EXPECT_EQ(ship.getDockingState(), 1);
  ASSERT_TRUE(game.session.runWhile([&] { return traffic.leaving_ships.empty(); }, 120));
  EXPECT_EQ(game.orderOf(ship), AiOrder::FlyTowards);
}

TEST(PayloadEscort, SameSeedGivesTheSameGame) {
  std::string transcripts[2];
  for (std::string& transcript : transcripts) {
    Game game({}, 7);
    game.session.run(200);
    transcript = game.session.transcript();
  }
  EXPECT_EQ(transcripts[0], transcripts[1]);
  EXPECT_NE(transcripts[0].find("Payload has stopped moving."), std::string::npos);
}

}  // namespace
}  // namespace tarnholm
