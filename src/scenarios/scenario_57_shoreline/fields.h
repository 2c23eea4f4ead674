#pragma once

// Script fields that the shoreline mission keeps on entities, one struct per kind of entity,
// attached like components (`ship.getOrCreate<PlayerFields>()`), so that every environment sees
// them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/entity.h"
#include "libs/mission_kit/coolant_gathering.h"
#include "libs/mission_kit/station_information.h"

namespace tarnholm::shoreline {

template <class V>
using Map = std::map<std::string, V, std::less<>>;

/// The topics of a freighter's small talk, by their place in the list of topics, that a ship has
/// not raised yet; unset until the first friendly page.
struct FreighterChat {
  std::optional<std::vector<std::size_t>> chat_list;
};

/// What the mission records on a player ship.
struct PlayerFields {
  /// Good to the count aboard; made empty at the first preparation.
  std::optional<Map<int>> goods;
  /// The starting reputation for this ship was given.
  bool initialRep = false;
  /// The ship was named and scored.
  bool nameAssigned = false;
  /// The ship's strength for enemy scaling; unset counts 24.
  std::optional<double> shipScore;
  int maxCargo = 0;
  /// Free cargo slots; unset until the first preparation.
  std::optional<int> cargo;
  /// The keys of the game timer lines, set when the line is first shown on that console.
  std::optional<std::string> game_time_status;
  std::optional<std::string> game_time_status_operations;
  /// Per freighter hailed, the small talk not yet raised in the current exchange; emptied while
  /// the ship's comms are idle.
  std::map<Entity, FreighterChat> interaction;
  /// The Vaiken upgrades this ship took, each at most once.
  bool brassethBeamUpgrade = false;
  bool morrisonUpgrade = false;
  bool spinUpgrade = false;
  bool shieldUpgrade = false;
  bool nefathaUpgrade = false;
  /// The Inventory button was added.
  bool inventoryButton = false;
  /// The gathering of coolant in a nebula that gives it.
  CoolantGathering coolant;

  // The missions' marks on the ship.
  /// The freighter that this ship was told took on Charles Undercut.
  Entity undercut;
  /// The freighter that this ship was told the spy boarded.
  Entity traitor;
  /// The spy is aboard.
  bool traitorBought = false;
  /// "provided" once this ship has handed over the goods of that mission's research.
  std::optional<std::string> stettor;
  std::optional<std::string> horizonComponents;
  std::optional<std::string> beamComponents;
  std::optional<std::string> beamDamageComponents;
  std::optional<std::string> spinComponents;
  std::optional<std::string> impulseSpeedComponents;
  /// "sent" once the black hole scan instructions reached a console.
  std::optional<std::string> horizonConsoleMessage;
  /// "sent" once the half-way entry of the current scan went out; "reset" when a scan was aborted.
  std::optional<std::string> halfScanMessage;
  /// "aboard" while Nikhil Morrison travels on this ship.
  std::optional<std::string> morrison;
  /// True on the ship closest to the quantum artifact, false on the others.
  std::optional<bool> artQ;
  /// "sent" once the ship was told the artifact is aboard.
  std::optional<std::string> artQaboardMessage;
};

/// A patrol ship's part: whether it leads, and the station the patrol is heading for.
struct PatrolFields {
  bool leader = false;
  Entity target;
};

/// What the mission records on a station beside its comms record.
struct StationFields {
  /// The docked dialogue offers the station's own story.
  bool public_relations = false;
  /// Warnings sent in the current wave; a station without it never warns.
  std::optional<int> warn_count;
  /// The freighter made for this station, its home.
  Entity transport;
  /// Where goods are to be had, as heard at the first asking and kept.
  std::optional<std::vector<GoodsRumour>> goodsKnowledge;
};

/// The course of the roaming black hole: its bearing in degrees (0 along +x), its step per tick and
/// the degrees its bearing turns per tick.
struct DriftFields {
  double angle = 0;
  double travel = 0;
  double curve = 0;
};

/// The artifact whose scan shows quantum biometric traits.
struct ArtifactFields {
  bool quantum = false;
};

/// Whether a nebula drains or gives coolant.
struct NebulaFields {
  bool lose = false;
  bool gain = false;
};

}  // namespace tarnholm::shoreline
