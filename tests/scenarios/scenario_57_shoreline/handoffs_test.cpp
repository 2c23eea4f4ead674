// The freighter hand-offs: Charles Undercut's price and the base he names, the spy's keepers and
// the base her price decides, each closed at the first payment, whichever ship pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

/// Puts `count` of `good` into the ship's hold, taking free slots.
void load(Entity ship, std::string_view good, int count) {
  shoreline::PlayerFields& fields = Shoreline::fieldsOf(ship);
  (*fields.goods)[std::string(good)] += count;
  fields.cargo = fields.cargo.value_or(0) - count;
}

int held(Entity ship, std::string_view good) {
  const auto& goods = Shoreline::fieldsOf(ship).goods;
  const auto entry = goods->find(good);
  return entry == goods->end() ? 0 : entry->second;
}

/// Both ships beside the freighter that a required mission has chosen, `off` units from it.
void bringAlongside(Game& game, Entity freighter, double off = 1000) {
  const Vec2 at = *freighter.getPosition();
  for (const Entity ship : game.ships) {
    game.session.undock(ship);
    game.session.step();
    ship.setPosition(at.x + off, at.y);
  }
}

/// A freighter of no side, answering as the traffic's freighters do.
Entity neutralFreighter(Game& game) {
  Shoreline& s = game.scenario();
  return s.CpuShip()
      .setTemplate("Goods Freighter 1")
      .setFaction("Independent")
      .setPosition(0, -250000)
      .setCommsFunction([&s](Entity source, Entity target) { s.altShipComms(source, target); });
}

/// Required mission `which` once the first ship docked at `station`, where it learnt of the
/// mission's freighter, and both ships beside that freighter.
struct BesideTheFreighter : Game {
  BesideTheFreighter(int which, Entity Shoreline::*station) : Game({}, {"Atlantis", "Atlantis"}) {
    freighter = neutralFreighter(*this);
    scenario().mission_transport_list = {freighter};
    startRequired(which);
    dock(ships.front(), scenario().*station);
    session.step();
    bringAlongside(*this, freighter);
  }
  Entity freighter;
};

struct InformantAboard : BesideTheFreighter {
  InformantAboard() : BesideTheFreighter(1, &Shoreline::hideBase) {
    EXPECT_EQ(scenario().undercutLocation, "transport");
  }
  static constexpr std::string_view kAsk = "I need to talk to Charles Undercut";
  static constexpr std::string_view kInformation = "We need the information you obtained about enemies in this region";
};

TEST(ShorelineInformant, HeNamesTheFirstStandingEnemyBaseForOneLuxury) {
  const struct {
    bool ganalda_destroyed;
    const char* named;
  } cases[] = {{false, "Ganalda"}, {true, "Empok Nor"}};
  for (const auto& c : cases) {
    InformantAboard game;
    const Entity ship = game.ships.front();
    if (c.ganalda_destroyed) game->stationGanalda.destroy();
    load(ship, "luxury", 1);
    const int cargo = *Shoreline::fieldsOf(ship).cargo;
    EXPECT_EQ(game.talk(ship, game.freighter, {InformantAboard::kAsk}), "[Charles Undercut] Haven't you destroyed my life enough?");
    const std::string page = game.talk(ship, game.freighter,
                                       {InformantAboard::kAsk, InformantAboard::kInformation, "Trade luxury for information"});
    ASSERT_EQ(game->undercutTarget.getCallSign(), c.named);
    const std::string sector = game->undercutTarget.getSectorName();
    EXPECT_EQ(page, "I found an enemy base in sector " + sector);
    EXPECT_EQ(Game::lastLogEntry(ship), "enemy base identified in sector " + sector);
    EXPECT_EQ(held(ship, "luxury"), 0);
    EXPECT_EQ(*Shoreline::fieldsOf(ship).cargo, cargo + 1);
    EXPECT_EQ(game->undercutLocation, "free");
  }
}

TEST(ShorelineInformant, HeTakesOnlyTheGoodsTheShipHolds) {
  InformantAboard game;
  const Entity ship = game.ships.front();
  load(ship, "luxury", 1);
  load(ship, "gold", 2);
  game.talk(ship, game.freighter, {InformantAboard::kAsk, InformantAboard::kInformation});
  EXPECT_TRUE(game.offers(ship, "Trade luxury for information"));
  EXPECT_TRUE(game.offers(ship, "Trade gold for information"));
  EXPECT_FALSE(game.offers(ship, "Trade platinum for information"));
}

TEST(ShorelineInformant, OnePaymentClosesTheOfferForEveryShipAndASecondPaysNothing) {
  InformantAboard game;
  const Entity first = game.ships.front();
  const Entity second = game.ships[1];
  load(first, "gold", 1);
  load(second, "platinum", 1);
  game.talk(second, game.freighter, {InformantAboard::kAsk, InformantAboard::kInformation});
  game.talk(first, game.freighter, {InformantAboard::kAsk, InformantAboard::kInformation, "Trade gold for information"});
  const Entity named = game->undercutTarget;
  // The second ship's page was shown before the first paid.
  EXPECT_TRUE(game.choose(second, {"Trade platinum for information"}));
  EXPECT_EQ(held(second, "platinum"), 1);
  EXPECT_EQ(game->undercutTarget, named);
  EXPECT_EQ(Game::logEntriesStartingWith(second, "enemy base identified"), 0);
  game.talk(second, game.freighter);
  EXPECT_FALSE(game.offers(second, InformantAboard::kAsk));
}

TEST(ShorelineInformant, HeTalksOnlyWithinFiveUnits) {
  const struct {
    double off;
    bool offered;
  } cases[] = {{4900, true}, {5100, false}};
  for (const auto& c : cases) {
    InformantAboard game;
    bringAlongside(game, game.freighter, c.off);
    const Entity ship = game.ships.front();
    game.talk(ship, game.freighter);
    EXPECT_EQ(game.offers(ship, InformantAboard::kAsk), c.offered) << c.off;
  }
}

TEST(ShorelineInformant, AnotherFreighterHasNoInformant) {
  InformantAboard game;
  const Entity other = neutralFreighter(game);
  other.setPosition(game.freighter.getPosition()->x, game.freighter.getPosition()->y + 500);
  game.talk(game.ships.front(), other);
  EXPECT_FALSE(game.offers(game.ships.front(), InformantAboard::kAsk));
}

/// The spy's mission once both ships know of her freighter and stand beside it, the first ship
/// holding every good that her keepers may ask for.
struct SpyAboard : BesideTheFreighter {
  SpyAboard() : BesideTheFreighter(4, &Shoreline::traitorBase) {
    EXPECT_EQ(scenario().plotR, &Shoreline::sporiskyTransport);
    for (const char* good : {"dilithium", "platinum", "gold", "nanites", "impulse", "communication", "optic",
                             "lifter", "filament"}) {
      load(ships.front(), good, 1);
    }
  }
  static constexpr std::string_view kAsk = "We need you to hand over Annette Sporisky";
};

TEST(ShorelineSpyHandOff, TheGoodPaidDecidesTheBaseSheNames) {
  const char* bases[] = {"Ganalda", "Empok Nor", "Ticonderoga"};
  for (int paid = 0; paid < 3; ++paid) {
    SpyAboard game;
    const Entity ship = game.ships.front();
    const std::string page = game.talk(ship, game.freighter, {SpyAboard::kAsk});
    const std::string prices[] = {*game->as1part, *game->as2part, *game->as3part};
    EXPECT_TRUE(page.ends_with("one of the following types of goods: " + prices[0] + ", " + prices[1] + " or " +
                               prices[2]))
        << page;
    for (const std::string& good : prices) EXPECT_TRUE(game.offers(ship, "Trade " + good + " for Annette Sporisky"));
    const int cargo = *Shoreline::fieldsOf(ship).cargo;
    ASSERT_TRUE(game.choose(ship, {"Trade " + prices[paid] + " for Annette Sporisky"}));
    EXPECT_EQ(game.page(ship), "Traded");
    EXPECT_EQ(game->sporiskyTarget.getCallSign(), bases[paid]);
    EXPECT_TRUE(Shoreline::fieldsOf(ship).traitorBought);
    EXPECT_EQ(Game::lastLogEntry(ship), "Annette Sporisky aboard");
    EXPECT_EQ(held(ship, prices[paid]), 0);
    EXPECT_EQ(*Shoreline::fieldsOf(ship).cargo, cargo + 1);
    game.session.step();
    EXPECT_EQ(game->plotR, &Shoreline::sporiskyQuestioned);
  }
}

TEST(ShorelineSpyHandOff, HerPriceIsFixedForEveryShipAndOnePaymentClosesTheOffer) {
  SpyAboard game;
  const Entity first = game.ships.front();
  const Entity second = game.ships[1];
  game.talk(first, game.freighter, {SpyAboard::kAsk});
  const std::string price = *game->as1part;
  load(second, price, 1);
  game.talk(second, game.freighter, {SpyAboard::kAsk});
  EXPECT_EQ(*game->as1part, price);
  ASSERT_TRUE(game.choose(first, {"Trade " + price + " for Annette Sporisky"}));
  EXPECT_TRUE(game.choose(second, {"Trade " + price + " for Annette Sporisky"}));
  EXPECT_FALSE(Shoreline::fieldsOf(second).traitorBought);
  EXPECT_EQ(held(second, price), 1);
  game.talk(second, game.freighter);
  EXPECT_FALSE(game.offers(second, SpyAboard::kAsk));
}

TEST(ShorelineSpyHandOff, AReplyAfterItsPageIsGoneDoesNothing) {
  SpyAboard game;
  const Entity ship = game.ships.front();
  game.talk(ship, game.freighter, {SpyAboard::kAsk});
  game.session.closeComms(ship);
  EXPECT_FALSE(game.choose(ship, {"Trade " + *game->as1part + " for Annette Sporisky"}));
  EXPECT_FALSE(Shoreline::fieldsOf(ship).traitorBought);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
