// The shield research: the crews find and scan the artifact with quantum biometric traits, pick
// it up and bring it to Organa, which puts a shield upgrade on offer at Vaiken.
#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

bool isQuantum(Entity artifact) {
  const shoreline::ArtifactFields* fields = artifact.get<shoreline::ArtifactFields>();
  return fields && fields->quantum;
}

}  // namespace

void Shoreline::quantumArtMessage(double) {
  if (!stationOrgana.isValid()) {
    endMission(&Shoreline::plotO, quantumArtPlot, "Opt Shield");
    return;
  }
  const std::string sector = stationOrgana.getSectorName();
  optionalOrders = format(_("optionalOrders-comms",
                            "\nOptional: Retrieve artifact with quantum biometric characteristics and bring to station "
                            "Organa in sector %s"),
                          sector);
  std::string briefing = format(_("optionalOrders-shipLog",
                                  "[Station Organa, sector %s] Phillip Solo, a research scientist of the royal research "
                                  "academy, has finished the theory of his dissertation. To put it to use he needs an "
                                  "artifact with quantum biometric characteristics. Please find one and bring it to "
                                  "Organa station"),
                                sector);
  if (easierLevel()) {
    briefing += format(_("optionalOrders-shipLog", ". Possible items to examine have been located in %s, %s and %s"),
                       art1.getSectorName(), art2.getSectorName(), art3.getSectorName());
  }
  toAllPlayers(briefing);
  artQ = isQuantum(art1) ? art1 : isQuantum(art2) ? art2 : art3;
  quantumArtHintDelay = easierLevel() ? 60 : 120;
  plotO = &Shoreline::quantumRetrieveArt;
}

void Shoreline::quantumRetrieveArt(double delta) {
  if (!artQ.isValid()) {
    plotO = &Shoreline::quantumDeliverArt;
    return;
  }
  if (artQ.isScannedByFaction("Diver Uvud")) artQ.allowPickup(true);
  quantumArtHintDelay -= delta;
  const std::optional<Entity> closest = closestPlayerShip(artQ);
  if (quantumArtHintDelay < 0 && quantumArtHint != "delivered" && closest) {
    std::string hint = format(_("optionalOrders-shipLog",
                                "[Station Organa] We just received a report that an artifact with quantum biometric "
                                "characteristics may have been observed in sector %s"),
                              artQ.getSectorName());
    if (easierLevel()) hint += ". " + _("optionalOrders-shipLog", "Solo's research may have application for ship shield systems");
    closest->addToShipLog(hint, "Magenta");
    quantumArtHint = "delivered";
  }
  for (const Entity p : slotShips(*this, kSlots)) fieldsOf(p).artQ = closest == p;
}

void Shoreline::quantumDeliverArt(double) {
  if (!stationOrgana.isValid()) {
    endMission(&Shoreline::plotO, quantumArtPlot, "Opt Shield");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    shoreline::PlayerFields& fields = fieldsOf(p);
    if (fields.artQ != true) continue;
    if (fields.artQaboardMessage != "sent") {
      p.addToShipLog(_("optionalOrders-shipLog", "Artifact is aboard"), "Magenta");
      fields.artQaboardMessage = "sent";
    }
    if (!p.isDocked(stationOrgana)) continue;
    p.addToShipLog(_("optionalOrders-shipLog",
                     "[Phillip Organa] Thank you for the artifact. With it I have completed my research. The next "
                     "time you dock with Vaiken, your ship's shields can be made more effective."),
                   "Magenta");
    shieldUpgradeAvailable = true;
    p.addReputationPoints(50 - 5 * difficulty);
    optionalOrders.clear();
    endMission(&Shoreline::plotO, quantumArtPlot, "Opt Shield");
    return;
  }
}

}  // namespace tarnholm
