#pragma once

// The docked menu's mission offers: the deliveries the home station asks for, the information it
// has promised, the upgrades and contacts at the stations the plots picked. Each is a row of a
// table that the docked menu walks in order, so a plot line adds its offers as rows.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "api/entity.h"
#include "scenarios/scenario_55_ravidavuRedodi/fields.h"

namespace tarnholm {
class RavidavuRedodi;
}

namespace tarnholm::ravidavu {

/// Adds a role's replies to the docked page being built.
using Offers = void (RavidavuRedodi::*)(Entity comms_source, Entity comms_target);
using PlotStep = void (RavidavuRedodi::*)(double delta);

/// A good the home station asks for while a plot slot holds the step that asked, and the reply
/// that hands it over.
struct DeliveryOffer {
  std::optional<std::string> RavidavuRedodi::*good;
  PlotStep RavidavuRedodi::*slot;
  PlotStep step;
  Offers offers;
};

/// Information the home station has promised while the line's flag is up, and its reply.
struct PromisedInformation {
  bool RavidavuRedodi::*available;
  Offers offers;
};

/// A station a plot picked for a role, and the replies it offers in that role.
struct MissionStation {
  Entity RavidavuRedodi::*station;
  Offers offers;
};

/// The rows, in the order the docked menu offers them (mission_offers.cpp).
std::span<const DeliveryOffer> deliveryOffers();
std::span<const PromisedInformation> promisedInformation();
std::span<const MissionStation> missionStations();

/// An upgrade a mission station makes to one ship for one unit of a good, while the line is
/// open and the ship lacks it.
struct ShipUpgrade {
  bool RavidavuRedodi::*available;
  bool PlayerFields::*done;
  std::string RavidavuRedodi::*good;
  std::string_view reply;
  std::string_view upgraded;
  std::string_view refusal;
  void (*apply)(Entity ship);
};

}  // namespace tarnholm::ravidavu
