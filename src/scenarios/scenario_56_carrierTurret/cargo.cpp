// Goods between the carrier and its docked fighters: a fighter hands its whole load over in one
// press, the carrier hands goods to a fighter a unit at a time from a menu of buttons; and the
// inventory buttons of every ship that has held goods.
#include "host/console_widgets.h"
#include "host/format.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

// The keys, orders and button state of one fighter's two ways of moving cargo.
struct CarrierFighters::CargoRoute {
  Entity CarrierFighters::*fighter;
  // Keys of the fighter's "Transfer Cargo" pair while it is shown.
  std::optional<std::string> CarrierFighters::*transfer_rel;
  std::optional<std::string> CarrierFighters::*transfer_ops;
  // Keys of the carrier's "+Cargo to" pair while it is shown.
  std::optional<std::string> CarrierFighters::*offer_rel;
  std::optional<std::string> CarrierFighters::*offer_ops;
  // The goods with buttons while the carrier's goods menu is open.
  std::optional<std::vector<std::string>> CarrierFighters::*menu;
  std::string_view transfer_rel_key;
  std::string_view transfer_ops_key;
  std::string_view offer_rel_key;
  std::string_view offer_ops_key;
  std::string_view good_key;
  std::string_view exit_rel_key;
  std::string_view exit_ops_key;
  std::string_view moved_rel_key;
  std::string_view moved_ops_key;
  std::string_view unit_rel_key;
  std::string_view unit_ops_key;
  double order;
};

namespace {

using Route = CarrierFighters::CargoRoute;

const Route kBladeRoute{&CarrierFighters::playerBlade,
                        &CarrierFighters::bladeTransferButton,
                        &CarrierFighters::bladeTransferButtonOp,
                        &CarrierFighters::carrier2bladeTransferButton,
                        &CarrierFighters::carrier2bladeTransferButtonOps,
                        &CarrierFighters::carrier2bladeTransferButtonList,
                        "bladeTransferButton",
                        "bladeTransferButtonOp",
                        "carrier2bladeTransferButton",
                        "carrier2bladeTransferButtonOps",
                        "blade_good",
                        "exitBladeCargoTransfer",
                        "exitBladeCargoTransferOps",
                        "bladeCargoTransferredMsg",
                        "bladeCargoTransferredMsgOp",
                        "blade_cargo_transfer_msg_rel",
                        "blade_cargo_transfer_msg_ops",
                        50};
const Route kPointRoute{&CarrierFighters::playerPoint,
                        &CarrierFighters::pointTransferButton,
                        &CarrierFighters::pointTransferButtonOp,
                        &CarrierFighters::carrier2pointTransferButton,
                        &CarrierFighters::carrier2pointTransferButtonOps,
                        &CarrierFighters::carrier2pointTransferButtonList,
                        "pointTransferButton",
                        "pointTransferButtonOp",
                        "carrier2pointTransferButton",
                        "carrier2pointTransferButtonOps",
                        "point_good",
                        "exitPointCargoTransfer",
                        "exitPointCargoTransferOps",
                        "pointCargoTransferredMsg",
                        "pointCargoTransferredMsgOp",
                        "point_cargo_transfer_msg_rel",
                        "point_cargo_transfer_msg_ops",
                        60};

// The inventory button of one console and the context of its caption.
struct InventoryConsole {
  std::string_view console;
  std::string_view key;
  std::string_view context;
};
constexpr InventoryConsole kInventoryConsoles[] = {
    {"Relay", "inventory_button_rel", "inventory-buttonRelay"},
    {"Operations", "inventory_button_ops", "inventory-buttonOperations"},
    {"Single", "inventory_button_pil", "inventory-buttonPilot"},
};
constexpr double kInventoryOrder = 23;

int freeSlots(Entity ship) { return CarrierFighters::fieldsOf(ship).cargo.value_or(0); }

bool carriesSomething(Entity ship) {
  const CarrierFighters::PlayerFields& fields = CarrierFighters::fieldsOf(ship);
  return fields.cargo.value_or(0) < fields.maxCargo;
}

bool hasWidget(Entity ship, std::string_view key) {
  const auto* widgets = ship.get<ConsoleWidgets>();
  return widgets && widgets->find(key);
}

// The message on the ship's Relay and Operations consoles where a crew member sits, each worded
// in its console's context.
template <class Text>
void tellCrewedRelayAndOperations(Entity ship, std::string_view relay_key, std::string_view operations_key, Text text) {
  if (ship.hasPlayerAtPosition("Relay")) ship.addCustomMessage("Relay", relay_key, text("-msgRelay"));
  if (ship.hasPlayerAtPosition("Operations")) ship.addCustomMessage("Operations", operations_key, text("-msgOperations"));
}

void removeKeyed(Entity ship, std::optional<std::string>& key) {
  if (!key) return;
  ship.removeCustom(*key);
  key.reset();
}

}  // namespace

// ---- the offers, every running tick -------------------------------------------------------------

void CarrierFighters::cargoTransfer() {
  for (const Route* route : {&kBladeRoute, &kPointRoute}) fighterCargoOffer(*route);
  for (const Route* route : {&kBladeRoute, &kPointRoute}) carrierCargoOffer(*route);
}

void CarrierFighters::fighterCargoOffer(const CargoRoute& route) {
  const Entity fighter = this->*route.fighter;
  const bool offered = playerCarrier.isValid() && freeSlots(playerCarrier) > 0 && fighter.isValid() &&
                       fighter.isDocked(playerCarrier) && carriesSomething(fighter);
  std::optional<std::string>& rel = this->*route.transfer_rel;
  std::optional<std::string>& ops = this->*route.transfer_ops;
  if (offered && !rel) {
    const auto press = [this, &route] { fighterLoadToCarrier(route); };
    fighter.addCustomButton("Relay", route.transfer_rel_key, _("-buttonRelay", "Transfer Cargo"), press);
    fighter.addCustomButton("Operations", route.transfer_ops_key, _("-buttonOperations", "Transfer Cargo"), press);
    rel = route.transfer_rel_key;
    ops = route.transfer_ops_key;
  } else if (!offered && rel && fighter.isValid()) {
    removeKeyed(fighter, rel);
    removeKeyed(fighter, ops);
  }
}

void CarrierFighters::carrierCargoOffer(const CargoRoute& route) {
  const Entity fighter = this->*route.fighter;
  const bool offered = fighter.isValid() && freeSlots(fighter) > 0 && playerCarrier.isValid() &&
                       fighter.isDocked(playerCarrier) && carriesSomething(playerCarrier);
  std::optional<std::vector<std::string>>& menu = this->*route.menu;
  if (offered) {
    if (menu) {
      openCargoMenu(route);
    } else if (!(this->*route.offer_rel)) {
      const std::string caption = format("+Cargo to %s", fighter.getCallSign());
      const auto press = [this, &route] { openCargoMenu(route); };
      playerCarrier.addCustomButton("Relay", route.offer_rel_key, caption, press, route.order);
      playerCarrier.addCustomButton("Operations", route.offer_ops_key, caption, press, route.order);
      this->*route.offer_rel = route.offer_rel_key;
      this->*route.offer_ops = route.offer_ops_key;
    }
    return;
  }
  removeKeyed(playerCarrier, this->*route.offer_rel);
  removeKeyed(playerCarrier, this->*route.offer_ops);
  // An open menu stays marked open, so that it comes back as soon as the offer holds again.
  if (menu) removeGoodButtons(route, *menu);
  playerCarrier.removeCustom(route.exit_rel_key);
  playerCarrier.removeCustom(route.exit_ops_key);
}

// ---- the carrier's goods menu -------------------------------------------------------------------

void CarrierFighters::openCargoMenu(const CargoRoute& route) {
  removeKeyed(playerCarrier, this->*route.offer_rel);
  removeKeyed(playerCarrier, this->*route.offer_ops);
  std::optional<std::vector<std::string>>& menu = this->*route.menu;
  if (menu) removeGoodButtons(route, *menu);
  menu.emplace();
  const std::string fighter = (this->*route.fighter).getCallSign();
  double order = route.order;
  for (const auto& [good, count] : fieldsOf(playerCarrier).goods) {
    if (count <= 0) continue;
    menu->push_back(good);
    const std::string caption = format("%s to %s", goodDesc(good), fighter);
    const auto press = [this, &route, good = good] { carrierUnitToFighter(route, good); };
    order += 1;
    playerCarrier.addCustomButton("Relay", std::string(route.good_key) + good, caption, press, order);
    playerCarrier.addCustomButton("Operations", std::string(route.good_key) + good + "ops", caption, press, order);
  }
  const std::string close = format("-%s Cargo", fighter);
  const auto press = [this, &route] { closeCargoMenu(route); };
  playerCarrier.addCustomButton("Relay", route.exit_rel_key, close, press, route.order);
  playerCarrier.addCustomButton("Operations", route.exit_ops_key, close, press, route.order);
}

void CarrierFighters::closeCargoMenu(const CargoRoute& route) {
  std::optional<std::vector<std::string>>& menu = this->*route.menu;
  if (menu) removeGoodButtons(route, *menu);
  menu.reset();
  playerCarrier.removeCustom(route.exit_rel_key);
  playerCarrier.removeCustom(route.exit_ops_key);
}

void CarrierFighters::removeGoodButtons(const CargoRoute& route, const std::vector<std::string>& goods) {
  for (const std::string& good : goods) {
    playerCarrier.removeCustom(std::string(route.good_key) + good);
    playerCarrier.removeCustom(std::string(route.good_key) + good + "ops");
  }
}

// ---- moving the goods ---------------------------------------------------------------------------

void CarrierFighters::carrierUnitToFighter(const CargoRoute& route, std::string_view good) {
  const Entity fighter = this->*route.fighter;
  if (!playerCarrier.isValid() || !fighter.isValid()) return;
  PlayerFields& from = fieldsOf(playerCarrier);
  PlayerFields& to = fieldsOf(fighter);
  const auto held = from.goods.find(good);
  if (held == from.goods.end() || held->second < 1 || to.cargo.value_or(0) < 1) return;
  ++to.goods[std::string(good)];
  to.cargo = *to.cargo - 1;
  --held->second;
  from.cargo = from.cargo.value_or(0) + 1;
  const std::string notice =
      format("One %s transferred from %s to %s.", goodDesc(good), playerCarrier.getCallSign(), fighter.getCallSign());
  playerCarrier.addCustomMessage("Relay", route.unit_rel_key, notice);
  playerCarrier.addCustomMessage("Operations", route.unit_ops_key, notice);
}

void CarrierFighters::fighterLoadToCarrier(const CargoRoute& route) {
  const Entity fighter = this->*route.fighter;
  if (!playerCarrier.isValid() || !fighter.isValid()) return;
  PlayerFields& from = fieldsOf(fighter);
  PlayerFields& to = fieldsOf(playerCarrier);
  int load = 0;
  for (const auto& [good, count] : from.goods) load += count;
  if (load > to.cargo.value_or(0)) {
    tellCrewedRelayAndOperations(fighter, "insufficientCarrierCargoSpaceMsg", "insufficientCarrierCargoSpaceMsgOp",
                                 [&](std::string_view context) {
                                   return format(_(context, "Insufficient space on %s to accept your cargo transfer"),
                                                 playerCarrier.getCallSign());
                                 });
    return;
  }
  for (auto& [good, count] : from.goods) {
    if (count <= 0) continue;
    to.goods[good] += count;
    to.cargo = to.cargo.value_or(0) - count;
    from.cargo = from.cargo.value_or(0) + count;
    count = 0;
  }
  tellCrewedRelayAndOperations(fighter, route.moved_rel_key, route.moved_ops_key, [&](std::string_view context) {
    return format(_(context, "Cargo aboard %s transferred to %s"), fighter.getCallSign(), playerCarrier.getCallSign());
  });
  playerCarrier.addToShipLog(format("Cargo transferred from %s", fighter.getCallSign()), "Magenta");
}

// ---- inventory ----------------------------------------------------------------------------------

void CarrierFighters::updatePlayerInventoryButton(Entity p) {
  if (fieldsOf(p).goods.empty()) return;
  for (const InventoryConsole& c : kInventoryConsoles) {
    if (hasWidget(p, c.key)) continue;
    p.addCustomButton(
        c.console, c.key, _(c.context, "Inventory"),
        [this, p, &c] { p.addCustomMessage(c.console, "inventory_message", playerShipCargoInventory(p)); },
        kInventoryOrder);
  }
}

std::string CarrierFighters::playerShipCargoInventory(Entity p) {
  constexpr std::string_view kContext = "inventory-msgRelay";
  std::string text = format(_(kContext, "%s Current cargo:"), p.getCallSign());
  const PlayerFields& fields = fieldsOf(p);
  for (const auto& [good, count] : fields.goods) text = format(_(kContext, "%s\n     %s: %i"), text, goodDesc(good), count);
  if (fields.goods.empty()) text = format(_(kContext, "%s\n     Empty"), text);
  return format(_(kContext, "%s\nAvailable space: %i"), text, fields.cargo.value_or(0));
}

}  // namespace tarnholm
