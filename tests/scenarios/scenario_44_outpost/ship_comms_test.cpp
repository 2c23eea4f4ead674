// The CPU ships' dialogue: friendly orders and freighter trade by friendliness and kind, the
// enemy's taunts and pleas by faction, their reversion and the continuum disruption.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/console_widgets.h"
#include "scenarios/scenario_44_outpost/enemy_factions.h"
#include "scenarios/scenario_44_outpost/outpost_comms.h"

namespace tarnholm::testing_outpost {
namespace {

constexpr double kX = -500000;
constexpr double kY = -500000;

/// A CPU ship 2 U from the ship, with the friendliness and goods fixed before the first hail.
Entity hailed(OutpostGame& game, std::string_view template_name, std::string_view faction, double friendlyness,
              CommsData::Map<GoodStock> goods = {{"gold", {1, 20}}}) {
  const Entity cpu = game->CpuShip().setTemplate(template_name).setFaction(faction).setPosition(kX + 2000, kY);
  cpu.setCommsFunction([&game](Entity ship, Entity target) { game->commsShip(ship, target); });
  CommsData& record = *cpu.getOrCreate<CommsData>();
  record.friendlyness = friendlyness;
  record.goods = std::move(goods);
  return cpu;
}

TEST(OutpostShipComms, AGoodPricedInFractionsReadsWholeAndCostsItsExactPrice) {
  OutpostGame game;
  const Entity ship = readyShip(game, kX, kY);
  const Entity freighter = hailed(game, "Goods Freighter 3", "Diver Uvud", 70, {{"gold", {2, 47.6}}});
  ship.setReputationPoints(47);
  game.talk(ship, freighter, {"Buy one gold for 47 reputation"});
  EXPECT_EQ(game.page(ship), "Insufficient reputation for purchase");
  EXPECT_DOUBLE_EQ(*ship.getReputationPoints(), 47);
  ship.setReputationPoints(47.6);
  const int free = game->fieldsOf(ship).cargo;
  game.talk(ship, freighter, {"Buy one gold for 47 reputation"});
  EXPECT_EQ(game.page(ship), "Purchased gold from " + freighter.getCallSign());
  EXPECT_NEAR(*ship.getReputationPoints(), 0, 1e-9);
  EXPECT_EQ(game->fieldsOf(ship).goods.at("gold"), 1);
  EXPECT_EQ(game->fieldsOf(ship).cargo, free - 1);
  EXPECT_EQ(freighter.getOrCreate<CommsData>()->goods.at("gold").quantity, 1);
}

TEST(OutpostShipComms, AFriendlyPersonnelFreighterChargesByItsMood) {
  struct Case {
    double friendlyness;
    const char* purchase;
  };
  const Case cases[] = {{70, "Buy one gold for 20 reputation"},
                        {50, "Buy one gold for 40 reputation"},
                        {20, nullptr}};
  for (const Case& row : cases) {
    OutpostGame game;
    const Entity ship = readyShip(game, kX, kY);
    const Entity freighter = hailed(game, "Personnel Freighter 2", "Diver Uvud", row.friendlyness);
    game.talk(ship, freighter);
    const std::optional<std::string> buy = replyStarting(game, ship, "Buy one ");
    if (row.purchase) {
      EXPECT_EQ(buy, row.purchase) << row.friendlyness;
    } else {
      EXPECT_FALSE(buy) << row.friendlyness;
    }
  }
}

TEST(OutpostShipComms, ANeutralFreighterChargesByKindAndMood) {
  struct Case {
    const char* kind;
    double friendlyness;
    const char* purchase;
  };
  const Case cases[] = {{"Goods Freighter 3", 66.1, "Buy one gold for 20 reputation"},
                        {"Goods Freighter 3", 66, "Buy one gold for 40 reputation"},
                        {"Goods Freighter 3", 33, "Buy one gold for 60 reputation"},
                        {"Personnel Freighter 2", 66.1, "Buy one gold for 40 reputation"},
                        {"Personnel Freighter 2", 34, "Buy one gold for 60 reputation"},
                        {"Personnel Freighter 2", 33, nullptr}};
  for (const Case& row : cases) {
    OutpostGame game;
    const Entity ship = readyShip(game, kX, kY);
    const Entity freighter = hailed(game, row.kind, "Independent", row.friendlyness);
    EXPECT_EQ(game.talk(ship, freighter), "Yes?");
    const std::optional<std::string> buy = replyStarting(game, ship, "Buy one ");
    if (row.purchase) {
      EXPECT_EQ(buy, row.purchase) << row.kind << " " << row.friendlyness;
    } else {
      EXPECT_FALSE(buy) << row.kind << " " << row.friendlyness;
    }
    EXPECT_TRUE(game.offers(ship, "Do you have cargo you might sell?"));
  }
}

TEST(OutpostShipComms, AssistMeNeedsAFriendlinessAboveAFifthOfAPoint) {
  for (const double friendlyness : {0.2, 0.21}) {
    OutpostGame game;
    const Entity ship = readyShip(game, kX, kY);
    const Entity escort = hailed(game, "Adder MK5", "Diver Uvud", friendlyness);
    EXPECT_EQ(game.talk(ship, escort), "What do you want?");
    EXPECT_EQ(game.offers(ship, "Assist me"), friendlyness > 0.2) << friendlyness;
  }
}

TEST(OutpostShipComms, AFarFreighterOnlySaysWhatItCarries) {
  OutpostGame game;
  const Entity ship = readyShip(game, kX, kY);
  const Entity freighter = hailed(game, "Goods Freighter 3", "Diver Uvud", 70, {{"gold", {1, 20}}, {"tin", {0, 5}}});
  freighter.setPosition(kX + 6000, kY);
  game.talk(ship, freighter);
  EXPECT_FALSE(replyStarting(game, ship, "Buy one "));
  EXPECT_EQ(game.talk(ship, freighter, {"Do you have cargo you might sell?"}), "We've got gold");
}

struct Taunt {
  const char* faction;
  const char* ship_faction;
  const char* greeting;
  const char* taunt;
  double threshold;
  const char* success;
  const char* failure;
};

const Taunt kTaunts[] = {
    {"Radadir", "Diver Uvud", "Ktzzzsss.\nYou will DIEEee weaklingsss!", "We will destroy you", 35,
     "We think not. It is you who will experience destruction!", "Your feeble threats are meaningless."},
    {"Devudored", "Radadir", "We wish you no harm, but will harm you if we must.\nEnd of transmission.",
     "We will see to your destruction!", 25, "Your bloodline will end here!", "Your feeble threats are meaningless."},
    {"Dizede", "Diver Uvud", "Stay out of our way, or your death will amuse us extremely!",
     "We will see to your destruction!", 40, "Your bloodline will end here!", "Your feeble threats are meaningless."},
    {"Ghosts", "Diver Uvud",
     "One zero one.\nNo binary communication detected.\nSwitching to universal speech.\nGenerating appropriate "
     "response for target from human language archives.\n:Do not cross us:\nCommunication halted.",
     "EXECUTE: SELFDESTRUCT", 20, "Rogue command received. Targeting source.", "External command ignored."},
    {"Vedodoza", "Diver Uvud",
     "The hive suffers no threats. Opposition to any of us is opposition to us all.\nStand down or prepare to donate "
     "your corpses toward our nutrition.",
     "<Transmit 'The Itsy-Bitsy Spider' on all wavelengths>", 30,
     "We do not need permission to pluck apart such an insignificant threat.",
     "The hive has greater priorities than exterminating pests."},
    {"TSN", "Radadir", "State your business", "We will see to your destruction!", 15, "Your bloodline will end here!",
     "Your feeble threats are meaningless."},
    {"USN", "TSN", "What do you want? (not that we care)", "We will see to your destruction!", 15,
     "Your bloodline will end here!", "Your feeble threats are meaningless."},
    {"CUF", "Ghosts", "Don't waste our time", "We will see to your destruction!", 15, "Your bloodline will end here!",
     "Your feeble threats are meaningless."},
};

// An identified enemy of the ship's faction whose friendliness stays at 50 over the hails.
struct EnemyGame {
  OutpostGame game;
  Entity ship;
  Entity enemy;

  EnemyGame(std::string_view faction, std::string_view ship_faction) {
    ship = readyShip(game, kX, kY);
    ship.setFaction(ship_faction);
    enemy = hailed(game, "Adder MK5", faction, 50);
    enemy.setScanned(true).orderDefendLocation(kX + 9000, kY + 9000);
  }
  /// Hails with the taunt set, the mood's fall and the taunt's roll fixed.
  void taunt(const Taunt& row, double roll, double immolation = 100) {
    Rng& rng = game.host().rng();
    if (std::string_view(row.faction) == "Radadir") rng.queueTestDraw(1, 3, 1);
    rng.queueTestDraw(0, 10, 0);
    rng.queueTestDraw(0, 100, roll);
    if (roll > row.threshold) rng.queueTestDraw(1, 100, immolation);
    EXPECT_EQ(game.talk(ship, enemy), row.greeting) << row.faction;
    EXPECT_TRUE(game.choose(ship, {row.taunt})) << row.faction;
  }
};

TEST(OutpostEnemyComms, ATauntWorksUpToItsFactionsThreshold) {
  for (const Taunt& row : kTaunts) {
    EnemyGame fight(row.faction, row.ship_faction);
    fight.taunt(row, row.threshold + 0.01);
    EXPECT_EQ(fight.game.page(fight.ship), row.failure) << row.faction;
    EXPECT_EQ(OutpostGame::orderOf(fight.enemy), AiOrder::DefendLocation) << row.faction;
    fight.taunt(row, row.threshold);
    EXPECT_EQ(fight.game.page(fight.ship), row.success) << row.faction;
    EXPECT_EQ(fight.enemy.getOrderTarget(), fight.ship) << row.faction;
    const auto& revert = *fight.enemy.getOrCreate<outpost::RevertFields>();
    EXPECT_EQ(revert.original_order, "Defend Location");
    EXPECT_DOUBLE_EQ(revert.original_target_x.value_or(0), kX + 9000);
    EXPECT_TRUE(revert.taunt_may_expire);
    EXPECT_EQ(fight.game->enemy_reverts.size(), 1U);
  }
}

TEST(OutpostEnemyComms, ALowFriendlinessAndFullHealthRefuseTheHail) {
  EnemyGame fight("Dizede", "Diver Uvud");
  fight.enemy.getOrCreate<CommsData>()->friendlyness = 32.9;
  EXPECT_FALSE(fight.game.session.hail(fight.ship, fight.enemy));
  // Below half its health: no shields, a fifth of its hull, its drives disabled.
  fight.enemy.setShields({0}).setHull(fight.enemy.getHullMax() * 0.2);
  for (const char* system : {"maneuver", "impulse", "beamweapons", "missilesystem"}) {
    fight.enemy.setSystemHealth(system, -1);
  }
  ASSERT_LT(fight.game->getEnemyHealth(fight.enemy), 0.5);
  EXPECT_EQ(fight.game.talk(fight.ship, fight.enemy), "");
  EXPECT_EQ(fight.game.session.replies(fight.ship), std::vector<std::string>{"Stop your actions"});
}

TEST(OutpostEnemyComms, APleaMakesTheShipAnIdleIndependentAndTheReversionMayUndoIt) {
  EnemyGame fight("Dizede", "Diver Uvud");
  fight.enemy.getOrCreate<CommsData>()->friendlyness = 80;
  Rng& rng = fight.game.host().rng();
  // The taunt's page lowers the mood to 70; the plea's chance is 70 / 3 plus 30 per missing health.
  const double chance = 70.0 / 3 + (1 - fight.game->getEnemyHealth(fight.enemy)) * 30;
  rng.queueTestDraw(0, 10, 10);
  rng.queueTestDraw(1, 100, chance - 0.01);
  fight.game.talk(fight.ship, fight.enemy, {"Stop your actions"});
  EXPECT_EQ(fight.game.page(fight.ship), "Just this once, we'll take your advice");
  EXPECT_EQ(fight.enemy.getFaction(), "Independent");
  EXPECT_EQ(OutpostGame::orderOf(fight.enemy), AiOrder::Idle);
  // Pacified, it weighs as any other faction: 4 plus 5 times its health.
  const double expiry = 4 + 5 * fight.game->getEnemyHealth(fight.enemy);
  rng.queueTestDraw(1, 100, expiry);
  fight.game->revertCheck(0);
  EXPECT_EQ(fight.enemy.getFaction(), "Independent");
  rng.queueTestDraw(1, 100, expiry - 0.01);
  fight.game->revertCheck(0);
  EXPECT_EQ(fight.enemy.getFaction(), "Dizede");
  EXPECT_EQ(OutpostGame::orderOf(fight.enemy), AiOrder::DefendLocation);
  EXPECT_FALSE(fight.enemy.getOrCreate<outpost::RevertFields>()->amenability_may_expire);
}

TEST(OutpostEnemyComms, ATauntedShipRevertsByItsFactionsExpiry) {
  // In the order of the taunt table.
  const double expiries[] = {4.5, 7, 2.5, 8.5, 5.5, 3, 3.5, 4};
  for (std::size_t i = 0; i < std::size(kTaunts); ++i) {
    EnemyGame fight(kTaunts[i].faction, kTaunts[i].ship_faction);
    fight.taunt(kTaunts[i], 1);
    Rng& rng = fight.game.host().rng();
    rng.queueTestDraw(1, 100, expiries[i]);
    fight.game->revertCheck(0);
    EXPECT_EQ(fight.enemy.getOrderTarget(), fight.ship) << kTaunts[i].faction;
    rng.queueTestDraw(1, 100, expiries[i] - 0.01);
    fight.game->revertCheck(0);
    EXPECT_EQ(OutpostGame::orderOf(fight.enemy), AiOrder::DefendLocation) << kTaunts[i].faction;
    EXPECT_FALSE(fight.enemy.getOrCreate<outpost::RevertFields>()->taunt_may_expire);
  }
}

TEST(OutpostEnemyComms, AShipWhoseFormerTargetIsGoneRevertsToRoaming) {
  EnemyGame fight(kTaunts[2].faction, kTaunts[2].ship_faction);
  const Entity target = fight.game->CpuShip().setTemplate("Adder MK5").setFaction("Dizede").setPosition(kX, kY + 9000);
  fight.enemy.orderDefendTarget(target);
  fight.taunt(kTaunts[2], 1);
  target.destroy();
  fight.game.host().rng().queueTestDraw(1, 100, 1);
  fight.game->revertCheck(0);
  EXPECT_EQ(OutpostGame::orderOf(fight.enemy), AiOrder::Roaming);
}

const ConsoleWidget* widget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets ? widgets->find(key) : nullptr;
}

TEST(OutpostEnemyComms, AFailedTauntMayStartADisruptionThatEndsInTheInitiatorsExplosion) {
  const Taunt& dizede = kTaunts[2];
  EnemyGame fight(dizede.faction, dizede.ship_faction);
  fight.game.seat(fight.ship, {"Relay", "Operations"});
  // No repair crew mends the systems while the countdown runs.
  fight.ship.setRepairCrewCount(0);
  // A failed taunt, then an immolation roll below 7 plus the difficulty of 1.
  fight.taunt(dizede, 90, 7.9);
  EXPECT_EQ(fight.game.page(fight.ship), "Subspace and time continuum disruption authorized");
  fight.ship.setSystemHealth("reactor", 0.5);
  fight.game.session.step();
  ASSERT_NE(widget(fight.ship, "continuum_timer_display"), nullptr);
  EXPECT_EQ(widget(fight.ship, "continuum_timer_display")->caption, "Disruption 30");
  EXPECT_EQ(widget(fight.ship, "continuum_timer_display_ops")->caption, "Disruption 30");
  fight.game.session.run(29);
  ASSERT_NE(widget(fight.ship, "continuum_timer_display"), nullptr);
  EXPECT_EQ(widget(fight.ship, "continuum_timer_display")->caption, "Disruption 0");
  // Every system is hit.
  Rng& rng = fight.game.host().rng();
  for (int system = 0; system < 9; ++system) rng.queueTestDraw(1, 100, 1);
  fight.game.session.run(1);
  EXPECT_FALSE(fight.enemy.isValid());
  EXPECT_EQ(widget(fight.ship, "continuum_timer_display"), nullptr);
  EXPECT_EQ(widget(fight.ship, "continuum_timer_display_ops"), nullptr);
  EXPECT_DOUBLE_EQ(fight.ship.getSystemHealth("reactor"), -0.25);
  EXPECT_DOUBLE_EQ(fight.ship.getSystemHealth("impulse"), 0);
  EXPECT_FALSE(fight.game->fieldsOf(fight.ship).continuum_target);
}

TEST(OutpostEnemyComms, ADisruptionWhoseInitiatorIsGoneDamagesNothing) {
  const Taunt& dizede = kTaunts[2];
  EnemyGame fight(dizede.faction, dizede.ship_faction);
  fight.taunt(dizede, 90, 1);
  fight.enemy.destroy();
  fight.game.session.run(32);
  EXPECT_DOUBLE_EQ(fight.ship.getSystemHealth("reactor"), 1);
  EXPECT_DOUBLE_EQ(fight.ship.getSystemHealth("impulse"), 1);
  EXPECT_FALSE(fight.game->fieldsOf(fight.ship).continuum_target);
}

// The first Dizede ship of the type that the ambush set up for the ship, or that the spawner made
// when `type` is empty; identified, with its mood and goods fixed before the first hail.
Entity dizedeShip(OutpostGame& game, Entity ship, std::string_view type) {
  Entity found;
  if (type.empty()) {
    found = game->spawnEnemies(kX + 2000, kY, 1, "Dizede", 10).ships.front();
  } else {
    game->Nebula().setPosition(kX, kY + 3000);
    EXPECT_TRUE(game->whammyTime(ship));
    for (const Entity e : game.all("CpuShip")) {
      if (!found.isValid() && e.getTypeName() == type && e.getFaction() == "Dizede") found = e;
    }
  }
  EXPECT_TRUE(found.isValid()) << type;
  CommsData& record = *found.getOrCreate<CommsData>();
  record.friendlyness = 50;
  record.goods = {{"gold", {1, 20}}};
  found.setScanned(true);
  return found;
}

TEST(OutpostEnemyComms, EveryShipOfTheWhammyTalksAndMayStartADisruptionAsASpawnedEnemyDoes) {
  const Taunt& dizede = kTaunts[2];
  const struct Case {
    const char* ship;
    std::string_view type;
  } cases[] = {{"the ambush's lead", "Starhammer V"},
               {"an ambush ship ahead", "Adder MK9"},
               {"an ambush ship behind", "Maniapak"},
               {"a spawned enemy", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ship);
    EnemyGame fight(dizede.faction, dizede.ship_faction);
    fight.enemy = dizedeShip(fight.game, fight.ship, c.type);
    // A failed taunt, then an immolation roll below 7 plus the difficulty of 1.
    fight.taunt(dizede, 90, 7.9);
    EXPECT_EQ(fight.game.page(fight.ship), "Subspace and time continuum disruption authorized");
    EXPECT_TRUE(fight.game->fieldsOf(fight.ship).continuum_target);
    EXPECT_EQ(fight.game->fieldsOf(fight.ship).continuum_initiator, fight.enemy);
  }
}

}  // namespace
}  // namespace tarnholm::testing_outpost
