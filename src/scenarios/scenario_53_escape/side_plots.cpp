// The lines beside the main plot: the port beam repairer, the jump-drive parts, the Dizede
// harassment, the list of the relatives' stations and the way home.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kBeamFixReach = 80000;
// The most draws of the beam repairer's station before the nearest valid one is taken.
constexpr int kMostDraws = 1000;
constexpr double kHarassmentCeiling = 150;
constexpr std::string_view kAverageSystems[] = {"reactor", "beamweapons", "maneuver",   "missilesystem", "impulse",
                                                "jumpdrive", "frontshield", "rearshield", "warp"};

}  // namespace

void Escape::portBeamEnable(double) {
  if (playerRepulse.getRepairCrewCount() <= 1) return;
  suggestBeamFixTimer = 70;
  plot2 = &Escape::suggestBeamFix;
}

void Escape::suggestBeamFix(double delta) {
  suggestBeamFixTimer -= delta;
  if (suggestBeamFixTimer >= 0) return;
  Entity chosen;
  for (int tries = 0; tries < kMostDraws && !chosen.isValid() && !stationList.empty(); ++tries) {
    const Entity drawn = pickFrom(*this, stationList);
    if (drawn.isValid() && distance(drawn, playerRepulse) < kBeamFixReach) chosen = drawn;
  }
  if (!chosen.isValid()) {
    chosen = nearStations(playerRepulse, stationList).nearest.value_or(Entity());
    print("suggestBeamFix: no station within 80000 of the ship; the nearest one is named");
  }
  if (!chosen.isValid()) return;
  beamFixStation = chosen;
  playerRepulse.addToShipLog(
      format(_("crewFriends-shipLog", "[Kent (repair crew member)] My brother on %s in %s can fix our port side beam "
                                      "weapon"),
             chosen.getCallSign(), chosen.getSectorName()),
      "Magenta");
  plot2 = &Escape::chaseTrigger;
}

void Escape::jumpPartGathering(double) {
  if (!crewOf(playerRepulse).debris1) return;
  jumpPartRecognitionTimer = 15;
  plot3 = &Escape::jumpPartRecognition;
}

void Escape::jumpPartRecognition(double delta) {
  jumpPartRecognitionTimer -= delta;
  if (jumpPartRecognitionTimer >= 0) return;
  playerRepulse.addToShipLog(_("crewRepair-shipLog",
                               "Repair crew thinks they can use the space debris recently acquired to make repair "
                               "parts for the jump drive. They are starting the fabrication process now."),
                             "Magenta");
  jumpPartFabricationTimer = 60;
  plot3 = &Escape::jumpPartFabrication;
}

void Escape::jumpPartFabrication(double delta) {
  jumpPartFabricationTimer -= delta;
  if (jumpPartFabricationTimer >= 0) return;
  playerRepulse.addToShipLog(_("crewRepair-shipLog",
                               "Repair crew finished jump drive part fabrication. They believe the jump drive should "
                               "be functional soon."),
                             "Magenta");
  playerRepulse.setSystemHealthMax("jumpdrive", 0.5);
  plot3 = nullptr;
}

void Escape::cumulativeHarassment(double delta) {
  harassment_timer -= delta;
  if (harassment_timer >= 0) return;
  if (playerRepulse.getReputationPoints().value_or(0) < kHarassmentCeiling) {
    double sum = 0;
    for (const std::string_view system : kAverageSystems) sum += playerRepulse.getSystemHealth(system);
    const double danger = sum / 9;
    const double bearing = random(0, 360);
    const Vec2 at = playerRepulse.getPosition().value_or(Vec2{}) +
                    vectorFromAngle(bearing, playerRepulse.getLongRangeRadarRange() + 500);
    for (const Entity& ship : spawnEnemies(at.x, at.y, danger, "Dizede")) ship.orderAttack(playerRepulse);
  }
  harassment_timer = 240 - 20 * difficulty;
}

void Escape::showCrewFixers() {
  struct Piece {
    std::string_view text;
    Relative relative;
    bool open;
  };
  const CrewShipFields& crew = crewOf(playerRepulse);
  const Piece pieces[] = {
      {" Missiles:%s(%s) ", Relative::missile, !crew.missileFix},
      {" Shields:%s(%s) ", Relative::shield, !crew.frontShieldFix && !crew.rearShieldFix},
      {" Impulse:%s(%s) ", Relative::impulse, !crew.impulseFix},
      {" Communications:%s(%s) ", Relative::longRange, !crew.longRangeFix},
      {" Jump:%s(%s) ", Relative::jump, !crew.jumpFix},
      {" Reactor:%s(%s) ", Relative::reactor, !crew.reactorFix},
  };
  std::string text;
  for (const Piece& piece : pieces) {
    const Entity station = stationOf(piece.relative);
    if (!piece.open) continue;
    text += format(_("crewRepairStatut-msgRelay&Operations", piece.text), station.getCallSign(),
                   station.getSectorName());
  }
  if (text.empty()) {
    playerRepulse.removeCustom("crewFixButtonMsg").removeCustom("crewFixButtonMsgOp");
    return;
  }
  playerRepulse.addToShipLog(_("crewRepair-shipLog", "Repair crew suggested locations for ship fixes:"), "Magenta");
  playerRepulse.addToShipLog(text, "Magenta");
}

void Escape::returnHome(double) {
  for (const Entity& station : friendlyStationList) {
    if (!station.isValid() || !playerRepulse.isDocked(station)) continue;
    globalMessage(_("victory-msgMainscreen",
                    "Congratulations! You escaped the Radadir clutches and returned all your gathered data on the "
                    "Radadir to the Diver Uvud."));
    victory("Diver Uvud");
    plot4 = nullptr;
    return;
  }
}

}  // namespace tarnholm
