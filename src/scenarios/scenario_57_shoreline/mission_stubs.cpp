// The comms of the mission's stations and ships, still to come. Until then each keeps its place
// and answers with one line.
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

void Shoreline::altShipComms(Entity comms_source, Entity comms_target) {
  setPlayers();
  setCommsMessage(_("ship-comms", "We have nothing to say to you yet."));
  neutralFriendlyFreighterComms(comms_source, comms_target);
}

}  // namespace tarnholm
