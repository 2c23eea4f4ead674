#include "libs/mission_kit/scored_fleet.h"

#include <algorithm>
#include <cstddef>

#include "api/environment.h"

namespace tarnholm {

namespace {

constexpr ScoredTemplate kScoredTemplates[] = {
    {"MT52 Hornet", 5},        {"MU52 Hornet", 5},      {"Adder MK5", 7},        {"Adder MK4", 6},
    {"WX-Lindworm", 7},        {"Adder MK6", 8},        {"Phobos T3", 15},       {"Phobos M3", 16},
    {"Piranha F8", 15},        {"Piranha F12", 15},     {"Ranus U", 25},         {"Nirvana R5A", 20},
    {"Stalker Q7", 25},        {"Stalker R7", 25},      {"Atlantis X23", 50},    {"Starhammer II", 70},
    {"Odin", 250},             {"Fighter", 6},          {"Cruiser", 18},         {"Missile Cruiser", 14},
    {"Strikeship", 30},        {"Adv. Striker", 27},    {"Dreadnought", 80},     {"Battlestation", 100},
    {"Blockade Runner", 65},   {"Vedodoza Fighter", 6}, {"Vedodoza Breaker", 45}, {"Vedodoza Worker", 40},
    {"Vedodoza Drone", 4},     {"Vedodoza Feeder", 48}, {"Vedodoza Scout", 8},   {"Vedodoza Destroyer", 50},
    {"Storm", 22},
};
static_assert(std::size(kScoredTemplates) == 33);

const ScoredTemplate& drawTemplate(Environment& env, const ScoredFleetDef& def, double remaining) {
  const DrawRange index{def.index_draw, 1, static_cast<double>(def.templates.size())};
  for (int draw = 0; draw < kMaxTemplateDraws; ++draw) {
    const std::size_t drawn = static_cast<std::size_t>(drawIn(env, index)) - 1;
    const ScoredTemplate& row = def.templates[drawn];
    if (row.score <= remaining * 1.1 + 5) return row;
  }
  const ScoredTemplate& cheapest = *std::ranges::min_element(def.templates, {}, &ScoredTemplate::score);
  env.print("spawnScoredFleet: no template fitted in", kMaxTemplateDraws, "draws; sending a", cheapest.name);
  return cheapest;
}

}  // namespace

std::span<const ScoredTemplate> scoredTemplates() { return kScoredTemplates; }

std::vector<Entity> spawnScoredFleet(Environment& env, const ScoredFleetDef& def) {
  const double spacing = drawIn(env, def.spacing);
  const double roll = drawIn(env, def.formation_roll);
  const std::span<const FormationSlot> slots = roll < 50 ? def.below_half : def.otherwise;
  std::vector<Entity> ships;
  if (def.templates.empty()) return ships;
  double remaining = def.strength;
  while (remaining > 0) {
    const ScoredTemplate& row = drawTemplate(env, def, remaining);
    const Vec2 at = def.origin + formationOffset(slots, ships.size(), spacing, def.lap_step);
    Entity ship;
    if (def.make) {
      ship = def.make(row).setPosition(at.x, at.y);
    } else {
      // Placed before it roams: a ship roams about where it stands when the order is given.
      ship = env.CpuShip().setFaction(def.faction).setTemplate(row.name).setPosition(at.x, at.y);
      ship.orderRoaming();
    }
    if (def.fit_out) def.fit_out(ship, row);
    ships.push_back(ship);
    remaining -= row.score;
  }
  return ships;
}

}  // namespace tarnholm
