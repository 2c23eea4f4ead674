// Plot 4's agent line: the crew takes agent Paul Straight near an enemy station, sets him aboard,
// hears his report and then his fate.
#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr std::string_view kAgentColour = "95,158,160";
constexpr double kScanReach = 20000;
constexpr double kBoardingReach = 2500;
constexpr double kCalibration = 15;

}  // namespace

std::optional<Entity> RavidavuRedodi::shipCarrying(bool PlayerFields::*aboard) {
  for (const Entity p : getActivePlayerShips()) {
    if (p.isValid() && fieldsOf(p).*aboard) return p;
  }
  return std::nullopt;
}

void RavidavuRedodi::tellConsoles(Entity p, std::span<const ConsoleNote> notes, std::string_view text,
                                  std::string_view argument) {
  for (const ConsoleNote& note : notes) {
    if (!p.hasPlayerAtPosition(note.console)) continue;
    const std::string translated = _(note.context, text);
    p.addCustomMessage(note.console, note.key, argument.empty() ? translated : format(translated, argument));
  }
}

void RavidavuRedodi::insertAgentDelay(double delta) {
  plot4name = "insertAgentDelay";
  plot4delayTimer -= delta;
  if (plot4delayTimer >= 0) return;
  const std::string home = homeStation.getCallSign();
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid()) continue;
    p.addToShipLog(format(_("PaulOrders-shiplog", "Agent Paul Straight has information on enemies in the area and a "
                                                  "proposal. Pick him and his equipment up at station %s"),
                          home),
                   "Magenta");
  }
  plot4reminder = format(_("PaulOrders-comms", "Get Paul Straight at station %s"), home);
  plot4 = &RavidavuRedodi::getAgentStraight;
}

void RavidavuRedodi::getAgentStraight(double) {
  plot4name = "getAgentStraight";
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid() || !homeStation.isValid() || !p.isDocked(homeStation)) continue;
    const auto station = std::ranges::find_if(enemyStationList, [](Entity e) { return e.isValid(); });
    // With no enemy station left the game is ending; the agent stays at home.
    if (station == enemyStationList.end()) return;
    insertEnemyStation = *station;
    fieldsOf(p).straight = true;
    const std::string name = insertEnemyStation.getCallSign();
    const std::string sector = insertEnemyStation.getSectorName();
    p.addToShipLog(format(_("PaulOrders-shiplog",
                            "[Paul Straight] I have studied enemy station %s in %s: its traffic patterns, its "
                            "communication traffic and its energy signature. I have built a specialised short-range "
                            "transporter that should put me aboard the station right through its shields. For the "
                            "final calibration I need refined readings taken from 20 units or closer. Please take me "
                            "within 20 units of %s"),
                          name, sector, name),
                   kAgentColour);
    plot4reminder = format(_("PaulOrders-comms", "Take Paul Straight to within 20U of %s in %s"), name, sector);
    plot4 = &RavidavuRedodi::scanEnemyStation;
    return;
  }
}

bool RavidavuRedodi::insertionStationLost() {
  if (insertEnemyStation.isValid()) return false;
  const std::optional<Entity> agent = shipCarrying(&PlayerFields::straight);
  if (!agent) return true;
  agent->addToShipLog(_("Paul-shiplog", "[Paul Straight] It's too bad the station was destroyed"), kAgentColour);
  choooseNextPlot4line();
  return true;
}

void RavidavuRedodi::scanEnemyStation(double) {
  plot4name = "scanEnemyStation";
  if (insertionStationLost()) return;
  const std::optional<Entity> agent = shipCarrying(&PlayerFields::straight);
  if (!agent || distance(*agent, insertEnemyStation) > kScanReach) return;
  insertRunDelayTimer = kCalibration;
  agent->addToShipLog(_("Paul-shiplog", "[Paul Straight] I've got my readings. Let me calibrate the transporter"),
                      kAgentColour);
  const ConsoleNote notes[] = {{"Helms", "inRangeMsg", "Paul-msgHelms"},
                               {"Tactical", "inRangeMsgTactical", "Paul-msgTactical"}};
  tellConsoles(*agent, notes, "[Paul Straight] The ship is in range. I completed my scans. Thank you");
  plot4 = &RavidavuRedodi::insertRunDelay;
}

void RavidavuRedodi::insertRunDelay(double delta) {
  plot4name = "insertRunDelay";
  if (insertionStationLost()) return;
  insertRunDelayTimer -= delta;
  if (insertRunDelayTimer >= 0) return;
  const std::optional<Entity> agent = shipCarrying(&PlayerFields::straight);
  if (!agent) return;
  const std::string name = insertEnemyStation.getCallSign();
  agent->addToShipLog(format(_("PaulOrders-shiplog",
                               "[Paul Straight] The transporter is ready, and I have disguised myself as a Radadir "
                               "technician. Bring the ship within 2.5U of %s. There are no patrols to defeat, but "
                               "flying so close may draw the enemy's interest. Once aboard %s I will gather what I "
                               "can and transmit it back to you. I am ready"),
                             name, name),
                      kAgentColour);
  plot4reminder = format(_("PaulOrders-comms", "Get ship within 2.5U of %s in %s to secretly transport Paul Straight"),
                         name, insertEnemyStation.getSectorName());
  plot4 = &RavidavuRedodi::insertRun;
}

void RavidavuRedodi::insertRun(double) {
  plot4name = "insertRun";
  if (insertionStationLost()) return;
  const std::optional<Entity> agent = shipCarrying(&PlayerFields::straight);
  if (!agent || distance(*agent, insertEnemyStation) > kBoardingReach) return;
  const std::string name = insertEnemyStation.getCallSign();
  const ConsoleNote notes[] = {{"Science", "straightTransportedMsg", "Paul-msgScience"},
                               {"Operations", "straightTransportedMsgOps", "Paul-msgOperations"}};
  tellConsoles(*agent, notes, "Paul Straight has transported aboard %s", name);
  plot4reminder = format(_("Paul-comms", "Await intelligence results from Paul Straight on %s"), name);
  resultDelayTimer = random(30, 60);
  plot4 = &RavidavuRedodi::resultDelay;
}

bool RavidavuRedodi::agentLost() {
  if (insertEnemyStation.isValid()) return false;
  agentDemise(0);
  return true;
}

void RavidavuRedodi::resultDelay(double delta) {
  plot4name = "resultDelay";
  if (agentLost()) return;
  resultDelayTimer -= delta;
  if (resultDelayTimer >= 0) return;
  locationResultMsg = _("Paul-comms", "[Paul Straight] I discovered the location of the enemy bases in the area:");
  for (const Entity station : enemyStationList) {
    if (!station.isValid()) continue;
    locationResultMsg += format(_("Paul-comms", "\n%s in %s"), station.getCallSign(), station.getSectorName());
  }
  if (const std::optional<Entity> p = closestPlayerTo(*this, insertEnemyStation)) {
    p->addToShipLog(locationResultMsg, kAgentColour);
  }
  resultDelay2Timer = random(120, 240);
  plot4 = &RavidavuRedodi::resultDelay2;
}

void RavidavuRedodi::resultDelay2(double delta) {
  plot4name = "resultDelay2";
  if (agentLost()) return;
  resultDelay2Timer -= delta;
  if (resultDelay2Timer >= 0) return;
  if (const std::optional<Entity> p = closestPlayerTo(*this, insertEnemyStation)) {
    p->addToShipLog(format(_("Paul-shipLog", "[Paul Straight] Prefect Ghalantor is on station %s. Wait, someone is "
                                             "coming..."),
                           targetEnemyStation.getCallSign()),
                    kAgentColour);
  }
  straightExecutionTimer = random(40, 80);
  plot4 = &RavidavuRedodi::straightExecution;
}

void RavidavuRedodi::straightExecution(double delta) {
  plot4name = "straightExecution";
  if (agentLost()) return;
  straightExecutionTimer -= delta;
  if (straightExecutionTimer >= 0) return;
  if (const std::optional<Entity> p = closestPlayerTo(*this, insertEnemyStation)) {
    insertEnemyStation.sendCommsMessage(*p, _("Paul-incCall", "We discovered your perfidious spy aboard our station. "
                                                              "He will be executed for his treasonous activities"));
  }
  agentDemiseTimer = random(40, 80);
  plot4 = &RavidavuRedodi::agentDemise;
}

void RavidavuRedodi::agentDemise(double delta) {
  plot4name = "agentDemise";
  agentDemiseTimer -= delta;
  if (agentDemiseTimer >= 0 && insertEnemyStation.isValid()) return;
  if (const std::optional<Entity> agent = shipCarrying(&PlayerFields::straight)) {
    const ConsoleNote notes[] = {{"Science", "fatalMsg", "Paul-msgScience"},
                                 {"Operations", "fatalMsgOps", "Paul-msgOperations"}};
    tellConsoles(*agent, notes, "Lifesign telemetry from Paul Straight's equipment has ceased");
  }
  choooseNextPlot4line();
}

}  // namespace tarnholm
