#pragma once

#include <array>
#include <optional>

#include "api/entity.h"
#include "libs/mission_kit/worn_systems.h"

namespace tarnholm {

class Environment;

/// A ship's health by worn system group at the last crew check; a group's baseline is unset until
/// it first counts, when it is taken as 1.0.
using HealthBaselines = std::array<std::optional<double>, kWornSystems>;

/// The chance that the damage since the last check costs the ship a repair crew member: the
/// summed falls in health of its groups since their baselines (a repair counts with its sign,
/// lowering it), halved with one crew member left. Each baseline becomes the present health.
double crewFatalityChance(Entity ship, HealthBaselines& prev);

/// With the chance (1 or more is certain; one draw from 0 to 1), one repair crew member fewer
/// and "One of your repair crew has perished" on the engineering consoles that someone staffs.
void crewFate(Environment& env, Entity ship, double fatalityChance);

}  // namespace tarnholm
