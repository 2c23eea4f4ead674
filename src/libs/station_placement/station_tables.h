#pragma once

// The pool's records as constant data: what each station sells, trades, buys and stocks, and the
// ranges that the build draws from. Texts live in their own tables (station_texts.h).
#include <optional>
#include <span>
#include <string_view>

namespace tarnholm::station_tables {

/// A whole number drawn from `low` to `high` when the pool is built; a fixed value when one.
struct Range {
  constexpr Range(int value) : low(value), high(value) {}
  constexpr Range(int low_end, int high_end) : low(low_end), high(high_end) {}
  int low;
  int high;
};

/// A good the station sells: units in stock and reputation per unit.
struct GoodRow {
  std::string_view good;
  Range quantity{0};
  Range cost{0};
};

/// Percent chance of trading for each good: 0 never and 100 always, neither of them drawn.
inline constexpr int kAlways = 100;
struct TradeChances {
  int food = 0;
  int medicine = 0;
  int luxury = 0;
};

/// Whether a missile type's availability is drawn when the pool is built, or fixed.
enum class Stock { rolled, always, never };
struct MissileStock {
  Stock homing = Stock::rolled;
  Stock hvli = Stock::rolled;
  Stock mine = Stock::rolled;
  Stock nuke = Stock::rolled;
  Stock emp = Stock::rolled;
};

/// A good the station buys, named by a draw from one of the goods lists.
enum class BuyKind { none, mineral, component };
struct BuyRow {
  BuyKind kind = BuyKind::none;
  /// A component good that the draw never gives.
  std::string_view other_than{};
};
inline constexpr BuyRow kBuysMineral{BuyKind::mineral};
inline constexpr BuyRow kBuysComponent{BuyKind::component};

struct WeaponPriceRow {
  std::string_view missile;
  Range price{0};
};

/// One full record; a record of a group that is not full holds only its name.
struct StationRow {
  std::string_view name;
  std::string_view description{};
  GoodRow goods[3]{};
  TradeChances trade{};
  /// The `neutral` price multiplier; none: the record has no multipliers.
  std::optional<double> neutral{};
  MissileStock missiles{};
  BuyRow buys[2]{};
  WeaponPriceRow weapon_cost[3]{};
  /// The top of the range that missile availability is drawn from.
  int missile_roll_top = 13;
};

struct GroupTable {
  std::string_view name;
  std::span<const StationRow> stations;
  /// False for the group whose records hold nothing but empty goods and empty texts.
  bool full = true;
};

GroupTable scienceStations();
GroupTable historyStations();
GroupTable popSciFiStations();
GroupTable speculativeSciFiStations();
GroupTable genericStations();
GroupTable sinisterStations();

}  // namespace tarnholm::station_tables
