// The spy: seen at a station, she boarded her family's freighter; the crews buy her from its crew,
// bring her to Vaiken for questioning, and destroy the enemy base that she names.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr Entity Shoreline::* kTraitorBases[] = {&Shoreline::stationBrasseth, &Shoreline::stationMudd,
                                                 &Shoreline::stationAlcaleica};

}  // namespace

void Shoreline::chooseTraitorBase() {
  if (traitorBase == Entity()) traitorBase = this->*pickFrom(*this, kTraitorBases);
  traitorBaseName = stationCallSign(traitorBase);
  traitorBaseSector = traitorBase.getSectorName();
}

void Shoreline::traitorOrderMessage(double) {
  if (!traitorMessage) {
    std::string seen = format(_("goal-shipLog", "[Vaiken] Intelligence observed a spy for the enemy at station %s"),
                              traitorBaseName);
    if (easierLevel()) seen = format(_("goal-shipLog", "%s in sector %s"), seen, traitorBaseSector);
    toAllPlayers(format(_("goal-shipLog", "%s. Go find out what you can about this spy."), seen));
    traitorMessage = "done";
  }
  secondaryOrders =
      easierLevel()
          ? format(_("orders-comms", "\nInvestigate spy reported at station %s in sector %s"), traitorBaseName,
                   traitorBaseSector)
          : format(_("orders-comms", "\nInvestigate spy reported at station %s"), traitorBaseName);
  plotR = &Shoreline::traitorStation;
}

void Shoreline::traitorStation(double) {
  if (!traitorBase.isValid()) {
    endMission(&Shoreline::plotR, sporiskyMission, "Req Sporisky");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    shoreline::PlayerFields& fields = fieldsOf(p);
    if (!p.isDocked(traitorBase) || fields.traitor != Entity()) continue;
    if (!chooseMissionFreighter(runTransport, traitorBase)) return;
    fields.traitor = runTransport;
    p.addToShipLog(format(_("goal-shipLog",
                            "[%s] The woman you are looking for is Annette Sporisky. She left here aboard %s, a "
                            "freighter that her family owns"),
                          traitorBaseName, runTransport.getCallSign()) +
                       format(_("goal-shipLog", ".\nThe freighter was last heard working in sector %s."),
                              runTransport.getSectorName()),
                   "Magenta");
    plotR = &Shoreline::sporiskyTransport;
    if (!easierLevel()) doubleImpulse(runTransport);
    secondaryOrders = format(
        _("orders-comms", "\nGet the spy Annette Sporisky from transport %s and bring her to Vaiken station for questioning"),
        runTransport.getCallSign());
  }
}

void Shoreline::sporiskyTransport(double) {
  if (!runTransport.isValid()) {
    endMission(&Shoreline::plotR, sporiskyMission, "Req Sporisky");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    if (fieldsOf(p).traitorBought) {
      plotR = &Shoreline::sporiskyQuestioned;
      return;
    }
  }
}

void Shoreline::sporiskyQuestioned(double) {
  if (!stationVaiken.isValid()) {
    endMission(&Shoreline::plotR, sporiskyMission, "Req Sporisky");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    if (!p.isDocked(stationVaiken) || !fieldsOf(p).traitorBought) continue;
    p.addToShipLog(_("goal-shipLog", "Annette Sporisky transferred to Vaiken station"), "Magenta");
    if (!sporiskyTarget.isValid()) {
      if (const Entity standing = firstExisting({stationGanalda, stationEmpok, stationTic}); standing.isValid()) {
        sporiskyTarget = standing;
      }
    }
    if (sporiskyTarget.isValid()) {
      const std::string sector = sporiskyTarget.getSectorName();
      p.addToShipLog(format(_("goal-shipLog", "Spy identified enemy base in sector %s"), sector), "Magenta");
      secondaryOrders = format(_("orders-comms", "\nDestroy enemy base in sector %s"), sector);
    } else {
      p.addToShipLog(_("goal-shipLog", "The enemy base identified has already been destroyed"), "Magenta");
    }
    plotR = &Shoreline::sporiskyEnemyBase;
  }
}

void Shoreline::sporiskyEnemyBase(double) {
  if (!sporiskyTarget.isValid()) winRequiredMission(sporiskyMission, sporiskyRep, 80 - 5 * difficulty, "Req Sporisky");
}

}  // namespace tarnholm
