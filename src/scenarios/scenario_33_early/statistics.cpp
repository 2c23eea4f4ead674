// The statistics published for outside callers, and the exercise's small shared operations.
#include "host/script_storage.h"
#include "libs/utils.h"
#include "scenarios/scenario_33_early/trainee_exercise.h"

namespace tarnholm {

using namespace early;

namespace {

// One side's part of the record: its ships by name and the totals.
struct Side {
  StorageRecord ships{StorageRecord::Fields{}};
  double deaths = 0;
  double score = 0;
};

}  // namespace

StorageRecord TraineeExercise::gatherStats() const {
  Side human;
  Side radadir;
  for (const auto& [slot, record] : player_restart) {
    const int deaths = record.counters ? record.counters->deaths : 0;
    const std::string name = record.name.value_or("");
    if (record.faction == "Diver Uvud") {
      const double score = -deaths * human_player_ship_value;
      human.ships.set(name, StorageRecord().set("deaths", deaths).set("score", score).set("station", true));
      human.deaths += deaths;
      human.score += score;
    } else if (record.faction == "Radadir") {
      const PlayerShipStats* stats = findPlayerShipStats(record.template_name.value_or(""));
      const double ship_value = stats ? stats->strength : 0.0;
      const double score = -deaths * ship_value;
      radadir.ships.set(name, StorageRecord()
                                  .set("deaths", deaths)
                                  .set("score", score)
                                  .set("station", true)
                                  .set("ship_value", ship_value));
      radadir.deaths += deaths;
      radadir.score += score;
    }
  }
  StorageRecord times;
  times.set("game", StorageRecord::Fields{});
  if (game_state) times.set("stage", *game_state);
  StorageRecord stats;
  stats.set("scenario", StorageRecord().set("name", "Dadad Adovorudad Azezeriz").set("version", scenario_version));
  stats.set("times", std::move(times));
  stats.set("human", StorageRecord()
                         .set("ship", std::move(human.ships))
                         .set("total_ship_deaths", human.deaths)
                         .set("total_transport_ships_destroyed", 0)
                         .set("score", human.score));
  stats.set("radadir", StorageRecord()
                           .set("ship", std::move(radadir.ships))
                           .set("total_ship_deaths", radadir.deaths)
                           .set("score", radadir.score));
  stats.set("dizede", StorageRecord().set("score", dizede_score));
  return stats;
}

// ---- call signs -------------------------------------------------------------------------------

std::string TraineeExercise::generateCallSignPrefix(std::optional<int> length) {
  return call_signs_.generateCallSignPrefix(length);
}

std::string TraineeExercise::generateCallSign(std::optional<std::string_view> prefix) {
  // Letters and a running number, whatever the ship's side.
  return call_signs_.generateCallSign(prefix);
}

}  // namespace tarnholm
