// The orders of a friendly CPU ship or a service jonque: defend a waypoint, assist the hailing
// ship, dock at a station near the hailed ship.
#include <string>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/ship_orders.h"

namespace tarnholm {

namespace {

constexpr std::string_view kAssist = "shipAssist-comms";
constexpr std::string_view kShip = "ship-comms";
constexpr double kDockRange = 5000;

constexpr Phrasing kNoWaypoints[] = {
    {"No waypoints set. Please set a waypoint first."},
    {"It is impossible to defend a waypoint when none are set."},
    {"We can't defend a waypoint when there are no waypoints set"},
    {"You need to set a waypoint first so that we can defend it."},
};

// The hailed ship's call sign.
constexpr Phrasing kWhichWaypoint[] = {
    {"Which waypoint should we defend?"},
    {"What waypoint should we defend?"},
    {"Designate the waypoint we should defend"},
    {"Identify the waypoint for %s to defend"},
};

// The waypoint's label, then the hailed ship's call sign.
constexpr Phrasing kDefending[] = {
    {"We are heading to assist at waypoint %d."},
    {"Changing course to assist at waypoint %d."},
    {"Moving to assist at waypoint %d."},
    {"%s is changing course to assist at waypoint %d.", {1, 0}},
};

// The hailing ship's call sign, then the hailed ship's.
constexpr Phrasing kAssisting[] = {
    {"Heading toward you to assist."},
    {"Moving to you to assist."},
    {"Setting course for %s to assist."},
    {"%s is changing course in order to move to %s to help.", {1, 0}},
};

// The station's call sign.
constexpr Phrasing kDockLabel[] = {{"Dock at %s"}, {"Dock at station %s"}, {"Dock at nearby station %s"}, {"Please dock at %s"}};
// The station's call sign, then the hailed ship's.
constexpr Phrasing kDocking[] = {
    {"Docking at %s."},
    {"Docking at station %s."},
    {"Docking at nearby station %s."},
    {"%s is changing course to dock at station %s.", {1, 0}},
};

constexpr Phrasing kRefuseWaypoint[] = {
    {"After careful consideration, we are declining your request."},
    {"We thought about it, and we are not changing course."},
    {"We would rather not change course at this time."},
    {"We prefer not to go there right now."},
};
constexpr Phrasing kRefuseAssist[] = {
    {"After careful consideration, we are declining your request."},
    {"We thought about it, and we are not changing course."},
    {"We would rather not join you right now."},
    {"We prefer not to be in your vicinity right now."},
};
// The station's call sign.
constexpr Phrasing kRefuseDock[] = {
    {"After careful consideration, we are declining your request."},
    {"We thought about it, and we are not changing course."},
    {"We don't wish to dock at %s right now."},
    {"We'd rather not dock at %s right now."},
};

}  // namespace

void CommsLibrary::shipBackReply() {
  reply(env_._("Back"), [this] { commsShip(); });
}

void CommsLibrary::jonqueBackReply() {
  reply(env_._("Back"), [this] { commsServiceJonque(); });
}

void CommsLibrary::greetByMood(double mood, double bad_below, double good_from) {
  const Phrasings greetings = mood < bad_below  ? Phrasings(comms_detail::kBadMoodGreeting)
                              : mood < good_from ? Phrasings(comms_detail::kAverageGreeting)
                                                 : Phrasings(comms_detail::kGoodMoodGreeting);
  env_.setCommsMessage(say(kAssist, greetings, {ship().getCallSign()}));
}

bool CommsLibrary::orderPasses(const OrderTerms& terms, Phrasings refusal, std::initializer_list<FormatArg> values) {
  if (!terms.gated) return true;
  const double roll = env_.random(0, 100);
  if (roll < terms.mood) return true;
  env_.setCommsMessage(say(kShip, refusal, values));
  return false;
}

void CommsLibrary::orderBack(const OrderTerms& terms) {
  if (terms.jonque) {
    jonqueBackReply();
  } else {
    shipBackReply();
  }
}

void CommsLibrary::defendWaypointReply(const OrderTerms& terms) {
  reply(say(terms.label_context, terms.defend_label), [this, terms] {
    const Entity ship = this->ship();
    const int count = ship.getWaypointCount();
    if (count == 0) {
      env_.setCommsMessage(say(kAssist, kNoWaypoints));
      orderBack(terms);
      return;
    }
    env_.setCommsMessage(say(kAssist, kWhichWaypoint, {hailed().getCallSign()}));
    for (int n = 1; n <= count; ++n) {
      const int label = ship.getWaypointID(n);
      reply(formatArgs(env_._(terms.waypoint_label_context, terms.waypoint_label), {label}), [this, terms, n, label] {
        if (orderPasses(terms, kRefuseWaypoint)) {
          // The waypoint that holds the position now: the crew may have changed them since.
          const Vec2 point = this->ship().getWaypoint(n);
          hailed().orderDefendLocation(point.x, point.y);
          env_.setCommsMessage(say(kAssist, kDefending, {label, hailed().getCallSign()}));
        }
        orderBack(terms);
      });
    }
    orderBack(terms);
  });
}

void CommsLibrary::assistReply(const OrderTerms& terms) {
  reply(say(terms.label_context, terms.assist_label, {ship().getCallSign()}), [this, terms] {
    if (orderPasses(terms, kRefuseAssist)) {
      hailed().orderDefendTarget(ship());
      env_.setCommsMessage(say(kAssist, kAssisting, {ship().getCallSign(), hailed().getCallSign()}));
    }
    orderBack(terms);
  });
}

void CommsLibrary::dockReplies(const OrderTerms& terms) {
  const Entity hailed_ship = hailed();
  for (const Entity obj : hailed_ship.getObjectsInRange(kDockRange)) {
    if (!isObjectType(obj, "SpaceStation") || hailed_ship.isEnemy(obj)) continue;
    const Entity station = obj;
    reply(say(kAssist, kDockLabel, {station.getCallSign()}), [this, terms, station] {
      if (orderPasses(terms, kRefuseDock, {station.getCallSign()})) {
        env_.setCommsMessage(say(kAssist, kDocking, {station.getCallSign(), hailed().getCallSign()}));
        hailed().orderDock(station);
      }
      orderBack(terms);
    });
  }
}

}  // namespace tarnholm
