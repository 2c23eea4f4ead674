#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/entity_handle.h"
#include "core/math_types.h"

namespace tarnholm {

/// What a player ship's crew asked for that no component records: orders for the simulation to
/// carry out, and the settings of console controls. Attached by the crew commands. Each order
/// field holds the latest order of its kind (lists: every order in order of asking); the
/// simulation clears what it has carried out. The settings stay as the crew left them.
struct CrewRequests {
  enum class Docking { None, Dock, Undock, Abort };
  enum class SelfDestruct { None, Activate, Cancel };
  struct TubeOrder {
    int tube = 0;
    /// The missile type to load, as the missile types spell it; empty: unload the tube.
    std::string load;
  };
  struct TubeFiring {
    int tube = 0;
    /// No entity: fire in the tube's own direction.
    EntityHandle target;
  };
  struct DestructCode {
    int request = 0;  // 0 is code A
    int code = 0;
  };

  // Helm.
  std::optional<double> target_rotation;  // degrees, 0 east
  std::optional<double> impulse;          // -1 full reverse to 1 full forward
  std::optional<int> warp;                // level, 0 or more
  std::optional<double> jump;             // map units along the heading
  bool abort_jump = false;
  std::optional<double> combat_boost;  // -1 to 1
  Docking docking = Docking::None;
  EntityHandle dock_target;

  // Weapons and science.
  std::vector<TubeOrder> tube_orders;
  std::vector<TubeFiring> tube_firings;
  /// No entity: no scan asked for.
  EntityHandle scan_target;
  std::vector<Vec2> probe_launches;
  /// The probe to link science to; an empty handle asks to unlink.
  std::optional<EntityHandle> science_link;

  /// A request for one system: the level asked for, and the system's place in the host's list of
  /// systems, found when the crew asked, so that the simulation looks nothing up by name.
  struct SystemRequest {
    std::size_t system = 0;
    double level = 0.0;
  };
  // Engineering settings: requests by system name, power 1.0 and coolant 10 for 100 percent;
  // the systems' levels follow them.
  std::map<std::string, SystemRequest, std::less<>> power_requests;
  std::map<std::string, SystemRequest, std::less<>> coolant_requests;
  /// Repair crews go by themselves to the rooms of damaged systems.
  bool auto_repair = false;
  SelfDestruct self_destruct = SelfDestruct::None;
  std::vector<DestructCode> destruct_codes;

  // Main screen settings.
  std::string main_screen_setting;
  std::string main_screen_overlay;
};

}  // namespace tarnholm
