// What every page of the library builds on: the hail's ship and station, their records, replies
// that survive either of them going, phrasings and payment.
#include <cmath>
#include <vector>

#include "api/environment.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr Phrasing kReputationRefusal[] = {
    {"Insufficient reputation"},       {"Not enough reputation"},
    {"You need more reputation"},      {"You need more than %i reputation"},
    {"You don't have enough reputation"}, {"%i reputation is insufficient"},
};

}  // namespace

CommsLibrary::CommsLibrary(Environment& env, MissionState& mission, CommsConfig config)
    : env_(env), mission_(mission), config_(std::move(config)) {
  mission_.commsStation = [this](EntityHandle, EntityHandle) { commsStation(); };
  // Ship side: the comms of CPU ships and service jonques, and the goods pages of the menus.
  mission_.commsShip = [this](EntityHandle, EntityHandle) { commsShip(); };
  mission_.commsServiceJonque = [this](EntityHandle, EntityHandle) { commsServiceJonque(); };
  pages_.goodsCommerce = [this] { goodsCommerce(); };
  pages_.giveGoodsToStation = [this] { giveGoodsToStation(); };

  installStationServicePages();
}

bool CommsLibrary::isObjectType(Entity obj, std::string_view kind) const {
  if (config_.isObjectType) return config_.isObjectType(obj, kind);
  return config_.ECS.value_or(false) ? kindByComponents(obj, kind) : tarnholm::isObjectType(obj, kind);
}

double CommsLibrary::angleFromVectorNorth(double p1x, double p1y, double p2x, double p2y) const {
  if (config_.angleFromVectorNorth) return config_.angleFromVectorNorth(p1x, p1y, p2x, p2y);
  return tarnholm::angleFromVectorNorth(p1x, p1y, p2x, p2y);
}

Vec2 CommsLibrary::vectorFromAngleNorth(double angle, double distance) const {
  if (config_.vectorFromAngleNorth) return config_.vectorFromAngleNorth(angle, distance);
  return tarnholm::vectorFromAngleNorth(angle, distance);
}

Entity CommsLibrary::ship() const { return env_.comms_source(); }
Entity CommsLibrary::station() const { return env_.comms_target(); }

CommsData* CommsLibrary::stationData() const { return station().get<CommsData>(); }

PlayerShipFields* CommsLibrary::shipFields() const { return ship().getOrCreate<PlayerShipFields>(); }

double CommsLibrary::friendliness() const {
  const CommsData* data = stationData();
  return data ? data->friendlyness.value_or(0.0) : 0.0;
}

void CommsLibrary::reply(std::string label, std::function<void()> page) {
  env_.addCommsReply(std::move(label), [this, page = std::move(page)] {
    if (ship().isValid() && station().isValid()) page();
  });
}

void CommsLibrary::replyToPage(std::string label, ServicePages::Page ServicePages::*page) {
  reply(std::move(label), [this, page] {
    // A copy: the page may hand over a new set-up.
    const std::function<void()> build = (config_.pages.*page).value_or(*(pages_.*page));
    if (build) build();
  });
}

void CommsLibrary::backReply() {
  reply(env_._("Back"), [this] { commsStation(); });
}

std::string CommsLibrary::say(std::string_view context, Phrasings alternatives,
                              std::initializer_list<FormatArg> values) {
  const Phrasing& phrasing = alternatives[randomIndex(env_, alternatives.size())];
  std::vector<FormatArg> args(values);
  args.resize(phrasing.order.size(), FormatArg(std::string_view()));
  const auto& o = phrasing.order;
  return formatArgs(env_._(context, phrasing.text), {args[o[0]], args[o[1]], args[o[2]], args[o[3]], args[o[4]]});
}

std::string CommsLibrary::reputationRefusal() {
  const double points = ship().getReputationPoints().value_or(0.0);
  return say("needRep-comms", kReputationRefusal, {std::floor(points)});
}

bool CommsLibrary::pay(double price) const { return price > 0 && ship().takeReputationPoints(price); }

}  // namespace tarnholm
