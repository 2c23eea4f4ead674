// The mission scheduler: a pause of 10 to 30 s, then the next mission (the GM's queued one, else
// a random one), watched until it ends; the victory once the allotted missions are over.
#include <algorithm>

#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

void FactionTerritories::setPlots() {
  plotList = {&FactionTerritories::miningConflict, &FactionTerritories::sickDevudoredAdmiral,
              &FactionTerritories::doomsday};
  maxPlotCount = plotList.size();
}

void FactionTerritories::plotDelay(double delta) {
  if (!plotDelayTimer) plotDelayTimer = random(10, 30);
  *plotDelayTimer -= delta;
  if (*plotDelayTimer < 0) {
    plotDelayTimer.reset();
    plotManager = &FactionTerritories::plotChoose;
  }
}

void FactionTerritories::plotChoose(double) {
  if (onlyOneMission ? plotList.size() < maxPlotCount : plotList.empty()) {
    endGame(onlyOneMission ? _("msgMainscreen", "Single selected mission completed")
                           : _("msgMainscreen", "All missions completed"),
            true, "Diver Uvud");
    return;
  }
  plotManager = &FactionTerritories::plotRun;
  if (!onlyOneMission && nextPlot) {
    plot1 = nextPlot;
    std::erase(plotList, nextPlot);
    nextPlot = nullptr;
    return;
  }
  const std::size_t pick = randomIndex(*this, plotList.size());
  plot1 = plotList[pick];
  plotList.erase(plotList.begin() + static_cast<std::ptrdiff_t>(pick));
}

void FactionTerritories::plotRun(double) {
  if (!plot1) plotManager = &FactionTerritories::plotDelay;
}

void FactionTerritories::startByButton(Step button_mission) {
  const auto pending = std::find(plotList.begin(), plotList.end(), button_mission);
  if (pending == plotList.end()) return;
  if (plot1) {
    nextPlot = button_mission;
    return;
  }
  plotList.erase(pending);
  // A queue that names the mission started now would start it a second time.
  if (nextPlot == button_mission) nextPlot = nullptr;
  plot1 = button_mission;
  plotManager = &FactionTerritories::plotRun;
}

void FactionTerritories::triggerMining() { startByButton(&FactionTerritories::miningConflict); }
void FactionTerritories::triggerAdmiral() { startByButton(&FactionTerritories::sickDevudoredAdmiral); }
void FactionTerritories::triggerDoomsday() { startByButton(&FactionTerritories::doomsday); }

}  // namespace tarnholm
