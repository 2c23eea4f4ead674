// The terrorist ending that the GM can start: six fast ships at the edge of the ship's long-range
// radar, their ultimatum once the ship's comms are free, and a warp jammer from each that comes
// close.
#include <cmath>

#include "libs/mission_kit/player_ships.h"
#include "libs/utils.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr int kTerrorists = 6;
constexpr double kJammerReach = 5000;
constexpr double kJammerRange = 20000;

}  // namespace

void DeliverAmbassador::terroristEnd() {
  plot5 = &DeliverAmbassador::maintainTerrorists;
  addGMMessage(_("msgGM", "Terrorist ending initiated"));
}

void DeliverAmbassador::maintainTerrorists() {
  if (!terrorist_list) {
    std::vector<Entity>& list = terrorist_list.emplace();
    const Vec2 centre = player.getPosition().value_or(Vec2{});
    double a = random(0, 360);
    const double r = player.getLongRangeRadarRange();
    for (int n = 0; n < kTerrorists; ++n) {
      const Entity ship = radadirShip("Stalker Q7", centre + vectorFromAngle(a, r)).orderAttack(player);
      ship.setCallSign(call_signs_.generateCallSign(std::nullopt, "Radadir"));
      ship.setImpulseMaxSpeed(90, 90).setRotationMaxSpeed(20);
      list.push_back(ship);
      a = std::fmod(a + 60, 360);
    }
  }
  PlayerFields& fields = playerFields();
  if (!fields.ultimatum && availableForComms(player)) {
    for (const Entity& ship : *terrorist_list) {
      if (!ship.isValid()) continue;
      ship.sendCommsMessage(player, _("RadadirEndline-incCall",
                                      "We apologize for the imminent destruction of your ship, but you are harboring "
                                      "Ambassador Gremus aboard, a known menace to polite society."));
      fields.ultimatum = true;
      break;
    }
  }
  for (const Entity& ship : *terrorist_list) {
    if (!ship.isValid()) continue;
    TerroristFields& terrorist = *ship.getOrCreate<TerroristFields>();
    if (terrorist.jammer || !(distance(ship, player) < kJammerReach)) continue;
    const Vec2 at = ship.getPosition().value_or(Vec2{});
    WarpJammer().setPosition(at.x, at.y).setRange(kJammerRange).setHull(100);
    terrorist.jammer = true;
  }
}

}  // namespace tarnholm
