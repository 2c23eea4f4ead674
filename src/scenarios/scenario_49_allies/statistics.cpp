// The summary of how the territories fared, shown on every main screen at each end of the game:
// the surviving shares of each faction's stations and of the allied fleets, the reason, and a
// rank earned from a weighted score.
#include <span>

#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_kit/scored_fleet.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

namespace {

struct Rank {
  std::string_view name;
  double victory;
  double defeat;
};
constexpr Rank kRanks[] = {
    {"Ensign", 0.7, 0.6}, {"Lieutenant", 0.8, 0.7}, {"Commander", 0.9, 0.8}, {"Captain", 0.95, 0.9}, {"Admiral", 1, 1},
};

double share(double survived, double placed) { return placed > 0 ? survived / placed * 100 : -1; }

}  // namespace

std::string_view FactionTerritories::rankFor(double value, bool victory) {
  for (const Rank& rank : kRanks) {
    if ((victory ? rank.victory : rank.defeat) > value) return rank.name;
  }
  return std::end(kRanks)[-1].name;
}

std::array<double, 10> FactionTerritories::stationStatus() {
  struct Side {
    std::string_view faction;
    int placed;
    double strength;
    int count = 0;
    double survived = 0;
  };
  std::array<Side, 5> sides = {{{"Diver Uvud", humanStationsPlaced, humanStationStrength},
                                {"Radadir", radadirStationsPlaced, radadirStationStrength},
                                {"Dizede", dizedeStationsPlaced, dizedeStationStrength},
                                {"Devudored", devudoreDtationsPlaced, devudoreDtationStrength},
                                {"Independent", neutralStationsPlaced, neutralStationStrength}}};
  for (const Entity station : stationList) {
    if (!station.isValid()) continue;
    const std::string faction = station.getFaction().value_or("");
    for (Side& side : sides) {
      if (side.faction != faction) continue;
      side.count += 1;
      side.survived += stationOf(station).strength;
    }
  }
  std::array<double, 10> shares{};
  for (std::size_t i = 0; i < sides.size(); ++i) {
    shares[2 * i] = share(sides[i].count, sides[i].placed);
    shares[2 * i + 1] = share(sides[i].survived, sides[i].strength);
  }
  return shares;
}

std::array<double, 14> FactionTerritories::listStatuses() {
  const std::array<double, 10> stations = stationStatus();
  std::array<double, 14> shares{};
  std::copy(stations.begin(), stations.end(), shares.begin());
  const auto survivors = [](const std::vector<std::vector<Entity>>& fleets, double raw) {
    double sum = 0;
    for (const std::vector<Entity>& fleet : fleets) {
      for (const Entity ship : fleet) {
        if (!ship.isValid()) continue;
        if (const ScoredTemplate* row = findRow(scoredTemplates(), ship.getTypeName().value_or(""))) sum += row->score;
      }
    }
    return share(sum, raw);
  };
  shares[10] = survivors(humanFleetList, rawHumanShipStrength);
  shares[11] = survivors(radadirFleetList, rawRadadirShipStrength);
  shares[12] = survivors(dizedeFleetList, rawDizedeShipStrength);
  shares[13] = survivors(devudoredFleetList, rawDevudoreDhipStrength);
  return shares;
}

void FactionTerritories::endStatistics() {
  constexpr std::string_view kContext = "msgMainscreen";
  if (endStatDiagnostic) print("starting end statistics");
  const std::array<double, 14> s = listStatuses();
  // Shares in the summary's order: Diver Uvud, Devudored, Radadir, Dizede, Independents.
  const struct {
    std::string_view line;
    std::size_t index;
  } station_lines[] = {{"Human stations: survived:%.1f%%", 0},
                       {"Devudored stations: survived:%.1f%%", 6},
                       {"Radadir stations: survived:%.1f%%", 2},
                       {"Dizede stations: survived:%.1f%%", 4},
                       {"Neutral stations: survived:%.1f%%", 8}};
  std::vector<std::string> lines;
  for (const auto& row : station_lines) {
    const std::string survived = format(_(kContext, row.line), s[row.index]);
    lines.push_back(format(_(kContext, "%s, strength:%.1f%%"), survived, s[row.index + 1]));
  }
  lines.push_back(format(_(kContext, "Human ships: strength:%.1f%%"), s[10]));
  lines.push_back(format(_(kContext, "Devudored ships: strength:%.1f%%"), s[13]));
  if (missionCompleteReason) lines.push_back(format(_(kContext, "Mission ended because %s"), *missionCompleteReason));
  const auto fraction = [&s](std::size_t i) { return s[i] < 0 ? 0.0 : s[i] / 100; };
  const double allied = 0.5 * fraction(1) + 0.25 * fraction(7) + 0.17 * fraction(10) + 0.08 * fraction(13);
  const double enemy = 0.35 * fraction(3) + 0.35 * fraction(5) + 0.15 * fraction(11) + 0.15 * fraction(12);
  const double value = 0.5 * allied + 0.5 * (1 - enemy);
  lines.push_back(format(_(kContext, "Earned rank: %s"), _(kContext, rankFor(value, missionVictory))));
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  if (endStatDiagnostic) print(text);
  globalMessage(text);
  if (endStatDiagnostic) print("sent to the global message function");
}

void FactionTerritories::endGame(std::string_view reason, bool won, std::string_view winner) {
  missionCompleteReason = std::string(reason);
  missionVictory = won;
  endStatistics();
  victory(winner);
}

}  // namespace tarnholm
