#include "libs/mission_state.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"

namespace tarnholm {

using namespace escape;

Escape::Escape(Host& host) : Scenario(host), placement_(*this, mission) {}

void Escape::init() {
  print(format("    ----     Scenario: Escape    ----     Version %s    ----    Tested with TH version %s",
               scenario_version, th_version));
  setSettings();
  addRepulseToDatabase();
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  mission.commsShip = [this](Entity ship, Entity target) { commsShip(ship, target); };
  mission.commonGoods.emplace(commonGoods().begin(), commonGoods().end());
  mission.componentGoods.emplace(componentGoods().begin(), componentGoods().end());
  brigStation = SpaceStation().setTemplate("Small Station").setFaction("Radadir").setCallSign("DS23");
  brigStation.setPosition(912787, 148301);
  enemyStationList.push_back(brigStation);
  buildNearbyStations();
  const int nebulae = irandom(10, 30);
  placeRandomAroundPoint(*this, [this] { return Nebula(); }, nebulae, 1, 120000, brig.x, brig.y);
  buildJunkYard();
  makeScrag();
  makeHulks();
  junkSupply = SupplyDrop().setFaction("Independent").setPosition(909362, 151445).setEnergy(500);
  junkSupply.setWeaponStorage("Homing", 1).setWeaponStorage("Nuke", 0).setWeaponStorage("Mine", 0);
  junkSupply.setWeaponStorage("EMP", 0);
  playerShipHealth = &Escape::scragHealth;
  playerFighter.addToShipLog(
      format(_("goal-shipLog",
               "You escaped the brig of station %s and transported yourselves onto one of the spaceship hulks in a "
               "nearby holding area for junked spacecraft. You carry critical information for the Diver Uvud "
               "regarding Radadir activity in this area. You need to make good your escape and dock with a Diver "
               "Uvud space station"),
             brigStation.getCallSign()),
      "Magenta");
  plot1 = &Escape::scanRepulse;
}

void Escape::setSettings() {
  enemy_power = settingValue("Enemies", settingLevels()).value_or(1);
  difficulty = settingValue("Murphy", settingLevels()).value_or(1);
  mission.difficulty = difficulty;
}

std::optional<Vec2> Escape::pickCoordinate(std::vector<Vec2>& spots) {
  if (spots.empty()) return std::nullopt;
  std::size_t at = 0;
  if (spots.size() > 1) at = randomIndex(*this, spots.size());
  const Vec2 spot = spots[at];
  spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(at));
  return spot;
}

void Escape::runSlot(Step Escape::*slot, double delta) {
  if (const Step step = this->*slot) (this->*step)(delta);
}

void Escape::update(double delta) {
  orbitStations();
  runSlot(&Escape::plotSuffocate, delta);
  runSlot(&Escape::plot1, delta);
  runSlot(&Escape::plot2, delta);
  runSlot(&Escape::plot3, delta);
  runSlot(&Escape::plot4, delta);
  runSlot(&Escape::playerShipHealth, delta);
  independentTransportPlot(delta);
  radadirTransportPlot(delta);
  radadirPatrol(delta);
  runSlot(&Escape::plotSign, delta);
}

bool Escape::added(std::string_view key) const { return std::ranges::find(widgets_added, key) != widgets_added.end(); }

bool Escape::addOnce(std::string_view key) {
  if (added(key)) return false;
  widgets_added.emplace_back(key);
  return true;
}

void Escape::defeat(std::string_view message) {
  globalMessage(_("defeat-msgMainscreen", message));
  victory("Radadir");
}

CrewShipFields& Escape::crewOf(Entity ship) { return recordOn<CrewShipFields>(ship); }

}  // namespace tarnholm

TARNHOLM_SCENARIO(Escape)
