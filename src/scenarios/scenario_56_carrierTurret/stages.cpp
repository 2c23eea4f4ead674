// The fleet steps of the later plot lines: each waits for its fleet to be destroyed, which counts a
// milestone and opens the line's next mission (the fourth line has the one episode).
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
  plot2 = &CarrierFighters::chooseNextPlot2line;
}

void CarrierFighters::destroyef3(double) {
  plot3name = "destroyef3";
  if (!fleetGone(ef3 ? *ef3 : ef3.emplace())) return;
  ++mission_milestones;
  reputationBump();
  plot3 = &CarrierFighters::chooseNextPlot3line;
}

void CarrierFighters::destroyef4(double) {
  plot4name = "destroyef4";
  if (!fleetGone(ef4 ? *ef4 : ef4.emplace())) return;
  ++mission_milestones;
  plot4 = &CarrierFighters::doNotPush;
}

}  // namespace tarnholm
