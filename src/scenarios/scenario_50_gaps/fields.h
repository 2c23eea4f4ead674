#pragma once

// The gap state of the ring mission and the script fields it keeps on entities, one struct per
// kind of entity, attached like components (`ship.getOrCreate<PlayerFields>()`).
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_traffic.h"

namespace tarnholm::gaps {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

/// The four gaps of the ring, one on each axis.
enum class Gap : std::size_t { north, south, east, west };
inline constexpr std::size_t kGapCount = 4;

/// What the sensor checks and the zone graphics know of one gap.
struct GapState {
  /// Mines within 1.5 U of the centre at the last check; -1 before the first.
  int ObjCount = -1;
  /// The verdict of the last check, and of the one before.
  bool Closed = false;
  bool prevClosed = false;
  /// Closed for good.
  bool Met = false;
  /// Normal: mines on the positive and on the negative side of the centre line.
  std::array<int, 2> div1{};
  /// Hard: mines in the band sections 1 to 4.
  std::array<int, 4> div2{};
  /// A report asked for the zone graphic.
  bool gap_graphic = false;
  /// 1 to 6 while the graphic runs.
  std::optional<int> gap_phase;
  double gap_angle = 0;
  /// The hexagon first, then the section zones.
  std::vector<Entity> gap_zones;
  /// The scenario time after which the next step runs.
  std::optional<double> gap_time;
};

/// What the mission records on a player ship.
struct PlayerFields {
  bool nameAssigned = false;
  bool initialRep = false;
  std::optional<double> shipScore;
  int maxCargo = 0;
  /// Free cargo slots; unset until the set-up that also sets the health baselines.
  std::optional<int> cargo;
  int maxRepairCrew = 0;
  /// Good to the count aboard; absent until the first good arrives.
  std::optional<Map<int>> goods;
  /// The crew health check's marks.
  CrewHealthRecord crew;
};

/// What the mission records on a station beside its comms record.
struct StationFields {
  /// The missile types it offers, rolled once.
  std::optional<bool> nukeAvail;
  std::optional<bool> empAvail;
  std::optional<bool> homeAvail;
  std::optional<bool> mineAvail;
  std::optional<bool> hvliAvail;
  /// Built at the first "Where can I find particular goods?" here.
  std::optional<std::vector<GoodsRumour>> goodsKnowledge;
};

/// A transport: the station it docks at, and the upkeeps it still waits there.
using TransportFields = RouteFields;

}  // namespace tarnholm::gaps
