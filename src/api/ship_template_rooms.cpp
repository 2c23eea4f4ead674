// The ship-template builder: rooms and doors, sensors, sound and capability switches.
#include <string>

#include "api/ship_template.h"
#include "api/ship_template_records.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

using ship_template_records::switchPresence;

// ---- rooms and doors --------------------------------------------------------------------------

ShipTemplate& ShipTemplate::addRoom(double x, double y, double w, double h) {
  auto& rooms = data_->components.getOrCreate<InternalRooms>();
  rooms.elements.push_back(
      Patch<InternalRoom>().set(&InternalRoom::position, Vec2{x, y}).set(&InternalRoom::size, Vec2{w, h}));
  return *this;
}

ShipTemplate& ShipTemplate::addRoomSystem(double x, double y, double w, double h, std::string_view system) {
  addRoom(x, y, w, h);
  data_->components.find<InternalRooms>()->elements.back().set(&InternalRoom::system,
                                                               std::optional<std::string>(system));
  return *this;
}

ShipTemplate& ShipTemplate::addDoor(double x, double y, bool horizontal) {
  auto& rooms = data_->components.getOrCreate<InternalRooms>();
  std::vector<Door> doors = std::move(rooms.value.doors);
  doors.push_back({x, y, horizontal});
  rooms.set(&InternalRooms::doors, std::move(doors));
  return *this;
}

// ---- sensors, sound and capability switches ---------------------------------------------------

ShipTemplate& ShipTemplate::setLongRangeRadarRange(double range) {
  if (auto* radar = data_->components.find<LongRangeRadar>()) radar->set(&LongRangeRadar::long_range, range);
  return *this;
}

ShipTemplate& ShipTemplate::setShortRangeRadarRange(double range) {
  if (auto* radar = data_->components.find<LongRangeRadar>()) radar->set(&LongRangeRadar::short_range, range);
  return *this;
}

ShipTemplate& ShipTemplate::setImpulseSoundFile(std::string_view sfx) {
  if (auto* engine = data_->components.find<ImpulseEngine>()) {
    engine->set(&ImpulseEngine::sound, &ImpulseSound::file, std::string(sfx));
  }
  return *this;
}

ShipTemplate& ShipTemplate::setCanScan(bool enabled) {
  switchPresence<ScienceScanner>(data_->components, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setCanHack(bool enabled) {
  switchPresence<HackingDevice>(data_->components, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setCanCombatManeuver(bool enabled) {
  switchPresence<CombatManeuveringThrusters>(data_->components, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setCanSelfDestruct(bool enabled) {
  switchPresence<SelfDestruct>(data_->components, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setCanLaunchProbe(bool enabled) {
  switchPresence<ScanProbeLauncher>(data_->components, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setCanDock(bool enabled) {
  if (enabled) {
    data_->components.getOrCreate<DockingPort>();
  } else {
    data_->components.remove<DockingPort>();
  }
  return *this;
}

}  // namespace tarnholm
