#pragma once

#include <cassert>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "host/components/ship.h"

namespace tarnholm::early {

/// The task a trainee ship is in; `task_list` gives the step of each. The names are those the
/// orders page and the GM see.
enum class Task {
  None,
  Dock,
  CompletedDock,
  Scan,
  CompletedScan,
  DestroyFreighter,
  CompletedDestroyFreighter,
  AssistFreighter,
  CompletedAssistFreighter,
  Research,
  CompletedResearch,
  ResearchCleanup,
  Bonus,
};

/// A task's hand-over: unset, "start" once the home station has hailed, "sent" once the crew has
/// accepted; the research hand-over goes on to "no more messages" when the ship is equipped.
enum class Hail { None, Start, Sent, NoMoreMessages };

/// One freighter of the scan task and what the crew reported of it.
struct ScanTarget {
  Entity ship{};
  std::string name{};
  std::string faction{};
  std::optional<double> single_scan_clock{};
  std::optional<double> full_scan_clock{};
  std::string typeName{};
  /// "unidentified" once the ship is gone unreported.
  std::optional<std::string> identified_type{};
  int shield_frequency = 0;
  /// -1000 once the ship is gone unreported.
  std::optional<int> identified_frequency{};
  std::optional<double> type_report_clock{};
  std::optional<double> frequency_report_clock{};
};

/// One Radadir marauder of the assist task.
struct Marauder {
  Entity ship{};
  std::string name{};
  std::optional<double> destroyed_clock{};
};

/// The research of one orbital body.
struct ResearchRecord {
  Entity body{};
  bool researched = false;
  /// The start of the close approach under way; none while nobody observes the body.
  std::optional<double> start_scan_clock{};
};

/// The exercise's script fields of a player ship. A respawned ship is a new entity and starts
/// with none of them: `ship.getOrCreate<TraineeShip>()`.
struct TraineeShip {
  // ---- identity and placement ----
  /// The slot, 1 to 32.
  std::optional<int> pidx{};
  std::optional<std::string> control_code{};
  /// Trainees only.
  Entity home_station{};
  Entity nemesis_station{};
  std::optional<double> start_x{};
  std::optional<double> start_y{};
  /// Bearing of the start from the terrain centre, 0 east.
  std::optional<double> angle{};
  /// Free cargo slots.
  int cargo = 0;
  /// Good to the count carried; entries stay at 0.
  std::map<std::string, int, std::less<>> goods{};

  // ---- task machine and the dock task ----
  Task task = Task::None;
  double start_heading = 0.0;
  std::optional<int> dock_shield_frequency{};
  std::optional<int> dock_beam_frequency{};
  /// The ship's docking port while the protocol keeps it off: a port switched back on comes
  /// without the class that stations dock by.
  std::optional<DockingPort> port_while_off{};
  std::optional<std::string> protocol_source{};
  /// The help pop-ups sent: console key to text.
  std::map<std::string, std::string, std::less<>> crutch_messages{};
  Hail start_dock_message = Hail::None;
  std::optional<double> dock_start_clock{};
  std::optional<double> dock_end_clock{};
  std::optional<double> dock_max_velocity{};
  std::optional<double> dock_engineer_missile_zero_clock{};
  std::optional<double> dock_set_shield_clock{};
  std::optional<double> dock_set_beam_clock{};
  std::optional<double> dock_call_port_authority_clock{};
  bool dock_task = false;

  // ---- scan task ----
  std::optional<std::vector<ScanTarget>> scan_targets{};
  Hail scan_message = Hail::None;
  std::optional<double> scan_start_clock{};
  std::optional<double> scan_end_clock{};
  bool scan_task = false;

  // ---- destroy-freighter task ----
  Hail destroy_freighter_message = Hail::None;
  std::optional<double> destroy_freighter_start_clock{};
  std::optional<double> destroy_freighter_end_clock{};
  std::optional<int> destroy_freighter_remaining_HVLI{};
  bool destroy_freighter_task = false;

  // ---- assist-freighter task ----
  Entity assist_freighter{};
  int assist_freighter_integer_health_max = 0;
  std::vector<Marauder> assist_freighter_marauders{};
  Hail assist_freighter_message = Hail::None;
  std::optional<double> assist_freighter_start_clock{};
  std::optional<double> assist_freighter_scanned_clock{};
  std::optional<double> assist_freighter_fully_scanned_clock{};
  Hail assist_freighter_attack_warning = Hail::None;
  std::optional<double> assist_freighter_end_clock{};
  bool assist_freighter_task = false;
  bool assist_freighter_parts = false;
  std::optional<double> assist_freighter_parts_clock{};
  std::optional<int> assist_freighter_reported_damage{};
  std::optional<double> assist_freighter_reported_damage_clock{};
  bool assist_freighter_contacted = false;
  std::optional<double> assist_freighter_contacted_clock{};
  std::optional<double> assist_freighter_fixed_clock{};
  std::optional<double> complete_my_nemesis_clock{};

  // ---- research and bonus tasks ----
  std::optional<std::vector<ResearchRecord>> orbital_body_research{};
  Hail research_message = Hail::None;
  std::optional<double> research_start_clock{};
  std::optional<double> research_end_clock{};
  bool research_task = false;
  std::optional<std::vector<Entity>> research_fleet{};
  std::optional<double> research_fleet_clock{};
  std::optional<std::string> orbit_research_button_rel{};
  std::optional<std::string> orbit_research_button_ops{};
  std::optional<std::string> orbit_research_status_message_rel{};
  std::optional<std::string> orbit_research_status_message_ops{};
  std::optional<std::string> orbital_body_scanned_message_sci{};
  std::optional<std::string> orbital_body_scanned_message_ops{};
  bool completed_research_message = false;
  bool completed_research_cleanup_message = false;
  bool player_waiting_message = false;
  bool bonus_partially_completed_message = false;
  /// The danger of the next first defence fleet this ship calls up; none counts as 1.
  std::optional<double> nemesis_danger{};

  // ---- a disruption authorised by a taunted enemy ----
  bool continuum_target = false;
  Entity continuum_initiator{};

  /// The station lends the repair of combat manoeuvring only to a ship marked so.
  bool combat_maneuver_capable = false;
  /// Whose damage destroyed the ship, for its destruction callback.
  Entity destroyed_by{};
};

/// A trainee's home station.
struct HomeStation {
  std::string home_player_name{};
  /// Compass heading from the terrain centre out through the station.
  double heading_angle = 0.0;
  double neb_x = 0.0;
  double neb_y = 0.0;
};

/// A Radadir station placed against a trainee, and its defenders.
struct NemesisStation {
  std::string victim_name{};
  /// None until the first fleet.
  std::optional<std::vector<Entity>> defense_fleet{};
  std::optional<double> defense_fleet_spawn_clock{};
};

/// A defender of a nemesis station: the place of its station's record in `nemesis_stations`.
struct NemesisDefender {
  std::size_t nemesis_index = 0;
};

/// Why a station lacks a docking service, drawn once per station.
struct ServiceFailReasons {
  std::optional<std::string> probe_fail_reason{};
  std::optional<std::string> repair_fail_reason{};
  std::optional<std::string> energy_fail_reason{};
};

/// A transport kept travelling between stations: when a docked one is sent on.
struct TransportStay {
  std::optional<double> undock_delay{};
};

/// A launched scan probe: the point it was sent to, and whether it has reached it.
struct ProbeArrival {
  std::optional<Vec2> target{};
  bool arrived = false;
};

/// What an enemy ship did before a taunt or a plea changed it.
struct OriginalOrders {
  std::optional<std::string> original_order{};
  std::optional<std::string> original_faction{};
  Entity original_target{};
  std::optional<double> original_target_x{};
  std::optional<double> original_target_y{};
  bool taunt_may_expire = false;
  bool amenability_may_expire = false;
};

/// The ship's fields, made when missing; `p` must exist. Valid until the next creation or removal.
inline TraineeShip& fieldsOf(Entity p) {
  assert(p.isValid());
  return *p.getOrCreate<TraineeShip>();
}

}  // namespace tarnholm::early
