// The one player ship: its set-up once per ship, its fields, the inventory buttons and the cargo
// report in the ship's log.
#include "host/format.h"
#include "libs/mission_kit/worn_systems.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

ZavareDuzaverod::PlayerFields& ZavareDuzaverod::fieldsOf(Entity p) {
  static PlayerFields scratch;
  PlayerFields* fields = p.getOrCreate<PlayerFields>();
  if (fields) return *fields;
  // A ship gone mid-call: a record that nothing reads back.
  scratch = PlayerFields{};
  return scratch;
}

ZavareDuzaverod::StationFields& ZavareDuzaverod::stationFieldsOf(Entity station) {
  static StationFields scratch;
  StationFields* fields = station.getOrCreate<StationFields>();
  if (fields) return *fields;
  scratch = StationFields{};
  return scratch;
}

std::string ZavareDuzaverod::goodDesc(std::string_view good) { return _("trade-comms", good); }

void ZavareDuzaverod::setPlayer() {
  // Without a ship in play (the crew's was lost) the last one stays in `player`, invalid.
  if (const std::optional<Entity> first = getPlayerShip(-1)) player = *first;
  if (!player.isValid()) return;
  PlayerFields& fields = fieldsOf(player);
  if (fields.name_assigned) return;
  const bool striker = player.getTypeName() == "Striker";
  if (const std::optional<std::string> name =
          takeShipName(*this, player_ship_names, striker ? "Striker" : kLeftovers)) {
    player.setCallSign(*name);
  }
  if (striker) {
    player.setImpulseMaxSpeed(60);
    fields.shipScore = 8;
    fields.maxCargo = 4;
    player.setFaction(plot_faction);
  } else {
    fields.shipScore = 24;
    fields.maxCargo = 5;
  }
  fields.cargo = fields.maxCargo;
  fields.maxRepairCrew = static_cast<int>(player.getRepairCrewCount());
  crew_health_.trackSystems(player);
  player.addReputationPoints(20);
  fields.name_assigned = true;
}

void ZavareDuzaverod::addInventoryButtons() {
  if (!player.isValid()) return;
  PlayerFields& fields = fieldsOf(player);
  const bool holds_goods = std::ranges::any_of(fields.goods, [](const auto& good) { return good.second > 0; });
  if (!holds_goods) return;
  const auto report = [this] { playerShipCargoInventory(player); };
  if (!fields.inventory_button_rel) {
    fields.inventory_button_rel = "inventory_button_rel";
    player.addCustomButton("Relay", *fields.inventory_button_rel, _("inventory-buttonRelay", "Inventory"), report);
  }
  if (!fields.inventory_button_ops) {
    fields.inventory_button_ops = "inventory_button_ops";
    player.addCustomButton("Operations", *fields.inventory_button_ops, _("inventory-buttonOperations", "Inventory"),
                           report);
  }
}

void ZavareDuzaverod::playerShipCargoInventory(Entity p) {
  p.addToShipLog(format(_("inventory-shipLog", "%s Current cargo:"), p.getCallSign()), "Yellow");
  const PlayerFields& fields = fieldsOf(p);
  for (const auto& [good, count] : fields.goods) {
    p.addToShipLog(format(_("inventory-shipLog", "     %s: %i"), goodDesc(good), count), "Yellow");
  }
  if (fields.goods.empty()) p.addToShipLog(_("inventory-shipLog", "     Empty"), "Yellow");
  p.addToShipLog(format(_("inventory-shipLog", "Available space: %i"), fields.cargo), "Yellow");
}

}  // namespace tarnholm
