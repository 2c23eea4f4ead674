#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"

namespace tarnholm {

class Environment;
struct CommsData;
struct MissionState;
struct StationGroup;

namespace station_tables {
struct StationRow;
}

/// The groups of the pool in pool order (libs/station_placement/station_pool.h); station names
/// are unique across all of them.
using StationPool = std::vector<StationGroup>;

/// What a scenario sets for its station placement, handed over at construction.
struct StationPlacementDef {
  /// Prints a line for each pick without a station name, and for each that finds nothing.
  bool diagnostic = false;
};

/// Places named stations from the pool: each placement takes one record out of the pool, makes
/// it the new station's `comms_data`, and rolls the repairs and docking services the station
/// offers. The scenario owns one and sets it up through its definition and its `MissionState`.
class StationPlacement {
 public:
  StationPlacement(Environment& env, MissionState& mission, StationPlacementDef def = {});
  ~StationPlacement();

  /// The group a record came from and the station made from it.
  struct Pick {
    std::string group;
    Entity station;
  };

  /// A station at (x, y) from the record that `name` selects: nothing for the groups in
  /// `station_priority` order, "Random", "RandomHumanNeutral", "RandomGenericSinister", a group
  /// name or a station name. `faction` falls back on `stationFaction`, then "Independent"; a
  /// `size` that is no key of `station_template_chance` gives a random size. Nothing, with a
  /// line in the log, when a coordinate is missing or no record fits.
  std::optional<Entity> placeStation(std::optional<double> x, std::optional<double> y,
                                     std::optional<std::string_view> name = std::nullopt,
                                     std::optional<std::string_view> faction = std::nullopt,
                                     std::optional<std::string_view> size = std::nullopt);
  /// Takes the record that `name` selects out of the pool and makes its station (template,
  /// dialogue, call sign, description); nothing, and no entity made, when no record fits.
  std::optional<Pick> pickStation(std::optional<std::string_view> name, std::optional<std::string_view> size);
  /// Applies `size` when it is a key of `station_template_chance`, else a size from `szt`.
  void setStationTemplate(Entity station, std::optional<std::string_view> size);
  /// A random station size template, about 8, 16, 26 and 50 percent from huge to small; also
  /// kept as `sizeTemplate()`.
  std::string szt();

  /// The size modifiers of the service chances while the scenario sets none: 0, 20, 30 and 40
  /// points from small to huge.
  static const std::map<std::string, double, std::less<>>& defaultTemplateChance();
  /// The faction modifiers likewise: 0 points for each of the ten factions.
  static const std::map<std::string, double, std::less<>>& defaultFactionServiceChance();

  /// A new, full pool of all 130 records, with every value drawn now; completes `station_priority`.
  void populateStationPool();
  /// A good of `componentGoods` (built when unset), any but `exclude`; nothing, with a line in the
  /// log, when the list holds no other good.
  std::optional<std::string> randomComponent(std::optional<std::string_view> exclude = std::nullopt);
  /// The same over `mineralGoods`.
  std::optional<std::string> randomMineral(std::optional<std::string_view> exclude = std::nullopt);

  /// The pool; the next pick builds a new one while there is none.
  const std::optional<StationPool>& stationPool() const { return station_pool_; }
  /// Drops the pool, so that the next pick builds a new, full one.
  void resetStationPool();
  /// The size that `szt` chose last.
  const std::optional<std::string>& sizeTemplate() const { return size_template_; }

 private:
  std::optional<std::string> randomGood(const std::vector<std::string>& list, std::string_view function_name,
                                        std::string_view list_name, std::optional<std::string_view> exclude);
  // The drawn and fixed terms of a full record, drawn now.
  void drawTerms(const station_tables::StationRow& station, CommsData& record);
  void rollServices(Entity station, std::string_view faction);
  bool rollChance(double chance);

  Environment& env_;
  MissionState& mission_;
  bool diagnostic_;
  std::optional<StationPool> station_pool_;
  std::optional<std::string> size_template_;
};

}  // namespace tarnholm
