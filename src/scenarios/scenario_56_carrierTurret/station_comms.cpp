// The stations' dialogue: for now only what every hail does first, bringing new player ships into
// the mission; the menus come with the station services.
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

void CarrierFighters::commsStation(Entity, Entity) { setPlayers(); }

}  // namespace tarnholm
