#pragma once

#include <string_view>

#include "core/entity_handle.h"
#include "host/host.h"
#include "core/math_types.h"
#include "host/components/identity.h"
#include "host/components/placement.h"

namespace tarnholm {

struct BeamWeapons;
struct MissileTubes;

// What the autopilot and the weapons share: who fights whom, how far weapons reach, and hits.

/// How far a missile flies, map units.
inline constexpr double kMissileRange = 5000.0;

/// The transform of `other` when `ship` fights it (another world object with a hull that it counts
/// as an enemy), else null. Valid until the next creation or removal.
const Transform* transformIfHostile(EntityHandle ship, EntityHandle other);
/// Whether the ship's weapons fire at `target`: an enemy, or what the ship is ordered to attack
/// whatever its side.
bool mayFireAt(EntityHandle ship, EntityHandle target);
/// The nearest entity within `radius` of `centre` that `ship` fights (of equally near ones the
/// first created); an empty handle when there is none.
EntityHandle nearestHostile(Host& host, EntityHandle ship, Vec2 centre, double radius);
/// The nearest entity anywhere that `ship` fights, looked for in widening circles from `radius`
/// out, so that a near one costs little; an empty handle when there is none.
EntityHandle nearestHostileAnywhere(Host& host, EntityHandle ship, Vec2 centre, double radius);
/// The range of a ship's longest beam; 0 without beams (null).
double beamReach(const BeamWeapons* beams);
/// The reach of a ship's weapons, from the reach of its beams (as `beamReach` gives it): its
/// longest beam, or the missiles' range when it has tubes (null for none); 0 for an unarmed ship.
double weaponReach(double beam_reach, const MissileTubes* tubes);
/// The entity the ship's weapons aim at; an empty handle when none. Inline: several systems ask
/// it of every ship on every tick, and a call would copy the handles through memory.
inline EntityHandle weaponsTargetOf(EntityHandle ship) {
  const auto* target = ship.get<WeaponsTarget>();
  return target ? target->entity : EntityHandle();
}

/// Deals a hit through the host's damage rules. With per-system damage, the hull points it takes
/// also damage one of the target's systems in proportion to its hull: `system_name` when the
/// target has that system, four times as hard, else its systems in turn.
void dealHit(Host& host, EntityHandle target, double amount, DamageInfo info, std::string_view system_name = {});

}  // namespace tarnholm
