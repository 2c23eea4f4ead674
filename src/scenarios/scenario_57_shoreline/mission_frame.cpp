// What the required and optional missions share: the crews they talk to, the ships and stations
// they choose, and how a mission ends.
#include "libs/utils.h"
#include "scenarios/scenario_57_shoreline/named_station.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

void Shoreline::toAllPlayers(std::string_view text) {
  for (const Entity p : slotShips(*this, kSlots)) p.addToShipLog(text, "Magenta");
}

std::optional<Entity> Shoreline::closestPlayerShip(Entity target) {
  std::optional<Entity> closest;
  double best = 0;
  for (const Entity p : slotShips(*this, kSlots)) {
    const double d = distance(p, target);
    if (!closest || d < best) {
      closest = p;
      best = d;
    }
  }
  return closest;
}

Entity Shoreline::farthestMissionTransport(Entity from) const {
  Entity farthest;
  double best = 0;
  for (const Entity transport : mission_transport_list) {
    if (!transport.isValid()) continue;
    const double d = distance(transport, from);
    if (!farthest.isValid() || d > best) {
      farthest = transport;
      best = d;
    }
  }
  return farthest;
}

std::string Shoreline::stationCallSign(Entity station) const {
  if (station.isValid()) return station.getCallSign();
  for (const shoreline::NamedStation& row : shoreline::namedStations()) {
    if (this->*row.handle == station) return std::string(row.call_sign);
  }
  return station.getCallSign();
}

bool Shoreline::chooseMissionFreighter(Entity& chosen, Entity from) const {
  if (chosen != Entity()) return true;
  const Entity farthest = farthestMissionTransport(from);
  if (!farthest.isValid()) return false;
  chosen = farthest;
  return true;
}

Entity Shoreline::firstExisting(std::initializer_list<Entity> bases) {
  for (const Entity base : bases) {
    if (base.isValid()) return base;
  }
  return Entity();
}

Entity Shoreline::firstStanding(std::span<Entity Shoreline::* const> order) const {
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    if ((this->*order[i]).isValid()) return this->*order[i];
  }
  return this->*order.back();
}

void Shoreline::doubleImpulse(Entity ship) { ship.setImpulseMaxSpeed(ship.getImpulseMaxSpeed().forward * 2); }

void Shoreline::endMission(Step Shoreline::*slot, std::optional<std::string>& state, std::string_view button) {
  state = "done";
  this->*slot = nullptr;
  removeMissionButton(button);
}

void Shoreline::winRequiredMission(std::optional<std::string>& state, std::optional<std::string>& rep, double reward,
                                   std::string_view button) {
  requiredMissionCount += 1;
  secondaryOrders.clear();
  rewardOnce(rep, reward);
  endMission(&Shoreline::plotR, state, button);
}

void Shoreline::rewardOnce(std::optional<std::string>& rep, double amount) {
  if (rep == "awarded") return;
  const std::vector<Entity> players = slotShips(*this, kSlots);
  if (!players.empty()) players.front().addReputationPoints(amount);
  rep = "awarded";
}

}  // namespace tarnholm
