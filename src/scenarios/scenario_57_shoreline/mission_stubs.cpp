// The parts of the play that come with the missions: their set-up functions and first steps,
// and the comms. Until then each keeps its place
// and does nothing, so that the picks, menus and slots already work as they will.
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

void Shoreline::chooseUndercutBase() {}
void Shoreline::chooseSensorBase() {}
void Shoreline::chooseSensorParts() {}
void Shoreline::chooseTraitorBase() {}
void Shoreline::chooseHorizonParts() {}
void Shoreline::chooseBeamRangeParts() {}
void Shoreline::chooseBeamDamageParts() {}
void Shoreline::chooseSpinBaseParts() {}
void Shoreline::impulseSpeedParts() {}
void Shoreline::undercutOrderMessage(double) {}
void Shoreline::stettorOrderMessage(double) {}
void Shoreline::horizonOrderMessage(double) {}
void Shoreline::traitorOrderMessage(double) {}
void Shoreline::beamRangeMessage(double) {}
void Shoreline::impulseSpeedMessage(double) {}
void Shoreline::spinMessage(double) {}
void Shoreline::quantumArtMessage(double) {}
void Shoreline::beamDamageMessage(double) {}

void Shoreline::commsStation(Entity, Entity) {
  setPlayers();
  setCommsMessage(_("station-comms", "Good day. We have nothing to offer you yet."));
}

void Shoreline::altShipComms(Entity, Entity) {
  setPlayers();
  setCommsMessage(_("ship-comms", "We have nothing to say to you yet."));
}

}  // namespace tarnholm
