// The sick miner: a mining station asks for Joshua Kojak to be carried to Bethesda; once well, his
// research passes from console to console to Utopia Planitia, which then offers the beam upgrade.
#include <array>

#include "host/format.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 5> kMiningStations{"Krik", "Krak", "Kruk", "Grasberg", "Impala"};

}  // namespace

void PatrolDuty::sickMiner(double delta) {
  sickMinerTimer -= delta;
  if (sickMinerTimer >= 0) return;
  sickMinerStation = stationNamed(kMiningStations[static_cast<std::size_t>(scriptIrandom(1, 5) - 1)]);
  const std::string name = sickMinerStation.getCallSign();
  const std::string sector = sickMinerStation.getSectorName();
  plot2reminder = format(
      _("Kojak1AudioOrders-comms", "Pick up Joshua Kojak from %s in sector %s and take him to Bethesda"), name, sector);
  if (const std::optional<Entity> ship = closestPlayerTo(*this, sickMinerStation, {.last_slot = kSlots})) {
    setHolder(Audio::sickStation, *ship);
    sendAudio(sickMinerStation, *ship, Audio::sickStation,
              format(_("Kojak1Audio-shipLog",
                       "[MINSTN014](%s in sector %s) Joshua Kojak has caught something our autodoc cannot treat. He "
                       "cannot help with the mining while he is sick. Please take him to Bethesda; their doctors "
                       "might be able to help him"),
                     name, sector));
  }
  sickMinerState = "sick on station";
  plot2 = &PatrolDuty::getSickMinerFromStation;
}

void PatrolDuty::getSickMinerFromStation(double) {
  if (sickMinerState != "sick on station") return;
  for (const Entity ship : slotShips(*this, kSlots)) {
    if (!sickMinerStation.isValid() || !ship.isDocked(sickMinerStation)) continue;
    sickMinerState = "aboard player ship";
    sendAudio(sickMinerStation, ship, Audio::sickStation2,
              _("Kojak2Audio-shipLog", "[MINSTN019]Thanks for getting Joshua aboard. Please take him to Bethesda"));
    sickMinerShip = ship;
    ship.addReputationPoints(15);
    plot2 = &PatrolDuty::takeSickMinerToBethesda;
  }
}

void PatrolDuty::takeSickMinerToBethesda(double) {
  if (sickMinerState != "aboard player ship" || !sickMinerShip.isValid()) return;
  if (!stationBethesda.isValid() || !sickMinerShip.isDocked(stationBethesda)) return;
  sickMinerState = "at Bethesda";
  sendAudio(stationBethesda, sickMinerShip, Audio::bethesda,
            _("Kojak3Audio-shipLog", "[BTHSDA002] Joshua Kojak is being treated. He shows every sign of recovering"));
  sickMinerShip.addReputationPoints(30);
  minerRecoveryTimer = random(90, 120);
  plot2reminder.reset();
  plot2 = &PatrolDuty::minerRecovering;
}

void PatrolDuty::minerRecovering(double delta) {
  minerRecoveryTimer -= delta;
  if (minerRecoveryTimer >= 0 || sickMinerState != "at Bethesda") return;
  const std::optional<Entity> ship = closestOrFirstPlayerTo(stationBethesda);
  if (!ship) return;
  researchShip = *ship;
  setHolder(Audio::kojakThanks, *ship);
  sendAudio(stationBethesda, *ship, Audio::kojakThanks,
            _("Kojak4Audio-shipLog",
              "[BTHSDA034](Joshua Kojak) Thanks for the ride. I feel much better now. During the idle hours of "
              "mining I thought a lot about power systems and exotic metals; I am sending you my research"));
  ship->addReputationPoints(15);
  fieldsOf(*ship).receivedMinerResearch = true;
  sickMinerState = "transmitted research";
  minerScienceDiscoveryTimer = random(90, 120);
  plot2 = &PatrolDuty::minerScienceDiscovery;
}

void PatrolDuty::minerScienceDiscovery(double delta) {
  minerScienceDiscoveryTimer -= delta;
  if (minerScienceDiscoveryTimer >= 0 || sickMinerState != "transmitted research" || !researchShip.isValid()) return;
  sickMinerState = "sent to engineer";
  const std::string text =
      "While reading Joshua Kojak's research we found a possible use for our ship systems. Press 'Send to engineer' "
      "to pass our thoughts on";
  researchShip.addCustomMessage("Science", "scienceSendMessage",
                                _("Kojak5-msgScience", text + ". The button is under the 'scanning' label"));
  researchShip.addCustomMessage("Operations", "operationsSendMessage", _("Kojak5-msgOperations", text));
  researchShip.addCustomButton("Science", "scienceSendButton", _("Kojak5-buttonScience", "Send to engineer"),
                               [this] { insightToEngineer(); });
  researchShip.addCustomButton("Operations", "operationsSendButton", _("Kojak5-buttonOperations", "Send to engineer"),
                               [this] { insightToEngineer(); });
  engineerEvaluateMessageTimer = 30;
  plot2 = &PatrolDuty::minerEngineerEvaluate;
}

void PatrolDuty::insightToEngineer() {
  sickMinerState = "sent to weapons";
  researchShip.removeCustom("scienceSendButton");
  researchShip.removeCustom("operationsSendButton");
}

void PatrolDuty::minerEngineerEvaluate(double delta) {
  if (sickMinerState == "sent to engineer") {
    engineerEvaluateMessageTimer -= delta;
    if (engineerEvaluateMessageTimer < 0) {
      researchShip.removeCustom("scienceSendMessage");
      researchShip.removeCustom("operationsSendMessage");
    }
  }
  if (sickMinerState != "sent to weapons" || !researchShip.isValid()) return;
  const std::string text =
      "The science officer sent thoughts on Joshua Kojak's research. They apply to beam weapons. Press 'Send to "
      "weapons'";
  researchShip.addCustomMessage("Engineering", "engineerSendMessage", _("Kojak6-msgEngineer", text));
  researchShip.addCustomMessage("Engineering+", "engineerPlusSendMessage", _("Kojak6-msgEngineer+", text));
  researchShip.addCustomButton("Engineering", "engineerSendToWeaponsButton",
                               _("Kojak6-buttonEngineer", "Send to weapons"), [this] { insightToWeapons(); });
  researchShip.addCustomButton("Engineering+", "engineerPlusSendToWeaponsButton",
                               _("Kojak6-buttonEngineer+", "Send to weapons"), [this] { insightToWeapons(); });
  weaponsEvaluateMessageTimer = 30;
  plot2 = &PatrolDuty::minerWeaponsApply;
}

void PatrolDuty::insightToWeapons() {
  sickMinerState = "sent to base";
  researchShip.removeCustom("engineerSendToWeaponsButton");
  researchShip.removeCustom("engineerPlusSendToWeaponsButton");
}

void PatrolDuty::minerWeaponsApply(double delta) {
  if (sickMinerState == "sent to weapons") {
    weaponsEvaluateMessageTimer -= delta;
    if (weaponsEvaluateMessageTimer < 0) {
      researchShip.removeCustom("engineerSendMessage");
      researchShip.removeCustom("engineerPlusSendMessage");
    }
  }
  if (sickMinerState != "sent to base" || !researchShip.isValid()) return;
  const std::string text =
      "The engineer sent thoughts on Joshua Kojak's research. We know how to apply them to our beams, but we lack the "
      "tools. Press 'Send to Utopia Planitia' to pass upgrade instructions to that station";
  researchShip.addCustomMessage("Weapons", "weaponsSendMessage", _("Kojak7-msgWeapons", text));
  researchShip.addCustomMessage("Tactical", "tacticalSendMessage", _("Kojak7-msgTactical", text));
  researchShip.addCustomButton("Weapons", "weaponsSendButton", _("Kojak7-buttonWeapons", "Send to Utopia Planitia"),
                               [this] { insightToBase(); });
  researchShip.addCustomButton("Tactical", "tacticalSendButton", _("Kojak7-buttonTactical", "Send to Utopia Planitia"),
                               [this] { insightToBase(); });
  weaponsDecideMessageTimer = 30;
  plot2 = &PatrolDuty::minerWeaponsDecide;
}

void PatrolDuty::insightToBase() {
  sickMinerState = "base processed";
  researchShip.removeCustom("weaponsSendButton");
  researchShip.removeCustom("tacticalSendButton");
}

void PatrolDuty::minerWeaponsDecide(double delta) {
  if (sickMinerState == "sent to base") {
    weaponsDecideMessageTimer -= delta;
    if (weaponsDecideMessageTimer < 0) {
      researchShip.removeCustom("weaponsSendMessage");
      researchShip.removeCustom("tacticalSendMessage");
    }
  }
  if (sickMinerState != "base processed") return;
  if (researchShip.isValid()) {
    stationUtopiaPlanitia.sendCommsMessage(
        researchShip, _("Koja8kUP-incCall", "Thanks for the information. We can upgrade you next time you dock."));
    researchShip.addToShipLog(
        _("Kojak8UP-shipLog", "[Utopia Planitia] Thanks for the information. We can upgrade you next time you dock"),
        "Magenta");
  }
  plot2 = nullptr;
  minerUpgrade = true;
  removeGMButton("Start plot 2 sick Kojak");
}

}  // namespace tarnholm
