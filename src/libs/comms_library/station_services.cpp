// The pages of the station services that the menus offer, each built in the file of its service.
#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_library/comms_library.h"

namespace tarnholm {

void CommsLibrary::installStationServicePages() {
  pages.statusReport = [this] { statusReport(); };
  pages.defenseFleetLaunch = [this] { launchDefenseFleet(); };
  pages.supplyDropKinds = [this] { supplyDropKinds(); };
  pages.commsStationReinforcements = [this] { commsStationReinforcements(); };
  pages.jonqueChoice = [this] { jonqueChoice(); };
  pages.expediteDock = [this] { expediteDockOffer(); };
  pages.commercialEnquiry = [this] { commercialEnquiry(); };
  pages.stellarCartographyBrochure = [this] { stellarCartographyBrochure(); };
  pages.cartographyOffice = [this] { cartographyOffice(); };
  pages.stationTalk = [this] { stationTalkPage(); };
  pages.dispatchOffice = [this] { dispatchOffice(); };
  addStationToDatabase = [this](Entity station) { fileStationInDatabase(station); };
}

void CommsLibrary::waypointChoice(Phrasings no_waypoint, Phrasings which, std::string_view label,
                                  std::function<void(int)> chosen) {
  const Entity ship = this->ship();
  const int waypoints = ship.getWaypointCount();
  if (waypoints < 1) {
    env_.setCommsMessage(say("stationAssist-comms", no_waypoint));
    return;
  }
  env_.setCommsMessage(say("stationAssist-comms", which));
  for (int n = 1; n <= waypoints; ++n) {
    reply(format(env_._("stationAssist-comms", label), ship.getWaypointID(n)), [chosen, n] { chosen(n); });
  }
}

}  // namespace tarnholm
