// Player ships: creation.
#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"

namespace tarnholm {

Entity Environment::PlayerSpaceship() {
  const Entity ship = createEntity();
  // Every faction that exists now knows the ship fully; factions made later have no entry for it.
  Patch<ScanStateRecord> scan_state;
  scan_state.set(&ScanStateRecord::allow_simple_scan, true);
  for (const Entity faction : getEntitiesWithComponent(FactionInfoRecord::kName)) {
    scan_state.elements.push_back(
        Patch<ScanStateEntry>().set(&ScanStateEntry::faction, faction).set(&ScanStateEntry::state, ScanState::Full));
  }
  ship.getOrCreate<PlayerControl>();
  ship.getOrCreate<ShipLog>();
  ship.getOrCreate<CustomShipFunctions>();
  ship.assign(Patch<Transform>().set(&Transform::rotation, random(0, 360)));
  ship.assign(Patch<Callsign>().set(&Callsign::callsign, generateRandomCallSign()));
  ship.assign(scan_state);
  ship.setFaction(default_player_ship_faction);
  return ship;
}

}  // namespace tarnholm
