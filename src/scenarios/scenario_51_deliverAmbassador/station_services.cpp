// What every station of the mission's dialogue offers besides ordnance: supply drops and
// reinforcements from afar, waypoints to the places of the story, the artifact reports, and the
// current orders at the Diver Uvud stations.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/waypoint_help.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr int kMostWaypoints = 9;

struct LocationHelp {
  std::string_view key;
  std::string_view reply;
  std::string_view name;
  Entity DeliverAmbassador::*place;
};
constexpr LocationHelp kLocations[] = {
    {"askForBalindorLocation", "Where is Balindor Prime?", "planet Balindor Prime", &DeliverAmbassador::balindorPrime},
    {"askForNingLocation", "Where is Ningling?", "Ningling station", &DeliverAmbassador::ningling},
    {"askForGoltinLocation", "Where is Goltin 7?", "planet Goltin 7", &DeliverAmbassador::goltin},
    {"askForPangoraLocation", "Where is Pangora?", "Pangora station", &DeliverAmbassador::stationPangora},
    {"askForNakorLocation", "Where is Nakor?", "Nakor station", &DeliverAmbassador::stationNakor},
    {"askForScience37Location", "Where is Science-37?", "station Science-37", &DeliverAmbassador::science37},
};

struct ArtifactReport {
  std::string_view key;
  std::string_view reply;
  std::string_view answer;
};
constexpr ArtifactReport kReports[] = {
    {"askForPangoraArtifactLocation", "Any reports of artifacts near Pangora?",
     "Some freighters report seeing an artifact on approximate heading 135 from Pangora."},
    {"askForNakorArtifactLocation", "Heard of any artifacts near Nakor?",
     "Some have reported seeing object on approximate heading of 315 from Nakor station."},
    {"askForScience37ArtifactLocation", "Has anyone reported seeing artifacts near Science-37?",
     "Freighters doing business here occasionally report an objecton approximate heading zero from Science-37 "
     "station."},
};

std::optional<std::string> stateOf(const HelpStates& help, std::string_view key) {
  const auto it = help.find(key);
  if (it == help.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> serviceStanding(Entity station, std::string_view service) {
  const CommsData* record = station.get<CommsData>();
  if (!record) return std::nullopt;
  const auto it = record->services.find(service);
  if (it == record->services.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void DeliverAmbassador::handleUndockedState(Entity, Entity comms_target) {
  setCommsMessage(undockedStationGreeting(*this, player, comms_target));
  const auto waypointHelp = [this](std::string_view service) {
    return WaypointHelpDef{.price = [this, service](Entity station) { return getServiceCost(station, service); },
                           .back = [this] { addBackReply(); },
                           .reply = "Waypoint %s",
                           .supply_sent = "We have dispatched a supply ship toward waypoint %s",
                           .ally_sent = "We have dispatched %s to assist at waypoint %s",
                           .supply_by_place = true};
  };
  if (isAllowedTo(comms_target, serviceStanding(comms_target, "supplydrop"))) {
    addCommsReply(format(_("stationAssist-comms", "Can you send a supply drop? (%s rep)"),
                         getServiceCost(comms_target, "supplydrop")),
                  [this, waypointHelp](Entity, Entity) { supplyDropWaypoints(*this, player, waypointHelp("supplydrop")); });
  }
  if (isAllowedTo(comms_target, serviceStanding(comms_target, "reinforcements"))) {
    addCommsReply(format(_("stationAssist-comms", "Please send reinforcements! (rep %s)"),
                         getServiceCost(comms_target, "reinforcements")),
                  [this, waypointHelp](Entity, Entity) {
                    reinforcementWaypoints(*this, player, waypointHelp("reinforcements"), [this](Entity station, Vec2 at) {
                      const Vec2 from = station.getPosition().value_or(Vec2{});
                      const Entity ally = CpuShip().setFactionId(station.getFactionId().value_or(Entity()));
                      ally.setPosition(from.x, from.y).setTemplate("Adder MK5").setScanned(true);
                      return ally.orderDefendLocation(at.x, at.y);
                    });
                  });
  }
  helpfulWaypoints(comms_target);
}

void DeliverAmbassador::helpfulWaypoints(Entity comms_target) {
  const PlayerFields& fields = playerFields();
  for (const LocationHelp& row : kLocations) {
    if (!isAllowedTo(comms_target, stateOf(fields.location_help, row.key))) continue;
    addCommsReply(_("path-comms", row.reply), [this, &row](Entity, Entity) {
      const bool replaced = player.getWaypointCount() >= kMostWaypoints;
      if (replaced) player.commandRemoveWaypoint(kMostWaypoints - 1);
      // A place that is gone leaves the waypoints as they are.
      if (const std::optional<Vec2> at = (this->*row.place).getPosition()) player.commandAddWaypoint(at->x, at->y);
      setCommsMessage(
          replaced ? format(_("path-comms", "Replaced former waypoint 9 with new waypoint 9 for %s.\nYou reached the 9 "
                                            "waypoint maximum."),
                            _("path-comms", row.name))
                   : format(_("path-comms", "Added a waypoint to your navigation system for %s"), _("path-comms", row.name)));
      playerFields().location_help[std::string(row.key)] = "complete";
      addBackReply();
    });
  }
  for (const ArtifactReport& row : kReports) {
    if (!isAllowedTo(comms_target, stateOf(fields.report_help, row.key))) continue;
    addCommsReply(_("artifact-comms", row.reply), [this, &row](Entity, Entity) {
      setCommsMessage(_("artifact-comms", row.answer));
      playerFields().report_help[std::string(row.key)] = "complete";
      addBackReply();
    });
  }
}

std::string DeliverAmbassador::currentOrders() const {
  std::string orders;
  if (plot1 == &DeliverAmbassador::chasePlayer || plot1 == &DeliverAmbassador::getAmbassador ||
      plot1 == &DeliverAmbassador::ambassadorAboard) {
    orders = _("orders-comms", "Current Orders: Get ambassador Gremus from Balindor Prime. Avoid contact if possible. ");
  } else if (plot1 == &DeliverAmbassador::gotoNingling) {
    orders = _("orders-comms", "Current Orders: Transport ambassador Gremus to Ningling. ");
  } else if (plot1 == &DeliverAmbassador::waitForAmbassador) {
    orders = _("orders-comms", "Current Orders: Wait for ambassador Gremus to complete business at Ningling. ");
  } else if (plot1 == &DeliverAmbassador::getFromNingling) {
    orders = _("orders-comms", "Current Orders: Dock with Ningling to get ambassador Gremus. ");
  } else if (plot1 == &DeliverAmbassador::travelGoltin) {
    orders = _("orders-comms", "Current Orders: Transport ambassador Gremus to Goltin 7. ");
  } else {
    orders = _("orders-comms", "Whatever ambassador Gremus says. ");
  }
  if (plot3 == &DeliverAmbassador::artifactResearch || plot3 == &DeliverAmbassador::artifactByStation) {
    orders = format(_("artifactOrders-comms",
                      "%sAdditional Orders: Research artifacts. Some artifacts reported near Pangora, Nakor and "
                      "Science-37. "),
                    orders);
    if (plot1 == &DeliverAmbassador::departForResearch || plot1 == &DeliverAmbassador::goltinAndResearch) {
      orders = format(_("artifactOrders-comms", "%sProvide artifact research to ambassador Gremus on Goltin 7. "), orders);
    }
  }
  return orders;
}

}  // namespace tarnholm
