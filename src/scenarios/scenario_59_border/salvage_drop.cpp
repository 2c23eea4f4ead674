// The salvage a destroyed Radadir ship leaves: items of the kinds its systems allow, drifting
// out from the wreck to rest 300 to 500 away, where a Diver Uvud scan labels them.
#include <vector>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr double kStrengthPerItem = 6;
constexpr double kArtifactAbove = 25;  // a roll from 1 to 100 above it makes an artifact
constexpr double kClearOfInstigator = 400;
constexpr int kEndPointDraws = 100;
constexpr double kAtRest = 10;
constexpr int kLastLabel = 999;

// The kinds a wreck can leave: none that concern a system it lacks.
std::vector<int> allowedKinds(Entity ship) {
  std::vector<int> lacking;
  if (!ship.hasWarpDrive()) lacking.insert(lacking.end(), {4, 26});
  if (!ship.hasJumpDrive()) lacking.insert(lacking.end(), {5, 27});
  if (ship.getShieldCount() == 0) lacking.insert(lacking.end(), {6, 17, 28});
  if (!ship.hasSystem("beamweapons")) lacking.insert(lacking.end(), {1, 22, 23});
  if (!ship.hasSystem("missilesystem")) lacking.insert(lacking.end(), {2, 24});
  std::vector<int> allowed;
  for (int kind = 1; kind <= static_cast<int>(wreckModTypes().size()); ++kind) {
    if (std::ranges::find(lacking, kind) == lacking.end()) allowed.push_back(kind);
  }
  return allowed;
}

}  // namespace

void BorderWar::dropSalvage(Entity ship, Entity instigator) {
  const FleetTemplate* row = findRow(shipTemplates(), ship.getTypeName().value_or(""));
  const std::optional<Vec2> wreck = ship.getPosition();
  if (!row || !wreck) return;
  const double drawn = random(0, row->strength);
  const int count = static_cast<int>(drawn / kStrengthPerItem);
  if (count == 0) return;
  const std::vector<int> allowed = allowedKinds(ship);
  const std::optional<Vec2> clear_of = instigator.isValid() ? instigator.getPosition() : std::nullopt;
  for (int n = 0; n < count; ++n) {
    Vec2 end;
    for (int draw = 1;; ++draw) {
      const double angle = random(0, 360);
      const double reach = random(300, 500);
      end = *wreck + vectorFromAngle(angle, reach);
      if (!clear_of || distance(end.x, end.y, clear_of->x, clear_of->y) >= kClearOfInstigator) break;
      if (draw == kEndPointDraws) {
        print("salvage end point kept within", kClearOfInstigator, "of the instigator after", kEndPointDraws,
              "draws");
        break;
      }
    }
    const double roll = random(1, 100);
    Entity item;
    if (roll > kArtifactAbove) {
      const int kind = *tableSelectRandom(*this, allowed);
      item = wreckModCreate(kind, wreck->x, wreck->y);
    } else {
      item = Asteroid();
      item.setPosition(wreck->x, wreck->y).setSize(80);
    }
    *item.getOrCreate<DebrisFields>() = {end.x, end.y};
    wreck_mod_debris.push_back(item);
  }
}

void BorderWar::flotsamAction() {
  for (auto it = wreck_mod_debris.begin(); it != wreck_mod_debris.end(); ++it) {
    const Entity item = *it;
    const std::optional<Vec2> at = item.isValid() ? item.getPosition() : std::nullopt;
    if (!at) {
      wreck_mod_debris.erase(it);
      return;
    }
    const DebrisFields& end = *item.getOrCreate<DebrisFields>();
    const Vec2 way{end.debris_end_x - at->x, end.debris_end_y - at->y};
    if (distance(at->x, at->y, end.debris_end_x, end.debris_end_y) >= kAtRest) {
      item.setPosition(at->x + way.x / 8, at->y + way.y / 8);
      continue;
    }
    if (!item.isScannedByFaction("Diver Uvud")) continue;
    item.setCallSign(format("WD%i", wreck_debris_label_count));
    wreck_debris_label_count = wreck_debris_label_count % kLastLabel + 1;
    wreck_mod_debris.erase(it);
    return;
  }
}

}  // namespace tarnholm
