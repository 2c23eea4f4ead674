// How the game ends: the statistics on the main screens, the victory, and the timed game's end.
#include <algorithm>
#include <iterator>

#include "host/format.h"
#include "host/host.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

// A rank by the rank value: the lower bound of each band, and its name on a win and on a loss.
struct RankBand {
  double from;
  std::string_view won;
  std::string_view lost;
};

constexpr RankBand kRanks[] = {
    {0.95, "Admiral", "Admiral"},   {0.9, "Captain", "Admiral"},      {0.8, "Commander", "Captain"},
    {0.7, "Lieutenant", "Commander"}, {0.6, "Ensign", "Lieutenant"}, {0, "Ensign", "Ensign"},
};

std::string_view rankFor(double value, bool won) {
  for (const RankBand& band : kRanks) {
    if (value >= band.from) return won ? band.won : band.lost;
  }
  return won ? kRanks[std::size(kRanks) - 1].won : kRanks[std::size(kRanks) - 1].lost;
}

// A share of the starting count; a side that started with none counts as whole.
double share(int part, int whole) { return whole > 0 ? static_cast<double>(part) / whole : 1; }

}  // namespace

void RavidavuRedodi::endStatistics() {
  int surviving = 0;
  int surviving_friendly = 0;
  int surviving_neutral = 0;
  const std::optional<Entity> reference = getPlayerShip(-1);
  const bool judged = reference && reference->isValid();
  // With every crew lost, a station still stands all the same: it counts on the side it was
  // built on.
  const auto friendly = [&](Entity station) {
    return judged ? station.isFriendly(*reference) : std::ranges::count(friendlyStationList, station) > 0;
  };
  for (const Entity station : originalStationList) {
    if (!station.isValid()) continue;
    ++surviving;
    if (friendly(station)) {
      ++surviving_friendly;
    } else {
      ++surviving_neutral;
    }
  }
  const int surviving_enemy = static_cast<int>(countValid(enemyStationList));
  const int starting = startingFriendlyStations + startingNeutralStations;
  std::string text = format(_("msgMainscreen", "Stations: %i\t survived: %i\t destroyed: %i"), starting, surviving,
                            starting - surviving);
  text += format(_("msgMainscreen", "\nFriendly Stations: %i\t survived: %i\t destroyed: %i"),
                 startingFriendlyStations, surviving_friendly, startingFriendlyStations - surviving_friendly);
  text += format(_("msgMainscreen", "\nNeutral Stations: %i\t survived: %i\t destroyed: %i"), startingNeutralStations,
                 surviving_neutral, startingNeutralStations - surviving_neutral);
  text += format(_("msgMainscreen", "\n\n\n\nEnemy Stations: %i\t survived: %i\t destroyed: %i"),
                 startingEnemyStations, surviving_enemy, startingEnemyStations - surviving_enemy);
  const double rank_value = share(surviving_friendly, startingFriendlyStations) * 0.6 +
                            share(surviving_neutral, startingNeutralStations) * 0.2 +
                            (1 - share(surviving_enemy, startingEnemyStations)) * 0.2;
  const bool won = missionVictory.value_or(false);
  const std::string rank = _("msgMainscreen", rankFor(rank_value, won));
  if (won) {
    text += format(_("msgMainscreen", "\nEarned rank:  %s"), rank);
  } else if (settingIs("Goal", "Hunter")) {
    text += format(_("msgMainscreen", "\nPost Target Enemy Base Survival Rank: %s"), rank);
  } else {
    text += format(_("msgMainscreen", "\nPost Home Base Destruction Rank: %s"), rank);
  }
  globalMessage(text);
}

void RavidavuRedodi::endGame(std::string_view faction) {
  // The first end of a tick decides; a later one in the same tick finds the game over.
  if (host().game().winner()) return;
  missionVictory = faction == "Diver Uvud";
  endStatistics();
  victory(faction);
}

void RavidavuRedodi::timedGame(double delta) {
  gameTimeLimit -= delta;
  if (gameTimeLimit >= 0) return;
  endGame(settingIs("Goal", "Defender") ? "Diver Uvud" : "Radadir");
}

}  // namespace tarnholm
