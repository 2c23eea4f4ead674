#include "comms/util_random_transports.h"

#include <algorithm>
#include <string>

#include "host/components/all.h"
#include "host/host.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

constexpr double kCheckInterval = 5.0;  // seconds between looks at the traffic
constexpr std::size_t kMaxTransports = 8;
constexpr std::size_t kTransportsPerStation = 2;

}  // namespace

std::vector<Entity> RandomTransports::stations() const {
  std::vector<Entity> found;
  for (const Entity e : host().getEntitiesWithComponent("docking_bay")) {
    if (isObjectType(e, "SpaceStation")) found.push_back(e);
  }
  return found;
}

void RandomTransports::sendToAnotherStation(Entity transport, const std::vector<Entity>& stations) {
  const auto docked = transport.getDockedWith();
  std::vector<Entity> choices;
  for (const Entity station : stations) {
    if (!docked || station != *docked) choices.push_back(station);
  }
  if (choices.empty()) return;
  transport.orderDock(choices[static_cast<std::size_t>(irandom(1, static_cast<int>(choices.size()))) - 1]);
}

void RandomTransports::launchTransport(const std::vector<Entity>& stations) {
  const Entity from = stations[static_cast<std::size_t>(irandom(1, static_cast<int>(stations.size()))) - 1];
  const auto position = from.getPosition();
  if (!position) return;
  const int rows = irandom(1, 5);
  const int columns = irandom(1, 5);
  const std::string hull = "Transport" + std::to_string(rows) + "x" + std::to_string(columns);
  const std::string name = host().registries().findTemplate(hull) ? hull : "Transport1x1";
  Entity transport = CpuShip().setTemplate(name).setFaction("Independent").setCommsScript("comms_supply_drop");
  const double angle = random(0, 360);
  const double distance = random(2000, 4000);
  const Vec2 offset = vectorFromAngle(angle, distance);
  transport.setPosition(position->x + offset.x, position->y + offset.y);
  sendToAnotherStation(transport, stations);
  transports_.push_back(transport);
}

void RandomTransports::update(double delta) {
  until_check_ -= delta;
  if (until_check_ > 0.0) return;
  until_check_ = kCheckInterval;

  std::erase_if(transports_, [](Entity t) { return !t.isValid(); });
  const std::vector<Entity> all_stations = stations();
  if (all_stations.size() < 2) return;
  for (const Entity transport : transports_) {
    const auto* ai = transport.get<AiController>();
    const bool idle = !ai || ai->orders != AiOrder::Dock || !ai->order_target.isValid();
    if (idle || transport.getDockedWith()) sendToAnotherStation(transport, all_stations);
  }
  const std::size_t wanted = std::min(kMaxTransports, all_stations.size() * kTransportsPerStation);
  if (transports_.size() < wanted) launchTransport(all_stations);
}

}  // namespace tarnholm

TARNHOLM_SCRIPT(RandomTransports)
