// Plot 4's shield-expert line: the crew traces Maria Shrivner from her old station to a freighter,
// helps her make up with a gift, and brings her home, where she doubles the station's shields.
#include <vector>

#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr std::string_view kExpertColour = "Yellow";
constexpr std::string_view kStationColour = "186,85,211";
constexpr std::size_t kExpertStationsFrom = 13;
constexpr double kMeetingReach = 500;
constexpr int kShieldFactor = 2;

}  // namespace

void RavidavuRedodi::toEveryShip(const std::string& text, std::string_view colour) {
  for (const Entity p : getActivePlayerShips()) {
    if (p.isValid()) p.addToShipLog(text, colour);
  }
}

std::string RavidavuRedodi::returnHomeReminder() {
  return _("MariaOrders-comms", "Return to home base with Maria Shrivner to double shield capacity");
}

void RavidavuRedodi::stationShieldDelay(double delta) {
  plot4name = "stationShieldDelay";
  plot4delayTimer -= delta;
  if (plot4delayTimer >= 0) return;
  const std::optional<Entity> station =
      drawFrom(stationList, kExpertStationsFrom, [](Entity) { return true; }, "the shield expert's station");
  if (!station) {
    choooseNextPlot4line();
    return;
  }
  shieldExpertStation = *station;
  shieldExpertStationName = station->getCallSign();
  const std::string sector = station->getSectorName();
  toEveryShip(format(_("MariaOrdersAudio-shipLog",
                       "[Intelligence] Analysis of the network shows research that could double the shield strength "
                       "of station %s. The technical expert behind it can be found on station %s in sector %s"),
                     homeStation.getCallSign(), shieldExpertStationName, sector),
              "Magenta");
  playSoundFile("audio/scenario/55/sa_55_Commander3.ogg");
  plot4reminder =
      format(_("MariaOrders-comms", "Find shield expert at station %s in %s"), shieldExpertStationName, sector);
  plot4 = &RavidavuRedodi::visitShieldExpertStation;
}

std::optional<Entity> RavidavuRedodi::expertFreighter() {
  if (shieldExpertTransport && shieldExpertTransport->isValid()) return shieldExpertTransport;
  const std::optional<Entity> drawn =
      drawFrom(transportList, 1, [](Entity) { return true; }, "the shield expert's freighter");
  if (drawn) shieldExpertTransport = drawn;
  return drawn;
}

void RavidavuRedodi::visitShieldExpertStation(double) {
  plot4name = "visitShieldExpertStation";
  // The freighter is drawn on the first tick; without one the station's loss ends the line.
  if (!shieldExpertTransport) shieldExpertTransport = expertFreighter().value_or(Entity());
  const std::optional<Entity> freighter =
      shieldExpertTransport && shieldExpertTransport->isValid() ? shieldExpertTransport : std::nullopt;
  if (!shieldExpertStation.isValid()) {
    if (!freighter) {
      toEveryShip(format(_("Maria-shipLog", "Station %s has been destroyed leaving no hints for shield upgrade followup"),
                         shieldExpertStationName),
                  "Magenta");
      choooseNextPlot4line();
      return;
    }
    const std::string name = freighter->getCallSign();
    const std::string sector = freighter->getSectorName();
    toEveryShip(format(_("Maria-shipLog",
                         "We received word that station %s has been destroyed. Its final records show that Maria "
                         "Shrivner left it to take a job on freighter %s, last reported in %s"),
                       shieldExpertStationName, name, sector),
                "Magenta");
    plot4reminder = format(_("MariaOrders-comms", "Meet transport %s last reported in %s to find Maria Shrivner"), name,
                           sector);
    plot4 = &RavidavuRedodi::meetShieldExportTransport;
    return;
  }
  bool told = false;
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid() || !p.isDocked(shieldExpertStation)) continue;
    // She left on a freighter that is gone since: the station names one she may have moved to.
    const std::optional<Entity> now = expertFreighter();
    if (!now) return;
    const std::string name = now->getCallSign();
    const std::string sector = now->getSectorName();
    p.addToShipLog(format(_("MariaOrdersAudio-shipLog",
                            "[%s] You are looking for our former shield maintenance technician, Maria Shrivner? She "
                            "has been publishing hints about advances in shield technology, and we have been looking "
                            "for her too. We only just found out that she left after a bad romantic breakup with her "
                            "supervisor. She took a job on freighter %s, last reported in %s"),
                          shieldExpertStationName, name, sector),
                   kStationColour);
    plot4reminder = format(_("MariaOrders-comms", "Meet transport %s last reported in %s to find Maria Shrivner"), name,
                           sector);
    playSoundFile("audio/scenario/55/sa_55_BaseChief.ogg");
    told = true;
  }
  if (told) plot4 = &RavidavuRedodi::meetShieldExportTransportHeartbroken;
}

std::optional<Entity> RavidavuRedodi::shipMeetingExpert() {
  if (!shieldExpertTransport || !shieldExpertTransport->isValid()) return std::nullopt;
  for (const Entity p : getActivePlayerShips()) {
    if (p.isValid() && distance(p, *shieldExpertTransport) < kMeetingReach) {
      fieldsOf(p).shieldExpert = true;
      return p;
    }
  }
  return std::nullopt;
}

void RavidavuRedodi::meetShieldExportTransport(double) {
  plot4name = "meetShieldExportTransport";
  const std::optional<Entity> p = shipMeetingExpert();
  if (!p) return;
  const std::string home = homeStation.getCallSign();
  p->addToShipLog(format(_("MariaOrdersAudio-shipLog", "[Maria Shrivner] It was tragic that %s was destroyed. Bring me "
                                                       "to %s and I'll double %s's shield effectiveness"),
                         shieldExpertStationName, home, home),
                  kExpertColour);
  playSoundFile("audio/scenario/55/sa_55_Maria1.ogg");
  plot4reminder = returnHomeReminder();
  plot4 = &RavidavuRedodi::returnHomeForShields;
}

void RavidavuRedodi::meetShieldExportTransportHeartbroken(double) {
  plot4name = "meetShieldExportTransportHeartbroken";
  const std::optional<Entity> p = shipMeetingExpert();
  if (!p) return;
  p->addToShipLog(format(_("MariaOrdersAudio-shipLog",
                           "[Maria Shrivner] I should never have broken up with him. It was all a misunderstanding. "
                           "Help me get him some rare material as a gift, and I will double %s's shield "
                           "effectiveness"),
                         homeStation.getCallSign()),
                  kExpertColour);
  playSoundFile("audio/scenario/55/sa_55_Maria2.ogg");
  beauGift = false;
  plot4reminder = format(_("MariaOrders-comms", "Get gold, platinum, dilithium, tritanium or cobalt and bring it and "
                                                "Maria Shrivner to %s"),
                         shieldExpertStationName);
  plot4 = &RavidavuRedodi::giftForBeau;
}

void RavidavuRedodi::giftForBeau(double) {
  plot4name = "giftForBeau";
  const std::string home = homeStation.getCallSign();
  if (shieldExpertStation.isValid()) {
    if (!beauGift) return;
    for (const Entity p : getActivePlayerShips()) {
      if (!p.isValid() || !fieldsOf(p).shieldExpert || !p.isDocked(shieldExpertStation)) continue;
      p.addToShipLog(format(_("MariaOrdersAudio-shipLog", "[Maria Shrivner] Well, he's at least thinking about it. He "
                                                          "liked the gift. Take me to %s and let's get those shields "
                                                          "upgraded"),
                            home),
                     kExpertColour);
      playSoundFile("audio/scenario/55/sa_55_Maria3.ogg");
      plot4reminder = returnHomeReminder();
      plot4 = &RavidavuRedodi::returnHomeForShields;
      return;
    }
    return;
  }
  // The notice is given once; the step then waits for a ship that carries her.
  if (!expertStationLossTold) {
    toEveryShip(format(_("Maria-shipLog", "We were just notified that station %s has been destroyed"),
                       shieldExpertStationName),
                "Magenta");
    expertStationLossTold = true;
  }
  const std::optional<Entity> carrier = shipCarrying(&PlayerFields::shieldExpert);
  if (!carrier) return;
  carrier->addToShipLog(format(_("MariaOrdersAudio-shipLog", "[Maria Shrivner] I'm too late. Now we will never be "
                                                             "reconciled. I'll upgrade %s's shields all the same: take "
                                                             "me there and I will double %s's shield capacity"),
                               home, home),
                        kExpertColour);
  playSoundFile("audio/scenario/55/sa_55_Maria4.ogg");
  plot4reminder = returnHomeReminder();
  plot4 = &RavidavuRedodi::returnHomeForShields;
}

void RavidavuRedodi::returnHomeForShields(double) {
  plot4name = "returnHomeForShields";
  if (!homeStation.isValid() || homeStation.getOrCreate<StationFields>()->shieldUpgrade) return;
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid() || !fieldsOf(p).shieldExpert || !p.isDocked(homeStation)) continue;
    const int segments = homeStation.getShieldCount();
    if (segments == 1 || segments == 3 || segments == 4) {
      const double most = homeStation.getShieldMax(0);
      homeStation.setShieldsMax(std::vector<double>(static_cast<std::size_t>(segments), kShieldFactor * most));
    }
    p.addToShipLog(format(_("MariaAudio-shipLog", "[Maria Shrivner] %s's shield capacity has been doubled. They should "
                                                  "charge up to their new capacity eventually"),
                          homeStation.getCallSign()),
                   kExpertColour);
    playSoundFile("audio/scenario/55/sa_55_Maria5.ogg");
    choooseNextPlot4line();
    homeStation.getOrCreate<StationFields>()->shieldUpgrade = true;
    return;
  }
}

}  // namespace tarnholm
