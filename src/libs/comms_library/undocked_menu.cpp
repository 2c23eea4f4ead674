// The menus of a station that a ship hails from outside: assistance and remote services.
#include "api/environment.h"
#include "libs/comms_library/comms_library.h"

namespace tarnholm {

namespace {

// The price of the brochure.
constexpr Phrasing kBrochure[] = {
    {"Access virtual stellar cartography brochure (%i rep)"},
    {"Browse the virtual stellar cartography brochure (%i rep)"},
    {"Get the stellar cartography brochure (%i rep)"},
    {"Download the stellar cartography brochure (%i rep)"},
};

}  // namespace

void CommsLibrary::handleUndockedState() {
  switch (greet(false)) {
    case Menu::interactive:
      interactiveUndockedStationComms();
      break;
    case Menu::automated:
      androidUndockedStationComms();
      break;
    case Menu::none:
      break;
  }
}

void CommsLibrary::androidUndockedStationComms() {
  reply(env_._("station-comms", "Automated station communication"), [this] {
    env_.setCommsMessage(env_._("station-comms", "Select:"));
    stationStatusReport();
    if (current_orders_button && stationCountsShipFriendly() && getCurrentOrders) getCurrentOrders();
    if (defense_fleet_button && isAllowedTo(serviceStanding("activatedefensefleet"))) stationDefenseFleet();
    if (isAllowedTo(serviceStanding("reinforcements"))) requestReinforcements();
    backReply();
  });
}

void CommsLibrary::interactiveUndockedStationComms() {
  stationStatusReport();
  if (current_orders_button && (stationCountsShipFriendly() || friendliness() > 80) && getCurrentOrders) {
    getCurrentOrders();
  }
  if (scenarioMissionsUndocked) scenarioMissionsUndocked();
  if (defense_fleet_button && isAllowedTo(serviceStanding("activatedefensefleet"))) stationDefenseFleet();
  requestSupplyDrop();
  if (isAllowedTo(serviceStanding("reinforcements"))) requestReinforcements();
  if (service_jonque_button && offersService("servicejonque")) requestJonque();
  const double f = friendliness();
  if (expedite_dock_button && ((stationCountsShipFriendly() && f > 33) || (!stationCountsShipEnemy() && f > 66))) {
    requestExpediteDock();
  }
  const bool commerce = stations_sell_goods || stations_buy_goods || stations_trade_goods ||
                        stations_support_transport_missions || stations_support_cargo_missions;
  if (commerce && f > 50) commercialOptions();
  if (stellar_cartography_button) {
    replyToPage(say("station-comms", kBrochure, {getCartographerCost()}), &ServicePages::stellarCartographyBrochure);
  }
}

}  // namespace tarnholm
