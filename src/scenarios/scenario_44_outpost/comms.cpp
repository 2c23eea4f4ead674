// The mission's own dialogues. Stations and ships answer with a greeting until their menus come.
#include "libs/comms_data.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

bool OutpostDefence::commsStation(Entity, Entity station) {
  if (!station.isValid()) return false;
  setCommsMessage(_("station-comms", "Greetings. We have nothing for you at the moment."));
  return true;
}

bool OutpostDefence::commsShip(Entity, Entity target) {
  if (!target.isValid()) return false;
  setCommsMessage(_("ship-comms", "We have nothing to say at the moment."));
  return true;
}

void OutpostDefence::goodsOnShip(Entity, CommsData&) {}

}  // namespace tarnholm
