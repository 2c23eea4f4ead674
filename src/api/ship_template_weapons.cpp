// The ship-template builder: beam mounts, missile tubes and stocks.
#include <algorithm>
#include <string>
#include <vector>

#include "api/ship_template.h"
#include "api/ship_template_records.h"
#include "host/components/all.h"
#include "host/components/missile_types.h"
#include "host/host.h"

namespace tarnholm {

using ship_template_records::elementAt;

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
  if (const MissileType* missile = findMissileType(type)) {
    tubes.set(&MissileTubes::magazine, missile->storage, amount).set(&MissileTubes::magazine, missile->max, amount);
  }
  return *this;
}

}  // namespace tarnholm
