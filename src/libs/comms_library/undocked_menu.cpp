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
    if (config_.current_orders_button && stationCountsShipFriendly() && config_.getCurrentOrders) config_.getCurrentOrders();
    if (config_.defense_fleet_button && isAllowedTo(serviceStanding("activatedefensefleet"))) stationDefenseFleet();
    if (isAllowedTo(serviceStanding("reinforcements"))) requestReinforcements();
    backReply();
  });
}

void CommsLibrary::interactiveUndockedStationComms() {
  stationStatusReport();
  if (config_.current_orders_button && (stationCountsShipFriendly() || friendliness() > 80) && config_.getCurrentOrders) {
    config_.getCurrentOrders();
  }
  if (config_.scenarioMissionsUndocked) config_.scenarioMissionsUndocked();
  if (config_.defense_fleet_button && isAllowedTo(serviceStanding("activatedefensefleet"))) stationDefenseFleet();
  requestSupplyDrop();
  if (isAllowedTo(serviceStanding("reinforcements"))) requestReinforcements();
  if (config_.service_jonque_button && offersService("servicejonque")) requestJonque();
  const double f = friendliness();
  if (config_.expedite_dock_button && ((stationCountsShipFriendly() && f > 33) || (!stationCountsShipEnemy() && f > 66))) {
    requestExpediteDock();
  }
  const bool commerce = config_.stations_sell_goods || config_.stations_buy_goods || config_.stations_trade_goods ||
                        config_.stations_support_transport_missions || config_.stations_support_cargo_missions;
  if (commerce && f > 50) commercialOptions();
  if (config_.stellar_cartography_button) {
    replyToPage(say("station-comms", kBrochure, {getCartographerCost()}), &ServicePages::stellarCartographyBrochure);
  }
}

}  // namespace tarnholm
