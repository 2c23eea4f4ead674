#include "api/ship_template.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/components/all.h"
#include "host/components/missile_types.h"
#include "host/host.h"
#include "host/script_error.h"

namespace tarnholm {
namespace {

// Element `index` (from 0) of T's list in the template; null when the template has no such element.
template <class T>
Patch<typename T::Element>* elementAt(ComponentRecords& components, int index)
  requires HasElementList<T>
{
  auto* record = components.find<T>();
  if (!record || index < 0 || static_cast<std::size_t>(index) >= record->elements.size()) return nullptr;
  return &record->elements[static_cast<std::size_t>(index)];
}

template <class T>
void switchPresence(ComponentRecords& components, bool enabled) {
  if (enabled) {
    components.set<T>();
  } else {
    components.remove<T>();
  }
}

std::vector<std::string> classList(std::initializer_list<std::string_view> classes) {
  return {classes.begin(), classes.end()};
}

}  // namespace

ShipTemplate::ShipTemplate(Host& host) : host_(host), data_(std::make_shared<ShipTemplateData>()) {
  auto& components = data_->components;
  components.set(Patch<RadarTrace>()
                     .set(&RadarTrace::icon, std::string("radar/ship.png"))
                     .set(&RadarTrace::radius, 300.0 * 0.8)
                     .set(&RadarTrace::max_size, 1024.0)
                     .set(&RadarTrace::color_by_faction, true)
                     .set(&RadarTrace::arrow_if_not_scanned, true));
  components.set<ShareShortRangeRadar>();
  components.set(Patch<CommsReceiver>().set(&CommsReceiver::script, std::string("comms_ship")));
}

// ---- identity, type and crew ------------------------------------------------------------------

ShipTemplate& ShipTemplate::setName(std::string_view name) {
  host_.registries().ship_templates.insert_or_assign(std::string(name), data_);
  data_->components.set(
      Patch<TypeName>().set(&TypeName::type_name, std::string(name)).set(&TypeName::localized, std::string(name)));
  return *this;
}

ShipTemplate& ShipTemplate::setLocaleName(std::string_view name) {
  data_->components.getOrCreate<TypeName>().set(&TypeName::localized, std::string(name));
  return *this;
}

ShipTemplate& ShipTemplate::setClass(std::string_view dock_class, std::string_view dock_subclass) {
  Patch<DockingPort> port;
  port.set(&DockingPort::dock_class, std::string(dock_class))
      .set(&DockingPort::dock_subclass, std::string(dock_subclass));
  if (data_->type.empty() || data_->type == "ship") port.set(&DockingPort::auto_reload_missiles, true);
  data_->components.set(std::move(port));
  return *this;
}

ShipTemplate& ShipTemplate::setDescription(std::string_view description) {
  data_->description = std::string(description);
  return *this;
}

ShipTemplate& ShipTemplate::setType(std::string_view template_type) {
  data_->type = std::string(template_type);
  auto& components = data_->components;
  if (template_type == "playership") {
    host_.registries().player_ship_templates.push_back(data_);
    components.set<Reactor>();
    components.set<Coolant>();
    components.set<SelfDestruct>();
    components.set<ScienceScanner>();
    components.set<ScanProbeLauncher>();
    components.set<HackingDevice>();
    components.set<LongRangeRadar>();
    components.set<RadarLink>();
    components.set<Waypoints>();
    components.set<CommsTransmitter>();
    components.remove<CommsReceiver>();
    components.remove<AiController>();
    if (auto* port = components.find<DockingPort>()) port->set(&DockingPort::auto_reload_missiles, false);
  } else if (template_type == "station") {
    components.getOrCreate<DockingBay>()
        .set(&DockingBay::repair, true)
        .set(&DockingBay::restock_probes, true)
        .set(&DockingBay::share_energy, true);
    if (auto* trace = components.find<RadarTrace>(); trace && trace->value.icon == "radar/ship.png") {
      trace->set(&RadarTrace::icon, std::string("radar/blip.png"));
    }
    components.set(Patch<CommsReceiver>().set(&CommsReceiver::script, std::string("comms_station")));
  }
  return *this;
}

ShipTemplate& ShipTemplate::hidden() {
  data_->hidden = true;
  return *this;
}

ShipTemplate& ShipTemplate::setDefaultAI(std::string_view default_ai) {
  data_->components.set(Patch<AiController>().set(&AiController::new_name, std::string(default_ai)));
  return *this;
}

ShipTemplate& ShipTemplate::setRepairCrewCount(int amount) {
  data_->repair_crew_count = amount;
  return *this;
}

// ---- model, radar icon and docking ------------------------------------------------------------

ShipTemplate& ShipTemplate::setModel(std::string_view model_data_name) {
  const auto model = host_.registries().findModel(model_data_name);
  if (!model) throw ScriptError("Failed to find model: " + std::string(model_data_name));
  data_->model_data_name = std::string(model_data_name);
  auto& components = data_->components;
  components.setAll(model->components);
  const auto* physics = components.find<Physics>();
  auto* trace = components.find<RadarTrace>();
  if (physics && trace) {
    const PhysicsSize& size = physics->value.size;
    const double radius = size.box ? std::hypot(size.box->x, size.box->y) * 0.5 : size.radius * 0.8;
    trace->set(&RadarTrace::radius, radius);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setRadarTrace(std::string_view trace) {
  data_->components.getOrCreate<RadarTrace>().set(&RadarTrace::icon, "radar/" + std::string(trace));
  return *this;
}

ShipTemplate& ShipTemplate::setExternalDockClasses(std::initializer_list<std::string_view> classes) {
  data_->components.getOrCreate<DockingBay>().set(&DockingBay::external_dock_classes, classList(classes));
  return *this;
}

ShipTemplate& ShipTemplate::setDockClasses(std::initializer_list<std::string_view> classes) {
  return setExternalDockClasses(classes);
}

ShipTemplate& ShipTemplate::setInternalDockClasses(std::initializer_list<std::string_view> classes) {
  data_->components.getOrCreate<DockingBay>().set(&DockingBay::internal_dock_classes, classList(classes));
  return *this;
}

ShipTemplate& ShipTemplate::setSharesEnergyWithDocked(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::share_energy, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setRepairDocked(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::repair, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setRestocksScanProbes(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::restock_probes, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setRestocksMissilesDocked(bool enabled) {
  if (auto* bay = data_->components.find<DockingBay>()) bay->set(&DockingBay::restock_missiles, enabled);
  return *this;
}

// ---- beam mounts ------------------------------------------------------------------------------

ShipTemplate& ShipTemplate::setBeamWeapon(int index, double arc, double direction, double range, double cycle_time,
                                          double damage) {
  if (index < 0) return *this;
  const auto slot = static_cast<std::size_t>(index);
  auto& beams = data_->components.getOrCreate<BeamWeapons>();
  Patch<BeamMount>& mount = beams.element(slot);
  mount = Patch<BeamMount>()
              .set(&BeamMount::arc, arc)
              .set(&BeamMount::direction, direction)
              .set(&BeamMount::range, range)
              .set(&BeamMount::cycle_time, cycle_time)
              .set(&BeamMount::damage, damage);

  // The mount sits where the model puts beam point index + 1, scaled like the mesh.
  if (data_->model_data_name) {
    if (const auto model = host_.registries().findModel(*data_->model_data_name);
        model && model->beam_positions && slot < model->beam_positions->size()) {
      double scale = 1.0;
      if (const auto* mesh = model->components.find<MeshRender>();
          mesh && mesh->names(static_cast<std::size_t>(fieldIndex<MeshRender>(&MeshRender::scale)))) {
        scale = mesh->value.scale;
      }
      const Vec3 point = (*model->beam_positions)[slot];
      mount.set(&BeamMount::position, Vec3{point.x * scale, point.y * scale, point.z * scale});
    }
  }

  if (range <= 0.0 && slot + 1 == beams.elements.size()) beams.elements.pop_back();
  return *this;
}

ShipTemplate& ShipTemplate::setBeam(int index, double arc, double direction, double range, double cycle_time,
                                    double damage) {
  return setBeamWeapon(index, arc, direction, range, cycle_time, damage);
}

ShipTemplate& ShipTemplate::setBeamWeaponTurret(int index, double arc, double direction, double rotation_rate) {
  if (auto* mount = elementAt<BeamWeapons>(data_->components, index)) {
    mount->set(&BeamMount::turret_arc, arc)
        .set(&BeamMount::turret_direction, direction)
        .set(&BeamMount::turret_rotation_rate, rotation_rate);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setBeamTexture(int index, std::string_view texture) {
  if (auto* mount = elementAt<BeamWeapons>(data_->components, index)) {
    mount->set(&BeamMount::texture, std::string(texture));
  }
  return *this;
}

ShipTemplate& ShipTemplate::setBeamWeaponEnergyPerFire(int index, double amount) {
  if (auto* mount = elementAt<BeamWeapons>(data_->components, index)) {
    mount->set(&BeamMount::energy_per_beam_fire, amount);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setBeamWeaponHeatPerFire(int index, double amount) {
  if (auto* mount = elementAt<BeamWeapons>(data_->components, index)) {
    mount->set(&BeamMount::heat_per_beam_fire, amount);
  }
  return *this;
}

// ---- missile tubes and stocks -----------------------------------------------------------------

ShipTemplate& ShipTemplate::setTubes(int amount, double loading_time) {
  auto& tubes = data_->components.getOrCreate<MissileTubes>();
  const auto count = static_cast<std::size_t>(std::max(amount, 0));
  for (std::size_t n = 0; n < count; ++n) tubes.element(n).set(&MissileTube::load_time, loading_time);
  if (tubes.elements.size() > count) tubes.elements.resize(count);
  return *this;
}

ShipTemplate& ShipTemplate::setTubeLoadTime(int index, double time) {
  if (auto* tube = elementAt<MissileTubes>(data_->components, index)) tube->set(&MissileTube::load_time, time);
  return *this;
}

ShipTemplate& ShipTemplate::weaponTubeAllowMissle(int index, std::string_view type) {
  if (auto* tube = elementAt<MissileTubes>(data_->components, index)) {
    if (const MissileType* missile = findMissileType(type)) tube->set(missile->allow, true);
  }
  return *this;
}

ShipTemplate& ShipTemplate::weaponTubeDisallowMissle(int index, std::string_view type) {
  if (auto* tube = elementAt<MissileTubes>(data_->components, index)) {
    if (const MissileType* missile = findMissileType(type)) tube->set(missile->allow, false);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setWeaponTubeExclusiveFor(int index, std::string_view type) {
  if (auto* tube = elementAt<MissileTubes>(data_->components, index)) {
    for (const MissileType& each : kMissileTypes) tube->set(each.allow, false);
    if (const MissileType* missile = findMissileType(type)) tube->set(missile->allow, true);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setTubeDirection(int index, double direction) {
  if (auto* tube = elementAt<MissileTubes>(data_->components, index)) tube->set(&MissileTube::direction, direction);
  return *this;
}

ShipTemplate& ShipTemplate::setTubeSize(int index, std::string_view size) {
  if (auto* tube = elementAt<MissileTubes>(data_->components, index)) tube->set(&MissileTube::size, std::string(size));
  return *this;
}

ShipTemplate& ShipTemplate::setWeaponStorage(std::string_view type, double amount) {
  auto& tubes = data_->components.getOrCreate<MissileTubes>();
  if (const MissileType* missile = findMissileType(type)) tubes.set(missile->storage, amount).set(missile->max, amount);
  return *this;
}

// ---- hull, shields, energy and drives ---------------------------------------------------------

ShipTemplate& ShipTemplate::setHull(double amount) {
  data_->components.set(Patch<Hull>().set(&Hull::current, amount).set(&Hull::max, amount));
  return *this;
}

ShipTemplate& ShipTemplate::setShields(std::initializer_list<double> levels) {
  auto& shields = data_->components.getOrCreate<Shields>();
  shields.elements.clear();
  for (double level : levels) {
    shields.elements.push_back(
        Patch<ShieldSegment>().set(&ShieldSegment::level, level).set(&ShieldSegment::max, level));
  }
  return *this;
}

ShipTemplate& ShipTemplate::setEnergyStorage(double amount) {
  data_->components.set(Patch<Reactor>().set(&Reactor::max_energy, amount).set(&Reactor::energy, amount));
  return *this;
}

ShipTemplate& ShipTemplate::setSpeed(double forward_speed, double turn_rate, double forward_acceleration,
                                     std::optional<double> reverse_speed,
                                     std::optional<double> reverse_acceleration) {
  auto& components = data_->components;
  components.getOrCreate<ManeuveringThrusters>().set(&ManeuveringThrusters::speed, turn_rate);
  components.getOrCreate<ImpulseEngine>()
      .set(&ImpulseEngine::max_speed_forward, forward_speed)
      .set(&ImpulseEngine::max_speed_reverse, reverse_speed.value_or(forward_speed))
      .set(&ImpulseEngine::acceleration_forward, forward_acceleration)
      .set(&ImpulseEngine::acceleration_reverse, reverse_acceleration.value_or(forward_acceleration));
  return *this;
}

ShipTemplate& ShipTemplate::setCombatManeuver(double boost, double strafe) {
  data_->components.getOrCreate<CombatManeuveringThrusters>()
      .set(&CombatManeuveringThrusters::boost_speed, boost)
      .set(&CombatManeuveringThrusters::strafe_speed, strafe);
  return *this;
}

ShipTemplate& ShipTemplate::setWarpSpeed(double speed) {
  if (speed <= 0.0) {
    data_->components.remove<WarpDrive>();
  } else {
    data_->components.getOrCreate<WarpDrive>().set(&WarpDrive::speed_per_level, speed);
  }
  return *this;
}

ShipTemplate& ShipTemplate::setJumpDrive(bool enabled) {
  switchPresence<JumpDrive>(data_->components, enabled);
  return *this;
}

ShipTemplate& ShipTemplate::setJumpDriveRange(double min, double max) {
  data_->components.getOrCreate<JumpDrive>().set(&JumpDrive::min_distance, min).set(&JumpDrive::max_distance, max);
  return *this;
}

ShipTemplate& ShipTemplate::setCloaking(bool /*enabled*/) { return *this; }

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
  if (auto* engine = data_->components.find<ImpulseEngine>()) engine->set(&ImpulseEngine::sound, std::string(sfx));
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

// ---- copying ----------------------------------------------------------------------------------

ShipTemplate ShipTemplate::copy(std::string_view new_name) const {
  ShipTemplate result(host_);
  ShipTemplateData& to = *result.data_;
  to.components.setAll(data_->components);
  to.type = data_->type;
  to.description = data_->description;
  to.hidden = data_->hidden;
  to.repair_crew_count = data_->repair_crew_count;
  to.model_data_name = data_->model_data_name;
  result.setName(new_name);
  return result;
}

}  // namespace tarnholm
