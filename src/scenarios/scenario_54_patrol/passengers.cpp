// Two passenger plots: the engine tuner Dan McNabbit's ride to Tesquith, and Commander Lisbon's
// stowaway child, fetched from a freighter and brought back to Bethesda.
#include <array>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 5> kNabbitStations{"Ilvatra", "Gessamir", "Research-19", "Zolvanne", "Shree"};

}  // namespace

void PatrolDuty::endNabbitRide() {
  plot3 = nullptr;
  plot3reminder.reset();
  removeGMButton("Start p 3 McNabbit ride");
}

void PatrolDuty::nabbitRideRequest(double) {
  nabbitStation = stationNamed(kNabbitStations[static_cast<std::size_t>(scriptIrandom(1, 5) - 1)]);
  if (!nabbitStation.isValid()) {
    endNabbitRide();
    return;
  }
  const std::string name = nabbitStation.getCallSign();
  const std::string sector = nabbitStation.getSectorName();
  if (const std::optional<Entity> ship = closestOrFirstPlayerTo(nabbitStation)) {
    ship->addToShipLog(
        format(_("Nabbit1-shipLog", "[%s in sector %s] Engineer Dan McNabbit requests a ride to Tesquith"), name,
               sector),
        "Magenta");
  }
  plot3reminder = format(_("Nabbit1Orders-comms", "Pick up Dan McNabbit from %s in sector %s and take him to Tesquith"),
                         name, sector);
  plot3 = &PatrolDuty::getNabbit;
}

void PatrolDuty::getNabbit(double) {
  for (const Entity ship : slotShips(*this, kSlots)) {
    if (!nabbitStation.isValid()) {
      endNabbitRide();
      return;
    }
    if (!ship.isDocked(nabbitStation)) continue;
    nabbitShip = ship;
    fieldsOf(ship).nabbitAboard = true;
    ship.addToShipLog(_("Nabbit2-shipLog", "Engineer Dan McNabbit aboard and ready to go to Tesquith"), "Magenta");
    ship.addReputationPoints(5);
    plot3 = &PatrolDuty::dropNabbit;
  }
}

void PatrolDuty::dropNabbit(double) {
  if (!nabbitShip.isValid() || !fieldsOf(nabbitShip).nabbitAboard || !stationTesquith.isValid()) return;
  if (!nabbitShip.isDocked(stationTesquith)) return;
  sendAudio(stationTesquith, nabbitShip, Audio::nabbitTune,
            _("Nabbit3Audio-shipLog",
              "[TSQGDN038](Dan McNabbit) Thanks for the ride. I've tuned your impulse engines en route. I transmitted "
              "my engine tuning parameters to Utopia Planitia. Expect faster impulse speeds"));
  nabbitShip.setImpulseMaxSpeed(nabbitShip.getImpulseMaxSpeed().forward * 1.2);
  fieldsOf(nabbitShip).nabbitUpgrade = true;
  nabbitUpgrade = true;
  nabbitShip.addReputationPoints(5);
  endNabbitRide();
}

void PatrolDuty::stowawayMessage(double) {
  if (!stationBethesda.isValid()) {
    plot4 = nullptr;
    plot4reminder.reset();
    return;
  }
  std::optional<Entity> farthest;
  for (const Entity freighter : transportList) {
    if (!freighter.isValid()) continue;
    if (!farthest || distance(freighter, stationBethesda) > distance(*farthest, stationBethesda)) farthest = freighter;
  }
  // Without a freighter in the traffic the request waits for one.
  if (!farthest) return;
  stowawayTransport = *farthest;
  stowawayName = farthest->getCallSign();
  const std::string sector = farthest->getSectorName();
  if (const std::optional<Entity> ship = closestOrFirstPlayerTo(stationBethesda)) {
    setHolder(Audio::lisbonRequest, *ship);
    sendAudio(stationBethesda, *ship, Audio::lisbonRequest,
              format(_("Lisbon1Audio-shipLog",
                       "[BTHSDA271] This is Commander Lisbon. My child Francis has stowed away on a freighter. After a "
                       "long search I believe Francis is aboard the freighter %s in sector %s. Please meet that "
                       "freighter and bring my child back"),
                     stowawayName, sector));
  }
  plot4 = &PatrolDuty::getStowaway;
  plot4reminder = format(_("Lisbon1AudioOrders-comms",
                           "Retrieve Francis from freighter %s last reported in sector %s "
                           "and return child to station Bethesda"),
                         stowawayName, sector);
}

void PatrolDuty::getStowaway(double) {
  if (!stowawayTransport.isValid()) {
    plot4 = nullptr;
    plot4reminder.reset();
    return;
  }
  for (const Entity ship : slotShips(*this, kSlots)) {
    if (distance(ship, stowawayTransport) >= 500) continue;
    fieldsOf(ship).francisAboard = true;
    francisShip = ship;
    ship.addToShipLog(_("Lisbon2-shipLog", "The stowaway, Francis, is aboard. Commander Lisbon awaits at Bethesda"),
                      "Magenta");
    plot4reminder =
        format(_("Lisbon2Orders-comms", "%s: Return Commander Lisbon's child to station Bethesda"), ship.getCallSign());
    plot4 = &PatrolDuty::returnStowaway;
  }
}

void PatrolDuty::returnStowaway(double) {
  if (!francisShip.isValid() || !stationBethesda.isValid()) {
    plot4 = nullptr;
    plot4reminder.reset();
    return;
  }
  if (!francisShip.isDocked(stationBethesda) || !fieldsOf(francisShip).francisAboard) return;
  francisShip.addToShipLog(
      _("Lisbon3-shipLog",
        "[Commander Lisbon] Thank you for bringing Francis back to me. I entrust you with my research on a beam system "
        "cooling algorithm. Take it to Utopia Planitia; they can decrypt it and apply it to the navy's ships"),
      "Magenta");
  plot4 = &PatrolDuty::deliverAlgorithm;
  plot4reminder = format(_("Lisbon3Orders-comms",
                           "%s: Deliver Commander Lisbon's encrypted beam system cooling algorithm to station Utopia "
                           "Planitia"),
                         francisShip.getCallSign());
  fieldsOf(francisShip).lisbonAlgorithm = true;
}

void PatrolDuty::deliverAlgorithm(double) {
  if (!francisShip.isValid() || !francisShip.isDocked(stationUtopiaPlanitia) ||
      !fieldsOf(francisShip).lisbonAlgorithm) {
    return;
  }
  francisShip.addToShipLog(_("Lisbon4-shipLog",
                             "[Utopia Planitia] Received Commander Lisbon's beam cooling research. "
                             "Upgrade available to Diver Uvud ships"),
                           "Magenta");
  lisbonUpgrade = true;
  plot4 = nullptr;
  plot4reminder.reset();
}

}  // namespace tarnholm
