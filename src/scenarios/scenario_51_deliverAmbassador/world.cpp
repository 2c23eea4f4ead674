// The hand-placed map: the player's freighter, the sixteen stations and the first chasers.
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

// The station globals in the order of the station table.
constexpr Entity DeliverAmbassador::*kStationGlobals[] = {
    &DeliverAmbassador::outpost41,       &DeliverAmbassador::outpost17,      &DeliverAmbassador::outpost26,
    &DeliverAmbassador::outpost13,       &DeliverAmbassador::outpost57,      &DeliverAmbassador::science22,
    &DeliverAmbassador::science37,       &DeliverAmbassador::bpcommnex,      &DeliverAmbassador::goltincomms,
    &DeliverAmbassador::stationOrdinkal, &DeliverAmbassador::stationNakor,   &DeliverAmbassador::stationKelfist,
    &DeliverAmbassador::stationBrannoch, &DeliverAmbassador::stationBroad,   &DeliverAmbassador::stationBazamoana,
    &DeliverAmbassador::stationPangora,
};
static_assert(std::size(kStationGlobals) == 16);

}  // namespace

Entity& DeliverAmbassador::mapStation(std::size_t row) { return this->*kStationGlobals[row]; }

void DeliverAmbassador::createPlayer() {
  player = PlayerSpaceship().setFaction("Diver Uvud").setTemplate("Flavia P.Falcon");
  player.setPosition(22400, 18200).setCallSign(playerCallSign).setHeading(90);
  player.getOrCreate<PlayerFields>();
}

void DeliverAmbassador::createStations() {
  const std::span<const StationRow> rows = stationRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const StationRow& r = rows[row];
    const Entity station = SpaceStation().setTemplate(r.station_template).setFaction(r.faction);
    station.setCallSign(r.call_sign).setPosition(r.at.x, r.at.y);
    if (r.own_comms) {
      station.setCommsScript("").setCommsFunction(
          [this](Entity source, Entity target) { commsStation(source, target); });
    }
    if (r.description) station.setDescription(_("scienceDescription-station", *r.description));
    mapStation(row) = station;
    stationList.push_back(station);
  }
}

void DeliverAmbassador::createChasers() {
  const auto chaser = [this](double x, double y) {
    const Entity ship = CpuShip().setTemplate("Phobos T3").setFaction("Radadir").setPosition(x, y).setHeading(270);
    ship.setScanned(true).setCallSign(call_signs_.generateCallSign(std::nullopt, "Radadir"));
    radadirChaserList.push_back(ship);
    return ship;
  };
  radadirChaser1 = chaser(24000, 18200);
  radadirChaser1.orderAttack(player);
  if (difficulty_variation != "Easy") {
    radadirChaser2 = chaser(24000, 18600);
    radadirChaser2.orderFlyFormation(radadirChaser1, 0, 400);
  }
  if (difficulty_variation == "Hard") {
    radadirChaser3 = chaser(24000, 17800);
    radadirChaser3.orderFlyFormation(radadirChaser1, 0, -400);
  }
}

}  // namespace tarnholm
