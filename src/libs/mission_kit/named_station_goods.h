#pragma once

#include <functional>
#include <string_view>

#include "core/math_types.h"

namespace tarnholm {

class Environment;
struct CommsData;

/// What a mission adds around a named station of the pool while its goods are stocked.
struct NamedStationTerrain {
  /// A mining station's asteroid field, made after the roll and before its goods.
  std::function<void()> mining_field = {};
  /// The two asteroid belts of "Krak", "Kruk" and "Krik", made after their goods.
  std::function<void()> belts = {};
};

/// The goods that named stations of the pool stock on top of their records: one roll from 1 to
/// 100 picks them. The mining stations ("Grasberg", "Impala", "Outpost-15", "Outpost-21") sell
/// gold and cobalt below 60, else their own mineral; fourteen trading stations one good each,
/// by the thirds of the roll; the belt stations their minerals by tenths of it. "Tokra" and
/// "Cavor" then draw which of food, medicine and luxury they take in trade. An entry set
/// replaces the record's entry for that good; the other goods stay.
void stockNamedStation(Environment& env, CommsData& record, std::string_view name,
                       const NamedStationTerrain& terrain = {});

/// One of the two belts of a belt station: an arc about a centre offset from the station.
struct BeltArc {
  Vec2 centre_offset{};
  double radius = 0;
  double start = 0;
  double sweep = 0;
};
/// The belts of one station, and the most an asteroid lies off its arc either way.
struct BeltArcs {
  BeltArc first;
  BeltArc second;
  double spread = 0;
};
/// Draws the belts: the axis, two radii, the spread and two sweeps. Each arc starts at the
/// station, its centre one radius out along the axis, and sweeps away from it on its own side;
/// for "Krik" the radii, spread and sweeps are drawn again once the first centre is fixed, so
/// that its first belt passes the station by.
BeltArcs drawBeltArcs(Environment& env, std::string_view name);

/// Draws the belts of the belt station `name` standing at `station` and has `make` lay each, first
/// then second, with its centre on the map and the spread.
void placeBeltArcs(Environment& env, std::string_view name, Vec2 station,
                   const std::function<void(const BeltArc& arc, Vec2 centre, double spread)>& make);

}  // namespace tarnholm
