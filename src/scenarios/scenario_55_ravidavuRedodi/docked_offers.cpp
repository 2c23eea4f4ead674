// The docked menu's side-plot rows: the home station's promised information and the offers of
// the stations the plots chose.
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

void RavidavuRedodi::promisedInformationOffer(Entity, Entity comms_target) {
  if (comms_target != homeStation || !infoPromised) return;
  if (!beamTimeUpgradeAvailable && !rotateUpgradeAvailable && !hullUpgradeAvailable) return;
  addCommsReply(_("upgrade-comms", "Request promised information"), [this](Entity source, Entity target) {
    if (!source.isValid() || !target.isValid()) return;
    setCommsMessage(_("upgrade-comms", "Remind me what information I promised"));
    if (beamTimeUpgradeAvailable) homeStationBeamTimeUpgrade(source, target);
    if (rotateUpgradeAvailable) homeStationRotateUpgrade(source, target);
    if (hullUpgradeAvailable) homeStationHullUpgrade(source, target);
    addBackToStation();
  });
}

void RavidavuRedodi::missionStationOffers(Entity comms_source, Entity comms_target) {
  if (comms_target == beamTimeBase) beamTimeStation(comms_source, comms_target);
  if (comms_target == rotateBase) rotateStation(comms_source, comms_target);
  if (comms_target == hullBase) hullStation(comms_source, comms_target);
  if (comms_target == shieldExpertStation) shieldExpertBase(comms_source, comms_target);
}

}  // namespace tarnholm
