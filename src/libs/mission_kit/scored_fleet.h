#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "core/math_types.h"
#include "libs/mission_kit/draw_range.h"
#include "libs/mission_kit/formations.h"

namespace tarnholm {

class Environment;

/// A stock CPU ship template and the score, the mission's measure of its fighting strength, that
/// a fleet spends on it.
struct ScoredTemplate {
  std::string_view name;
  double score;
};

/// The 33 templates that most missions draw their fleets from, in the order of the draw's index:
/// from "MT52 Hornet" (5) through "Odin" (250, the 17th) to "Storm" (22).
std::span<const ScoredTemplate> scoredTemplates();

/// A fleet drawn template by template until the scores it holds reach its strength.
struct ScoredFleetDef {
  Vec2 origin{};
  double strength = 5;
  std::string_view faction = "Radadir";
  /// The rows drawn from, each equally likely.
  std::span<const ScoredTemplate> templates = scoredTemplates();
  /// The generator of the template index.
  DrawKind index_draw = DrawKind::whole;
  /// Drawn once a fleet, the spacing first: the unit of the formation's offsets, and the roll that
  /// sets the fleet out in `below_half` when it comes out below 50, else in `otherwise`.
  DrawRange spacing{DrawKind::whole, 300, 500};
  DrawRange formation_roll{DrawKind::real, 1, 100};
  std::span<const FormationSlot> below_half = squareFormation().first(kSmallSquareSlots);
  std::span<const FormationSlot> otherwise = hexagonalFormation().first(kSmallHexagonSlots);
  /// How far east each lap of a fleet larger than its formation stands (`formationOffset`).
  double lap_step = 0;
  /// Where set, builds the ship of a row (its faction, template and first order) in place of the
  /// stock ship that roams; the fleet then stands it in its slot.
  std::function<Entity(const ScoredTemplate& row)> make = {};
  /// Called on every new ship, once it stands in its slot and roams: call sign, comms, callbacks.
  std::function<void(Entity ship, const ScoredTemplate& row)> fit_out = {};
};

/// The most draws of one ship's template: a row whose score exceeds the strength still to fill
/// × 1.1 + 5 is drawn again, and after this many the cheapest row of the table is taken, with a
/// line in the log.
inline constexpr int kMaxTemplateDraws = 1000;

/// Makes the fleet: while strength is left, a template that fits it, a CPU ship of the faction and
/// template at the next slot, roaming. Its scores reach the strength, the last ship passing it by at
/// most a tenth of what was left plus 5. In creation order; empty for a table without rows.
std::vector<Entity> spawnScoredFleet(Environment& env, const ScoredFleetDef& def);

}  // namespace tarnholm
