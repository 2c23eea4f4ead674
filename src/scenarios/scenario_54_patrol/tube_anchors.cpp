// Two reward lines: Sheila Long's package, which unlocks an extra homing tube that fails now and
// then; and the anchor artifacts, scanned, picked up and delivered for better manoeuvring.
#include <array>

#include "host/format.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 5> kTubeStations{"O'Brien", "Cyrus", "Panduit", "Okun", "Spot"};

}  // namespace

void PatrolDuty::endTubeLine() {
  plot8 = nullptr;
  plot8reminder.reset();
}

void PatrolDuty::chooseTubeAddStation(double) {
  if (!tubeAddStation) tubeAddStation = stationNamed(kTubeStations[static_cast<std::size_t>(scriptIrandom(1, 5) - 1)]);
  plot8 = &PatrolDuty::inheritanceMessage;
}

void PatrolDuty::inheritanceMessage(double) {
  if (!tubeAddStation->isValid()) {
    endTubeLine();
    return;
  }
  const std::string name = tubeAddStation->getCallSign();
  const std::string sector = tubeAddStation->getSectorName();
  logToAll(format(_("Sheila1-shipLog",
                    "Sheila Long, a former naval officer, has died. Among her personal effects she left a data store "
                    "for the academy on station Velmora. Her effects are on station %s in sector %s. Please dock "
                    "there, pick up the data store and take it to Velmora"),
                  name, sector),
           "Magenta");
  plot8reminder =
      format(_("Sheila1Orders-comms", "Get Sheila Long's package from %s in sector %s and take to station Velmora"),
             name, sector);
  plot8 = &PatrolDuty::dockWithTubeAddStation;
}

void PatrolDuty::dockWithTubeAddStation(double) {
  if (!tubeAddStation->isValid()) {
    endTubeLine();
    return;
  }
  for (const Entity ship : slotShips(*this, kSlots)) {
    if (!ship.isDocked(*tubeAddStation)) continue;
    ship.addToShipLog(_("Sheila2-shipLog", "Sheila Long's package for station Velmora is aboard"), "Magenta");
    fieldsOf(ship).sheilaLongPackage = true;
    plot8 = &PatrolDuty::dockWithVelmoraForTubeAdd;
    return;
  }
}

void PatrolDuty::dockWithVelmoraForTubeAdd(double) {
  for (const Entity ship : slotShips(*this, kSlots)) {
    if (!ship.isDocked(stationVelmora) || !fieldsOf(ship).sheilaLongPackage) continue;
    ship.addToShipLog(_("Sheila3-shipLog",
                        "Sheila Long's package was received. The archive curator found research on weapons systems "
                        "miniaturization in the data store. Utopia Planitia received it and believes it can add an "
                        "extra homing missile weapons tube to any ship of the fleet that docks there"),
                      "Magenta");
    addTubeUpgrade = true;
    endTubeLine();
  }
}

void PatrolDuty::flakyTube(double delta) {
  if (resetFlakyTubeTimer) {
    flakyTubeTimer = random(150, 450);
    resetFlakyTubeTimer = false;
  }
  flakyTubeTimer -= delta;
  if (flakyTubeTimer >= 0) return;
  if (!flakyTubeVictim) {
    std::optional<Entity> victim;
    for (const Entity ship : slotShips(*this, kSlots)) {
      if (!fieldsOf(ship).addTubeUpgrade) continue;
      if (!victim || fieldsOf(ship).flakyTubeCount < fieldsOf(*victim).flakyTubeCount) victim = ship;
    }
    if (victim) {
      flakyTubeVictim = victim;
      victim->setWeaponTubeCount(victim->getWeaponTubeCount() - 1);
      fieldsOf(*victim).flakyTubeCount += 1;
      const std::string text =
          "Automated systems removed our new weapons tube due to malfunction. Technicians investigating";
      victim->addCustomMessage("Weapons", "failedTubeMessage", _("tube-msgWeapons", text));
      victim->addCustomMessage("Tactical", "failedTubeMessageTactical", _("tube-msgTactical", text));
    }
  } else if (!redeployShown) {
    redeployShown = true;
    const std::string text = "Technicians fixed the new tube. Click 'Redeploy' button to enable";
    flakyTubeVictim->addCustomMessage("Weapons", "fixedTubeMessage", _("tube-msgWeapons", text));
    flakyTubeVictim->addCustomMessage("Tactical", "fixedTubeMessageTactical", _("tube-msgTactical", text));
    flakyTubeVictim->addCustomButton("Weapons", "fixedTubeButton", _("tube-buttonWeapons", "Redeploy"),
                                     [this] { redeployTube(); });
    flakyTubeVictim->addCustomButton("Tactical", "fixedTubeButtonTactical", _("tube-buttonTactical", "Redeploy"),
                                     [this] { redeployTube(); });
  }
  flakyTubeTimer = random(150, 450);
}

void PatrolDuty::redeployTube() {
  if (!flakyTubeVictim) return;
  const Entity victim = *flakyTubeVictim;
  const int tube = victim.getWeaponTubeCount();
  victim.setWeaponTubeCount(tube + 1);
  victim.setWeaponTubeExclusiveFor(tube, "Homing");
  victim.removeCustom("fixedTubeButton");
  victim.removeCustom("fixedTubeButtonTactical");
  resetFlakyTubeTimer = true;
  redeployShown = false;
  flakyTubeVictim.reset();
}

void PatrolDuty::trackArtAnchors() {
  const auto track = [this](Entity anchor, bool patrol::PatrolShipFields::*mark) {
    if (!anchor.isValid()) return;
    const std::optional<Entity> holder = closestOrFirstPlayerTo(anchor);
    for (const Entity ship : slotShips(*this, kSlots)) fieldsOf(ship).*mark = holder && ship == *holder;
  };
  track(artAnchor1, &patrol::PatrolShipFields::artAnchor1);
  track(artAnchor2, &patrol::PatrolShipFields::artAnchor2);
}

void PatrolDuty::unscannedAnchors(double) {
  if (artAnchor1.isScannedByFaction("Diver Uvud") && artAnchor2.isScannedByFaction("Diver Uvud")) {
    artAnchor1.allowPickup(true);
    artAnchor2.allowPickup(true);
    plotArt = &PatrolDuty::scannedAnchors;
  }
  trackArtAnchors();
}

void PatrolDuty::scannedAnchors(double) {
  trackArtAnchors();
  bool first = true;
  for (const Entity ship : slotShips(*this, kSlots)) {
    const patrol::PatrolShipFields& f = fieldsOf(ship);
    if (!f.artAnchor1 && !f.artAnchor2) continue;
    ship.addToShipLog(_("UPlanitia5Audio-shipLog",
                        "[UTPLNT116](Utopia Planitia) Scanned artifacts show promise for "
                        "ship systems improvement. Recommend retrieval"),
                      "Yellow");
    plotArt = &PatrolDuty::suggestRetrieveAnchors;
    if (!first) continue;
    first = false;
    sendAudio(stationUtopiaPlanitia, ship, Audio::artSound, "");
  }
}

void PatrolDuty::suggestRetrieveAnchors(double) {
  trackArtAnchors();
  if (artAnchor1.isValid() || artAnchor2.isValid()) return;
  anchorsAboardTimer = 30;
  plotArt = &PatrolDuty::anchorsAboard;
}

void PatrolDuty::anchorsAboard(double delta) {
  anchorsAboardTimer -= delta;
  if (anchorsAboardTimer >= 0) return;
  for (const Entity ship : slotShips(*this, kSlots)) {
    const patrol::PatrolShipFields& f = fieldsOf(ship);
    if (!f.artAnchor1 && !f.artAnchor2) continue;
    ship.addToShipLog(_("UPlanitia6-shipLog",
                        "[Utopia Planitia] Bring artifacts to Utopia Planitia and we can improve ship maneuverability"),
                      "Magenta");
  }
  plotArt = &PatrolDuty::bringToStation;
}

void PatrolDuty::bringToStation(double) {
  patrol::PatrolStationFields& yard = stationFieldsOf(stationUtopiaPlanitia);
  for (const Entity ship : slotShips(*this, kSlots)) {
    if (!ship.isDocked(stationUtopiaPlanitia)) continue;
    if (fieldsOf(ship).artAnchor1) yard.artAnchor1 = true;
    if (fieldsOf(ship).artAnchor2) yard.artAnchor2 = true;
  }
  if (!yard.artAnchor1 || !yard.artAnchor2) return;
  logToAll(_("UPlanitia7-shipLog",
             "[Utopia Planitia] We received the artifacts. We can improve ship maneuverability next time you dock"),
           "Magenta");
  artAnchorUpgrade = true;
  plotArt = nullptr;
}

}  // namespace tarnholm
