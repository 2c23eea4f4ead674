#pragma once

#include <array>
#include <span>
#include <string_view>

#include "libs/mission_kit/station_pool_rows.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm::shoreline {

/// The goods a station draws for itself, beyond its fixed goods.
enum class OwnDraw { none, single_good, outpost_mineral, grap_mining, grup_mining };
/// The ordnance terms: the standard ones, every type stocked (Vaiken), the standings of Homing,
/// Nuke and EMP drawn (Brasseth), or every type sold to neutral ships (Connor).
enum class Ordnance { standard, all_stocked, drawn_standings, all_neutral };
/// A station's own missile prices: none, Zefram's, or Emory's and Connor's.
enum class OwnPrices { none, zefram, emory };
/// The trade flags, by their index in `NamedStation::trade`.
enum class Trade { none = -1, food = 0, medicine = 1, luxury = 2 };

/// One flag that the faction rule sets: to true (`kAlwaysTrades`) or to a roll below `below`.
struct TradeEffect {
  Trade flag = Trade::none;
  int below = kAlwaysTrades;
};

/// What the faction of a station with a faction rule changes: a Diver Uvud station sells food and
/// takes the medicine draw, whose passing and failing branches set flags; another faction's station
/// sets its own flags. Cavor's failing and other branches are rolls of their own (`cavor`).
struct FactionRule {
  bool present = false;
  TradeEffect pass{};
  std::array<TradeEffect, 2> fail{};
  std::array<TradeEffect, 2> other{};
  bool cavor = false;
};

/// One station of the fixed map, as its placer builds it.
struct NamedStation {
  std::string_view call_sign;
  Entity Shoreline::*handle;
  /// An enemy base: no description, comms or record.
  bool bare = false;
  /// The science description; empty for none.
  std::string_view description = {};
  std::array<PoolGood, 3> goods{};
  /// Food, medicine, luxury: 0 never, `kAlwaysTrades` always, N a roll below N.
  std::array<int, 3> trade{};
  PoolBuy buy = PoolBuy::none;
  double neutral = 3.0;
  std::string_view general = {};
  std::string_view history = {};
  OwnDraw draw = OwnDraw::none;
  /// A mining station's asteroid arms are drawn over Grap's ranges whatever its goods' draw.
  bool grap_arms = false;
  /// The single-good choice's three goods.
  std::array<PoolGood, 3> choices{};
  Ordnance ordnance = Ordnance::standard;
  OwnPrices prices = OwnPrices::none;
  FactionRule rule{};
};

/// The 45 stations, in the order the map builds them, the enemy bases last.
std::span<const NamedStation> namedStations();
/// The station of that call sign, built by the map or spare; the test of a missing one fails the
/// build of the map.
const NamedStation& namedStation(std::string_view call_sign);

}  // namespace tarnholm::shoreline
