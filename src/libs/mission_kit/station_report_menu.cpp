#include "libs/mission_kit/station_report_menu.h"

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"

namespace tarnholm {

namespace {

constexpr std::string_view kReport = "stationReport-msgGM";

}  // namespace

void stationReportMenu(Environment& env, const StationReportMenuDef& def) {
  env.clearGMFunctions();
  env.addGMFunction(env._("buttonGM", "-Main"), def.main_menu);
  const Entity stand_in = def.stand_in();
  bool listed = false;
  for (const Entity station : *def.stations) {
    if (!station.isValid() || !station.has<CommsData>() || station.isEnemy(stand_in)) continue;
    env.addGMFunction(format(env._(kReport, "%s %s"), station.getCallSign(), station.getSectorName()),
                      [&env, def, station] {
                        const std::optional<std::string> report = stationReportText(env, station, def.report);
                        if (!report) return;
                        env.addGMMessage(*report);
                        stationReportMenu(env, def);
                      });
    listed = true;
  }
  stand_in.destroy();
  if (!listed) {
    env.addGMMessage(env._(kReport, "No applicable stations. Reports useless. No action taken"));
    def.main_menu();
  }
}

}  // namespace tarnholm
