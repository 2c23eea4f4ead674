#pragma once

// The records of what a station hands a crew: an expedited docking contract, a passenger and a
// resident's cargo.
#include <optional>
#include <string>

#include "api/entity.h"

namespace tarnholm {

/// Dock workers standing by at one station. Bought holding `limit` alone; the first negotiation
/// page starts the clock and names the station. A missile count is the number of that type to
/// load; unset, none.
struct ExpediteDockContract {
  /// Seconds the workers wait, counted from the purchase.
  double limit = 0.0;
  /// Scenario time at which the contract lapses; unset until the clock starts.
  std::optional<double> expire;
  Entity station;
  bool energy = false;
  bool hull = false;
  bool probes = false;
  std::optional<int> nuke;
  std::optional<int> homing;
  std::optional<int> emp;
  std::optional<int> mine;
  std::optional<int> hvli;
  bool repair_crew = false;
  bool coolant = false;
};

/// A person who travels or sends cargo; the pronouns are shown translated.
struct Character {
  std::string name;
  std::string subject_pronoun;
  std::string object_pronoun;
  std::string possessive_adjective;
};

/// A passenger bound for `destination`; its name as it was at the offer.
struct TransportMission {
  Entity destination;
  std::string destination_name;
  int reward = 0;
  Character character;
};

/// A resident's cargo to fetch from `origin` and bring to `destination`, the station that asked.
struct CargoMission {
  Entity origin;
  std::string origin_name;
  Entity destination;
  std::string destination_name;
  int reward = 0;
  Character character;
  /// Set when a ship accepts: whether the cargo is aboard.
  bool loaded = false;
};

/// The good that restores one kind of station service in a region, and the station that sells
/// it; none where no station could take it.
struct MissionGood {
  std::string good;
  Entity station;
};

}  // namespace tarnholm
