// The statistics record: every ship's state, drone points and placement points, as the GM's
// statistics, the results and outside callers through script storage see it.
#include <algorithm>

#include "host/format.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

struct Ranking {
  std::string name;
  double rank = 0;
  double time = 0;
};

}  // namespace

int CorvathRace::countEliminatedDrones(Entity ship) const { return countEliminatedDronesByName(ship.getCallSign()); }

int CorvathRace::countEliminatedDronesByName(std::string_view name) const {
  // Counted among the name's own drones, so that a ship that owns none has no points.
  if (!droneList) return 0;
  int eliminated = 0;
  for (std::size_t i = 0; i < droneList->size() && i < droneOwners.size(); ++i) {
    if (droneOwners[i] == name && !(*droneList)[i].isValid()) ++eliminated;
  }
  return eliminated;
}

CorvathRace::RaceStats CorvathRace::raceStats(bool final_score) {
  RaceStats stats;
  std::vector<Ranking> ranking;
  for (const Entity p : slotShips(*this)) {
    const PlayerFields& fields = fieldsOf(p);
    const bool racer = fields.participant == "participant";
    const std::string participant = racer ? "participant" : raceStartDelay > 0 ? "unknown" : "forfeit";
    const int laps = fields.laps.value_or(0);
    const int goal = fields.goal.value_or(0);
    const int progress = goal - 1 == 0 ? 4 : std::max(goal - 1, 0);
    const std::string key = p.getCallSign();
    const int drone_points = countEliminatedDrones(p);
    Ranking entry{key, laps * 10000.0 + progress * 1000.0, 0};
    if (fields.raceTime) {
      entry.rank += original_patience_time_limit - *fields.raceTime;
      entry.time = *fields.raceTime;
    }
    ranking.push_back(entry);
    ShipRecord& record = stats.ship[key];
    record = {.is_alive = true, .participant = participant, .lap_count = laps, .waypoint_goal = goal,
              .drone_points = drone_points};
  }
  // Racers that no slot returns any more, with their fields as they were lost.
  for (const auto& [name, ship] : player_start_list) {
    if (stats.ship.contains(name)) continue;
    const auto lost = lost_racers.find(name);
    const PlayerFields* fields = lost == lost_racers.end() ? ship.get<PlayerFields>() : &lost->second;
    stats.ship[name] = {.is_alive = false,
                        .participant = fields && fields->participant ? *fields->participant : "unknown",
                        .lap_count = fields ? fields->laps.value_or(0) : 0,
                        .waypoint_goal = fields ? fields->goal.value_or(1) : 1,
                        .drone_points = countEliminatedDronesByName(name)};
  }
  std::stable_sort(ranking.begin(), ranking.end(), [](const Ranking& a, const Ranking& b) { return a.rank > b.rank; });
  if (!ranking.empty() && player_count > 0) {
    const auto row = race_tables::rewardRow(player_count);
    int place = 1;
    int reward_place = 1;
    for (std::size_t i = 0; i < ranking.size(); ++i, ++place) {
      if (i == 0 || ranking[i].rank != ranking[i - 1].rank) reward_place = place;
      ShipRecord& record = stats.ship[ranking[i].name];
      record.rank_points = reward_place <= static_cast<int>(row.size()) ? std::optional<int>(row[static_cast<std::size_t>(reward_place - 1)])
                                                                          : std::nullopt;
      record.time = ranking[i].time;
    }
  }
  for (auto& [name, record] : stats.ship) {
    if (record.rank_points) record.score = *record.rank_points + record.drone_points;
  }
  if (final_score) {
    print("in gather stats function when the final score is being calculated");
    for (const auto& [name, record] : stats.ship) {
      stats.results.push_back({name, record.lap_count, record.waypoint_goal, record.score, record.rank_points,
                               record.drone_points, record.time});
    }
    std::stable_sort(stats.results.begin(), stats.results.end(), [](const ResultEntry& a, const ResultEntry& b) {
      if (a.score != b.score) return a.score > b.score;
      if (a.lap_count != b.lap_count) return a.lap_count > b.lap_count;
      return a.time < b.time;
    });
    print("Score, Place, Drones, Name, Laps, WP Goal");
    for (const ResultEntry& entry : stats.results) {
      print(format("%i, %i, %i, %s, %i, %i", entry.score, entry.rank_points.value_or(0), entry.drone_points,
                   entry.name, entry.lap_count, entry.waypoint_goal));
    }
  }
  return stats;
}

StorageRecord CorvathRace::gatherStats() {
  const RaceStats stats = raceStats(false);
  StorageRecord times;
  if (game_state) times.set("stage", *game_state);
  times.set("raceStartDelay", raceStartDelay).set("raceTimer", raceTimer).set("patienceTimeLimit", patienceTimeLimit);
  StorageRecord ships = StorageRecord::Fields{};
  for (const auto& [name, record] : stats.ship) {
    StorageRecord ship;
    ship.set("is_alive", record.is_alive)
        .set("participant", record.participant)
        .set("lap_count", record.lap_count)
        .set("waypoint_goal", record.waypoint_goal)
        .set("drone_points", record.drone_points);
    if (record.rank_points) ship.set("rank_points", *record.rank_points);
    ship.set("score", record.score).set("time", record.time);
    ships.set(name, std::move(ship));
  }
  StorageRecord record;
  record.set("scenario", StorageRecord().set("name", "Corvath 500").set("version", std::string(scenario_version)));
  record.set("times", std::move(times));
  record.set("ship", std::move(ships));
  return record;
}

}  // namespace tarnholm
