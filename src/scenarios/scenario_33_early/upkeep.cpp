// What keeps moving on every tick: the home stations turn, nemesis stations call up defenders and
// the transports travel from station to station.
#include <algorithm>
#include <cmath>

#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

// Per tick, whatever its length.
constexpr double kStationTurn = 0.03;
// A nemesis station defends itself against ships this close.
constexpr double kNemesisReach = 20000.0;
// Seconds between reinforcement rolls.
constexpr double kReinforcementInterval = 60.0;
// A transport picks its next station among this many of the nearest.
constexpr std::size_t kNearestStations = 5;

double templateStrength(Entity ship) {
  const FleetTemplate* row = findShipTemplate(ship.getTypeName().value_or(""));
  return row ? row->strength : 0.0;
}

}  // namespace

void TraineeExercise::rotateAlliedStations() {
  for (const Entity station : allied_stations) {
    if (const auto rotation = station.getRotation()) station.setRotation(std::fmod(*rotation + kStationTurn, 360.0));
  }
}

// ---- nemesis defence fleets -------------------------------------------------------------------

void TraineeExercise::nemesisMaintenance(Entity p) {
  for (std::size_t i = 0; i < nemesis_stations.size(); ++i) {
    const Entity station = nemesis_stations[i].station;
    const auto at = station.getPosition();
    if (!station.isValid() || !at || !(distance(station, p) < kNemesisReach)) continue;
    if (!station.getOrCreate<NemesisStation>()->defense_fleet) {
      const double danger = fieldsOf(p).nemesis_danger.value_or(1.0);
      fieldsOf(p).nemesis_danger = danger;
      const std::vector<Entity> fleet = spawnEnemies(at->x, at->y, danger, "Radadir");
      const double growth = random(0, 1);
      fieldsOf(p).nemesis_danger = danger + growth;
      station.getOrCreate<NemesisStation>()->defense_fleet.emplace();
      addDefenders(i, fleet);
      station.getOrCreate<NemesisStation>()->defense_fleet_spawn_clock = getScenarioTime();
      continue;
    }
    std::vector<Entity>& present = *station.getOrCreate<NemesisStation>()->defense_fleet;
    for (std::size_t k = present.size(); k-- > 0;) {
      if (present[k].isValid()) continue;
      present[k] = present.back();
      present.pop_back();
    }
    const double now = getScenarioTime();
    const double last = station.getOrCreate<NemesisStation>()->defense_fleet_spawn_clock.value_or(now);
    if (!(now - last > kReinforcementInterval)) continue;
    const bool standing = !present.empty();
    const double roll = random(1, 100);
    if (standing && roll < 7) {
      const double danger = random(0.3, 1);
      addDefenders(i, spawnEnemies(at->x, at->y, danger, "Radadir"));
    } else if (!standing && roll < 87) {
      const double danger = random(0.6, 1);
      addDefenders(i, spawnEnemies(at->x, at->y, danger, "Radadir"));
    }
    station.getOrCreate<NemesisStation>()->defense_fleet_spawn_clock = now;
  }
}

void TraineeExercise::addDefenders(std::size_t index, const std::vector<Entity>& fleet) {
  NemesisRecord& record = nemesis_stations[index];
  record.defense_ship_spawn_count += static_cast<int>(fleet.size());
  for (const Entity ship : fleet) {
    ship.orderDefendTarget(record.station);
    if (auto* mark = record.station.get<NemesisStation>(); mark && mark->defense_fleet) mark->defense_fleet->push_back(ship);
    record.defense_spawn_strength += templateStrength(ship);
    ship.getOrCreate<NemesisDefender>()->nemesis_index = index;
    ship.onDestruction([this](Entity self, Entity) {
      const auto* defender = self.get<NemesisDefender>();
      if (!defender || defender->nemesis_index >= nemesis_stations.size()) return;
      NemesisRecord& tally = nemesis_stations[defender->nemesis_index];
      ++tally.defense_ship_destroyed_count;
      tally.defense_ship_destroyed_strength += templateStrength(self);
    });
  }
}

// ---- transports -------------------------------------------------------------------------------

void TraineeExercise::transportMaintenance() {
  for (std::size_t i = 0; i < transportList.size(); ++i) {
    const Entity transport = transportList[i];
    if (!transport.isValid()) {
      transportList[i] = transportList.back();
      transportList.pop_back();
      return;
    }
    bool send_on = false;
    if (transport.getDockedWith()) {
      auto& deadline = transport.getOrCreate<TransportStay>()->undock_delay;
      if (!deadline) {
        const double stay = random(5, 10);
        deadline = getScenarioTime() + stay;
      } else {
        send_on = getScenarioTime() > *deadline;
      }
    } else if (transport.getOrder() == "Dock") {
      send_on = !transport.getOrderTarget().value_or(Entity()).isValid();
    } else {
      send_on = true;
    }
    if (send_on) sendTransportOn(transport);
  }
}

void TraineeExercise::sendTransportOn(Entity transport) {
  struct Candidate {
    Entity station;
    double distance;
  };
  const Entity docked_with = transport.getDockedWith().value_or(Entity());
  std::vector<Candidate> candidates;
  for (std::size_t j = 0; j < stationList.size(); ++j) {
    const Entity station = stationList[j];
    if (!station.isValid()) {
      stationList[j] = stationList.back();
      stationList.pop_back();
      return;
    }
    if (station != docked_with) candidates.push_back({station, distance(station, transport)});
  }
  if (candidates.empty()) return;
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  const int nearest = static_cast<int>(std::min(kNearestStations, candidates.size()));
  const int pick = scriptIrandom(1, nearest);
  transport.orderDock(candidates[static_cast<std::size_t>(pick - 1)].station);
  transport.getOrCreate<TransportStay>()->undock_delay.reset();
}

}  // namespace tarnholm
