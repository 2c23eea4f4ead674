#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/builtin_modules.h"
#include "host/components/all.h"
#include "host/console_widgets.h"
#include "libs/utils.h"
#include "scenarios/scenario_game.h"
#include "scenarios/scenario_39_locusts/locust_swarm.h"
#include "scenarios/scenario_39_locusts/tables.h"
#include "scenarios/scenario_settings.h"

namespace tarnholm {
namespace {

/// A started game of the swarm mission.
struct Game : ScenarioGame<LocustSwarm> {
  explicit Game(const ScenarioSettings& settings = {}, std::uint64_t seed = 1) : ScenarioGame(settings, seed) {}

  std::vector<Entity> validLocusts() const {
    std::vector<Entity> valid;
    for (const Entity& locust : scenario().swarm_ships) {
      if (locust.isValid()) valid.push_back(locust);
    }
    return valid;
  }
  /// Keeps the first `count` locusts.
  void thinSwarmTo(std::size_t count) const {
    for (std::size_t i = count; i < scenario().swarm_ships.size(); ++i) scenario().swarm_ships[i].destroy();
  }
  /// The hazards and decoration take most of a tick; the swarm's own clock does not need them.
  void clearTerrain() {
    for (const std::string_view kind : {"Asteroid", "VisualAsteroid", "Mine", "Nebula"}) {
      for (const Entity& object : all(kind)) object.destroy();
    }
  }
  std::vector<Entity> friendlyStations(Entity p) const {
    std::vector<Entity> friendly;
    for (const Entity& station : scenario().station_list) {
      if (station.isFriendly(p)) friendly.push_back(station);
    }
    return friendly;
  }
  LocustSwarm::Briefing briefingOf(Entity p) const { return p.get<LocustSwarm::PlayerFields>()->briefing; }
  std::string aiOf(Entity ship) const { return ship.get<AiController>()->new_name; }
  const ConsoleWidget* widget(Entity p, std::string_view key) const { return p.get<ConsoleWidgets>()->find(key); }
};

TEST(LocustSwarm, HeaderOffersSwarmAndBasis) {
  const ScenarioInfo& info = builtinScenarios().get(LocustSwarm::kModule).info;
  EXPECT_EQ(info.name, "Zevove Rered");
  EXPECT_EQ(info.types, std::vector<std::string>{"Replayable Mission"});
  EXPECT_EQ(info.description,
            (std::vector<std::string>{"What happens when you're attacked by a swarm of locusts?",
                                      "Designed to run with one or more player ships with different terrain each time.",
                                      "Version 1"}));
  const struct {
    std::string_view key;
    std::string_view description;
    std::vector<std::string> values;
    std::string_view default_value;
  } cases[] = {
      {"Swarm", "Configures the size of the swarm", {"Tiny", "Small", "Normal", "Large", "Huge"}, "Normal"},
      {"Basis",
       "Configures the ship that serves as the basis for the locusts",
       {"Fighter", "Hornet", "Drone"},
       "Fighter"},
  };
  ASSERT_EQ(info.settings.size(), std::size(cases));
  for (const auto& c : cases) {
    expectSetting(info, c.key, c.values, c.default_value);
    EXPECT_EQ(info.findSetting(c.key)->description, c.description);
  }
  EXPECT_EQ(info.findSetting("Basis")->findValue("Drone")->description,
            "The Vedodoza Drone is the basis for the locusts");
}

TEST(LocustSwarm, SwarmHasALocustPerPlaceAndOneToLead) {
  const struct {
    std::string_view swarm;
    std::string_view basis;
    std::size_t locusts;
    std::string_view template_name;
  } cases[] = {{"Tiny", "Fighter", 37, "Fighter"},
               {"Normal", "Hornet", 89, "MT52 Hornet"},
               {"Huge", "Drone", 167, "Vedodoza Drone"}};
  for (const auto& c : cases) {
    Game game({{"Swarm", std::string(c.swarm)}, {"Basis", std::string(c.basis)}});
    ASSERT_EQ(game->swarm_ships.size(), c.locusts) << c.swarm;
    const Entity basis = game->CpuShip().setTemplate(c.template_name);
    for (const Entity& locust : game->swarm_ships) {
      EXPECT_EQ(locust.getFaction(), "Dizede");
      EXPECT_EQ(locust.getTypeName(), "Locust");
      EXPECT_EQ(locust.getImpulseMaxSpeed().forward, 300);
      EXPECT_EQ(locust.getImpulseMaxSpeed().reverse, 300);
      EXPECT_EQ(locust.getRotationMaxSpeed(), 30);
      EXPECT_EQ(game.orderOf(locust), AiOrder::StandGround);
      EXPECT_EQ(locust.getHullMax(), basis.getHullMax()) << c.basis;
    }
  }
}

TEST(LocustSwarm, FormationPlacesFillHexagonalRings) {
  const std::span<const LocustSwarm::HexPlace> places = LocustSwarm::hex_ring_positions();
  ASSERT_EQ(places.size(), 168U);
  const struct {
    double dist;
    std::vector<double> angles;
  } first_fifty[] = {
      {1, {0, 120, 240, 60, 180, 300}},
      {2, {0, 120, 240, 60, 180, 300}},
      {std::sqrt(3.0), {30, 150, 270, 90, 210, 330}},
      {3, {0, 120, 240, 60, 180, 300}},
      {std::sqrt(7.0), {20, 140, 260, 80, 200, 320}},
      {std::sqrt(7.0), {40, 160, 280, 100, 220, 340}},
      {4, {0, 120, 240, 60, 180, 300}},
      {std::sqrt(12.0), {30, 150, 270, 90, 210, 330}},
      {std::sqrt(13.0), {15, 135}},
  };
  std::size_t i = 0;
  for (const auto& group : first_fifty) {
    for (const double angle : group.angles) {
      EXPECT_NEAR(places[i].dist, group.dist, 1e-12) << "entry " << i + 1;
      EXPECT_NEAR(places[i].angle, angle, 1e-12) << "entry " << i + 1;
      ++i;
    }
  }
  // "Tiny" fills three rings exactly; every ring holds six places per step out.
  EXPECT_LE(places[35].dist, 3.0);
  EXPECT_EQ(places[36].dist, 4.0);
  EXPECT_EQ(places[166].dist, std::sqrt(43.0));
  std::set<std::pair<long, long>> distinct;
  for (const LocustSwarm::HexPlace& place : places) {
    const Vec2 at = vectorFromAngle(place.angle, place.dist * 1000);
    distinct.insert({std::lround(at.x), std::lround(at.y)});
  }
  EXPECT_EQ(distinct.size(), places.size());
}

TEST(LocustSwarm, WorldGivesEachFactionOneStationAtMost) {
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    Game game({}, seed);
    const LocustSwarm& s = game.scenario();
    EXPECT_GE(s.center_x, 400000);
    EXPECT_LE(s.center_x, 1200000);
    EXPECT_GE(s.center_y, 60000);
    EXPECT_LE(s.center_y, 260000);
    EXPECT_TRUE(std::set<std::string>({"Diver Uvud", "CUF", "USN", "TSN"}).contains(s.player_faction));
    std::set<std::string> factions;
    for (std::size_t a = 0; a < s.station_list.size(); ++a) {
      EXPECT_TRUE(factions.insert(*s.station_list[a].getFaction()).second) << "seed " << seed;
      for (std::size_t b = a + 1; b < s.station_list.size(); ++b) {
        EXPECT_GE(distance(s.station_list[a], s.station_list[b]), 20000) << "seed " << seed;
      }
    }
    EXPECT_EQ(s.beginning_friendly_station_count + s.beginning_neutral_station_count + s.beginning_enemy_station_count,
              static_cast<int>(s.station_list.size()));
    EXPECT_LE(game.all("Planet").size(), 6U);
    EXPECT_LE(game.all("BlackHole").size(), 3U);
    for (const Entity& jammer : game.session.host().getEntitiesWithComponent<Entity>("warp_jammer")) {
      EXPECT_LE(jammer.getRange(), 19000 + 1e-9);
    }
    const std::regex platform_sign("[HIKBEGATCU]DP[0-9][a-z]");
    for (const Entity& ship : game.all("CpuShip")) {
      if (ship.getTypeName() != "Defense platform") continue;
      EXPECT_TRUE(std::regex_match(ship.getCallSign(), platform_sign)) << ship.getCallSign();
      EXPECT_EQ(game.orderOf(ship), AiOrder::StandGround);
    }
    EXPECT_TRUE(game.session.logged("place station diagnostic: pick station returned group:"));
  }
}

TEST(LocustSwarm, PlayerShipsStartNearTheCentreNamedByType) {
  Game game;
  LocustSwarm& s = game.scenario();
  const ShipNamePool names = shipNamePool(locust_tables::playerShipNames());
  const auto named_from = [&](std::string_view type, Entity ship) {
    const std::vector<std::string>& own = names.at(std::string(type));
    return std::ranges::find(own, ship.getCallSign()) != own.end();
  };
  const Entity p = game.session.spawnPlayerShip("Atlantis");
  ASSERT_TRUE(p.isValid());
  EXPECT_TRUE(named_from("Atlantis", p)) << p.getCallSign();
  EXPECT_EQ(p.getFaction(), s.player_faction);
  EXPECT_LE(distance(p, s.center_x, s.center_y), 5000 + 1e-6);
  EXPECT_EQ(p.getMaxScanProbeCount(), 10);
  EXPECT_EQ(p.getScanProbeCount(), 10);
  EXPECT_EQ(p.getReputationPoints(), 50);
  for (const auto& [key, console] :
       {std::pair{"swarm_status_rel", "Relay"}, std::pair{"swarm_status_ops", "Operations"}}) {
    const ConsoleWidget* button = game.widget(p, key);
    ASSERT_NE(button, nullptr) << key;
    EXPECT_EQ(button->caption, "Locust Status");
    EXPECT_EQ(button->position, console);
    EXPECT_EQ(button->order, 20);
  }
  // The first tick sets it up again: a new name, and the points stay.
  p.setReputationPoints(30);
  const std::string first_name = p.getCallSign();
  game.session.step();
  EXPECT_EQ(p.get<LocustSwarm::PlayerFields>()->pidx, 1);
  EXPECT_TRUE(named_from("Atlantis", p));
  EXPECT_NE(p.getCallSign(), first_name);
  EXPECT_EQ(p.getReputationPoints(), 30);

  // A type without a list of its own takes a general name.
  const Entity striker = game.session.spawnPlayerShip("Striker");
  EXPECT_TRUE(named_from("Leftovers", striker)) << striker.getCallSign();
  EXPECT_EQ(striker.getMaxScanProbeCount(), 4);
}

TEST(LocustSwarm, LocustStatusCountsTheSwarm) {
  const struct {
    std::size_t left;
    std::string_view starts;
    bool names_sector;
  } cases[] = {{0, "0 Locusts remain.", false},
               {1, "One Locust remains in sector ", true},
               {3, "3 Locusts remain.\nThe closest is in sector ", true}};
  for (const auto& c : cases) {
    Game game;
    const Entity p = game.session.spawnPlayerShip("Phobos M3P");
    game.thinSwarmTo(c.left);
    ASSERT_TRUE(game.session.pressButton(p, "swarm_status_ops"));
    const ConsoleWidget* report = game.widget(p, "locust_status_message_Operations");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->position, "Operations");
    std::string expected(c.starts);
    if (c.names_sector) {
      Entity nearest = game.validLocusts().front();
      for (const Entity& locust : game.validLocusts()) {
        if (distance(locust, p) < distance(nearest, p)) nearest = locust;
      }
      expected += nearest.getSectorName();
    }
    EXPECT_EQ(report->caption, expected);
  }
}

TEST(LocustSwarm, WithoutPerSystemDamageTheSwarmWinsAtOnce) {
  Game game;
  game.session.host().game().setPerSystemDamage(false);
  game.session.host().tick(0);
  EXPECT_FALSE(game.session.winner());
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  const std::string text = "Scenario needs the 'Per-system damage' option under 'Extra settings'";
  EXPECT_EQ(game.session.messages(), std::vector<std::string>{text});
  EXPECT_EQ(game.session.host().game().banner(), text);
}

TEST(LocustSwarm, EveryLocustGoneWinsWithASummary) {
  Game game;
  LocustSwarm& s = game.scenario();
  game.session.spawnPlayerShip("Atlantis");
  const Entity p = *s.getPlayerShip(-1);
  // A station that is no friend of the players goes; the summary counts it as lost.
  const auto lost = std::ranges::find_if(s.station_list, [&](const Entity& st) { return !st.isFriendly(p); });
  ASSERT_NE(lost, s.station_list.end());
  const bool enemy_lost = lost->isEnemy(p);
  lost->destroy();
  game.thinSwarmTo(0);
  ASSERT_TRUE(game.session.runUntilVictory(10));
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  const int friendly = s.beginning_friendly_station_count;
  const int neutral = s.beginning_neutral_station_count;
  const int enemy = s.beginning_enemy_station_count;
  const std::string summary = "Surviving stations: " + std::to_string(friendly + neutral + enemy - 1) +
                              "\nFriendly: " + std::to_string(friendly) + " out of " + std::to_string(friendly) +
                              "\nNeutral: " + std::to_string(neutral - (enemy_lost ? 0 : 1)) + " out of " +
                              std::to_string(neutral) + "\nEnemy: " + std::to_string(enemy - (enemy_lost ? 1 : 0)) +
                              " out of " + std::to_string(enemy);
  EXPECT_EQ(game.session.messages(), std::vector<std::string>{summary});
}

TEST(LocustSwarm, LastFriendlyStationLostLosesTheGame) {
  Game game;
  const Entity p = game.session.spawnPlayerShip("Atlantis");
  game.session.step();
  const std::vector<Entity> friendly = game.friendlyStations(p);
  ASSERT_FALSE(friendly.empty());
  for (const Entity& station : friendly) station.destroy();
  // Each tick prunes one destroyed station and leaves its loss test to the next.
  game.session.run(static_cast<double>(friendly.size()) * GameSession::kStep);
  EXPECT_FALSE(game.session.winner());
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game.session.messages(), std::vector<std::string>{"All friendly stations have been destroyed."});
}

TEST(LocustSwarm, NearbyLocustsPounceOnPlayerShips) {
  Game game;
  const Entity p = game.session.spawnPlayerShip("Atlantis");
  const std::vector<Entity> locusts = game.validLocusts();
  const Vec2 at = *p.getPosition();
  locusts[0].setPosition(at.x + 4000, at.y);
  locusts[1].setPosition(at.x + 6000, at.y);
  game.session.step();
  EXPECT_EQ(game.orderOf(locusts[0]), AiOrder::Roaming);
  EXPECT_EQ(game.orderOf(locusts[1]), AiOrder::StandGround);
  // One destroyed entry is pruned per player ship and tick.
  locusts[2].destroy();
  locusts[3].destroy();
  game.session.step();
  EXPECT_EQ(game->swarm_ships.size(), locusts.size() - 1);
  game.session.step();
  EXPECT_EQ(game->swarm_ships.size(), locusts.size() - 2);
}

TEST(LocustSwarm, SwarmGathersAfterTenMinutesAndTurnsToTheDefaultAIAfterThirty) {
  Game game;
  LocustSwarm& s = game.scenario();
  game.clearTerrain();
  game.thinSwarmTo(20);
  s.swarm_ships[19].destroy();
  s.swarm_ships[18].destroy();
  game.session.run(599.9);
  EXPECT_EQ(s.swarm_gather, LocustSwarm::Gathering::Unset);
  game.session.run(0.2);
  ASSERT_EQ(s.swarm_gather, LocustSwarm::Gathering::Started);
  std::vector<Entity> locusts = game.validLocusts();
  ASSERT_EQ(locusts.size(), 18U);
  for (const Entity& locust : locusts) {
    EXPECT_EQ(game.orderOf(locust), AiOrder::FlyTowards);
    EXPECT_EQ(locust.getOrderTargetLocation(), (Vec2{s.gather_x, s.gather_y}));
  }

  // 17 within 10 U do not form up on Normal; the 18th does.
  for (std::size_t i = 0; i < locusts.size(); ++i) {
    locusts[i].setPosition(s.gather_x + 400.0 * static_cast<double>(i), s.gather_y + (i == 17 ? 30000 : 0));
  }
  game.session.step();
  EXPECT_EQ(s.swarm_gather, LocustSwarm::Gathering::Started);
  locusts[17].setPosition(s.gather_x, s.gather_y + 9000);
  game.session.step();
  ASSERT_EQ(s.swarm_gather, LocustSwarm::Gathering::Gathered);
  EXPECT_EQ(s.lead_ship, locusts[0]);
  EXPECT_EQ(game.orderOf(locusts[0]), AiOrder::Roaming);
  EXPECT_EQ(locusts[0].getImpulseMaxSpeed().forward, 110);
  EXPECT_EQ(locusts[0].getRotationMaxSpeed(), 20);
  const std::span<const LocustSwarm::HexPlace> places = LocustSwarm::hex_ring_positions();
  // Places go by list position; the destroyed entries took theirs.
  for (std::size_t i = 1; i < s.swarm_ships.size(); ++i) {
    const Entity locust = s.swarm_ships[i];
    if (!locust.isValid()) continue;
    EXPECT_EQ(game.orderOf(locust), AiOrder::FlyFormation);
    EXPECT_EQ(locust.getOrderTarget(), locusts[0]);
    const Vec2 offset = vectorFromAngle(places[i - 1].angle, places[i - 1].dist * 1000);
    EXPECT_NEAR(locust.getOrderTargetLocation()->x, offset.x, 1e-6);
    EXPECT_NEAR(locust.getOrderTargetLocation()->y, offset.y, 1e-6);
  }

  locusts[0].destroy();
  game.session.step();
  ASSERT_TRUE(s.lead_ship.isValid());
  EXPECT_EQ(game.orderOf(s.lead_ship), AiOrder::Roaming);
  EXPECT_EQ(s.lead_ship.getImpulseMaxSpeed().forward, 110);

  game.session.run(1799.9 - game.session.time());
  EXPECT_FALSE(s.behavior_modified);
  ASSERT_FALSE(game.validLocusts().empty());
  for (const Entity& locust : game.validLocusts()) EXPECT_EQ(game.aiOf(locust), "fighter");
  game.session.run(0.2);
  EXPECT_TRUE(s.behavior_modified);
  for (const Entity& locust : game.validLocusts()) EXPECT_EQ(game.aiOf(locust), "default");
}

TEST(LocustSwarm, TheSwarmFormsUpOnceMoreThanItsShareHasGathered) {
  const struct {
    std::string_view swarm;
    std::size_t needed;
  } cases[] = {{"Tiny", 13}, {"Small", 15}, {"Normal", 18}, {"Large", 21}, {"Huge", 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.swarm);
    Game game({{"Swarm", std::string(c.swarm)}});
    LocustSwarm& s = game.scenario();
    s.gatherSwarm();
    ASSERT_EQ(s.swarm_gather, LocustSwarm::Gathering::Started);
    // One locust short within 10 U of the point, the others far off; then one more arrives.
    const std::vector<Entity> locusts = game.validLocusts();
    ASSERT_GT(locusts.size(), c.needed);
    for (std::size_t i = 0; i < locusts.size(); ++i) {
      const double off = i + 1 < c.needed ? 9900.0 * static_cast<double>(i) / static_cast<double>(c.needed) : 30000.0;
      locusts[i].setPosition(s.gather_x + off, s.gather_y);
    }
    s.gatherSwarm();
    EXPECT_EQ(s.swarm_gather, LocustSwarm::Gathering::Started);
    locusts[c.needed - 1].setPosition(s.gather_x, s.gather_y - 9990);
    s.gatherSwarm();
    EXPECT_EQ(s.swarm_gather, LocustSwarm::Gathering::Gathered);
    EXPECT_EQ(s.lead_ship, locusts[0]);
  }
}

TEST(LocustSwarm, BriefingsWaitForFreeComms) {
  Game game;
  LocustSwarm& s = game.scenario();
  game.clearTerrain();
  game.thinSwarmTo(5);
  GameSession& session = game.session;
  const Entity p = session.spawnPlayerShip("Atlantis");
  // Talking to a station keeps the briefing back.
  ASSERT_TRUE(session.hail(p, s.station_list.front()));
  session.step();
  EXPECT_EQ(game.briefingOf(p), LocustSwarm::Briefing::Unset);
  session.closeComms(p);
  session.step();
  EXPECT_EQ(game.briefingOf(p), LocustSwarm::Briefing::First);
  ASSERT_TRUE(p.isCommsBeingHailed());
  const Entity station = p.get<CommsTransmitter>()->target;
  EXPECT_NE(std::ranges::find(s.station_list, station), s.station_list.end());

  ASSERT_TRUE(session.answerHail(p));
  EXPECT_EQ(session.commsPage(p)->message,
            "Hello " + p.getCallSign() + ",\nOur sensors have picked up numerous Dizede ships.");
  const struct {
    std::string_view reply;
    std::string next;
  } pages[] = {
      {"How many is numerous?", "Approximately eighty"},
      {"That's quite a few. What kind of ships?",
       "They look like fighters. The computer calls them locusts. They're very fast."},
      {"Should we be worried?", "Individually, they should be easy to handle. As a group, they could be a problem."},
      {"What do you want us to do about them?", "Get rid of them. Every last one of them."},
  };
  for (const auto& page : pages) {
    ASSERT_EQ(session.replies(p), std::vector<std::string>{std::string(page.reply)});
    ASSERT_TRUE(session.reply(p, page.reply));
    EXPECT_EQ(session.commsPage(p)->message, page.next);
  }
  EXPECT_TRUE(session.replies(p).empty());
  // The station is back on its standard dialogue, and the crew still has the page open.
  ASSERT_TRUE(session.hail(p, station));
  EXPECT_FALSE(session.commsPage(p)->message.starts_with("Hello"));

  session.run(660 - session.time());
  EXPECT_EQ(game.briefingOf(p), LocustSwarm::Briefing::First);
  session.closeComms(p);
  session.step();
  EXPECT_EQ(game.briefingOf(p), LocustSwarm::Briefing::Second);
  ASSERT_TRUE(session.answerHail(p));
  EXPECT_EQ(session.commsPage(p)->message,
            "Greetings " + p.getCallSign() + ",\nWe've got an update for you on those Dizede Locusts.");
  EXPECT_EQ(session.replies(p), std::vector<std::string>{"Tell us about it."});
}

TEST(LocustSwarm, HitLocustsDrawANewBeamAndTurnRate) {
  const struct {
    std::string_view basis;
    double arc;
    double range;
    double damage_low;
    double damage_high;
    double turn_low;
    double turn_high;
  } cases[] = {
      {"Fighter", 60, 1000, 3, 5, 26, 30}, {"Hornet", 30, 700, 1, 6, 26, 30}, {"Drone", 40, 600, 5, 7, 13, 17}};
  for (const auto& c : cases) {
    Game game({{"Basis", std::string(c.basis)}});
    const Entity locust = game->swarm_ships.front();
    for (int hit = 0; hit < 3; ++hit) {
      locust.takeDamage(1);
      EXPECT_EQ(locust.getBeamWeaponArc(0), c.arc) << c.basis;
      EXPECT_EQ(locust.getBeamWeaponDirection(0), 0) << c.basis;
      EXPECT_EQ(locust.getBeamWeaponRange(0), c.range) << c.basis;
      EXPECT_GE(locust.getBeamWeaponCycleTime(0), 3) << c.basis;
      EXPECT_LE(locust.getBeamWeaponCycleTime(0), 5) << c.basis;
      EXPECT_GE(locust.getBeamWeaponDamage(0), c.damage_low) << c.basis;
      EXPECT_LE(locust.getBeamWeaponDamage(0), c.damage_high) << c.basis;
      EXPECT_GE(locust.getRotationMaxSpeed(), c.turn_low) << c.basis;
      EXPECT_LE(locust.getRotationMaxSpeed(), c.turn_high) << c.basis;
    }
    EXPECT_EQ(locust.getImpulseMaxSpeed().forward, 300);
  }
}

TEST(LocustSwarm, WormholesTakeATollOfShips) {
  // Seed 2 places a wormhole.
  Game game({}, 2);
  std::vector<Entity> holes;
  for (const Entity& well : game.session.host().getEntitiesWithComponent<Entity>("gravity")) {
    if (well.getTargetPosition() && *well.getTargetPosition() != Vec2{}) holes.push_back(well);
  }
  ASSERT_FALSE(holes.empty());
  const Vec2 hole = *holes.front().getPosition();
  const Entity p = game.session.spawnPlayerShip("Atlantis");
  // Registered first: the registration places the ship anew.
  game.session.step();
  const Entity ship = game->CpuShip().setTemplate("Adder MK5").orderIdle();
  for (const Entity& traveller : {p, ship}) {
    traveller.setSystemHealth("beamweapons", -0.8);
    traveller.setPosition(hole.x, hole.y);
  }
  const double energy = p.getEnergy();
  game.session.step();
  for (const Entity& traveller : {p, ship}) {
    EXPECT_NEAR(distance(traveller, game->center_x, game->center_y), 0, 1e-6);
    // Repairs have begun in the tick.
    EXPECT_NEAR(traveller.getSystemHealth("beamweapons"), -1, 0.01);
    EXPECT_NEAR(traveller.getSystemHealth("missilesystem"), 0.5, 0.01);
  }
  EXPECT_NEAR(p.getEnergy(), energy / 2, 1.0);
}

TEST(LocustSwarm, SameSeedGivesTheSameGame) {
  std::string transcripts[2];
  for (std::string& transcript : transcripts) {
    Game game({}, 5);
    game.session.spawnPlayerShip("Atlantis");
    game.session.run(20);
    transcript = game.session.transcript();
  }
  EXPECT_EQ(transcripts[0], transcripts[1]);
  EXPECT_FALSE(transcripts[0].empty());
}

}  // namespace
}  // namespace tarnholm
