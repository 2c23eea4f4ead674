// The story in slot 1: shake off the chasers, take the ambassador aboard at Balindor Prime, bring
// him to his meeting at Ningling, collect him again and deliver him to Goltin 7, with artifact
// research done on the way.
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr double kChaseShaken = 6000;
constexpr double kPlanetReach = 3300;
constexpr double kPleaDelay = 60;
constexpr double kMeetingLength = 300;
constexpr double kResearchLeave = 30000;
constexpr double kLastMessageDelay = 20;
constexpr std::string_view kLog = "audio-shipLog";

}  // namespace

void DeliverAmbassador::chasePlayer(double) {
  askForOrders = "orders";
  radadirChaserCount = 0;
  nearestChaser = 0;
  for (const Entity& chaser : radadirChaserList) {
    if (!chaser.isValid()) continue;
    const double d = distanceTo(chaser);
    if (radadirChaserCount == 0 || d < nearestChaser) nearestChaser = d;
    ++radadirChaserCount;
  }
  if (radadirChaserCount == 0 || nearestChaser > kChaseShaken) plot1 = &DeliverAmbassador::getAmbassador;
}

void DeliverAmbassador::getAmbassador(double) {
  recordedMessage(outpost41, Playback::michael,
                  format(_(kLog, "[CMDMICHL012](Commander Michael) %s, avoid contact where possible. Get ambassador "
                                 "Gremus at Balindor Prime"),
                         playerCallSign));
  balindorPrime = Planet().setPosition(-50500, 84000).setPlanetRadius(3000).setDistanceFromMovementPlane(-2000);
  balindorPrime.setCallSign("Balindor Prime").setPlanetSurfaceTexture("planets/planet-1.png");
  balindorPrime.setPlanetCloudTexture("planets/clouds-1.png").setPlanetAtmosphereTexture("planets/atmosphere.png");
  balindorPrime.setPlanetAtmosphereColor(0.2, 0.2, 1.0).setAxialRotationTime(400);
  balindorMoon = Planet().setPosition(-42500, 84000).setPlanetRadius(1000).setDistanceFromMovementPlane(-500);
  balindorMoon.setPlanetSurfaceTexture("planets/moon-1.png").setAxialRotationTime(450).setOrbit(balindorPrime, 1500);
  if (bpcommnex.isValid()) {
    RelayFields& relay = *bpcommnex.getOrCreate<RelayFields>();
    relay.bp_angle = 270;
    relay.bp_distance = distance(bpcommnex, -50500, 84000);
  }
  ambassadorEscapedBalindor = false;
  foment_time = getScenarioTime() + kPleaDelay;
  plot2 = &DeliverAmbassador::revolutionFomenting;
  plot3 = &DeliverAmbassador::balindorInterceptor;
  playerFields().location_help["askForBalindorLocation"] = "ready";
  plot1 = &DeliverAmbassador::ambassadorAboard;
}

void DeliverAmbassador::ambassadorAboard(double) {
  if (!(distanceTo(balindorPrime) < kPlanetReach)) return;
  ambassadorEscapedBalindor = true;
  recordedMessage(bpcommnex, Playback::gremus_2,
                  _(kLog, "[AMBGREMUS004](Ambassador Gremus) Thanks for bringing me aboard. Please transport me to "
                          "Ningling."));
  ningling = SpaceStation().setTemplate("Large Station").setFaction("Diver Uvud").setCallSign("Ningling");
  ningling.setPosition(12200, -62600).setCommsScript("").setCommsFunction(
      [this](Entity source, Entity target) { commsStation(source, target); });
  stationList.push_back(ningling);
  player.addReputationPoints(25);
  if (difficulty_variation != "Hard") player.addReputationPoints(25);
  plot3 = &DeliverAmbassador::ningAttack;
  playerFields().location_help["askForNingLocation"] = "ready";
  plot1 = &DeliverAmbassador::gotoNingling;
}

bool DeliverAmbassador::ninglingLost() {
  if (ningling.isValid()) return false;
  globalMessage(_("msgMainscreen", "Ningling destroyed.\nCritical information fails to reach Ambassador Gremus.\nMission fails."));
  victory("Radadir");
  return true;
}

void DeliverAmbassador::gotoNingling(double) {
  if (ninglingLost() || !docked(ningling)) return;
  recordedMessage(ningling, Playback::protocol,
                  _(kLog, "[NINGPCLO002](Ningling Protocol Officer) Ambassador Gremus arrived. The ambassador is "
                          "scheduled for a brief meeting with liaison Fordina. After that meeting, you will be asked "
                          "to transport the ambassador to Goltin 7. We will contact you after the meeting."));
  meeting_time = getScenarioTime() + kMeetingLength;
  plot3 = &DeliverAmbassador::ningWait;
  plot1 = &DeliverAmbassador::waitForAmbassador;
}

void DeliverAmbassador::waitForAmbassador(double) {
  if (ninglingLost()) return;
  if (!(getScenarioTime() > meeting_time) || docked(ningling)) return;
  recordedMessage(ningling, Playback::gremus_3,
                  format(_(kLog, "[AMBGREMUS007](Ambassador Gremus) %s, I am ready to be transported to Goltin 7. "
                                 "Please dock with Ningling"),
                         playerCallSign));
  plot1 = &DeliverAmbassador::getFromNingling;
}

void DeliverAmbassador::getFromNingling(double) {
  if (ninglingLost() || !docked(ningling)) return;
  audioNotice(ningling, Playback::gremus_4);
  player.addToShipLog(_(kLog, "[AMBGREMUS021](Ambassador Gremus) Thank you for waiting and then for coming back and "
                              "getting me. I needed the information provided by liaison Fordina to facilitate "
                              "negotiations at Goltin 7. Let us away!"),
                      "Yellow");
  player.addToShipLog(
      _("upgrade-shipLog", "Reconfigured beam weapons: pointed one forward and increased its range and narrowed its focus"),
      "Magenta");
  if (difficulty_variation != "Hard") {
    player.setImpulseMaxSpeed(75, 75);
    player.addToShipLog(_("upgrade-shipLog", "Also increased the top speed of your impulse engine"), "Magenta");
  }
  addPlaybackButton(Playback::gremus_4);
  player.setTypeName("Flavia P. Falcon MK2");
  player.setBeamWeapon(0, 40, 180, 1200, 6.0, 6);
  player.setBeamWeapon(1, 20, 0, 1600, 6.0, 6);
  goltin = Planet().setPosition(93150, 21387).setPlanetRadius(3000).setDistanceFromMovementPlane(-2000);
  goltin.setCallSign("Goltin 7").setPlanetSurfaceTexture("planets/gas-1.png").setAxialRotationTime(80);
  artifact_research_count = 0;
  plot2 = &DeliverAmbassador::lastSabotage;
  plot3 = &DeliverAmbassador::artifactResearch;
  playerFields().location_help["askForGoltinLocation"] = "ready";
  plot1 = &DeliverAmbassador::travelGoltin;
}

void DeliverAmbassador::welcome(std::string_view hail, std::string_view clip) {
  globalMessage(_("msgMainscreen", "Goltin 7 welcomes ambassador Gremus"));
  goltincomms.sendCommsMessage(player, format(_("audio-incCall", hail), playerCallSign));
  playSoundFile(clip);
  last_message_time = getScenarioTime() + kLastMessageDelay;
}

void DeliverAmbassador::travelGoltin(double) {
  if (!(distanceTo(goltin) < kPlanetReach)) return;
  if (artifact_research_count > 0) {
    welcome("(Ambassador Gremus) Thanks for transporting me, %s. Tensions are high, but I think negotiations will "
            "succeed.\nIn the meantime, be careful of hostile ships.",
            "audio/scenario/51/sa_51_Gremus5.ogg");
    plot1 = &DeliverAmbassador::finalMessage;
    return;
  }
  recordedMessage(goltincomms, Playback::gremus_6,
                  format(_(kLog, "[AMBGREMUS032](Ambassador Gremus) Thanks for transporting me, %s. I will need "
                                 "artifact research for successful negotiation. Please return with that research when "
                                 "you can."),
                         playerCallSign));
  plot1 = &DeliverAmbassador::departForResearch;
}

void DeliverAmbassador::departForResearch(double) {
  if (distanceTo(goltin) > kResearchLeave) plot1 = &DeliverAmbassador::goltinAndResearch;
}

void DeliverAmbassador::goltinAndResearch(double) {
  if (artifact_research_count <= 0 || !(distanceTo(goltin) < kPlanetReach)) return;
  welcome("(Ambassador Gremus) Thanks for researching the artifacts, %s. Tensions are high, but I think negotiations "
          "will succeed. In the meantime, be careful of hostile ships.",
          "audio/scenario/51/sa_51_Gremus7.ogg");
  plot1 = &DeliverAmbassador::finalMessage;
}

void DeliverAmbassador::finalMessage(double) {
  if (getScenarioTime() > last_message_time) plot1 = nullptr;
}

}  // namespace tarnholm
