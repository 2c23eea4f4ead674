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

}  // namespace tarnholm::comms_texts
