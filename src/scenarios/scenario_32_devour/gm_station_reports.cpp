// The GM's reports on the stations that are not hostile to the crews: services, repairs, prices
// and goods of each.
#include "libs/mission_kit/station_report_menu.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

void RizuriRorurido::stationReports() {
  stationReportMenu(*this, {.stations = &station_list,
                            .stand_in = [this] { return createEntity().setFaction(player_faction); },
                            .report = {.price_all_when_any_missing = true},
                            .main_menu = [this] { mission.mainGMButtons(); }});
}

}  // namespace tarnholm
