#pragma once

#include <vector>

#include "api/entity.h"
#include "libs/utils.h"

namespace tarnholm {

class Environment;

/// What a nebula does to the coolant of a ship inside it: drains it, or lets the crew gather
/// more. A nebula of neither kind carries both false.
struct CoolantNebulaFields {
  bool lose = false;
  bool gain = false;
};

/// `amount` objects made by `kind`, each at a drawn angle (0 to 360) and then a drawn distance
/// (`dist_min` to `dist_max`) from (x0, y0); in creation order.
std::vector<Entity> placeRandomListAroundPoint(Environment& env, const ObjectFactory& kind, int amount,
                                               double dist_min, double dist_max, double x0, double y0);

/// Strews 7 to 25 nebulae up to 150 U from the origin, each with its coolant fields, and makes
/// 1 to half of them (a taken nebula drawn from those left each time) drain coolant on a roll
/// from 1 to 100 below 50, else give it. Returns those, in the order taken.
std::vector<Entity> placeCoolantNebulae(Environment& env);

}  // namespace tarnholm
