#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "libs/comms_data.h"

namespace tarnholm {

class Environment;

/// What a pool row buys: nothing, a random mineral, a random component, a component other than its
/// own first good, or a mineral and a component other than its own first good.
enum class PoolBuy { none, mineral, component, component_but_own, mineral_and_other_component };

/// A good for sale: a quantity of 0 is drawn from 5 to 10; the cost is drawn from `cost_lo` to
/// `cost_hi` (fixed when they are equal).
struct PoolGood {
  std::string_view name;
  int quantity = 5;
  int cost_lo = 0;
  int cost_hi = 0;
};

/// A trade flag that is always true; 0 is never, any other N a roll from 1 to 100 below N (or at
/// most N where the row says so).
inline constexpr int kAlwaysTrades = 101;

/// One named station record of a mission's own pool, before its draws.
struct PoolRow {
  std::string_view group;
  std::string_view name;
  /// Homing, HVLI, Mine, Nuke, EMP: 'R' the standard roll, 'Y' always, 'N' never.
  std::string_view weapons;
  /// The neutral price factor; 0 for a row without multipliers.
  double neutral = 0;
  std::array<PoolGood, 3> goods{};
  /// Food, medicine, luxury.
  std::array<int, 3> trade{};
  PoolBuy buy = PoolBuy::none;
  std::string_view description;
  std::string_view general;
  std::string_view history;
  /// The top of the standard roll.
  double roll_top = 13;
  /// By flag: the trade test passes at most its number rather than below it.
  std::array<bool, 3> trade_at_most{};
};

/// What a mission's pool records hold beyond their rows.
struct PoolRecordDef {
  /// Taken off each missile's threshold of the standard roll.
  double difficulty = 1;
  /// The mission's random mineral and component, each avoiding the good given.
  std::function<std::string(std::optional<std::string_view> exclude)> mineral;
  std::function<std::string(std::optional<std::string_view> exclude)> component;
  /// The record also offers a jump supply drop to friends, at 110 to 140.
  bool jump_supply_drop = false;
};

/// The record of one row, its draws made in this order: the missiles' rolls, the service prices,
/// the goods, the trade tests, the goods bought. Whole numbers come from the script generator,
/// rolls from the host's. The texts pass through translation, the empty text staying empty.
CommsData poolRecord(Environment& env, const PoolRow& row, const PoolRecordDef& def);

/// The twelve sinister places of fiction whose pool records hold nothing but empty goods and texts.
std::span<const std::string_view> sinisterPoolNames();

/// A record of goods and texts only, all of them empty, as the sinister places hold.
CommsData emptyPoolRecord();

}  // namespace tarnholm
