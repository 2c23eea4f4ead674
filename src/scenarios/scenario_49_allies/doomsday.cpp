// The doomsday device: the Dizede finish a device on a countdown. The crews must fetch professor
// Varrow's plans, gather three components and build a defence; otherwise a black hole comes out at
// the origin and swallows Diver Uvud stations one after another until none is left.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr std::string_view kDoctor = "Zarezaze Zeruzuve";
constexpr std::string_view kProfessor = "Anselm Varrow";
constexpr std::string_view kLogContext = "doomsday-shipLog";
constexpr double kRepositionDelay = 5;
constexpr double kStopShort = 4500;

bool isTradeGood(std::string_view good) { return good == "food" || good == "medicine" || good == "luxury"; }

}  // namespace

void FactionTerritories::doomsday(double) {
  if (setUpDoomsday != "done") startDoomsday();
  if (!professorSearch) return;
  doomsdayTimer = 800 - 150 * difficulty;
  halfDoom = doomsdayTimer / 2;
  quarterDoom = halfDoom / 2;
  plot1 = &FactionTerritories::checkDoomsdayEvents;
}

void FactionTerritories::startDoomsday() {
  setUpDoomsday = "done";
  tellShips(_("doomsdayGoal-shipLog",
              "Intelligence tells us the Dizede have nearly completed a 'doomsday' device. Retired scientist, Anselm "
              "Varrow warned us before he retired about this possibility, but we did not take him seriously. He was "
              "working on a defense mechanism. Find professor Varrow and get the plans for his defense mechanism"));
  primaryOrders = _("doomsdayOrders-comms", "Find professor Varrow for doomsday defense mechanism plans");
  removeGMFunction(GMDoomsday);
  const std::optional<Entity> home = pickStation(humanStationList, [](Entity) { return true; });
  if (!home) {
    if (professorDiagnostic) print("bad professor station");
    plot1 = nullptr;
    primaryOrders.clear();
    return;
  }
  professorStation = *home;
  professorSearch = true;
  professorProvidedPlans = componentsPicked = defenseDeployed = doomsdayDeployed = false;
  markClueStations(professorStation, kProfessor, kDoctor,
                   format(_("doomsday-comms", "Anselm Varrow resides on station %s"), professorStation.getCallSign()));
}

void FactionTerritories::pickComponents() {
  for (std::size_t c = 0; c < component.size(); ++c) {
    std::string good;
    const std::optional<Entity> base = pickStation(humanStationList, [&](Entity station) {
      if (std::find(componentBase.begin(), componentBase.begin() + c, station) != componentBase.begin() + c) return false;
      const auto& goods = stationOf(station).goods;
      if (!goods) return false;
      for (const StationGood& row : *goods) {
        if (isTradeGood(row.name)) continue;
        if (std::find(component.begin(), component.begin() + c, row.name) != component.begin() + c) continue;
        good = row.name;
        return true;
      }
      return false;
    });
    if (!base) {
      plot1 = nullptr;
      primaryOrders.clear();
      professorSearch = false;
      return;
    }
    component[c] = good;
    componentBase[c] = *base;
  }
  componentsPicked = true;
}

void FactionTerritories::checkDoomsdayEvents(double delta) {
  doomsdayTimer -= delta;
  if (doomsdayTimer < quarterDoom && !dizedeRampage) {
    dizedeRampage = true;
    for (const std::vector<Entity>* fleet : {&dizedeFleet[3], &dizedeFleet[4], &radadirFleet[1], &radadirFleet[2],
                                             &radadirFleet[3], &radadirFleet[4]}) {
      for (const Entity ship : *fleet) ship.orderRoaming();
    }
    std::optional<Entity> first;
    for (int target = 0; target < 2; ++target) {
      const std::optional<Entity> station = pickStation(humanStationList, [&](Entity s) { return !first || s != *first; });
      if (!station) break;
      if (!first) first = station;
      const double reach = random(20000, 30000);
      const double angle = random(0, 360);
      const Vec2 at = station->getPosition().value_or(Vec2{});
      const Vec2 start = at + vectorFromAngle(angle, reach);
      const std::vector<Entity> fleet = spawnEnemies(start.x, start.y, 1, "Dizede");
      for (const Entity ship : fleet) ship.orderFlyTowards(at.x, at.y);
      dizedeFleetList.push_back(fleet);
    }
  }
  if (doomsdayTimer < halfDoom && !doomsdayWarning) {
    doomsdayWarning = true;
    tellShips(format(_(kLogContext, "Intelligence estimates %i minutes remain before the Dizede deploy the doomsday "
                                    "device. Dizede and Radadirs both seem to be on a pillaging rampage"),
                     static_cast<int>(doomsdayTimer / 60)));
  }
  if (professorProvidedPlans && !componentsPicked) pickComponents();
  if (professorProvidedPlans && componentsPicked) {
    primaryOrders = format(_("doomsdayOrders-comms", "Get %s, %s and %s to build doomsday defense mechanism"),
                           component[0], component[1], component[2]);
    const auto toPlanHolders = [this](const std::string& text) {
      for (const Entity p : slotShips(*this, kSlots)) {
        if (fieldsOf(p).professor) p.addToShipLog(text, "Magenta");
      }
    };
    if (!componentMessage1) {
      componentMessage1 = true;
      toPlanHolders(format(_(kLogContext, "The instructions list %s, %s and %s as necessary components"), component[0],
                           component[1], component[2]));
      notesMarker = doomsdayTimer - 30;
    }
    if (!componentMessage2 && doomsdayTimer < *notesMarker) {
      componentMessage2 = true;
      toPlanHolders(format(_(kLogContext,
                             "Further inspection of Anselm Varrow's plans reveal notes in the margin: %s on %s, %s on "
                             "%s, %s on %s"),
                           component[0], componentBase[0].getCallSign(), component[1], componentBase[1].getCallSign(),
                           component[2], componentBase[2].getCallSign()));
    }
    for (const Entity p : slotShips(*this, kSlots)) {
      PlayerFields& f = fieldsOf(p);
      if (!f.professor) continue;
      if (professorDiagnostic) print("check for defense goods");
      if (std::ranges::any_of(component, [p](const std::string& good) { return goodsCount(p, good) < 1; })) continue;
      for (const std::string& good : component) incrementGoods(p, good, -1);
      f.cargo = f.cargo.value_or(0) + 3;
      p.addToShipLog(_(kLogContext, "With all three components obtained, Engineering and Science quickly complete and "
                                    "deploy the doomsday device defense mechanism"),
                     "Magenta");
      defenseDeployed = true;
      plot1 = nullptr;
      primaryOrders.clear();
      for (const Entity ship : slotShips(*this, kSlots)) {
        PlayerFields& g = fieldsOf(ship);
        ship.removeCustom("doomsday_status");
        ship.removeCustom("doomsday_status_plus");
        g.doomsday_status.reset();
        g.doomsday_status_plus.reset();
      }
      break;
    }
  }
  if (doomsdayTimer < 0) {
    if (!doomsdayDeployed && !defenseDeployed) {
      repositionDelay = kRepositionDelay;
      doomsdayBlackHole = BlackHole().setPosition(0, 0);
      if (!humanStationList.empty()) doomsdayTarget = pickFrom(*this, humanStationList);
      doomsdayDeployed = true;
      if (professorDiagnostic) print("deploy doomsday device");
    } else if (doomsdayDeployed && defenseDeployed) {
      doomsdayBlackHole.destroy();
    } else if (doomsdayDeployed) {
      repositionDelay -= delta;
      if (repositionDelay < 0) {
        if (doomsdayTarget.isValid()) {
          if (distance(doomsdayBlackHole, doomsdayTarget) > kStopShort) {
            const Vec2 hole = doomsdayBlackHole.getPosition().value_or(Vec2{});
            const Vec2 target = doomsdayTarget.getPosition().value_or(Vec2{});
            doomsdayBlackHole.setPosition((hole.x + target.x) / 2, (hole.y + target.y) / 2);
          }
        } else {
          getNextDoomsdayTarget();
        }
        repositionDelay = kRepositionDelay;
      }
    }
  }
  if (defenseDeployed) return;
  const std::string line = doomsdayTimer < 0
                               ? _("doomsday-tabEngineer&Engineer+", "Doomsday Device Built")
                               : countdown("doomsday-tabEngineer&Engineer+", "Doomsday Device:", doomsdayTimer);
  for (const Entity p : slotShips(*this, kSlots)) {
    PlayerFields& f = fieldsOf(p);
    if (p.hasPlayerAtPosition("Engineering")) {
      f.doomsday_status = "doomsday_status";
      p.addCustomInfo("Engineering", *f.doomsday_status, line);
    }
    if (p.hasPlayerAtPosition("Engineering+")) {
      f.doomsday_status_plus = "doomsday_status_plus";
      p.addCustomInfo("Engineering+", *f.doomsday_status_plus, line);
    }
  }
}

void FactionTerritories::getNextDoomsdayTarget() {
  removeInvalid(humanStationList);
  if (humanStationList.empty()) {
    endGame(_("doomsday-msgMainscreen", "All human stations destroyed"), false, "Dizede");
    return;
  }
  doomsdayTarget = nearStations(doomsdayBlackHole, humanStationList).value_or(Entity());
}

}  // namespace tarnholm
