// The end of the race: time ranks, and the report that every main screen shows.
#include "host/format.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr std::string_view kMainscreen = "msgMainscreen";

// The time rank of a race time: the first row whose bound the time stays below.
struct TimeRank {
  double below;
  std::string_view rank;
};
constexpr TimeRank kTimeRanks[] = {
    {600, "Admiral"}, {720, "Captain"}, {900, "Commander"}, {1200, "Lieutenant"}, {1500, "Ensign"},
};

std::string_view timeRankFor(double seconds) {
  for (const TimeRank& row : kTimeRanks) {
    if (seconds < row.below) return row.rank;
  }
  return "Cadet";
}

}  // namespace

void CorvathRace::announceEnd(std::string_view trace, void (CorvathRace::*solo)(), void (CorvathRace::*compete)()) {
  print(trace);
  calculateTimeRank();
  (this->*(player_count == 1 ? solo : compete))();
  globalMessage(gMsg);
}

void CorvathRace::allRacersFinished() {
  announceEnd("in all racers finished function", &CorvathRace::soloComplete, &CorvathRace::competeComplete);
}

void CorvathRace::raceTimerExpired() {
  announceEnd("in race timer expired function", &CorvathRace::soloExpire, &CorvathRace::competeExpire);
}

void CorvathRace::calculateTimeRank() {
  print("in calculate time rank function");
  playerList.clear();
  for (const Entity p : slotShips(*this)) {
    PlayerFields& fields = fieldsOf(p);
    if (fields.participant != "participant") continue;
    playerList.push_back(p);
    if (!fields.raceTime) fields.raceTime = raceTimer;
    fields.timeRank = _(kMainscreen, timeRankFor(*fields.raceTime));
  }
}

void CorvathRace::soloComplete() {
  print("in solo complete function");
  if (playerList.empty()) {
    // The lone racer was lost before the end.
    gMsg = format(_(kMainscreen, "Race completed in %.2f seconds. Time rank: %s"), raceTimer, _(kMainscreen, "none"));
    return;
  }
  const Entity p = playerList.front();
  const PlayerFields& fields = fieldsOf(p);
  gMsg = format(_(kMainscreen, "Race completed in %.2f seconds. Time rank: %s"), *fields.raceTime, *fields.timeRank);
  gMsg += format(_(kMainscreen, "\nTarget drones eliminated: %i"), countEliminatedDrones(p));
}

void CorvathRace::soloExpire() {
  print("in solo expire function");
  gMsg = format(_(kMainscreen, "Race administrators got tired of waiting. Race stopped after %.2f seconds."), raceTimer);
  const int drones = playerList.empty() ? 0 : countEliminatedDrones(playerList.front());
  gMsg += format(_(kMainscreen, "\nTarget drones eliminated: %i"), drones);
}

void CorvathRace::competeComplete() {
  print("in compete complete function");
  gMsg = _(kMainscreen, "Race Results");
  competeResults();
}

void CorvathRace::competeExpire() {
  print("in compete expire function");
  gMsg = format(_(kMainscreen, "Race administrators got tired of waiting. Race stopped after %.2f seconds."), raceTimer);
  competeResults();
}

void CorvathRace::competeResults() {
  print("in compete results function");
  const RaceStats stats = raceStats(true);
  gMsg += _(kMainscreen, "\nOrdered by score. Place, ship name, score, time in seconds, place points, drone points");
  print("Final Statistics:");
  print("Rank, Score, Place, Drones, Time, Name");
  if (stats.results.empty()) {
    gMsg = _(kMainscreen, "Nobody finished the race.");
    return;
  }
  int position = 0;
  for (const ResultEntry& entry : stats.results) {
    ++position;
    // A place beyond the row's end earns no points, shown as 0.
    const int place_points = entry.rank_points.value_or(0);
    print(format("%i, %i, %i, %i, %.2f, %s", position, entry.score, place_points, entry.drone_points, entry.time,
                 entry.name));
    gMsg += format("\n%i, %s, %i, %.2f, %i, %i", position, entry.name, entry.score, entry.time, place_points,
                   entry.drone_points);
  }
}

}  // namespace tarnholm
