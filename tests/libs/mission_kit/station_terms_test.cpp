#include "libs/mission_kit/station_terms.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "libs/comms_data.h"
#include "libs/mission_kit/kit_world.h"

namespace tarnholm {
namespace {

// The terms of one definition beside the terms drawn by hand, in the order the definition asks
// for, from a twin game of the same seed.
struct TermsCase {
  std::string name;
  StationTermsDef def;
  std::function<CommsData(Environment& twin)> expected;
};

// One whole price from the host's generator or from the second one.
int hostDraw(Environment& env, int low, int high) { return env.irandom(low, high); }
int scriptDraw(Environment& env, int low, int high) { return env.scriptIrandom(low, high); }

CommsData drawnByHand(Environment& env, std::optional<double> friendlyness, int (*draw)(Environment&, int, int),
                      double neutral_factor) {
  CommsData d;
  d.friendlyness = friendlyness;
  d.weapons = {{"Homing", "neutral"}, {"HVLI", "neutral"}, {"Mine", "neutral"}, {"Nuke", "friend"}, {"EMP", "friend"}};
  d.weapon_cost["Homing"] = draw(env, 1, 4);
  d.weapon_cost["HVLI"] = draw(env, 1, 3);
  d.weapon_cost["Mine"] = draw(env, 2, 5);
  d.weapon_cost["Nuke"] = draw(env, 12, 18);
  d.weapon_cost["EMP"] = draw(env, 7, 13);
  d.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
  d.service_cost["supplydrop"] = draw(env, 80, 120);
  d.service_cost["reinforcements"] = draw(env, 125, 175);
  d.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", neutral_factor}};
  d.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
  return d;
}

void expectSameTerms(const CommsData& actual, const CommsData& expected, const std::string& name) {
  EXPECT_EQ(actual.friendlyness, expected.friendlyness) << name;
  EXPECT_EQ(actual.weapons, expected.weapons) << name;
  EXPECT_EQ(actual.weapon_cost, expected.weapon_cost) << name;
  EXPECT_EQ(actual.services, expected.services) << name;
  EXPECT_EQ(actual.service_cost, expected.service_cost) << name;
  EXPECT_EQ(actual.reputation_cost_multipliers, expected.reputation_cost_multipliers) << name;
  EXPECT_EQ(actual.max_weapon_refill_amount, expected.max_weapon_refill_amount) << name;
}

// Neither generator of the one game has been drawn from more or less than the other's.
void expectInStep(Environment& game, Environment& twin, const std::string& name) {
  const double next = game.random(0, 1);
  const double twin_next = twin.random(0, 1);
  EXPECT_EQ(next, twin_next) << name;
  const int script_next = game.scriptIrandom(0, 1000);
  const int twin_script_next = twin.scriptIrandom(0, 1000);
  EXPECT_EQ(script_next, twin_script_next) << name;
}

TEST(StationTerms, EachFieldChangesItsPartOfTheTermsAndTheDrawsAlone) {
  static const CommsData kept = [] {
    CommsData d;
    d.weapon_cost = {{"HVLI", 9}};
    d.service_cost = {{"reinforcements", 99}};
    return d;
  }();
  const TermsCase cases[] = {
      {"defaults", {},
       [](Environment& e) {
         const double mood = e.random(0, 100);
         return drawnByHand(e, mood, hostDraw, 3.0);
       }},
      {"no friendliness", {.draw_friendlyness = false},
       [](Environment& e) { return drawnByHand(e, std::nullopt, hostDraw, 3.0); }},
      {"whole friendliness", {.whole_friendlyness = true},
       [](Environment& e) {
         const int mood = e.irandom(0, 100);
         return drawnByHand(e, mood, hostDraw, 3.0);
       }},
      {"second generator", {.script_draws = true},
       [](Environment& e) {
         const double mood = e.random(0, 100);
         return drawnByHand(e, mood, scriptDraw, 3.0);
       }},
      {"neutral factor", {.draw_friendlyness = false, .neutral_factor = 2.5},
       [](Environment& e) { return drawnByHand(e, std::nullopt, hostDraw, 2.5); }},
      {"dear reinforcements", {.draw_friendlyness = false, .dear_reinforcements = true},
       [](Environment& e) {
         CommsData d = drawnByHand(e, std::nullopt, hostDraw, 3.0);
         d.service_cost["phobosReinforcements"] = e.irandom(200, 250);
         d.service_cost["stalkerReinforcements"] = e.irandom(275, 325);
         return d;
       }},
      {"defence fleet", {.draw_friendlyness = false, .defence_fleet = true},
       [](Environment& e) {
         CommsData d = drawnByHand(e, std::nullopt, hostDraw, 3.0);
         d.services["preorder"] = "friend";
         d.services["activatedefensefleet"] = "neutral";
         d.service_cost["activatedefensefleet"] = 20;
         return d;
       }},
      {"kept prices", {.draw_friendlyness = false, .kept = &kept},
       [](Environment& e) {
         CommsData d;
         d.weapons = {{"Homing", "neutral"}, {"HVLI", "neutral"}, {"Mine", "neutral"}, {"Nuke", "friend"}, {"EMP", "friend"}};
         d.weapon_cost["Homing"] = e.irandom(1, 4);
         d.weapon_cost["Mine"] = e.irandom(2, 5);
         d.weapon_cost["Nuke"] = e.irandom(12, 18);
         d.weapon_cost["EMP"] = e.irandom(7, 13);
         d.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
         d.service_cost["supplydrop"] = e.irandom(80, 120);
         d.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
         d.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
         return d;
       }},
  };
  for (const TermsCase& c : cases) {
    testing_kit::KitWorld game(7);
    testing_kit::KitWorld twin(7);
    const CommsData terms = standardStationTerms(game.env, c.def);
    expectSameTerms(terms, c.expected(twin.env), c.name);
    expectInStep(game.env, twin.env, c.name);
  }
}

TEST(StationTerms, SetPricesTakeNoDraw) {
  testing_kit::KitWorld game(7);
  testing_kit::KitWorld twin(7);
  const CommsData terms =
      standardStationTerms(game.env, {.draw_friendlyness = false, .weapon_prices = FixedWeaponPrices{2, 2, 3, 15, 10}});
  const CommsData::Map<double> prices{{"EMP", 10}, {"HVLI", 2}, {"Homing", 2}, {"Mine", 3}, {"Nuke", 15}};
  EXPECT_EQ(terms.weapon_cost, prices);
  const int supplies = twin.env.irandom(80, 120);
  const int reinforcements = twin.env.irandom(125, 175);
  EXPECT_EQ(terms.service_cost, (CommsData::Map<double>{{"reinforcements", reinforcements}, {"supplydrop", supplies}}));
  expectInStep(game.env, twin.env, "set missile prices");

  testing_kit::KitWorld served(7);
  testing_kit::KitWorld served_twin(7);
  const CommsData fixed_services =
      standardStationTerms(served.env, {.draw_friendlyness = false, .service_prices = FixedServicePrices{100, 150}});
  EXPECT_EQ(fixed_services.service_cost, (CommsData::Map<double>{{"reinforcements", 150}, {"supplydrop", 100}}));
  const struct {
    const char* type;
    int low;
    int high;
  } drawn[] = {{"Homing", 1, 4}, {"HVLI", 1, 3}, {"Mine", 2, 5}, {"Nuke", 12, 18}, {"EMP", 7, 13}};
  for (const auto& d : drawn) {
    const int price = served_twin.env.irandom(d.low, d.high);
    EXPECT_EQ(fixed_services.weapon_cost.at(d.type), price) << d.type;
  }
  expectInStep(served.env, served_twin.env, "set service prices");
}

// A friend, an independent and an enemy of a Diver Uvud station.
class StationStandingTest : public testing::Test, protected testing_kit::KitWorld {
 protected:
  Entity station = env.SpaceStation().setTemplate("Small Station").setFaction("Diver Uvud").setPosition(0, 0);
  Entity friendShip = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Diver Uvud").setPosition(0, 500);
  Entity otherShip = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Independent").setPosition(0, -500);
  Entity enemyShip = env.PlayerSpaceship().setTemplate("Atlantis").setFaction("Radadir").setPosition(500, 0);
};

TEST_F(StationStandingTest, TheNeutralFactorPricesEveryShipThatIsNoFriend) {
  const Entity ships[] = {friendShip, otherShip, enemyShip};
  const struct {
    double neutral_factor;
    int ship;
    int homing;
  } cases[] = {{3.0, 0, 3}, {3.0, 1, 9}, {2.5, 0, 3}, {2.5, 1, 8}, {2.5, 2, 8}};
  for (const auto& c : cases) {
    CommsData terms = standardStationTerms(env, {.weapon_prices = FixedWeaponPrices{3, 1, 1, 1, 1},
                                                 .neutral_factor = c.neutral_factor});
    EXPECT_EQ(weaponCost(terms, ships[c.ship], station, "Homing"), c.homing) << c.neutral_factor << " " << c.ship;
  }
}

}  // namespace
}  // namespace tarnholm
