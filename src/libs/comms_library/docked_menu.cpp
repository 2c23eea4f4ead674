// The menus of a station that a docked ship hails: its services, its information page and, when
// no relay officer answers, the automated service.
#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"

namespace tarnholm {

namespace {

// The station's call sign.
constexpr Phrasing kDeposit[] = {
    {"Place goods in deposit hatch"},
    {"Put goods in hatch marked 'deposits'"},
    {"Insert goods in external deposit hatch"},
    {"Put goods in %s's external storage facility"},
};

constexpr Phrasing kAndroidMalfunction[] = {
    {"Android malfunction"},
    {"Automated station communication malfunction"},
    {"Automated services unavailable"},
    {"Station automation offline"},
};

constexpr Phrasing kInformation[] = {
    {"Information"},
    {"Station information"},
    {"Tell me about your station"},
    {"Information, please"},
};

constexpr Phrasing kDispatchOffice[] = {
    {"Dispatch office"},
    {"Visit the dispatch office"},
    {"Mission dispatch"},
    {"Check the dispatch office"},
};

// The ship's call sign.
constexpr Phrasing kRestockShip[] = {
    {"Restock ship"},
    {"Restock %s"},
    {"Replenish supplies on %s"},
    {"Resupply ship"},
};

constexpr Phrasing kRepairShip[] = {
    {"Repair ship"},
    {"Repair %s"},
    {"Fix what is broken on %s"},
    {"Ship repairs"},
};

constexpr Phrasing kEnhanceShip[] = {
    {"Enhance ship"},
    {"Enhance %s"},
    {"Improve %s"},
    {"Ship enhancements"},
};

constexpr Phrasing kGoodsCommerce[] = {
    {"Buy, sell, trade goods, etc."},
    {"Buy, sell, trade, etc."},
    {"Goods commerce, etc."},
    {"Buy, sell, trade, donate, jettison goods"},
};

constexpr Phrasing kInformationQuestion[] = {
    {"What kind of information do you want?"},
    {"What would you like to know?"},
    {"What information are you after?"},
    {"Which information do you seek?"},
    {"What can we tell you about?"},
};

}  // namespace

void CommsLibrary::handleDockedState() {
  switch (greet(true)) {
    case Menu::interactive:
      interactiveDockedStationComms();
      break;
    case Menu::automated:
      androidDockedStationComms();
      break;
    case Menu::none:
      break;
  }
}

void CommsLibrary::androidDockedStationComms() {
  reply(env_._("station-comms", "Automated station communication"), [this] {
    env_.setCommsMessage(env_._("station-comms", "Select:"));
    stationStatusReport();
    int options = 0;
    if (config_.current_orders_button && stationCountsShipFriendly() && config_.getCurrentOrders) {
      config_.getCurrentOrders();
      ++options;
    }
    if (config_.defense_fleet_button && isAllowedTo(serviceStanding("activatedefensefleet"))) {
      stationDefenseFleet();
      ++options;
    }
    if (config_.stations_sell_goods || config_.stations_buy_goods || config_.stations_trade_goods) {
      if (!config_.good_desc) initializeGoodDescription();
      if (goodsCarried() > 0) {
        replyToPage(say("station-comms", kDeposit, {station().getCallSign()}), &ServicePages::giveGoodsToStation);
        ++options;
      }
    }
    if (options == 0) env_.setCommsMessage(say("station_comms", kAndroidMalfunction));
    backReply();
  });
}

void CommsLibrary::interactiveDockedStationComms() {
  const std::string ship_name = ship().getCallSign();
  reply(say("station-comms", kInformation), [this] { stationInformation(); });
  replyToPage(say("station-comms", kDispatchOffice), &ServicePages::dispatchOffice);
  reply(say("station-comms", kRestockShip, {ship_name}), [this] { restockShip(); });
  if (config_.stations_repair_ships) reply(say("station-comms", kRepairShip, {ship_name}), [this] { repairShip(); });
  if (config_.stations_improve_ships) reply(say("station-comms", kEnhanceShip, {ship_name}), [this] { enhanceShip(); });
  if (isAllowedTo(serviceStanding("activatedefensefleet"))) stationDefenseFleet();
  if (config_.stations_sell_goods || config_.stations_buy_goods || config_.stations_trade_goods) {
    replyToPage(say("station-comms", kGoodsCommerce), &ServicePages::goodsCommerce);
  }
}

void CommsLibrary::stationInformation() {
  env_.setCommsMessage(say("station-comms", kInformationQuestion));
  stationStatusReport();
  if (config_.current_orders_button && config_.getCurrentOrders &&
      (stationCountsShipFriendly() || config_.current_orders_at_neutral_stations || friendliness() > 50)) {
    config_.getCurrentOrders();
  }
  if (config_.stellar_cartography_button) stellarCartography();
  if (config_.station_gossip || config_.station_general_information || config_.station_history) stationTalk();
  if (config_.scenarioInformation) config_.scenarioInformation();
}

int CommsLibrary::goodsCarried() const {
  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  if (!fields) return 0;
  int units = 0;
  for (const auto& [good, count] : fields->goods) units += count;
  return units;
}

}  // namespace tarnholm
