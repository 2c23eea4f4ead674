// Ship names: a list per ship type, drawn without repeats, with the leftovers for every type.
#include "scenarios/scenario_60_captureFlag/capture_flag.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {

void CaptureFlag::setupTailoredShipAttributes() { playerShipNamesFor = shipNamePool(capture_flag::playerShipNameLists()); }

void CaptureFlag::namePlayer(Entity ship, std::string_view player_type) {
  if (recordOf(ship)->name) return;
  namePlayerShipRandomly(ship, player_type);
}

void CaptureFlag::namePlayerShipRandomly(Entity ship, std::string_view player_type) {
  if (const std::optional<std::string> name = takeShipName(*this, playerShipNamesFor, player_type)) {
    ship.setCallSign(*name);
  }
  recordOf(ship)->name = "set";
}

}  // namespace tarnholm
