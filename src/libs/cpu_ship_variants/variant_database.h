#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm {

class Environment;
struct MissionState;

/// One row about a ship's tubes: a key naming size and direction ("Small tube 0", "Tube -90"), and
/// a value giving the load time ("15 sec", "5 sec / Homing"). Rows of one page differ in key, by
/// leading or inner blanks where two tubes are alike.
struct TubeRow {
  std::string key;
  std::string value;
};

/// The science database pages of modified ships: filled from the stock template's page and from
/// the values of the ship itself.
class VariantDatabase {
 public:
  VariantDatabase(Environment& env, MissionState& mission) : env_(env), mission_(mission) {}

  /// Fills `modified_db` from `base_db` (image, "Class", "Sub-class", "Size") and from `ship`:
  /// shields, hull, speeds, drives, one row per beam mount, `tube_directions` and the missile
  /// capacities. `description` and the tube rows come translated; `jump_range` is used as written
  /// and only for a ship with a jump drive. Sets `max_repeat_loop` to 300.
  void addShipToDatabase(std::optional<Entity> base_db, Entity modified_db, Entity ship, std::string_view description,
                         std::span<const TubeRow> tube_directions, std::optional<std::string_view> jump_range,
                         std::optional<std::string_view> model_name);

  /// Fills a freighter's page from its base freighter's page (may be none) and the ship.
  void genericFreighterScienceInfo(Entity specific_freighter_db, std::optional<Entity> base_db, Entity ship);
  /// The "Freighter" class under "Ships", made (with "Ships" when missing) on first use.
  Entity addFreighters();
  /// Makes sure the freighter class exists and, for one of the freighter variants' type names
  /// (translated), files its page the first time. Other names and none add nothing more.
  void addFreighter(std::optional<std::string_view> freighter_type, Entity ship);

  /// The top-level "Ships" entry, made when missing.
  Entity shipsEntry();
  /// The class of this (translated) name under "Ships", made with "Ships" when missing.
  Entity classEntry(std::string_view class_name);

 private:
  void addBeamRows(Entity page, Entity ship);
  std::string tr(std::string_view text) const;

  Environment& env_;
  MissionState& mission_;
};

}  // namespace tarnholm
