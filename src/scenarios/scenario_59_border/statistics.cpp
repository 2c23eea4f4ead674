// The strength of both sides against what they had at the start, the war's end by it or by the
// clock, and the lists of what was destroyed.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

double percentOf(double value, double original) { return original == 0 ? 100 : value / original * 100; }

double shipStrength(Entity ship) {
  const FleetTemplate* row = findRow(shipTemplates(), ship.getTypeName().value_or(""));
  return row ? row->strength : 0;
}

double stationStrength(Entity station) {
  const auto* fields = station.get<StationFields>();
  return fields ? fields->strength : 0;
}

}  // namespace

BorderWar::SideStations BorderWar::stationsOf(std::string_view faction, Originals& originals) {
  SideStations side;
  for (const Entity station : stationList) {
    if (!station.isValid() || station.getFaction() != faction) continue;
    ++side.count;
    side.value += stationStrength(station);
  }
  if (initialAssetsEvaluated && !originals.value && side.count > 0) originals = {side.count, side.value};
  side.original_count = originals.count.value_or(0);
  side.original_value = originals.value.value_or(0);
  side.percentage = percentOf(side.value, side.original_value);
  return side;
}

BorderWar::SideShips BorderWar::shipsOf(std::vector<Entity>& fleet, double original) {
  removeInvalid(fleet);
  SideShips side;
  for (const Entity ship : fleet) side.value += shipStrength(ship);
  side.original_value = original;
  side.percentage = percentOf(side.value, original);
  return side;
}

BorderWar::WarStats BorderWar::warStats() {
  WarStats stats;
  stats.human = stationsOf("Diver Uvud", human_originals_);
  stats.radadir = stationsOf("Radadir", radadir_originals_);
  stats.independent = stationsOf("Independent", independent_originals_);
  stats.human_ships = shipsOf(friendlyFleetList, rawHumanShipStrength);
  stats.radadir_ships = shipsOf(enemyFleetList, rawRadadirShipStrength);
  stats.human_evaluation = stats.human.percentage * friendlyStationComponentWeight +
                           stats.independent.percentage * neutralStationComponentWeight +
                           stats.human_ships.percentage * friendlyShipComponentWeight;
  stats.radadir_evaluation = stats.radadir.percentage * enemyStationComponentWeight +
                             stats.radadir_ships.percentage * enemyShipComponentWeight;
  return stats;
}

void BorderWar::recordStationAssets() {
  initialAssetsEvaluated = true;
  warStats();
}

StorageRecord BorderWar::gatherStats() {
  const WarStats stats = warStats();
  const auto stations = [](const SideStations& side) {
    return StorageRecord()
        .set("count", side.count)
        .set("value", side.value)
        .set("original_count", side.original_count)
        .set("original_value", side.original_value)
        .set("percentage", side.percentage);
  };
  const auto ships = [](const SideShips& side) {
    return StorageRecord()
        .set("value", side.value)
        .set("original_value", side.original_value)
        .set("percentage", side.percentage);
  };
  StorageRecord times;
  times.set("stage", game_state).set("threshold", destructionDifferenceEndCondition);
  if (playWithTimeLimit) {
    times.set("game", StorageRecord()
                          .set("max", defaultGameTimeLimitInMinutes * 60)
                          .set("total_seconds_left", gameTimeLimit)
                          .set("minutes_left", std::floor(gameTimeLimit / 60))
                          .set("seconds_left", std::floor(std::fmod(gameTimeLimit, 60))));
  }
  StorageRecord record;
  record.set("scenario", StorageRecord().set("name", "Vaziririza Vizaz").set("version", std::string(scenario_version)));
  record.set("times", std::move(times));
  record.set("human", StorageRecord()
                          .set("station", stations(stats.human))
                          .set("ship", ships(stats.human_ships))
                          .set("weight", StorageRecord()
                                             .set("station", friendlyStationComponentWeight)
                                             .set("neutral", neutralStationComponentWeight)
                                             .set("ship", friendlyShipComponentWeight))
                          .set("evaluation", stats.human_evaluation));
  record.set("radadir",
             StorageRecord()
                 .set("station", stations(stats.radadir))
                 .set("ship", ships(stats.radadir_ships))
                 .set("weight",
                      StorageRecord().set("station", enemyStationComponentWeight).set("ship", enemyShipComponentWeight))
                 .set("evaluation", stats.radadir_evaluation));
  record.set("independent", StorageRecord().set("station", stations(stats.independent)));
  return record;
}

void BorderWar::timedGame(double delta) {
  gameTimeLimit -= delta;
  if (gameTimeLimit >= 0) return;
  plot2 = nullptr;
  endGame("Diver Uvud", "victory-human",
          format(_("msgMainscreen", "Player survived for %i minutes"), defaultGameTimeLimitInMinutes));
}

void BorderWar::endWar(double delta) {
  endWarTimer -= delta;
  if (endWarTimer >= 0) return;
  endWarTimer = delta + endWarTimerInterval;
  const WarStats stats = warStats();
  const double lead = stats.human_evaluation - stats.radadir_evaluation;
  const auto cut = [](double threshold) { return static_cast<int>(threshold); };
  if (stats.radadir_evaluation < enemyDestructionVictoryCondition) {
    endGame("Diver Uvud", "victory-human",
            format(_("msgMainscreen", "Radadir strength fell below %i%% of what they started with: they surrender"),
                   cut(enemyDestructionVictoryCondition)));
  } else if (lead > destructionDifferenceEndCondition) {
    endGame("Diver Uvud", "victory-human",
            format(_("msgMainscreen", "Diver Uvud strength leads the Radadirs' by more than %i%%: they surrender"),
                   cut(destructionDifferenceEndCondition)));
  } else if (stats.human_evaluation < friendlyDestructionDefeatCondition) {
    endGame("Radadir", "victory-radadir",
            format(_("msgMainscreen", "Diver Uvud strength fell below %i%% of what we started with: we surrender"),
                   cut(friendlyDestructionDefeatCondition)));
  } else if (-lead > destructionDifferenceEndCondition) {
    endGame("Radadir", "victory-radadir",
            format(_("msgMainscreen", "Radadir strength leads ours by more than %i%%: we surrender"),
                   cut(destructionDifferenceEndCondition)));
  }
}

void BorderWar::endGame(std::string_view faction, std::string_view state, std::string_view reason) {
  game_state = std::string(state);
  const WarStats stats = warStats();
  globalMessage(format(_("msgMainscreen", "%s\nDiver Uvud evaluation: %.1f%%, Radadir evaluation: %.1f%%"), reason,
                       stats.human_evaluation, stats.radadir_evaluation));
  victory(faction);
}

void BorderWar::setSecondaryOrders() {
  const WarStats stats = warStats();
  secondaryOrders =
      format(_("orders-comms",
               "Diver Uvud strength: %.1f%% (we surrender below %i%%)\nRadadir strength: %.1f%% (they "
               "surrender below %i%%)\nA lead of more than %i%% ends the war"),
             stats.human_evaluation, static_cast<int>(friendlyDestructionDefeatCondition), stats.radadir_evaluation,
             static_cast<int>(enemyDestructionVictoryCondition), static_cast<int>(destructionDifferenceEndCondition));
}

namespace {

void append(BorderWar::Destroyed& list, Entity gone, bool with_type, double strength) {
  list.names.push_back(gone.getCallSign());
  if (with_type) list.types.push_back(gone.getTypeName().value_or(""));
  list.values.push_back(strength);
}

}  // namespace

void BorderWar::enemyVesselDestroyed(Entity ship, Entity instigator) {
  append(enemyVesselDestroyedList, ship, true, shipStrength(ship));
  dropSalvage(ship, instigator);
}

void BorderWar::friendlyVesselDestroyed(Entity ship, Entity) {
  append(friendlyVesselDestroyedList, ship, true, shipStrength(ship));
}

void BorderWar::friendlyStationDestroyed(Entity station, Entity) {
  append(friendlyStationDestroyedList, station, false, stationStrength(station));
}

void BorderWar::enemyStationDestroyed(Entity station, Entity) {
  append(enemyStationDestroyedList, station, false, stationStrength(station));
}

void BorderWar::neutralStationDestroyed(Entity station, Entity) {
  append(neutralStationDestroyedList, station, false, stationStrength(station));
}

}  // namespace tarnholm
