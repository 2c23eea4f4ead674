// The menu entries of services whose pages are built apart from the menus: each adds its reply
// under the conditions of its own, and the reply leads to the service's page.
#include <cmath>
#include <string_view>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"

namespace tarnholm {

namespace {

// The station's call sign.
constexpr Phrasing kReportStatus[] = {
    {"Report status"},
    {"Report on your status"},
    {"Report status of %s"},
    {"Status report, please"},
    {"What is the status of %s?"},
};

// The price, then the station's call sign.
constexpr Phrasing kActivateDefenseFleet[] = {
    {"Activate station defense fleet (%s rep)"},
    {"Launch station defense fleet (%s rep)"},
    {"Deploy the defense fleet (%s rep)"},
    {"Launch %s defenders (%s rep)", {1, 0}},
    {"Enable %s defenders (%s rep)", {1, 0}},
};

constexpr Phrasing kRequestSupplyDrop[] = {
    {"Request supply drop"},
    {"Can you send a supply drop?"},
    {"Send us a supply drop"},
    {"We need supplies delivered"},
};

constexpr Phrasing kSendReinforcements[] = {
    {"Send reinforcements"},
    {"Request reinforcements"},
    {"We need reinforcements"},
    {"Can you send backup?"},
};

constexpr Phrasing kRequestJonque[] = {
    {"Please send a service jonque for repairs"},
    {"Request a service jonque"},
    {"Can you send a service jonque?"},
    {"We need a service jonque"},
};

constexpr Phrasing kExpediteDock[] = {
    {"Expedite dock"},
    {"Expedite docking"},
    {"Request expedited docking"},
    {"Speed up our docking"},
};

// The station's call sign.
constexpr Phrasing kCommercialOptions[] = {
    {"Investigate commercial options at %s"},
    {"Explore commerce at %s"},
    {"Look into trade at %s"},
    {"What commerce does %s offer?"},
};

// The ship's call sign.
constexpr Phrasing kOvercharge[] = {
    {"Overcharge ship system"},
    {"Put extra power in ship system"},
    {"Bank energy in ship system"},
    {"Overcharge %s's system"},
};

struct FleetShip {
  std::string_view name;
  std::string_view ship_template;
  /// Joins the fleet when a draw from 1 to 100 is below this plus the station's adjustment.
  double chance;
};

// A generated fleet is an unbroken run from the top; the first always sails.
constexpr FleetShip kGeneratedFleet[] = {
    {"DF1", "MT52 Hornet", 0},     {"DF2", "MU52 Hornet", 95},     {"DF3", "Adder MK5", 90},
    {"DF4", "Phobos T3", 85},      {"DF5", "Adder MK8", 80},       {"DF6", "Elara P2", 75},
    {"DF7", "Nirvana R5", 70},     {"DF8", "WX-Lindworm", 65},     {"DF9", "Adder MK6", 60},
    {"DF10", "Stalker Q7", 55},    {"DF11", "Vedodoza Drone", 50}, {"DF12", "Nirvana R5A", 45},
    {"DF13", "Piranha F8", 40},    {"DF14", "Stalker R7", 35},     {"DF15", "Atlantis X23", 30},
    {"DF16", "Piranha F12", 25},   {"DF17", "Fiend G5", 20},
};

struct SizeAdjustment {
  std::string_view type_name;
  double adjustment;
};

// Another type of station has none.
constexpr SizeAdjustment kFleetSizeAdjustments[] = {
    {"Small Station", -5}, {"Medium Station", 0}, {"Large Station", 5}, {"Huge Station", 10}};

double fleetAdjustment(Entity station) {
  const std::string type_name = station.getTypeName().value_or("");
  for (const SizeAdjustment& size : kFleetSizeAdjustments) {
    if (size.type_name == type_name) return size.adjustment;
  }
  return 0;
}

struct CartographerPrices {
  /// From 0, 33, 66, 80 and 90 friendliness up.
  double by_friendliness[5];
};

constexpr CartographerPrices kBrochurePrices{{1, 1, 1, 1, 1}};
constexpr CartographerPrices kApprenticePrices{{5, 3, 1, 1, 1}};
constexpr CartographerPrices kMasterPrices{{10, 5, 3, 2, 1}};
constexpr double kFriendlinessSteps[] = {33, 66, 80, 90};

}  // namespace

void CommsLibrary::stationStatusReport() {
  replyToPage(say("situationReport-comms", kReportStatus, {station().getCallSign()}), &ServicePages::statusReport);
}

void CommsLibrary::stationDefenseFleet() {
  CommsData* data = stationData();
  if (!data) return;
  if (!data->idle_defense_fleet) {
    if (!config_.generate_defense_fleet) return;
    const double adjustment = fleetAdjustment(station());
    CommsData::Map<std::string> fleet;
    for (const FleetShip& row : kGeneratedFleet) {
      if (!fleet.empty()) {
        const double roll = env_.random(1, 100);
        if (!(roll < row.chance + adjustment)) break;
      }
      fleet.emplace(row.name, row.ship_template);
    }
    data->idle_defense_fleet = std::move(fleet);
  }
  if (data->idle_defense_fleet->empty()) return;
  replyToPage(say("station-comms", kActivateDefenseFleet,
                  {getServiceCost("activatedefensefleet"), station().getCallSign()}),
              &ServicePages::defenseFleetLaunch);
}

void CommsLibrary::requestSupplyDrop() {
  replyToPage(say("stationAssist-comms", kRequestSupplyDrop), &ServicePages::supplyDropKinds);
}

void CommsLibrary::requestReinforcements() {
  replyToPage(say("stationAssist-comms", kSendReinforcements), &ServicePages::commsStationReinforcements);
}

void CommsLibrary::requestJonque() {
  const CommsData* data = stationData();
  if (!data || !data->service_cost.contains("servicejonque")) return;
  replyToPage(say("stationAssist-comms", kRequestJonque), &ServicePages::jonqueChoice);
}

void CommsLibrary::requestExpediteDock() {
  replyToPage(say("station-comms", kExpediteDock), &ServicePages::expediteDock);
}

void CommsLibrary::commercialOptions() {
  replyToPage(say("station-comms", kCommercialOptions, {station().getCallSign()}), &ServicePages::commercialEnquiry);
}

void CommsLibrary::stellarCartography() {
  replyToPage(env_._("cartographyOffice-comms", "Visit cartography office"), &ServicePages::cartographyOffice);
}

void CommsLibrary::stationTalk() {
  replyToPage(env_._("station-comms", "I'm not sure. What do you know?"), &ServicePages::stationTalk);
}

void CommsLibrary::overchargeShipSystems() {
  const CommsData* data = stationData();
  if (!data) return;
  const Entity ship = this->ship();
  const bool jump = data->jump_overcharge.value_or(false) && ship.hasJumpDrive() &&
                    ship.getJumpDriveCharge() >= fullJumpCharge() && standingPasses(20, 33);
  const auto shieldFull = [&](int segment) {
    return ship.getShieldCount() > segment && ship.getShieldLevel(segment) == ship.getShieldMax(segment);
  };
  const bool shields = data->shield_overcharge.value_or(false);
  const bool front = shields && shieldFull(0) && standingPasses(15, 30);
  const bool rear = shields && shieldFull(1) && standingPasses(20, 40);
  if (jump || front || rear) {
    const OverchargeOffer offer{jump, front, rear};
    reply(say("upgrade-comms", kOvercharge, {ship.getCallSign()}), [this, offer] { overchargePage(offer); });
  }
}

int CommsLibrary::getCartographerCost(std::optional<std::string_view> service) const {
  const CartographerPrices& prices = service == "apprentice" ? kApprenticePrices
                                     : service == "master"   ? kMasterPrices
                                                             : kBrochurePrices;
  const double f = friendliness();
  std::size_t step = 0;
  while (step < std::size(kFriendlinessSteps) && f >= kFriendlinessSteps[step]) ++step;
  const CommsData* data = stationData();
  const double multiplier = data ? entryOr(data->reputation_cost_multipliers, getFriendStatus(), 1.0) : 1.0;
  return static_cast<int>(std::ceil(prices.by_friendliness[step] * multiplier));
}

}  // namespace tarnholm
