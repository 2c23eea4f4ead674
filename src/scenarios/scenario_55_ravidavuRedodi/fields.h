#pragma once

// The script fields that the ravidavu-redodi mission keeps on its world objects.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/coolant_gathering.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/drifting_asteroids.h"
#include "libs/mission_kit/station_traffic.h"
#include "libs/mission_kit/station_information.h"

namespace tarnholm::ravidavu {

/// A good and how many of it; the one list of goods that player ships are given.
using GoodsList = std::vector<std::pair<std::string, int>>;

/// A player ship's record, made at its first set-up.
struct PlayerFields {
  // ---- set-up ----
  bool initialRep = false;
  bool nameAssigned = false;
  bool spinUpgrade = false;
  bool beamTimeUpgrade = false;
  bool hullUpgrade = false;
  /// The ship's weight in enemy fleet strength; unset for a type without a statistics row until
  /// the fallback gives it one.
  std::optional<double> shipScore;
  std::optional<int> maxCargo;
  /// Free cargo slots.
  std::optional<int> cargo;
  /// Set (true or false) on the three small types that get the cooling buttons.
  std::optional<bool> autoCoolant;
  int maxRepairCrew = 0;
  /// The mission's shared goods list, given at the first set-up; nothing reads its counts.
  const GoodsList* goods = nullptr;
  /// The goods aboard and how many of each; empty until the ship first takes one aboard.
  std::map<std::string, int, std::less<>> goods_aboard;

  /// The crew health check's marks; its coolant mark is the maximum at the latest set-up call.
  CrewHealthRecord crew;

  // ---- coolant buttons and gathering ----
  bool autoCoolButton = false;
  CoolantGathering coolant;

  // ---- plot 4 ----
  /// The ship carries agent Paul Straight.
  bool straight = false;
  /// The ship carries the shield expert.
  bool shieldExpert = false;
  /// The ship was offered the technician transport buttons.
  bool transportButton = false;

  // ---- home station telemetry ----
  std::optional<std::string> home_station_status;
  std::optional<std::string> home_station_status_ops;
};

/// A moving nebula or asteroid: its course in degrees (0 east, clockwise on the map), its step
/// per tick and, for asteroids, the degrees its course turns per tick. The relay station keeps
/// its orbit position in `angle`.
using MoverFields = DriftCourse;

/// A nebula of the field or a moving one: whether it drains coolant or lets it be gathered.
struct CoolantFields {
  bool lose = false;
  bool gain = false;
};

/// The wandering artifact's course, its swing off the course and its step.
struct WanderFields {
  double travelAngle = 0;
  double tempAngle = -90;
  double travel = 5;
};

/// One of a freighter's wares: the good, how many are left and its price in reputation.
struct FreighterOffer {
  std::string good;
  int quantity = 0;
  double cost = 0;
};

/// A freighter of the traffic: its route (the station it is to dock at, the traffic cycles it still
/// waits there once docked), and its wares.
struct FreighterFields : RouteFields {
  std::vector<FreighterOffer> goods;
};

/// What the mission keeps on a station: the defensive telemetry link to the crews, the missiles
/// it stocks, its excuses and what it has heard of goods.
struct StationFields {
  bool telemetry = false;
  /// Which missile types the station stocks; unset until the first menu that needs them.
  std::optional<bool> nukeAvail;
  std::optional<bool> empAvail;
  std::optional<bool> homeAvail;
  std::optional<bool> mineAvail;
  std::optional<bool> hvliAvail;
  /// Why a service is missing, once one is drawn.
  std::optional<std::string> probe_fail_reason;
  std::optional<std::string> repair_fail_reason;
  std::optional<std::string> energy_fail_reason;
  /// Where goods are to be had, heard at the first asking.
  std::optional<std::vector<GoodsRumour>> goodsKnowledge;
  /// The home station's shields have been doubled.
  bool shieldUpgrade = false;
};

}  // namespace tarnholm::ravidavu
