// A device that a station has rigged hails the crew once the crew's comms are free.
#include "libs/mission_kit/player_ships.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

void ZezezoviraRud::talkToNovaDemo(Entity p) {
  nova::PlayerFields* fields = p.get<nova::PlayerFields>();
  if (!fields || !fields->connect_to_nova || !availableForComms(p)) return;
  // Cleared first: the device's call sign may add a component, which moves the ship's fields.
  fields->connect_to_nova = false;
  const Entity device = nova_demo_artifact.isValid() ? nova_demo_artifact : final_nova_artifact;
  if (!device.isValid()) return;
  // The crew sees who is calling; the device goes nameless again at once.
  device.setCallSign(_("artifact-comms", "Anomalous object"));
  device.openCommsTo(p);
  device.setCallSign("");
}

}  // namespace tarnholm
