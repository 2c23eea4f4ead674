// The words of command: the opening orders and the announcements that open the side lines, each
// written once for the ship's log and the command log alike.
#include "host/format.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

std::string CarrierFighters::openingOrders(std::string_view context) {
  const std::string target = targetEnemyStation.getCallSign();
  return format(
      _(context,
        "The Vedodoza keep sending harassing ships. We've decrypted some of their communications - enough to identify "
        "their primary base by name if not by location. Find and destroy Vedodoza station %s. Respond to other "
        "requests from stations in the area if you wish, but your primary goal is do destroy %s. It is in your best "
        "interest to protect your carrier since it will significantly shorten the duration of your mission. Station "
        "%s has been designated your home station."),
      target, target, homeStation.getCallSign());
}

std::string CarrierFighters::spinIntroduction(std::string_view context, std::string_view station,
                                              std::string_view sector) {
  return format(_(context,
                  "Paulina Lindquist, a research engineer of some renown, has published theories on engine design "
                  "that could make the maneuvering systems of our navy ships considerably more agile. You may want "
                  "to talk to her about putting her theories into practice. She is stationed on %s in %s."),
                station, sector);
}

std::string CarrierFighters::clueIntroduction(std::string_view station, std::string_view sector) {
  return format(_("goal-incCall",
                  "Herbert Long believes he has a lead on some information about the enemy base that has been the "
                  "source of the harassing ships. He's stationed on %s in %s."),
                station, sector);
}

std::string CarrierFighters::medicalEmergency(std::string_view context, std::string_view station,
                                              std::string_view sector, std::string_view doctor) {
  return format(_(context,
                  "[%s in %s] Medical emergency: our engineering research scientist Terrence Forsythe has fallen "
                  "ill with a rare condition. Doctor Zezidaine Polaski on %s has the expertise and the facilities "
                  "to treat him, but no transport can bring him there in time, and he has only minutes to live. "
                  "Please take Terrence to %s."),
                station, sector, doctor, doctor);
}

std::string CarrierFighters::tubeIntroduction(std::string_view context, std::string_view station,
                                              std::string_view sector) {
  return format(_(context,
                  "Retired naval officer, Boris Eggleston has taken his expertise in miniaturization and come up "
                  "with a way to add a missile tube to naval vessels. He's vacationing on %s in %s"),
                station, sector);
}

std::string CarrierFighters::beamIntroduction(std::string_view context, std::string_view station,
                                              std::string_view sector) {
  return format(_(context,
                  "There's a physicist turned maintenance technician named Frederico Booker that has developed some "
                  "innovative beam weapon technology that could increase the damage produced by our beam weapons. "
                  "He's based on %s in %s"),
                station, sector);
}

}  // namespace tarnholm
