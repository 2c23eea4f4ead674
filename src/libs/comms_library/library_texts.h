#pragma once

// Phrasings that several pages of the library share.
#include "libs/comms_library/phrasing.h"

namespace tarnholm::comms_texts {

/// A station too busy to talk (context "station-comms"); the greetings' emergency add-on takes
/// the first four.
inline constexpr Phrasing kEmergency[] = {
    {"No communication officers available due to station emergency."},
    {"Relay officers unavailable due to station emergency."},
    {"Relay officers reassigned for station emergency."},
    {"Relay officers responding to emergency."},
    {"We are under attack! No time for chatting!"},
};

/// The reply that buys one unit of a good (context "trade-comms"): the good, the seller's call
/// sign, the price.
inline constexpr Phrasing kBuyGood[] = {
    {"Buy one %s for %i reputation", {0, 2}},
    {"Buy a %s for %i reputation", {0, 2}},
    {"Buy %s from %s for %i rep"},
    {"Purchase %s for %i reputation", {0, 2}},
};

/// The reply to the jettison page (context "trade-comms").
inline constexpr Phrasing kJettisonGoods[] = {
    {"Jettison goods"}, {"Throw goods out the airlock"}, {"Dispose of goods"}, {"Destroy goods"}};

/// One unit of the good thrown out (context "trade-comms").
inline constexpr Phrasing kJettisoned[] = {
    {"One %s jettisoned"},
    {"One %s has been destroyed"},
    {"One %s has been tossed out of the airlock"},
    {"One %s has been placed in the arms of the vacuum of space"},
};

}  // namespace tarnholm::comms_texts
