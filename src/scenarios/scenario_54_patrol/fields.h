#pragma once

// Script fields that the patrol mission keeps on entities, one struct per kind of entity, attached
// like components (`ship.getOrCreate<PatrolShipFields>()`), so that every environment sees them.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/crew_health.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_traffic.h"

namespace tarnholm::patrol {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

/// What the mission records on a player ship.
struct PatrolShipFields {
  /// The starting reputation was given.
  bool initialRep = false;
  /// Legs completed at each patrol station.
  int patrolLegVelmora = 0;
  int patrolLegUtopiaPlanitia = 0;
  int patrolLegTesquith = 0;
  /// The per-type set-up ran.
  bool nameAssigned = false;
  /// The ship's strength for enemy scaling; unset counts 24.
  std::optional<double> shipScore;
  int maxCargo = 0;
  /// Free cargo slots; unset until the set-up that also sets the baselines.
  std::optional<int> cargo;
  int maxRepairCrew = 0;
  /// Good to the count aboard; absent until the first good arrives.
  std::optional<Map<int>> goods;
  /// The crew health check's marks, made at the set-up for the systems the ship has.
  CrewHealthRecord crew;

  /// Upgrades received at the maintenance bay (and the tuner's ride).
  bool kojakUpgrade = false;
  bool nabbitUpgrade = false;
  bool lisbonUpgrade = false;
  bool artAnchorUpgrade = false;
  bool addTubeUpgrade = false;
  /// The goods the shipyard wants for each upgrade, drawn at the first request.
  std::optional<std::string> kojakPart;
  std::optional<std::string> nabbitPart;
  std::optional<std::string> lisbonPart;
  std::optional<std::string> artifactUpgradePart;
  std::optional<std::string> addTubeUpgradePart1;
  std::optional<std::string> addTubeUpgradePart2;
  int flakyTubeCount = 0;

  /// Plot marks.
  bool receivedMinerResearch = false;
  bool nabbitAboard = false;
  bool francisAboard = false;
  bool lisbonAlgorithm = false;
  bool sheilaLongPackage = false;
  /// The ship holds (is closest to) that anchor artifact.
  bool artAnchor1 = false;
  bool artAnchor2 = false;

  /// Status lines shown on Relay and Operations, by key.
  Map<bool> status_shown;
};

/// What the mission records on a station beside its comms record.
struct PatrolStationFields {
  /// A crew bought the defensive telemetry link here.
  bool telemetry = false;
  std::optional<std::string> cartographer_description;
  /// Built at the first "Where can I find particular goods?" here.
  std::optional<std::vector<GoodsRumour>> goodsKnowledge;
  /// Anchor artifacts delivered here.
  bool artAnchor1 = false;
  bool artAnchor2 = false;
};

/// A freighter of the traffic: the station it flies to or waits at, and the cycles it still waits.
using FreighterFields = RouteFields;

}  // namespace tarnholm::patrol
