#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "host/registries.h"

namespace tarnholm {

class Host;

/// The ship-template builder, run by the template definitions when the host starts:
/// `ShipTemplate(host).setName("Adder MK5").setModel("AdlerLaserScoutYellow").setHull(50)...`.
/// Every method writes at once and returns the builder, so the order of calls matters.
class ShipTemplate {
 public:
  /// A new template with the initial records: radar trace, short-range radar sharing and the
  /// standard ship dialogue.
  explicit ShipTemplate(Host& host);

  // identity, type and crew
  ShipTemplate& setName(std::string_view name);
  ShipTemplate& setLocaleName(std::string_view name);
  ShipTemplate& setClass(std::string_view dock_class, std::string_view dock_subclass);
  ShipTemplate& setDescription(std::string_view description);
  ShipTemplate& setType(std::string_view template_type);
  ShipTemplate& hidden();
  ShipTemplate& setDefaultAI(std::string_view default_ai);
  ShipTemplate& setRepairCrewCount(int amount);

  // model, radar icon and docking
  /// Raises "Failed to find model: " and the name for an unknown model.
  ShipTemplate& setModel(std::string_view model_data_name);
  ShipTemplate& setRadarTrace(std::string_view trace);
  ShipTemplate& setExternalDockClasses(std::initializer_list<std::string_view> classes);
  ShipTemplate& setDockClasses(std::initializer_list<std::string_view> classes);
  ShipTemplate& setInternalDockClasses(std::initializer_list<std::string_view> classes);
  ShipTemplate& setSharesEnergyWithDocked(bool enabled);
  ShipTemplate& setRepairDocked(bool enabled);
  ShipTemplate& setRestocksScanProbes(bool enabled);
  ShipTemplate& setRestocksMissilesDocked(bool enabled);

  // beam mounts (index from 0)
  ShipTemplate& setBeamWeapon(int index, double arc, double direction, double range, double cycle_time,
                              double damage);
  ShipTemplate& setBeam(int index, double arc, double direction, double range, double cycle_time, double damage);
  ShipTemplate& setBeamWeaponTurret(int index, double arc, double direction, double rotation_rate);
  ShipTemplate& setBeamTexture(int index, std::string_view texture);
  ShipTemplate& setBeamWeaponEnergyPerFire(int index, double amount);
  ShipTemplate& setBeamWeaponHeatPerFire(int index, double amount);

  // missile tubes and stocks (index from 0)
  ShipTemplate& setTubes(int amount, double loading_time);
  ShipTemplate& setTubeLoadTime(int index, double time);
  ShipTemplate& weaponTubeAllowMissle(int index, std::string_view type);
  ShipTemplate& weaponTubeDisallowMissle(int index, std::string_view type);
  ShipTemplate& setWeaponTubeExclusiveFor(int index, std::string_view type);
  ShipTemplate& setTubeDirection(int index, double direction);
  ShipTemplate& setTubeSize(int index, std::string_view size);
  ShipTemplate& setWeaponStorage(std::string_view type, double amount);

  // hull, shields, energy and drives
  ShipTemplate& setHull(double amount);
  ShipTemplate& setShields(std::initializer_list<double> levels);
  ShipTemplate& setEnergyStorage(double amount);
  /// Reverse speed and acceleration default to the forward values.
  ShipTemplate& setSpeed(double forward_speed, double turn_rate, double forward_acceleration,
                         std::optional<double> reverse_speed = std::nullopt,
                         std::optional<double> reverse_acceleration = std::nullopt);
  ShipTemplate& setCombatManeuver(double boost, double strafe);
  ShipTemplate& setWarpSpeed(double speed);
  ShipTemplate& setJumpDrive(bool enabled);
  ShipTemplate& setJumpDriveRange(double min, double max);
  ShipTemplate& setCloaking(bool enabled);

  // rooms and doors
  ShipTemplate& addRoom(double x, double y, double w, double h);
  ShipTemplate& addRoomSystem(double x, double y, double w, double h, std::string_view system);
  ShipTemplate& addDoor(double x, double y, bool horizontal);

  // sensors, sound and capability switches
  ShipTemplate& setLongRangeRadarRange(double range);
  ShipTemplate& setShortRangeRadarRange(double range);
  ShipTemplate& setImpulseSoundFile(std::string_view sfx);
  ShipTemplate& setCanScan(bool enabled);
  ShipTemplate& setCanHack(bool enabled);
  ShipTemplate& setCanCombatManeuver(bool enabled);
  ShipTemplate& setCanSelfDestruct(bool enabled);
  ShipTemplate& setCanLaunchProbe(bool enabled);
  ShipTemplate& setCanDock(bool enabled);

  /// A new template with deep copies of every field, named `new_name`; not in the player list.
  ShipTemplate copy(std::string_view new_name) const;

  const std::shared_ptr<ShipTemplateData>& data() const { return data_; }

 private:
  Host& host_;
  std::shared_ptr<ShipTemplateData> data_;
};

}  // namespace tarnholm
