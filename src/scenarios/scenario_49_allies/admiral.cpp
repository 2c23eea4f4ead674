// The sick Devudored admiral: the crews must find Dr. Zeruzuve on a Diver Uvud station, persuade
// her aboard and dock with her at the admiral's station before his time runs out, while Radadir
// and Dizede forces move on it. His death, or his station's loss, hands the game to the Radadir.
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr std::string_view kDoctor = "Zarezaze Zeruzuve";
constexpr std::string_view kProfessor = "Anselm Varrow";
constexpr std::string_view kLogContext = "doctor-shipLog";

}  // namespace

void FactionTerritories::sickDevudoredAdmiral(double) {
  if (setUpSickDevudoredAdmiral != "done") startSickDevudoredAdmiral();
  if (!doctorSearch) return;
  admiralTimeToLive = 700 - 100 * difficulty;
  plot1 = &FactionTerritories::checkSickDevudoredAdmiralEvents;
}

void FactionTerritories::startSickDevudoredAdmiral() {
  setUpSickDevudoredAdmiral = "done";
  tellShips(_("doctorGoal-shipLog",
              "Our allies, the Devudored tell us that Admiral Razizer has contracted a severe disease. Their doctors "
              "have worked on him for days without progress and fear that he will soon die. They ask for Human "
              "researchers who know Devudored disease. One of their medical team named a Dr. Zarezaze Zeruzuve, who "
              "recently published a study of a disease with the same symptoms. She is not on the military registry. "
              "She works in seclusion on one of our stations. Search the Diver Uvud stations, find her and enlist her "
              "aid. Do it quickly, Admiral Razizer likely does not have long to live"));
  primaryOrders = _("doctorOrders-comms", "Find Dr. Zeruzuve for help with Devudored Admiral Razizer");
  removeGMFunction(GMAdmiral);
  const std::optional<Entity> home = pickStation(humanStationList, [](Entity) { return true; });
  if (!home) {
    if (sickAdmiralDiagnostic) print("bad doctor station");
    plot1 = nullptr;
    primaryOrders.clear();
    return;
  }
  doctorStation = *home;
  doctorSearch = true;
  doctorAssisting = false;
  doctorRejectionCount = 0;
  markClueStations(doctorStation, kDoctor, kProfessor,
                   format(_("doctor-comms", "Dr. Zeruzuve resides on station %s"), doctorStation.getCallSign()));
}

void FactionTerritories::checkSickDevudoredAdmiralEvents(double delta) {
  admiralTimeToLive -= delta;
  const Entity admiral = devudoredFleetBase[1];
  if (admiralTimeToLive < 0) {
    endGame(_("doctor-msgMainscreen", "Devudored Admiral Razizer dies"), false, "Radadir");
    return;
  }
  if (!admiral.isValid()) {
    endGame(format(_("doctor-msgMainscreen", "Devudored Admiral Razizer dies along with the rest of the Devudored on "
                                             "station %s"),
                   devudored_fleet_base_2_name),
            false, "Radadir");
    return;
  }
  const Vec2 at = admiral.getPosition().value_or(Vec2{});
  if (admiralTimeToLive < 180 && !admiralDyingWarning) {
    admiralDyingWarning = true;
    tellShips(_(kLogContext, "The Devudored say that they think the admiral has less than three minutes to live"));
  }
  if (admiralTimeToLive < 250 && !radadirAfterAdmiral) {
    radadirAfterAdmiral = true;
    const double angle = random(borderStartAngle + 240, borderStartAngle + 270);
    const double reach = random(20000 - 7000 * difficulty, 30000 - 7000 * difficulty);
    const Vec2 start = at + vectorFromAngle(angle, reach);
    menaceAdmiralFleet = spawnEnemies(start.x, start.y, 2, "Radadir");
    for (const Entity ship : menaceAdmiralFleet) ship.orderFlyTowards(at.x, at.y);
  }
  if (admiralTimeToLive < 225 && !radadirAdmiralWarning) {
    radadirAdmiralWarning = true;
    tellShips(format(_(kLogContext, "The Radadirs seem to have discovered the location of Admiral Razizer. We detect "
                                    "Radadir ships en route to %s"),
                     admiral.getCallSign()));
  }
  if (admiralTimeToLive < 200 && !dizedeAfterAdmiral) {
    dizedeAfterAdmiral = true;
    for (const Entity ship : dizedeFleet[2]) ship.orderFlyTowards(at.x, at.y);
  }
  if (doctorAssisting) {
    if (!admiralLocationMessage) {
      admiralLocationMessage = true;
      tellShips(format(_(kLogContext, "Admiral Razizer is on %s in %s"), admiral.getCallSign(), admiral.getSectorName()));
      primaryOrders = format(_("doctorOrders-comms", "Take Dr. Zeruzuve to %s in %s"), admiral.getCallSign(),
                             admiral.getSectorName());
    }
    for (const Entity p : slotShips(*this, kSlots)) {
      if (!fieldsOf(p).doctorAboard || !p.isDocked(admiral)) continue;
      p.addToShipLog(_(kLogContext, "Dr. Zeruzuve applied her knowledge and Admiral Razizer is improving"), "Magenta");
      plot1 = nullptr;
      doctorSearch = false;
      primaryOrders.clear();
      for (const Entity ship : slotShips(*this, kSlots)) {
        PlayerFields& f = fieldsOf(ship);
        ship.removeCustom("admiral_status");
        ship.removeCustom("admiral_status_operations");
        f.admiral_status.reset();
        f.admiral_status_operations.reset();
      }
      return;
    }
  }
  const std::string line = countdown("doctor-tabScience&Operations", "Razizer Death:", admiralTimeToLive);
  for (const Entity p : slotShips(*this, kSlots)) {
    PlayerFields& f = fieldsOf(p);
    if (p.hasPlayerAtPosition("Science")) {
      f.admiral_status = "admiral_status";
      p.addCustomInfo("Science", *f.admiral_status, line);
    }
    if (p.hasPlayerAtPosition("Operations")) {
      f.admiral_status_operations = "admiral_status_operations";
      p.addCustomInfo("Operations", *f.admiral_status_operations, line);
    }
  }
}

}  // namespace tarnholm
