// The end page: the stations that survived, the milestones, the rank earned, the game's length
// and the options it was played with.
#include <cmath>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "msgMainscreen";

// A rank and the rank value it is given below, after a victory and otherwise.
struct Rank {
  std::string_view name;
  double victory_bound;
  double defeat_bound;
};
constexpr Rank kRanks[] = {
    {"Cadet", 0.6, 0.5}, {"Ensign", 0.7, 0.6}, {"Lieutenant", 0.8, 0.7}, {"Commander", 0.9, 0.8}, {"Captain", 0.95, 0.9},
};
constexpr std::string_view kTopRank = "Admiral";

}  // namespace

std::string_view CarrierFighters::rankFor(double value, bool victorious) {
  for (const Rank& rank : kRanks) {
    if (value < (victorious ? rank.victory_bound : rank.defeat_bound)) return rank.name;
  }
  return kTopRank;
}

void CarrierFighters::endStatistics() {
  const std::optional<Entity> reference = getPlayerShip(-1);
  int friendly = 0;
  int neutral = 0;
  int enemy = 0;
  for (const Entity station : stationList) {
    if (!station.isValid()) continue;
    if (reference && reference->isValid() && station.isFriendly(*reference)) {
      ++friendly;
    } else {
      ++neutral;
    }
  }
  for (const Entity station : enemyStationList) enemy += station.isValid() ? 1 : 0;

  std::string text = format(_(kContext, "%i out of %i friendly stations survived."), friendly, startingFriendlyStations);
  text = format(_(kContext, "%s\n%i out of %i neutral stations survived."), text, neutral, startingNeutralStations);
  text = format(_(kContext, "%s\n%i out of %i enemy stations survived."), text, enemy, startingEnemyStations);
  text = format(_(kContext, "%s\nMission milestones completed:%i"), text, mission_milestones);
  const auto share = [](int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 0.0; };
  const double sum = share(friendly, startingFriendlyStations) * 0.6 + share(neutral, startingNeutralStations) * 0.2 +
                     (1 - share(enemy, startingEnemyStations)) * 0.2;
  // Shares of whole stations land on a bound only up to the sum's rounding: 8 of 12 friendly
  // stations and every enemy one gone is 0.6, not a hair below it.
  const double value = std::round(sum * 1e9) / 1e9;
  const bool victorious = missionVictory.value_or(false);
  const std::string_view rank = rankFor(value, victorious);
  if (victorious) {
    text = format(_(kContext, "%s\nEarned rank: %s"), text, _(kContext, rank));
  } else {
    text = format(_(kContext, "%s\nRank after several military leaders disappeared: %s"), text, rank);
  }
  text = format(_(kContext, "%s\nGame duration: %s"), text, formatTime(getScenarioTime()));
  text = format(_(kContext, "%s\nSelected difficulty options: Enemy power: %s, Murphy: %s"), text, setting("Enemies"),
                setting("Murphy"));
  const auto choice = [&](std::string_view line, std::string_view key, const std::string& drawn) {
    text = format(_(kContext, line), text, setting(key));
    if (settingIs(key, "Random")) text = format(_(kContext, "%s (%s)"), text, drawn);
  };
  choice("%s\nCarrier type: %s", "Carrier", carrier_template);
  choice("%s\nFighter type 1: %s", "Fighter1", fighter_template);
  choice("%s\nFighter type 2: %s", "Fighter2", fighter_template_2);
  globalMessage(text);
}

}  // namespace tarnholm
