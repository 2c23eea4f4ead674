#pragma once

// The mission's catalogue of 89 stations, as data: each member's pattern, science description,
// goods, trade flags and texts. The builder (catalogue.cpp) reads a member and makes its station.
#include <array>
#include <string_view>
#include <vector>

namespace tarnholm::territories {

/// How a member fills its station.
enum class Pattern {
  /// A food row (and perhaps medicine) for the Diver Uvud, then its own rows; flags by faction.
  product,
  /// The same rows and no flags for every faction.
  fixed,
  /// Fifteen asteroids about it; goods by a roll, then the Diver Uvud food and medicine.
  field_mining,
  /// Two arcs of asteroids; minerals by a roll.
  arc_mining,
  /// One row of a good picked from three, at a price from its range.
  choice,
  /// A station of the enemies: no goods, flags, description or texts.
  enemy,
};

/// A trade flag: never (0), always (`kAlways`), or on a roll from 1 to 100 below the number.
inline constexpr double kAlways = 1000;
struct TradeRule {
  double food = 0;
  double medicine = 0;
  double luxury = 0;
};

/// A goods row: its good, a quantity drawn from `low` to `high`, and its price.
struct GoodRow {
  std::string_view good;
  int low;
  int high;
  int price;
};

/// One alternative of a station with a choice of three: the good and its price range.
struct Choice {
  std::string_view good;
  int low;
  int high;
};

/// The ranges of an arc mining station's real draws.
struct ArcRanges {
  double d1_low, d1_high;
  double d2_low, d2_high;
  double spread_low, spread_high;
  double e1_low, e1_high;
  double e2_low, e2_high;
};

/// One member of the catalogue.
struct CatalogueStation {
  std::string_view name;
  Pattern pattern;
  /// The science description; empty for none.
  std::string_view description = {};
  /// Up to three rows; a row without a good ends them.
  std::array<GoodRow, 3> rows = {};
  TradeRule every = {};
  TradeRule human_only = {};
  TradeRule other_only = {};
  /// "Cavor" and "Tokra": one roll shared among three flags.
  bool split = false;
  /// The general information (empty: the station tells nothing about itself) and the history.
  std::string_view general = {};
  std::string_view history = {};
  std::array<Choice, 3> choices = {};
  ArcRanges arc = {};
  /// Only "Scarlet Citadel" of the enemy stations answers with the mission's dialogue.
  bool enemy_comms = false;
};

/// The three lists, fresh for each build: 56 members for the Diver Uvud, Devudored and
/// Independents, 21 generic ones for anyone, 12 for the Radadir and the Dizede.
std::vector<const CatalogueStation*> placeStationMembers();
std::vector<const CatalogueStation*> placeGenericStationMembers();
std::vector<const CatalogueStation*> placeEnemyStationMembers();

}  // namespace tarnholm::territories
