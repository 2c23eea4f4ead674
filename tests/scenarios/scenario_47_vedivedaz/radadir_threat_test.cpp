// The Radadir threat after the delivery: the pirates, the diversion against the depot with its
// reinforcements and defenders, the sabotage, the planet buster against the moon and the planet,
// the debris of a burst, and every end these decide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

// A body's orbit stopped while it lives, then going on at its own pace.
class HeldOrbit {
 public:
  explicit HeldOrbit(Entity body) : orbit_(body.get<Orbit>()), period_(orbit_ ? orbit_->time : 0) {
    if (orbit_) orbit_->time = 0;
  }
  ~HeldOrbit() {
    if (orbit_) orbit_->time = period_;
  }
  HeldOrbit(const HeldOrbit&) = delete;
  HeldOrbit& operator=(const HeldOrbit&) = delete;

 private:
  Orbit* orbit_;
  double period_;
};

// The cargo delivered at the depot, the Dizede about it gone: the Radadir threat has begun.
struct ThreatGame : ScavengerGame {
  explicit ThreatGame(std::initializer_list<ScenarioSettings::value_type> settings = {}) : ScavengerGame(settings) {
    ZavareDuzaverod& s = scenario();
    s.plot1 = nullptr;
    destroyAll(all("CpuShip"));
    s.jumpDriveUpgrade(p());
    p().setFaction("Diver Uvud").setLongRangeRadarRange(30000);
    s.createTransitionSystem();
    s.plot4 = nullptr;
    s.createDiverUvudSystem();
    auto& fields = ZavareDuzaverod::fieldsOf(p());
    fields.goods = {{"food", 1}, {"medicine", 1}, {"dilithium", 1}, {"tritanium", 1}};
    fields.cargo = 0;
    s.plot1 = &ZavareDuzaverod::longDistanceCargo;
    // The depot rides its moon faster than a docking ship closes in: the bodies hold still meanwhile.
    {
      const HeldOrbit planet(s.planet_secondus);
      const HeldOrbit moon(s.planet_secondus_moon);
      EXPECT_TRUE(session.dockAt(p(), depot()));
    }
    EXPECT_TRUE(session.runWhile([&] { return s.plot1 == &ZavareDuzaverod::longDistanceCargo; }, 5));
    if (s.greedy_pirate_fleet && !s.greedy_pirate_fleet->empty()) {
      const Entity lead = s.greedy_pirate_fleet->front();
      pirate_goal = lead.getOrderTargetLocation().value_or(Vec2{});
      pirate_reach = distance(lead, pirate_goal.x, pirate_goal.y);
    }
    calm();
    // The diversion's first call sets its clocks.
    session.step();
  }
  Entity p() { return scenario().player; }
  Entity depot() { return *scenario().supply_depot_station; }
  /// The Dizede ships destroyed, and no new pirate fleet made meanwhile.
  void calm() {
    destroyAll(shipsOf("Dizede"));
    scenario().plot8 = nullptr;
  }
  /// An idle Radadir ship at `at`.
  Entity radadir(Vec2 at) {
    return scenario().CpuShip().setTemplate("Adder MK5").setFaction("Radadir").setPosition(at.x, at.y).orderIdle();
  }
  /// Ticks until `done()` holds (at most `at_most` seconds); the time of the tick that made it hold.
  template <class F>
  double stepUntil(F done, double at_most) {
    EXPECT_TRUE(session.runWhile([&] { return !done(); }, at_most));
    return session.time();
  }
  /// The GM's status report.
  std::string report() {
    static_cast<void>(session.pressGM("-Main from missions"));
    EXPECT_TRUE(session.pressGM("+Missions"));
    EXPECT_TRUE(session.pressGM("Mission Status"));
    return gmMessage();
  }
  /// Where the first pirate fleet's lead ship flew, and how far it started from there.
  Vec2 pirate_goal;
  double pirate_reach = 0;
};

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(ScavengerRadadirThreat, TheDeliveryStartsTheDiversionAndTheFirstPiratesOnItsTick) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  EXPECT_EQ(s.plot1, &ZavareDuzaverod::radadirDiversionarySabotage);
  EXPECT_EQ(s.plot2, nullptr);
  EXPECT_EQ(s.greedy_pirate_danger, 1);
  // They fly at a station of the system from 10 to 30 U out (a formation's spread aside).
  const Vec2 goal = game.pirate_goal;
  EXPECT_TRUE(std::ranges::any_of(s.final_system_station_list,
                                  [&](Entity station) { return distance(station, goal.x, goal.y) < 1; }));
  EXPECT_GE(game.pirate_reach, 10000 - 3000);
  EXPECT_LE(game.pirate_reach, 30000 + 3000);
  // The long-distance contract stays closed while the threat runs.
  ASSERT_TRUE(game.session.dockAt(game.p(), *s.transition_station));
  EXPECT_EQ(game.talk(game.p(), *s.transition_station, {"Check long distance contract"}),
            "No long distance contract here.");
}

TEST(ScavengerRadadirThreat, PiratesWithNoStationLeftFlyAtTheStarAndRoam) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  for (const Entity station : s.final_system_station_list) station.destroy();
  s.plot8 = &ZavareDuzaverod::opportunisticPirates;
  s.greedy_pirate_fleet.reset();
  game.session.step();
  EXPECT_EQ(s.greedy_pirate_danger, 2);
  ASSERT_TRUE(s.greedy_pirate_fleet && !s.greedy_pirate_fleet->empty());
  for (const Entity ship : *s.greedy_pirate_fleet) {
    EXPECT_EQ(*ship.getOrderTargetLocation(), (Vec2{s.star_x, s.star_y}));
  }
  game.session.step();
  const double retarget = *s.pirate_adjust_time;
  game.stepUntil([&] { return game.session.time() > retarget; }, 8);
  for (const Entity ship : *s.greedy_pirate_fleet) EXPECT_EQ(ScavengerGame::orderOf(ship), AiOrder::Roaming);
}

TEST(ScavengerRadadirThreat, PiratesAttackAStationEverySevenSeconds) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  s.plot8 = &ZavareDuzaverod::opportunisticPirates;
  s.greedy_pirate_fleet.reset();
  game.session.step();
  game.session.step();
  const std::vector<Entity> fleet = *s.greedy_pirate_fleet;
  const double retarget = *s.pirate_adjust_time;
  game.session.runWhile([&] { return game.session.time() + GameSession::kStep <= retarget; }, 8);
  for (const Entity ship : fleet) EXPECT_EQ(ScavengerGame::orderOf(ship), AiOrder::FlyTowards);
  game.stepUntil([&] { return game.session.time() > retarget; }, 1);
  for (const Entity ship : fleet) {
    EXPECT_EQ(ScavengerGame::orderOf(ship), AiOrder::Attack);
    EXPECT_TRUE(std::ranges::count(s.final_system_station_list, *ship.getOrderTarget()) == 1);
  }
  EXPECT_GT(*s.pirate_adjust_time, retarget);
}

TEST(ScavengerRadadirThreat, TheFirstRadadirFleetComesThirtySecondsOnBeyondRadarWithTheOrders) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  const double check = *s.radadir_sabotage_diversion_time;
  const double came = game.stepUntil([&] { return s.diversionary_sabotage_fleet.has_value(); }, 31);
  EXPECT_GT(came, check);
  EXPECT_LE(came, check + GameSession::kStep * 1.5);
  ASSERT_FALSE(s.diversionary_sabotage_fleet->empty());
  for (const Entity ship : *s.diversionary_sabotage_fleet) {
    EXPECT_EQ(ship.getFaction(), "Radadir");
    EXPECT_GT(distance(ship, game.p()), 30000 - 2000);
    EXPECT_EQ(ScavengerGame::orderOf(ship), AiOrder::FlyTowards);
  }
  EXPECT_EQ(s.primaryOrders, "Repel Radadir");
  EXPECT_EQ(ScavengerGame::logEntriesStartingWith(game.p(), "[Diver Uvud Regional Headquarters] All Diver Uvud"), 1);
  EXPECT_EQ(ScavengerGame::lastLogEntry(game.p()), "This includes you, " + game.p().getCallSign());
}

TEST(ScavengerRadadirThreat, ADestroyedDiversionRaisesTheDangerAndIsReplacedAtTheNextCheck) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  game.stepUntil([&] { return s.diversionary_sabotage_fleet.has_value(); }, 31);
  ScavengerGame::destroyAll(*s.diversionary_sabotage_fleet);
  const double check = *s.radadir_sabotage_diversion_time;
  game.stepUntil([&] { return !s.diversionary_sabotage_fleet.has_value(); }, 31);
  EXPECT_EQ(s.radadir_diversion_danger, 4);
  game.session.step();
  EXPECT_FALSE(s.diversionary_sabotage_fleet);
  const double next = *s.radadir_sabotage_diversion_time;
  EXPECT_GT(next, check + 29);
  const double came = game.stepUntil([&] { return s.diversionary_sabotage_fleet.has_value(); }, 31);
  EXPECT_GT(came, next);
}

// A diversion fleet of `size` idle ships 20 U north of the depot, with its check due on the next tick.
void diversionOf(ThreatGame& game, int size) {
  ZavareDuzaverod& s = game.scenario();
  std::vector<Entity> fleet;
  const Vec2 depot = *game.depot().getPosition();
  for (int i = 0; i < size; ++i) fleet.push_back(game.radadir(depot + Vec2{600.0 * i, -20000}));
  s.diversionary_sabotage_fleet = fleet;
  s.radadir_sabotage_diversion_time = game.session.time();
}

TEST(ScavengerRadadirThreat, ASmallDiversionIsReinforcedOnlyWhileNoneOfItIsClose) {
  struct Case {
    std::optional<double> closest;
    bool reinforced;
  };
  for (const Case c : {Case{std::nullopt, true}, Case{1550, true}, Case{1450, false}}) {
    ThreatGame game;
    ZavareDuzaverod& s = game.scenario();
    diversionOf(game, 2);
    if (c.closest) s.diversionary_sabotage_fleet->front().setPosition(game.depot().getPosition()->x + *c.closest,
                                                                      game.depot().getPosition()->y);
    game.session.step();
    const std::size_t size = s.diversionary_sabotage_fleet->size();
    EXPECT_EQ(size > 2, c.reinforced) << c.closest.value_or(0);
    EXPECT_EQ(s.radadir_diversion_danger, c.reinforced ? 4 : 3);
    const Vec2 depot = *game.depot().getPosition();
    for (std::size_t i = 2; i < size; ++i) {
      const Entity ship = (*s.diversionary_sabotage_fleet)[i];
      EXPECT_GE(distance(ship, depot.x, depot.y), 10000 - 100);
      EXPECT_LE(distance(ship, depot.x, depot.y), 20000 + 100);
      EXPECT_EQ(ScavengerGame::orderOf(ship), AiOrder::FlyTowards);
    }
    EXPECT_FALSE(s.defend_against_radadir_fleet);
  }
}

TEST(ScavengerRadadirThreat, ALargeDiversionBringsDefendersRingedAboutTheTarget) {
  struct Case {
    std::string_view murphy;
    int size;
    bool depot_lost;
    bool defenders;
  };
  for (const Case c : {Case{"Easy", 4, false, false}, Case{"Easy", 5, false, true}, Case{"Normal", 9, false, false},
                       Case{"Normal", 10, false, true}, Case{"Hard", 19, false, false}, Case{"Hard", 20, false, true},
                       Case{"Normal", 10, true, true}}) {
    ThreatGame game({{"Murphy", std::string(c.murphy)}});
    ZavareDuzaverod& s = game.scenario();
    diversionOf(game, c.size);
    if (c.depot_lost) game.depot().destroy();
    const Vec2 target = c.depot_lost ? *s.planet_secondus_moon.getPosition() : *game.depot().getPosition();
    game.session.step();
    ASSERT_EQ(s.defend_against_radadir_fleet.has_value(), c.defenders) << c.murphy << " " << c.size;
    if (!c.defenders) continue;
    const double radius = c.depot_lost ? s.secondus_moon_radius + 500 : 1200;
    const Entity guarded = c.depot_lost ? game.p() : game.depot();
    ASSERT_FALSE(s.defend_against_radadir_fleet->empty());
    for (const Entity ship : *s.defend_against_radadir_fleet) {
      EXPECT_EQ(ship.getFaction(), "Diver Uvud");
      EXPECT_NEAR(distance(ship, target.x, target.y), radius, 60) << c.murphy << " " << c.depot_lost;
      EXPECT_EQ(ScavengerGame::orderOf(ship), AiOrder::DefendTarget);
      EXPECT_EQ(*ship.getOrderTarget(), guarded);
    }
  }
}

TEST(ScavengerRadadirThreat, TheDefendersGrowOnlyWhenFewerThanAThirdOfTheRadadirRemain) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  s.radadir_diversion_danger = 8;
  diversionOf(game, 12);
  game.session.step();
  ASSERT_TRUE(s.defend_against_radadir_fleet);
  const std::size_t first = s.defend_against_radadir_fleet->size();
  // Twelve Radadir: four defenders left is not fewer than a third, three is.
  for (const std::size_t left : {std::size_t{4}, std::size_t{3}}) {
    std::vector<Entity> group = *s.defend_against_radadir_fleet;
    std::vector<Entity> standing;
    for (const Entity ship : group) {
      if (!ship.isValid()) continue;
      if (standing.size() < left) {
        standing.push_back(ship);
      } else {
        ship.destroy();
      }
    }
    ASSERT_EQ(standing.size(), left) << "the first group is too small for this case";
    const std::size_t before = s.defend_against_radadir_fleet->size();
    s.radadir_sabotage_diversion_time = game.session.time();
    game.session.step();
    EXPECT_EQ(s.defend_against_radadir_fleet->size() > before, left == 3) << left;
  }
  EXPECT_GE(first, 4U);
}

TEST(ScavengerRadadirThreat, ARadadirShipByTheDepotSabotagesItAndStartsThePlanetBusterOnce) {
  for (const double offset : {1450.0, 1550.0}) {
    ThreatGame game;
    ZavareDuzaverod& s = game.scenario();
    const Vec2 depot = *game.depot().getPosition();
    s.diversionary_sabotage_fleet = std::vector<Entity>{game.radadir(depot + Vec2{offset, 0})};
    s.diversionary_sabotage_fleet_adjust_time = game.session.time();
    game.session.step();
    const bool sabotaged = offset < 1500;
    EXPECT_EQ(ZavareDuzaverod::stationFieldsOf(game.depot()).sabotaged.value_or(false), sabotaged) << offset;
    EXPECT_EQ(s.plot6 == &ZavareDuzaverod::radadirPlanetBuster, sabotaged);
    if (!sabotaged) continue;
    const double start = *s.radadir_planet_buster_time;
    EXPECT_NEAR(start, game.session.time() + 300, 0.1);
    // The depot stays where it was left, and the crew is told once.
    const Vec2 left_at = *game.depot().getPosition();
    game.session.run(6);
    EXPECT_EQ(*game.depot().getPosition(), left_at);
    EXPECT_EQ(ScavengerGame::logEntriesStartingWith(game.p(), "Radadir have sabotaged station"), 1);
    // A second sabotage and the depot's loss change nothing.
    s.diversionary_sabotage_fleet_adjust_time = game.session.time();
    game.session.step();
    game.depot().destroy();
    game.session.run(6);
    EXPECT_EQ(s.radadir_planet_buster_time, start);
  }
}

TEST(ScavengerRadadirThreat, TheDiversionIsHeldAtDangerTenWithRadadirNearTheDepotBeforeTheBuster) {
  struct Case {
    double danger;
    double reach;
    bool buster;
    bool held;
  };
  for (const Case c : {Case{10, 7400, false, true}, Case{9, 7400, false, false}, Case{10, 7600, false, false},
                       Case{10, 7400, true, false}}) {
    ThreatGame game;
    ZavareDuzaverod& s = game.scenario();
    if (c.buster) s.plot6 = &ZavareDuzaverod::radadirPlanetBuster;
    s.radadir_diversion_danger = c.danger;
    const Vec2 depot = *game.depot().getPosition();
    s.diversionary_sabotage_fleet = std::vector<Entity>{game.radadir(depot + Vec2{0, -c.reach})};
    s.diversionary_sabotage_fleet_adjust_time = game.session.time();
    game.session.step();
    EXPECT_EQ(game.session.winner() == "Diver Uvud", c.held) << c.danger << " " << c.reach << " " << c.buster;
    const std::vector<std::string> messages = game.session.messages();
    EXPECT_EQ(std::ranges::count(messages, "You successfully handled the Radadir threat"), c.held ? 1 : 0);
  }
}

// The planet buster under way with a fleet of its own and its adjustment due on the next tick.
void busterFleet(ThreatGame& game, const std::vector<Entity>& fleet) {
  ZavareDuzaverod& s = game.scenario();
  s.plot6 = &ZavareDuzaverod::radadirPlanetBuster;
  s.radadir_planet_buster_time = game.session.time() + 300;
  s.planetary_attack_fleet = fleet;
  s.planetary_attack_fleet_adjust_time = game.session.time();
}

TEST(ScavengerRadadirThreat, OneRadadirShipNearTheMoonBurstsIt) {
  for (const double margin : {-100.0, 100.0}) {
    ThreatGame game;
    ZavareDuzaverod& s = game.scenario();
    const Vec2 moon = *s.planet_secondus_moon.getPosition();
    const std::string moon_name = s.planet_secondus_moon.getCallSign();
    busterFleet(game, {game.radadir(moon + Vec2{1500 + s.secondus_moon_radius + margin, 0})});
    game.session.step();
    const bool burst = margin < 0;
    EXPECT_EQ(s.planet_secondus_moon.isValid(), !burst) << margin;
    if (!burst) continue;
    EXPECT_EQ(s.plot7, &ZavareDuzaverod::explodingPlanetDebris);
    EXPECT_NEAR(*s.exploding_planet_x, moon.x, 50);
    EXPECT_NEAR(*s.planetary_attack_fleet_adjust_time, game.session.time() + 30, 0.1);
    const std::string planet = s.planet_secondus.getCallSign();
    EXPECT_EQ(ScavengerGame::lastLogEntry(game.p()),
              "Looks like the Radadir have developed some kind of planet busting weapon. They just destroyed " +
                  moon_name + " with it. Keep them away from " + planet + "!");
    EXPECT_EQ(s.primaryOrders, "Save planet " + planet + " from Radadir destruction like they destroyed " + moon_name +
                                   " by keeping the Radadir away from " + planet + ".");
  }
}

TEST(ScavengerRadadirThreat, ShipsNearThePlanetDestroyOrSaveItByTheirNumberAndTheDanger) {
  enum class End { none, saved, destroyed };
  struct Case {
    int near;
    double danger;
    End end;
  };
  for (const Case c : {Case{4, 4, End::destroyed}, Case{4, 11, End::destroyed}, Case{3, 11, End::saved},
                       Case{2, 11, End::saved}, Case{1, 11, End::none}, Case{3, 10, End::none}}) {
    ThreatGame game;
    ZavareDuzaverod& s = game.scenario();
    s.planet_secondus_moon.destroy();
    s.radadir_planetary_danger = c.danger;
    const Vec2 planet = *s.planet_secondus.getPosition();
    const std::string name = s.planet_secondus.getCallSign();
    std::vector<Entity> fleet;
    for (int i = 0; i < c.near; ++i) {
      fleet.push_back(game.radadir(planet + vectorFromAngle(90.0 * i, s.planet_secondus_radius + 1000)));
    }
    // One more just beyond reach counts for nothing.
    fleet.push_back(game.radadir(planet + vectorFromAngle(45, s.planet_secondus_radius + 1500 + 200)));
    busterFleet(game, fleet);
    game.session.step();
    const std::string label = std::to_string(c.near) + " at " + std::to_string(c.danger);
    EXPECT_EQ(s.planet_secondus.isValid(), c.end != End::destroyed) << label;
    EXPECT_EQ(game.session.winner() == "Diver Uvud", c.end == End::saved) << label;
    if (c.end == End::saved) {
      EXPECT_EQ(game.session.messages().back(), "You've saved planet " + name);
    }
    if (c.end != End::destroyed) continue;
    EXPECT_EQ(s.plot6, &ZavareDuzaverod::worldEnd);
    EXPECT_EQ(ScavengerGame::lastLogEntry(game.p()), "Oops, there goes " + name);
    // The planet's debris flies for four seconds: two hundred pieces, six nebulae at most.
    EXPECT_NEAR(*s.exploding_planet_time, game.session.time() + 4, 0.1);
    ASSERT_TRUE(s.ejecta);
    EXPECT_EQ(s.ejecta->size(), 200U);
    EXPECT_LE(std::ranges::count_if(*s.ejecta, [](const scavenger::Ejecta& e) { return isObjectType(e.obj, "Nebula"); }),
              6);
    const double end = *s.world_end_time;
    const double won = game.stepUntil([&] { return game.session.winner().has_value(); }, 6);
    EXPECT_GT(won, end);
    EXPECT_LE(won, end + GameSession::kStep * 1.5);
    EXPECT_EQ(game.session.winner(), "Radadir");
    EXPECT_EQ(game.session.messages().back(), "Planet " + name + " was destroyed");
  }
}

TEST(ScavengerRadadirThreat, TheBusterSendsAFleetAtEachCheckAndRaisesTheDangerForEachOneLost) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  s.plot6 = &ZavareDuzaverod::radadirPlanetBuster;
  s.radadir_planet_buster_time = game.session.time() + 1;
  const double check = *s.radadir_planet_buster_time;
  const double came = game.stepUntil([&] { return s.planetary_attack_fleet.has_value(); }, 2);
  EXPECT_GT(came, check);
  EXPECT_EQ(s.radadir_planetary_danger, 4);
  EXPECT_NEAR(*s.radadir_planet_buster_time, came + 60, 0.1);
  for (const Entity ship : *s.planetary_attack_fleet) EXPECT_GT(distance(ship, game.p()), 30000 - 2000);
  ScavengerGame::destroyAll(*s.planetary_attack_fleet);
  s.radadir_planet_buster_time = game.session.time();
  game.session.step();
  EXPECT_EQ(s.radadir_planetary_danger, 5);
  EXPECT_FALSE(s.planetary_attack_fleet);
}

TEST(ScavengerRadadirThreat, ABurstFlingsTwoHundredPiecesAndLeavesTheStoppedOnesArmed) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  const auto debris = [&] {
    return game.all("Asteroid").size() + game.all("VisualAsteroid").size() + game.all("Nebula").size() +
           game.all("Artifact").size();
  };
  const std::size_t before = debris();
  const std::size_t nebulae = game.all("Nebula").size();
  // A slot set without a burst bursts at the origin for five seconds.
  s.plot7 = &ZavareDuzaverod::explodingPlanetDebris;
  game.session.step();
  EXPECT_EQ(s.exploding_planet_x, 0);
  EXPECT_NEAR(*s.exploding_planet_time, game.session.time() + 5, 0.1);
  EXPECT_EQ(debris() - before, 200U);
  EXPECT_LE(game.all("Nebula").size() - nebulae, 6U);
  const std::vector<scavenger::Ejecta> pieces = *s.ejecta;
  const double end = *s.exploding_planet_time;
  const double done = game.stepUntil([&] { return s.plot7 == nullptr; }, 6);
  EXPECT_GT(done, end);
  EXPECT_FALSE(s.ejecta);
  std::vector<Entity> armed;
  int stayed = 0;
  for (const scavenger::Ejecta& piece : pieces) {
    if (piece.action == scavenger::Ejecta::Action::dissipate) {
      EXPECT_FALSE(piece.obj.isValid());
      continue;
    }
    stayed += piece.obj.isValid() ? 1 : 0;
    if (piece.obj.isValid() && isObjectType(piece.obj, "Artifact")) armed.push_back(piece.obj);
  }
  EXPECT_GT(stayed, 0);
  // One with nothing else about it, so that only the ship sets it off.
  const auto alone = std::ranges::find_if(armed, [&](Entity e) {
    const Vec2 at = *e.getPosition();
    return s.getObjectsInRadius(at.x, at.y, 600).size() == 1;
  });
  ASSERT_NE(alone, armed.end());
  const Entity artifact = *alone;
  const Vec2 at = *artifact.getPosition();
  const Entity victim = s.CpuShip().setTemplate("Adder MK5").setFaction("Independent").setShieldsMax({0});
  victim.setShields({0}).setHullMax(500).setHull(500).setPosition(at.x, at.y).orderIdle();
  const double hull = victim.getHull();
  game.session.step();
  EXPECT_FALSE(artifact.isValid());
  EXPECT_NEAR(victim.getHull(), hull - 100, 1e-6);
}

TEST(ScavengerRadadirThreat, TheTransitionStationLostDuringTheThreatGivesTheDizedeTheGame) {
  ThreatGame game;
  const std::string name = game->transition_station->getCallSign();
  game->transition_station->destroy();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game.session.messages().back(), "station " + name + " destroyed");
}

TEST(ScavengerRadadirThreat, TheReportFollowsTheThreatAndOffersNoHarassmentSkip) {
  ThreatGame game;
  ZavareDuzaverod& s = game.scenario();
  s.plot8 = &ZavareDuzaverod::opportunisticPirates;
  s.greedy_pirate_fleet.reset();
  game.session.step();
  std::string report = game.report();
  const std::vector<std::string> buttons = game.session.gmButtons();
  EXPECT_EQ(std::ranges::count(buttons, "Skip Harassment"), 0);
  EXPECT_TRUE(report.starts_with("Plot 1: Radadir diversionary sabotage\n    seconds remaining until next check for "
                                 "reinforcements:"))
      << report;
  EXPECT_TRUE(contains(report, "\n    Radadir diversion danger:3\nPlot 2: nil")) << report;
  EXPECT_TRUE(contains(report, "\nPlot 6: nil\nPlot 7: nil\nPlot 8: opportunistic pirates\n    greedy pirate fleet size:"))
      << report;
  EXPECT_TRUE(report.ends_with("\n    greedy pirate danger:2")) << report;
  // The buster with a fleet of two, the depot sabotaged, the moon bursting.
  ZavareDuzaverod::stationFieldsOf(game.depot()).sabotaged = true;
  const Vec2 far = *game.depot().getPosition() + Vec2{0, 25000};
  const Entity a = game.radadir(far);
  const Entity b = game.radadir(far + Vec2{800, 0});
  busterFleet(game, {a, b});
  // Half a second over each whole count, so that the report's rounding down is plain.
  s.radadir_planet_buster_time = game.session.time() + 299.5;
  s.planetary_attack_fleet_adjust_time = game.session.time() + 0.5;
  s.radadir_planetary_danger = 6;
  s.plot7 = &ZavareDuzaverod::explodingPlanetDebris;
  s.exploding_planet_time = game.session.time() + 4.5;
  s.exploding_planet_x.reset();
  report = game.report();
  EXPECT_TRUE(contains(report, "\n    supply depot station " + game.depot().getCallSign() + " has been sabotaged."))
      << report;
  EXPECT_TRUE(contains(report, "\nPlot 6: Radadir planet buster\n    seconds until next fleet check:299\n    seconds "
                               "until next fleet target adjustment/planet check:0\n    planetary attack fleet size:2\n"
                               "    Ships: " + a.getCallSign() + ", " + b.getCallSign() +
                                   "\n    Radadir planetary danger:6\nPlot 7: exploding planet debris\n    seconds "
                                   "remaining until explosion actions are done:4\nPlot 8:"))
      << report;
  game.depot().destroy();
  s.plot6 = &ZavareDuzaverod::worldEnd;
  report = game.report();
  EXPECT_TRUE(contains(report, "\n    supply depot station has been destroyed\nPlot 2:")) << report;
  EXPECT_TRUE(contains(report, "\nPlot 6: world end\nPlot 7:")) << report;
}

// The diversion's first fleet, its flight and its reinforcements, and the pirates beside it.
TEST(ScavengerRadadirThreat, TheThreatPlaysTheSameTwiceFromOneSeed) {
  const auto play = [] {
    ThreatGame game;
    game->plot8 = &ZavareDuzaverod::opportunisticPirates;
    game->greedy_pirate_fleet.reset();
    game.session.run(70);
    EXPECT_TRUE(game->diversionary_sabotage_fleet);
    return game.session.transcript() + game.report();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
