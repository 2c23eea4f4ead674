// The GM's reports on the stations that do not treat the crews as enemies.
#include "libs/mission_kit/station_report_menu.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

void OutpostDefence::stationReports() {
  stationReportMenu(*this, {.stations = &station_list,
                            .stand_in = [this] { return Artifact().setFaction(player_faction); },
                            .report = {.service_availability = true, .tube_repair = true, .upgrade_offers = true},
                            .main_menu = [this] { mission.mainGMButtons(); }});
}

}  // namespace tarnholm
