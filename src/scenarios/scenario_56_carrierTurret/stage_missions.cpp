// What the second and third stage missions share: the draw of the next mission, the fleet that
// follows one, the ships' logs and the command-log entries they queue.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

CarrierFighters::Step CarrierFighters::drawMission(std::vector<Step>& choices, Step& queued) {
  if (!queued) return tableRemoveRandom(*this, choices).value_or(nullptr);
  const Step chosen = queued;
  queued = nullptr;
  if (const auto at = std::ranges::find(choices, chosen); at != choices.end()) {
    *at = choices.back();
    choices.pop_back();
  }
  return chosen;
}

std::vector<Entity> CarrierFighters::betweenMissionsFleet(std::string_view tag) {
  const std::optional<Entity> p = closestPlayerTo(*this, targetEnemyStation, {.within = std::nullopt});
  if (!p) return {};
  reputationBump(p);
  const double length = random(30000, 35000);
  const double angle = random(0, 360);
  const Vec2 origin = p->getPosition().value_or(Vec2{}) + vectorFromAngle(angle, length);
  std::vector<Entity> fleet = spawnEnemies(origin.x, origin.y, dangerValue.value_or(1));
  for (const Entity ship : fleet) {
    ship.orderAttack(*p);
    if (fleet_id_diagnostic) ship.setCallSign(ship.getCallSign() + std::string(tag));
  }
  return fleet;
}

void CarrierFighters::logToPlayers(std::string_view text, std::string_view colour) {
  for (const Entity p : getActivePlayerShips()) p.addToShipLog(text, colour);
}

CarrierFighters::StationMark CarrierFighters::markOf(Entity station) {
  return {station.getCallSign(), station.getSectorName()};
}

bool CarrierFighters::redrawStation(Entity& station, bool friendly, std::string_view needed_by) {
  const std::optional<Entity> drawn = friendly ? drawFriendlyStation() : drawNeutralStation();
  if (!drawn) {
    print("No station left for " + std::string(needed_by) + ": the mission is given up");
    return false;
  }
  station = *drawn;
  return true;
}

void CarrierFighters::announceMove(Entity station, const MoveNotice& notice, std::optional<std::string>& reminder) {
  const std::string name = station.getCallSign();
  const std::string sector = station.getSectorName();
  logToPlayers(format(_("goal-shipLog", notice.log), name, sector), kHeadquarters);
  reminder = format(_("orders-comms", notice.reminder), name, sector);
  const double wait = random(3, 5);
  addCommandLogEntry(std::string(notice.entry), format(_("goal-incCall", notice.long_text), name, sector),
                     format(_("msgRelay", notice.reminder), name, sector), getScenarioTime() + wait, notice.trigger);
}

void CarrierFighters::addCommandLogEntry(std::string name, std::string long_text, std::string short_text,
                                         double time, Step trigger) {
  queueMessage({.name = std::move(name),
                .long_text = std::move(long_text),
                .short_text = std::move(short_text),
                .time = time,
                .trigger = trigger});
}

void CarrierFighters::rewriteCommandLogEntry(std::string_view name, std::string long_text, std::string short_text) {
  CommandLogEntry* entry = commandLogEntry(name);
  if (!entry) return;
  entry->long_text = std::move(long_text);
  entry->short_text = std::move(short_text);
}

}  // namespace tarnholm
