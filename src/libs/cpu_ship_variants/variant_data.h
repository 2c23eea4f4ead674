#pragma once

// What each variant changes on its base template, as data: the constructors' tables are lists of
// these records, applied in order.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "api/entity.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/cpu_ship_variants/variant_database.h"

namespace tarnholm::variants {

/// Maximum, then the current hull.
struct SetHull {
  double value;
};
/// Maximum, then current points of each segment, front first; the count of values is the count
/// of segments.
struct SetShields {
  std::vector<double> values;
};
/// Maxima alone: the current points stay.
struct SetShieldMaxima {
  std::vector<double> values;
};
/// Forward and reverse alike.
struct SetImpulse {
  double value;
};
struct SetTurn {
  double value;
};
/// Forward and reverse alike.
struct SetAcceleration {
  double value;
};
struct SetBeam {
  int index;
  double arc;
  double direction;
  double range;
  double cycle_time;
  double damage;
};
/// Mounts from `first` on, one per direction, sharing the other values.
struct SetBeams {
  int first;
  std::vector<double> directions;
  double arc;
  double range;
  double cycle_time;
  double damage;
};
struct SetTubeCount {
  int count;
};
/// The settings of one tube that are given, in this order.
struct SetTube {
  int index;
  std::optional<double> direction{};
  std::optional<std::string_view> size{};
  std::optional<double> load_time{};
  /// The one missile type the tube may load.
  std::optional<std::string_view> only{};
};
/// Capacity, then stock.
struct SetStorage {
  std::string_view missile;
  int amount;
};
/// The icon file in the radar folder.
struct SetRadarTrace {
  std::string_view file;
};
/// A jump drive switched on, then its range.
struct AddJumpDrive {
  double min_range;
  double max_range;
};
/// A warp drive switched on, then its speed when one is given.
struct AddWarpDrive {
  std::optional<double> speed{};
};

using Change = std::variant<SetHull, SetShields, SetShieldMaxima, SetImpulse, SetTurn, SetAcceleration, SetBeam,
                            SetBeams, SetTubeCount, SetTube, SetStorage, SetRadarTrace, AddJumpDrive, AddWarpDrive>;

/// Applies the changes in their order through the ship's setters.
void applyChanges(Entity ship, std::span<const Change> changes);

/// How a page finds its class entry under "Ships".
enum class Filing {
  /// No page while the class entry is missing.
  ExistingClass,
  /// "Ships" and the class entry are made when missing.
  CreateClass,
};

/// An armed variant. Texts are as written; the constructor translates them.
struct ArmedVariant {
  CpuShipVariants::Create create;
  std::string_view type_name;
  /// The type name passes through translation too (the page's name always does).
  bool translated_type_name = false;
  std::string_view base_template;
  std::optional<int> strength;
  std::string_view database_class;
  Filing filing = Filing::ExistingClass;
  /// The base entry's class and name when they are not the page's class and the base template.
  std::optional<std::string_view> base_entry_class{};
  std::optional<std::string_view> base_entry_name{};
  bool damage_hook = true;
  /// Ordered to roam straight after the template is applied.
  bool roams_at_once = false;
  std::vector<Change> changes{};
  std::vector<TubeRow> tube_rows{};
  std::optional<std::string_view> jump_range{};
  std::optional<std::string_view> model{};
  /// Set on the page after it is filled.
  std::optional<std::string_view> page_image{};
  std::optional<std::string_view> page_model{};
};

/// A freighter: its page is filed under "Freighter" from the base entry under "Corvette".
struct FreighterVariant {
  CpuShipVariants::Create create;
  std::string_view type_name;
  std::string_view base_template;
  std::vector<Change> changes{};
  /// Its comms are `commsServiceJonque`, not `commsShip`.
  bool service_jonque = false;
  std::string_view base_entry_name;
  std::string_view model;
};

std::span<const ArmedVariant> armedVariantsI();
std::span<const ArmedVariant> armedVariantsII();
std::span<const FreighterVariant> freighterVariants();

/// The long description of the page of the variant of this type name as written, or of the
/// "Freighter" class; untranslated.
std::string_view longDescription(std::string_view type_name);

/// Page rows of tubes that all load in `load_time`.
inline std::vector<TubeRow> rowsOf(std::initializer_list<std::string_view> keys, std::string_view load_time) {
  std::vector<TubeRow> rows;
  for (const std::string_view key : keys) rows.push_back({std::string(key), std::string(load_time)});
  return rows;
}

/// The page rows of the two forward tubes of the Phobos T3 family.
inline std::vector<TubeRow> phobosTubeRows(std::string_view load_time) {
  return rowsOf({"Tube -1", "Tube 1"}, load_time);
}

}  // namespace tarnholm::variants
