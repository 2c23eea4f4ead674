// The pages of the station services that the menus offer, each built in the file of its service.
#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_library/comms_library.h"

namespace tarnholm {

void CommsLibrary::installStationServicePages() {
  pages_.statusReport = [this] { statusReport(); };
  pages_.defenseFleetLaunch = [this] { launchDefenseFleet(); };
  pages_.supplyDropKinds = [this] { supplyDropKinds(); };
  pages_.commsStationReinforcements = [this] { commsStationReinforcements(); };
  pages_.jonqueChoice = [this] { jonqueChoice(); };
  pages_.expediteDock = [this] { expediteDockOffer(); };
  pages_.commercialEnquiry = [this] { commercialEnquiry(); };
  pages_.stellarCartographyBrochure = [this] { stellarCartographyBrochure(); };
  pages_.cartographyOffice = [this] { cartographyOffice(); };
  pages_.stationTalk = [this] { stationTalkPage(); };
  pages_.dispatchOffice = [this] { dispatchOffice(); };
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
