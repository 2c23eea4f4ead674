// The summary on every main screen before each verdict: the stations that survived, the required
// missions done, and a rank earned from the survivors.
#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

struct Rank {
  double below;
  std::string_view name;
};
constexpr Rank kRanks[] = {{0.7, "Ensign"}, {0.8, "Lieutenant"}, {0.9, "Commander"}, {0.95, "Captain"}};

}  // namespace

void Shoreline::showGameEndStatistics() {
  if (game_end_statistics_diagnostic) print("top of game end statistics function");
  std::optional<Entity> reference = getPlayerShip(-1);
  if (!reference || !reference->isValid()) reference = getPlayerShip(1);
  if (!reference || !reference->isValid()) {
    globalMessage(_("msgMainscreen", "Not enough data from ship to gather statistics"));
    return;
  }
  if (game_end_statistics_diagnostic) print("reference player is not nil");
  if (game_end_statistics_diagnostic) print("reference player: " + reference->getCallSign());
  int survivors = 0;
  int friendly_survivors = 0;
  int neutral_survivors = 0;
  for (const Entity station : stationList) {
    if (!station.isValid()) continue;
    ++survivors;
    ++(reference->isFriendly(station) ? friendly_survivors : neutral_survivors);
  }
  if (game_end_statistics_diagnostic) print("completed station examination loop");
  std::string text = format(_("msgMainscreen", "Stations: %i\t survived: %i\t destroyed: %i"), totalStations, survivors,
                            totalStations - survivors);
  text += format(_("msgMainscreen", "\nFriendly Stations: %i\t survived: %i\t destroyed: %i"), friendlyStations,
                 friendly_survivors, friendlyStations - friendly_survivors);
  text += format(_("msgMainscreen", "\nNeutral Stations: %i\t survived: %i\t destroyed: %i"), neutralStations,
                 neutral_survivors, neutralStations - neutral_survivors);
  text += format(_("msgMainscreen", "\n\n\n\nRequired missions completed: %i"), requiredMissionCount);
  if (!stationVaiken.isValid()) text += _("msgMainscreen", "\nDiver Uvud headquarters station Vaiken destroyed");
  const double fraction = static_cast<double>(friendly_survivors) / friendlyStations * 0.7 +
                          static_cast<double>(neutral_survivors) / neutralStations * 0.3;
  std::string_view rank = "Admiral";
  for (const Rank& row : kRanks) {
    if (fraction < row.below) {
      rank = row.name;
      break;
    }
  }
  text += format(_("msgMainscreen", "\nEarned rank:  %s"), _("msgMainscreen", rank));
  globalMessage(text);
  if (game_end_statistics_diagnostic) print("end of game end statistics function");
}

}  // namespace tarnholm
