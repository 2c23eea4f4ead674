// Goods between the carrier and its fighters: the offers by their conditions, tick by tick, the
// whole load and the single unit, the goods menus, the inventory buttons and presses that come
// too late.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

using PlayerFields = CarrierFighters::PlayerFields;

// A carrier mission whose fighters have docked, with what each ship carries set by the test.
class CargoGame : public CarrierGame {
 public:
  CargoGame() : CarrierGame({{"Carrier", "Saipan"}, {"Fighter1", "Striker"}, {"Fighter2", "ZX-Lindworm"}}) {
    session.run(0.1);
    EXPECT_TRUE(blade().isDocked(carrier()));
    EXPECT_TRUE(point().isDocked(carrier()));
  }
  Entity carrier() { return scenario().playerCarrier; }
  Entity blade() { return scenario().playerBlade; }
  Entity point() { return scenario().playerPoint; }
  /// Puts `units` of `good` aboard, each filling a slot.
  static void load(Entity ship, std::string_view good, int units) {
    PlayerFields& fields = CarrierFighters::fieldsOf(ship);
    fields.goods[std::string(good)] += units;
    fields.cargo = *fields.cargo - units;
  }
  static PlayerFields& fields(Entity ship) { return CarrierFighters::fieldsOf(ship); }
  static std::string caption(Entity ship, std::string_view key) {
    const ConsoleWidget* w = widget(ship, key);
    return w ? w->caption : std::string();
  }
};

TEST(CarrierCargo, TheFighterOffersItsLoadOnlyWhileEveryConditionHolds) {
  // One condition fails at a time; a carrier with one free slot already makes the offer.
  const struct {
    const char* what;
    int carrier_free;
    bool fighter_loaded;
    bool docked;
    bool offered;
  } cases[] = {{"all hold", 3, true, true, true},
               {"one free slot on the carrier", 1, true, true, true},
               {"carrier full", 0, true, true, false},
               {"fighter empty", 3, false, true, false},
               {"fighter undocked", 3, true, false, false}};
  for (const auto& c : cases) {
    CargoGame game;
    CargoGame::fields(game.carrier()).cargo = c.carrier_free;
    if (c.fighter_loaded) CargoGame::load(game.blade(), "gold", 2);
    if (!c.docked) game.session.undock(game.blade());
    game.session.step();
    EXPECT_EQ(CargoGame::caption(game.blade(), "bladeTransferButton"), c.offered ? "Transfer Cargo" : "") << c.what;
    EXPECT_EQ(CargoGame::caption(game.blade(), "bladeTransferButtonOp"), c.offered ? "Transfer Cargo" : "") << c.what;
    EXPECT_EQ(widget(game.point(), "pointTransferButton"), nullptr) << c.what << ": the other fighter carries nothing";
  }
}

TEST(CarrierCargo, TheOffersComeAndGoTickByTick) {
  CargoGame game;
  CargoGame::load(game.point(), "food", 1);
  game.session.step();
  ASSERT_NE(widget(game.point(), "pointTransferButton"), nullptr);
  CargoGame::fields(game.carrier()).cargo = 0;
  game.session.step();
  EXPECT_EQ(widget(game.point(), "pointTransferButton"), nullptr);
  EXPECT_EQ(widget(game.point(), "pointTransferButtonOp"), nullptr);
  EXPECT_FALSE(game->pointTransferButton);
  CargoGame::fields(game.carrier()).cargo = 1;
  game.session.step();
  EXPECT_NE(widget(game.point(), "pointTransferButtonOp"), nullptr);
}

TEST(CarrierCargo, TheWholeLoadMovesToTheCarrier) {
  CargoGame game;
  game.host().players().seatCrew(game.blade(), "Relay");
  CargoGame::load(game.blade(), "gold", 2);
  CargoGame::load(game.blade(), "food", 1);
  CargoGame::load(game.carrier(), "gold", 1);
  const int carrier_free = *CargoGame::fields(game.carrier()).cargo;
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(game.blade(), "bladeTransferButton"));
  EXPECT_EQ(CargoGame::fields(game.carrier()).goods["gold"], 3);
  EXPECT_EQ(CargoGame::fields(game.carrier()).goods["food"], 1);
  EXPECT_EQ(*CargoGame::fields(game.carrier()).cargo, carrier_free - 3);
  EXPECT_EQ(CargoGame::fields(game.blade()).goods["gold"], 0);
  EXPECT_EQ(*CargoGame::fields(game.blade()).cargo, CargoGame::fields(game.blade()).maxCargo);
  const std::string moved = "Cargo aboard " + game.blade().getCallSign() + " transferred to " + game.carrier().getCallSign();
  EXPECT_EQ(CargoGame::caption(game.blade(), "bladeCargoTransferredMsg"), moved);
  EXPECT_EQ(widget(game.blade(), "bladeCargoTransferredMsgOp"), nullptr) << "no one at Operations";
  EXPECT_EQ(CarrierGame::lastLogEntry(game.carrier()), "Cargo transferred from " + game.blade().getCallSign());
  game.session.step();
  EXPECT_EQ(widget(game.blade(), "bladeTransferButton"), nullptr) << "nothing left to offer";
}

TEST(CarrierCargo, WithoutRoomOnTheCarrierNothingMovesAndCrewedConsolesAreTold) {
  const struct {
    const char* seat;
    const char* told;
    const char* silent;
  } cases[] = {{"Relay", "insufficientCarrierCargoSpaceMsg", "insufficientCarrierCargoSpaceMsgOp"},
               {"Operations", "insufficientCarrierCargoSpaceMsgOp", "insufficientCarrierCargoSpaceMsg"}};
  for (const auto& c : cases) {
    CargoGame game;
    game.host().players().seatCrew(game.point(), c.seat);
    CargoGame::load(game.point(), "tritanium", 2);
    CargoGame::fields(game.carrier()).cargo = 1;
    game.session.step();
    ASSERT_TRUE(game.session.pressButton(game.point(), "pointTransferButton")) << c.seat;
    EXPECT_EQ(CargoGame::fields(game.point()).goods["tritanium"], 2);
    EXPECT_EQ(*CargoGame::fields(game.carrier()).cargo, 1);
    EXPECT_FALSE(CargoGame::fields(game.carrier()).goods.contains("tritanium"));
    EXPECT_EQ(CargoGame::caption(game.point(), c.told),
              "Insufficient space on " + game.carrier().getCallSign() + " to accept your cargo transfer")
        << c.seat;
    EXPECT_EQ(widget(game.point(), c.silent), nullptr) << c.seat;
  }
}

TEST(CarrierCargo, TheCarrierOffersEachDockedFighterItsGoodsUnderItsOwnOrder) {
  CargoGame game;
  CargoGame::load(game.carrier(), "gold", 2);
  game.session.step();
  const ConsoleWidget* to_blade = widget(game.carrier(), "carrier2bladeTransferButton");
  ASSERT_NE(to_blade, nullptr);
  EXPECT_EQ(to_blade->caption, "+Cargo to " + game.blade().getCallSign());
  EXPECT_EQ(to_blade->order, 50);
  const ConsoleWidget* to_point = widget(game.carrier(), "carrier2pointTransferButtonOps");
  ASSERT_NE(to_point, nullptr);
  EXPECT_EQ(to_point->position, "Operations");
  EXPECT_EQ(to_point->order, 60);
  // A fighter without a free slot is offered nothing.
  CargoGame::fields(game.blade()).cargo = 0;
  game.session.step();
  EXPECT_EQ(widget(game.carrier(), "carrier2bladeTransferButton"), nullptr);
  EXPECT_NE(widget(game.carrier(), "carrier2pointTransferButton"), nullptr);
}

TEST(CarrierCargo, TheGoodsMenuMovesOneUnitAtATimeAndFollowsTheStock) {
  CargoGame game;
  CargoGame::load(game.carrier(), "gold", 1);
  CargoGame::load(game.carrier(), "food", 2);
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(game.carrier(), "carrier2bladeTransferButton"));
  EXPECT_EQ(widget(game.carrier(), "carrier2bladeTransferButton"), nullptr);
  EXPECT_EQ(widget(game.carrier(), "carrier2bladeTransferButtonOps"), nullptr);
  const std::string blade = game.blade().getCallSign();
  EXPECT_EQ(CargoGame::caption(game.carrier(), "blade_goodgold"), "gold to " + blade);
  EXPECT_EQ(CargoGame::caption(game.carrier(), "blade_goodfoodops"), "food to " + blade);
  EXPECT_EQ(CargoGame::caption(game.carrier(), "exitBladeCargoTransfer"), "-" + blade + " Cargo");
  const int blade_free = *CargoGame::fields(game.blade()).cargo;
  const int carrier_free = *CargoGame::fields(game.carrier()).cargo;
  ASSERT_TRUE(game.session.pressButton(game.carrier(), "blade_goodgold"));
  EXPECT_EQ(CargoGame::fields(game.blade()).goods["gold"], 1);
  EXPECT_EQ(*CargoGame::fields(game.blade()).cargo, blade_free - 1);
  EXPECT_EQ(CargoGame::fields(game.carrier()).goods["gold"], 0);
  EXPECT_EQ(*CargoGame::fields(game.carrier()).cargo, carrier_free + 1);
  EXPECT_EQ(CargoGame::caption(game.carrier(), "blade_cargo_transfer_msg_ops"),
            "One gold transferred from " + game.carrier().getCallSign() + " to " + blade + ".");
  // A second press of the stale button finds no gold and moves nothing.
  ASSERT_TRUE(game.session.pressButton(game.carrier(), "blade_goodgold"));
  EXPECT_EQ(CargoGame::fields(game.blade()).goods["gold"], 1);
  game.session.step();
  EXPECT_EQ(widget(game.carrier(), "blade_goodgold"), nullptr) << "gold ran out";
  EXPECT_NE(widget(game.carrier(), "blade_goodfood"), nullptr);
  // The fighter's last free slot filled: the whole menu goes, and comes back once there is room.
  CargoGame::fields(game.blade()).cargo = 0;
  game.session.step();
  EXPECT_EQ(widget(game.carrier(), "blade_goodfood"), nullptr);
  EXPECT_EQ(widget(game.carrier(), "exitBladeCargoTransfer"), nullptr);
  EXPECT_TRUE(game->carrier2bladeTransferButtonList) << "the menu stays marked open";
  CargoGame::fields(game.blade()).cargo = 1;
  game.session.step();
  EXPECT_NE(widget(game.carrier(), "blade_goodfood"), nullptr);
  EXPECT_EQ(widget(game.carrier(), "carrier2bladeTransferButton"), nullptr) << "straight back to the menu";
}

TEST(CarrierCargo, ClosingTheMenuBringsBackTheOffer) {
  CargoGame game;
  CargoGame::load(game.carrier(), "gold", 1);
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(game.carrier(), "carrier2pointTransferButtonOps"));
  ASSERT_NE(widget(game.carrier(), "point_goodgold"), nullptr);
  EXPECT_EQ(widget(game.carrier(), "point_goodgold")->order, 61);
  ASSERT_TRUE(game.session.pressButton(game.carrier(), "exitPointCargoTransferOps"));
  EXPECT_EQ(widget(game.carrier(), "point_goodgold"), nullptr);
  EXPECT_EQ(widget(game.carrier(), "exitPointCargoTransfer"), nullptr);
  EXPECT_FALSE(game->carrier2pointTransferButtonList);
  game.session.step();
  EXPECT_NE(widget(game.carrier(), "carrier2pointTransferButton"), nullptr);
}

TEST(CarrierCargo, TheInventoryButtonsComeWithTheFirstGoodAndStay) {
  CargoGame game;
  const Entity ship = game.carrier();
  game.session.step();
  EXPECT_EQ(widget(ship, "inventory_button_rel"), nullptr) << "no goods held yet";
  CargoGame::load(ship, "gold", 1);
  game.session.step();
  for (const char* key : {"inventory_button_rel", "inventory_button_ops", "inventory_button_pil"}) {
    ASSERT_NE(widget(ship, key), nullptr) << key;
    EXPECT_EQ(widget(ship, key)->caption, "Inventory");
    EXPECT_EQ(widget(ship, key)->order, 23);
  }
  CargoGame::fields(ship).goods["gold"] = 0;
  CargoGame::fields(ship).cargo = CargoGame::fields(ship).maxCargo;
  game.session.step();
  ASSERT_TRUE(game.session.pressButton(ship, "inventory_button_ops"));
  const ConsoleWidget* message = widget(ship, "inventory_message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->position, "Operations");
  EXPECT_EQ(message->caption, ship.getCallSign() + " Current cargo:\n     gold: 0\nAvailable space: " +
                                  std::to_string(CargoGame::fields(ship).maxCargo));
}

TEST(CarrierCargo, AnEmptyHoldReadsEmpty) {
  CargoGame game;
  EXPECT_EQ(game->playerShipCargoInventory(game.point()),
            game.point().getCallSign() + " Current cargo:\n     Empty\nAvailable space: " +
                std::to_string(CargoGame::fields(game.point()).maxCargo));
}

TEST(CarrierCargo, APressAfterTheCarrierIsLostMovesNothing) {
  CargoGame game;
  CargoGame::load(game.blade(), "gold", 1);
  game.session.step();
  ASSERT_NE(widget(game.blade(), "bladeTransferButton"), nullptr);
  game.carrier().destroy();
  ASSERT_TRUE(game.session.pressButton(game.blade(), "bladeTransferButton"));
  EXPECT_EQ(CargoGame::fields(game.blade()).goods["gold"], 1);
  game.session.step();
  EXPECT_EQ(widget(game.blade(), "bladeTransferButton"), nullptr);
}

}  // namespace
}  // namespace tarnholm::testing_carrier
