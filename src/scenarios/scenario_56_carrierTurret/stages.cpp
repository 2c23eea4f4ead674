// The fleet steps of the later plot lines: each waits for its pursuit fleet to be destroyed, which
// counts a milestone and ends the line for now. The stage missions come with the station comms.
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

bool CarrierFighters::fleetGone(std::vector<Entity>& fleet) {
  const auto gone = std::ranges::find_if(fleet, [](const Entity& e) { return !e.isValid(); });
  if (gone != fleet.end()) {
    *gone = fleet.back();
    fleet.pop_back();
  }
  return fleet.empty();
}

void CarrierFighters::reputationBump(std::optional<Entity> through) {
  if (!through) through = getPlayerShip(-1);
  if (through && through->isValid()) through->addReputationPoints(rep_bump);
}

void CarrierFighters::destroyef2(double) {
  plot2name = "destroyef2";
  if (!fleetGone(ef2 ? *ef2 : ef2.emplace())) return;
  ++mission_milestones;
  reputationBump();
  plot2 = nullptr;
}

void CarrierFighters::destroyef3(double) {
  plot3name = "destroyef3";
  if (!fleetGone(ef3 ? *ef3 : ef3.emplace())) return;
  ++mission_milestones;
  reputationBump();
  plot3 = nullptr;
}

void CarrierFighters::destroyef4(double) {
  plot4name = "destroyef4";
  if (!fleetGone(ef4 ? *ef4 : ef4.emplace())) return;
  ++mission_milestones;
  plot4 = &CarrierFighters::doNotPush;
}

// The missions' steps, each only naming itself until the missions are played.
void CarrierFighters::upgradeShipSpin(double) { plot2name = "upgradeShipSpin"; }
void CarrierFighters::locateTargetEnemyBase(double) { plot2name = "locateTargetEnemyBase"; }
void CarrierFighters::rescueDyingScientist(double) { plot2name = "rescueDyingScientist"; }
void CarrierFighters::upgradeBeamDamage(double) { plot3name = "upgradeBeamDamage"; }
void CarrierFighters::tractorDisabledShip(double) { plot3name = "tractorDisabledShip"; }
void CarrierFighters::addTubeToShip(double) { plot3name = "addTubeToShip"; }
void CarrierFighters::spinScientist(double) { plot2name = "spinScientist"; }
void CarrierFighters::friendlyClue(double) { plot2name = "friendlyClue"; }
void CarrierFighters::getSickScientist(double) { plot2name = "getSickScientist"; }
void CarrierFighters::tubeOfficer(double) { plot3name = "tubeOfficer"; }
void CarrierFighters::beamPhysicist(double) { plot3name = "beamPhysicist"; }

}  // namespace tarnholm
