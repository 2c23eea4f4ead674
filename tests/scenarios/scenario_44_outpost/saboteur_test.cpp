// The saboteur plan end to end: the aggressive station named on the orders page, the plan told
// after 1200 seconds to a ship with repair crew and a mine, the crew member taken on by a
// freighter, the explosives planted at a hostile ring station, its destruction and the truce.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

constexpr std::string_view kOrders[] = {"I need information", "What are my current orders?"};

// Hails the station, opens the orders page and chooses `replies` there.
std::string orders(OutpostGame& game, Entity ship, Entity station, std::initializer_list<std::string_view> replies) {
  game.talk(ship, station, {kOrders[0], kOrders[1]});
  for (const std::string_view reply : replies) EXPECT_TRUE(game.choose(ship, {reply})) << reply << " on " << game.page(ship);
  return game.page(ship);
}

struct SaboteurGame {
  OutpostGame game;
  Entity hq = game->station_regional_hq;
  Entity ship;

  SaboteurGame() {
    terms(hq, 50);
    ship = dockedShip(game, hq);
    game->upgradePlayerShip(ship, "missiles");
    ship.setWeaponStorageMax("Mine", 2).setWeaponStorage("Mine", 1);
    ship.setReputationPoints(100);
  }
  void hearThePlan() {
    game.passTime(1201);
    orders(game, ship, hq,
           {"Is there any chance at victory for this outpost?", "Don't keep me in suspense",
            "Which ones are the aggressive ones?", "Have you tracked any based on approach vector?"});
    ASSERT_TRUE(game->fieldsOf(ship).aggressive_enemy);
    const std::string page = orders(game, ship, hq, {"Any better chance at victory for this outpost?"});
    EXPECT_TRUE(page.ends_with("Interested?")) << page;
    orders(game, ship, hq,
           {"Any better chance at victory for this outpost?", "Yes, tell me about this idea",
            "We can't dock with an enemy station", "Put a saboteur on a freighter?", "I see problems with this idea",
            "Another point: we don't have a saboteur", "Does graduation come with complimentary explosives?",
            "Isn't it illegal?", "How do we know if this plan succeeds or fails?",
            "That's a convoluted plan. Can you summarize what we need to do?"});
    EXPECT_TRUE(game->fieldsOf(ship).saboteur_instructions);
  }
  /// A neutral freighter beside the ship, docked with `station`.
  Entity freighterAt(Entity station) {
    const Vec2 at = *station.getPosition();
    const Entity freighter = game->CpuShip().setTemplate("Goods Freighter 3").setFaction("Independent");
    freighter.setPosition(at.x + station.getSize() + 300, at.y).setImpulseMaxSpeed(60, 40);
    freighter.setCommsFunction([this](Entity hailer, Entity hailed) { game->commsShip(hailer, hailed); });
    freighter.orderDock(station);
    game.session.runWhile([&] { return !freighter.getDockedWith(); }, 60);
    game.session.undock(ship);
    ship.setPosition(at.x + station.getSize() + 1500, at.y);
    return freighter;
  }
};

TEST(OutpostSaboteur, BeforeTheIdeaTimeTheOrdersOnlyNameTheStation) {
  SaboteurGame plan;
  plan.game.passTime(601);
  orders(plan.game, plan.ship, plan.hq,
         {"Is there any chance at victory for this outpost?", "Don't keep me in suspense",
          "Which ones are the aggressive ones?", "Have you tracked any based on approach vector?"});
  const Entity named = *plan.game->fieldsOf(plan.ship).aggressive_enemy;
  const std::string page = orders(plan.game, plan.ship, plan.hq, {"Any better chance at victory for this outpost?"});
  EXPECT_EQ(page, named.getFaction().value_or("") + " station " + named.getCallSign() + " in " + named.getSectorName() +
                      " is still the one station we've been able to track the attacking ships back to.");
  EXPECT_FALSE(plan.game.offers(plan.ship, "Yes, tell me about this idea"));
}

TEST(OutpostSaboteur, ThePitchesAskFiftyTwentyFiveOrADrawnPrice) {
  SaboteurGame plan;
  plan.hearThePlan();
  const Entity freighter = plan.freighterAt(plan.hq);
  plan.game.host().rng().queueTestDraw(40, 90, 77);
  plan.game.talk(plan.ship, freighter, {"Would you like another crewmember?", "This one wants civilian experience"});
  EXPECT_EQ(plan.game.page(plan.ship), "I talked to the captain, but he still needs convincing.");
  EXPECT_TRUE(plan.game.offers(plan.ship, "Take on crewmember as a favor (77 reputation)?"));
  plan.game.talk(plan.ship, freighter, {"Would you like another crewmember?", "This one's got repair crew experience"});
  EXPECT_TRUE(plan.game.offers(plan.ship, "Take on crewmember as a favor (50 reputation)?"));
  plan.ship.setReputationPoints(24);
  plan.game.talk(plan.ship, freighter,
                 {"Would you like another crewmember?", "This one can upgrade your impulse engines"});
  EXPECT_EQ(plan.game.page(plan.ship),
            "Not interested.\n\n[Outpost Leadership] We were monitoring your exchange with " +
                freighter.getCallSign() +
                ". Next time, try convincing the captain using 25 or more reputation or with some cargo aboard your "
                "ship.");
  plan.game.talk(plan.ship, freighter);
  EXPECT_FALSE(plan.game.offers(plan.ship, "Would you like another crewmember?"));
}

TEST(OutpostSaboteur, ASaboteurDestroysAHostileRingStationAndTheTruceFollows) {
  SaboteurGame plan;
  plan.hearThePlan();
  std::vector<Entity> hostile = plan.game.hostileRing(plan.ship);
  ASSERT_FALSE(hostile.empty());
  const Entity target = hostile.front();
  const Entity freighter = plan.freighterAt(target);
  ASSERT_EQ(freighter.getDockedWith(), target);
  const int crew = plan.ship.getRepairCrewCount();
  plan.game.talk(plan.ship, freighter,
                 {"Would you like another crewmember?", "This one can upgrade your impulse engines",
                  "Take on crewmember as a favor (25 reputation)?"});
  EXPECT_EQ(plan.game.page(plan.ship),
            "We have taken on your repair crewmember as a new crewmember on our ship. The increased impulse speed is "
            "greatly appreciated.");
  EXPECT_EQ(plan.ship.getRepairCrewCount(), crew - 1);
  EXPECT_EQ(plan.ship.getWeaponStorage("Mine"), 0);
  EXPECT_DOUBLE_EQ(*plan.ship.getReputationPoints(), 75);
  EXPECT_DOUBLE_EQ(freighter.getImpulseMaxSpeed().forward, 120);
  EXPECT_DOUBLE_EQ(freighter.getImpulseMaxSpeed().reverse, 120);
  plan.game.host().rng().queueTestDraw(1, 100, 10);
  plan.game->sabotageCheck(plan.ship);
  const auto& sabotage = *freighter.getOrCreate<outpost::FreighterFields>();
  ASSERT_EQ(sabotage.sabotage_target, target);
  const double planted = plan.game->getScenarioTime();
  EXPECT_DOUBLE_EQ(sabotage.explode_time.value_or(0), planted + 180);
  plan.game.passTime(180);
  plan.game->sabotageCheck(plan.ship);
  EXPECT_TRUE(target.isValid());
  plan.game.passTime(1);
  plan.game->sabotageCheck(plan.ship);
  EXPECT_FALSE(target.isValid());
  EXPECT_EQ(sabotage.sabotage_success, target.isValid() ? "" : sabotage.sabotage_success.value_or(""));
  for (const Entity other : plan.game.hostileRing(plan.ship)) other.destroy();
  EXPECT_TRUE(plan.game.session.runUntilVictory(2));
  EXPECT_EQ(plan.game.session.winner(), plan.game->player_faction);
}

}  // namespace
}  // namespace tarnholm::testing_outpost
