// The mission's station dialogue. Until its pages come, a hail only sets up the player ships, as
// every hail does first.
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

void RavidavuRedodi::commsStation(Entity, Entity) { setPlayers(); }

}  // namespace tarnholm
