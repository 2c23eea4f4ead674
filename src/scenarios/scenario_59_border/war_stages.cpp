// The war's stages from the treaty to full war, the checks on both sides of the border, the
// scheduled Radadir reinforcements and the chains whose first steps stand in their slots.
#include <algorithm>

#include "host/players.h"
#include "libs/mission_kit/order_reversion.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

// In a timed game the initial assets are recorded this far into the game.
constexpr double kTimedAssetsTime = 120;
// Otherwise once this little of the treaty is left.
constexpr double kUntimedAssetsLeft = 40;
constexpr int kOutOfBoundsChecks = 10;
constexpr double kDefeatDelay = 2;
constexpr std::size_t kWatchedZones = 13;
constexpr int kDetected = 2;

}  // namespace

double BorderWar::stageLength() {
  const double lower = playWithTimeLimit ? lrr4 : lrr5;
  const double upper = playWithTimeLimit ? urr4 : urr5;
  return random(lower, upper);
}

void BorderWar::treatyHolds(double delta) {
  game_state = "treaty holds";
  primaryOrders = _("orders-comms", "Treaty holds. Stay out of the neutral border zones and out of Radadir space.");
  if (!treatyTimer) treatyTimer = stageLength();
  *treatyTimer -= delta;
  const bool assets_due = playWithTimeLimit ? getScenarioTime() > kTimedAssetsTime : *treatyTimer < kUntimedAssetsLeft;
  if (assets_due && !initialAssetsEvaluated) recordStationAssets();
  if (*treatyTimer >= 0) return;
  // The GM can end the treaty before the assets are due; the evaluation needs its base all the same.
  if (!initialAssetsEvaluated) recordStationAssets();
  treatyStressTimer = stageLength();
  if (GMBelligerentRadadirs) removeGMFunction(*GMBelligerentRadadirs);
  GMBelligerentRadadirs.reset();
  globalMessage(_("msgMainscreen", "Radadirs Belligerent"));
  plot1 = &BorderWar::treatyStressed;
}

void BorderWar::treatyStressed(double delta) {
  game_state = "Radadirs belligerent";
  primaryOrders = _("orders-comms",
                    "The Radadirs grow belligerent, but the treaty holds. Stay out of the neutral border zones and "
                    "out of Radadir space.");
  *treatyStressTimer -= delta;
  if (*treatyStressTimer >= 0) return;
  limitedWarTimer = playWithTimeLimit ? gameTimeLimit / 2 : random(300, 600);
  for (const Entity zone : borderZone) zone.setColor(255, 0, 0);
  if (GMLimitedWar) removeGMFunction(*GMLimitedWar);
  GMLimitedWar.reset();
  treaty = false;
  game_state = "limited war";
  primaryOrders = _("orders-comms", "War has been declared. Destroy Radadir ships; spare their stations for now.");
  plot1 = &BorderWar::limitedWar;
  globalMessage(_("msgMainscreen", "War With Radadirs Declared"));
}

void BorderWar::limitedWar(double delta) {
  *limitedWarTimer -= delta;
  if (*limitedWarTimer >= 0) return;
  if (GMFullWar) removeGMFunction(*GMFullWar);
  GMFullWar.reset();
  game_state = "full war";
  primaryOrders = _("orders-comms", "Full war: the Radadirs target civilians. Destroy all Radadir stations and ships.");
  plot1 = nullptr;
  globalMessage(_("msgMainscreen", "Radadirs Target Civilians. Destroy All Radadirs"));
}

void BorderWar::playerBorderCheck(double) {
  if (!treaty) return;
  // A zone counts the checks on which a player ship was inside it, and forgives one per check without.
  const std::vector<Entity> players = getActivePlayerShips();
  const auto check = [this, &players](Entity zone) {
    if (!zone.isValid()) return;  // the GM may delete a zone
    const bool inside = std::ranges::any_of(players, [&](Entity p) { return zone.isInside(p); });
    ZoneFields& fields = *zone.getOrCreate<ZoneFields>();
    if (!inside) {
      fields.out_of_bounds = std::max(0, fields.out_of_bounds - 1);
      return;
    }
    ++fields.out_of_bounds;
    if (fields.out_of_bounds >= kOutOfBoundsChecks && plotPB != &BorderWar::displayDefeatResults) {
      defeatTimer = kDefeatDelay;
      plotPB = &BorderWar::displayDefeatResults;
    }
  };
  check(outerZone);
  for (const Entity zone : borderZone) check(zone);
}

void BorderWar::displayDefeatResults(double delta) {
  *defeatTimer -= delta;
  if (*defeatTimer >= 0) return;
  plotPB = nullptr;
  endGame("Radadir", "victory-radadir",
          _("msgMainscreen", "Player violated treaty terms by crossing neutral border zone"));
}

void BorderWar::enemyBorderCheck(double delta) {
  enemyBorderCheckTimer -= delta;
  if (enemyBorderCheckTimer >= 0) return;
  enemyBorderCheckTimer = delta + enemyBorderCheckInterval;
  for (std::size_t z = 0; z < std::min(kWatchedZones, borderZone.size()); ++z) {
    const Entity zone = borderZone[z];
    if (!zone.isValid()) continue;
    const bool inside =
        std::ranges::any_of(enemyFleetList, [&](Entity ship) { return ship.isValid() && zone.isInside(ship); });
    ZoneFields& fields = *zone.getOrCreate<ZoneFields>();
    if (inside) {
      enemyEverDetected = true;
      if (fields.detect < kDetected) ++fields.detect;
      if (fields.detect == kDetected) zone.setColor(255, 255, 0);
      continue;
    }
    if (fields.detect > 0) --fields.detect;
    if (fields.detect > 0) continue;
    if (treaty) {
      zone.setColor(0, 0, 255);
    } else {
      zone.setColor(255, 0, 0);
    }
  }
}

void BorderWar::enemyReinforcements(double delta) {
  if (enemyReinforcementSchedule.empty()) return;
  if (!reinforcementTimer) {
    const Reinforcement& next = enemyReinforcementSchedule.front();
    const double seconds = random(1, 100);
    reinforcementTimer = next.minutes * 60 + ersAdj * 60 + seconds;
  }
  *reinforcementTimer -= delta;
  if (*reinforcementTimer >= 0) return;
  const std::vector<Entity> players = slotShips(*this);
  // Without a player ship to attack, the group waits for the next one.
  if (players.empty()) return;
  const Entity target = players[randomIndex(*this, players.size())];
  const double angle = random(0, 360);
  const double dist = random(15000, 25000);
  const Vec2 at = target.getPosition().value_or(Vec2{}) + vectorFromAngle(angle, dist);
  for (const Entity ship : spawnEnemies(at.x, at.y, enemyReinforcementSchedule.front().danger))
    ship.orderAttack(target);
  enemyReinforcementSchedule.erase(enemyReinforcementSchedule.begin());
  reinforcementTimer.reset();
}

void BorderWar::revertWait(double delta) {
  if (revertWaitOver(revert_timer, revert_timer_interval, delta)) plotRevert = &BorderWar::revertCheck;
}

void BorderWar::revertCheck(double) { plotRevert = &BorderWar::revertWait; }

void BorderWar::muckAndFlies(double) {}

void BorderWar::radadirTransportPlot(double) { plotVT = &BorderWar::independentTransportPlot; }

void BorderWar::independentTransportPlot(double) { plotVT = &BorderWar::friendlyTransportPlot; }

void BorderWar::friendlyTransportPlot(double) { plotVT = &BorderWar::radadirTransportPlot; }

void BorderWar::personalAmbush(double) {}

}  // namespace tarnholm
