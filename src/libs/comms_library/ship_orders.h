#pragma once

// The orders that a crew gives a friendly CPU ship or a service jonque over comms, and how each
// dialogue words and gates them.
#include <string_view>

#include "libs/comms_library/phrasing.h"

namespace tarnholm::comms_detail {

struct OrderTerms {
  /// "Back" returns to the jonque's entry instead of the ship comms entry.
  bool jonque = false;
  /// Each order passes only when a roll from 0 to 100 falls below `mood`.
  bool gated = false;
  double mood = 0.0;
  /// The captions of the defend and assist replies, in `label_context`, and of one waypoint ("%d"
  /// its label).
  std::string_view label_context;
  Phrasings defend_label;
  Phrasings assist_label;
  std::string_view waypoint_label;
  std::string_view waypoint_label_context;
};

/// The greetings by mood, bad, average and good (context "shipAssist-comms"); "%s" the hailing
/// ship's call sign.
inline constexpr Phrasing kBadMoodGreeting[] = {
    {"What do you want?"}, {"Why did you contact us?"}, {"What is it?"}, {"Yeah?"}};
inline constexpr Phrasing kAverageGreeting[] = {
    {"What can I do for you?"}, {"What's on your mind?"}, {"What can we do for you, %s?"}, {"What brings you to us?"}};
inline constexpr Phrasing kGoodMoodGreeting[] = {
    {"Sir, how can we assist?"},
    {"Sir, what can we do to help you?"},
    {"Greetings %s, how can we assist?"},
    {"How can we help you, %s?"},
};

/// The captions of a willing ship (context "shipAssist-comms"); "%s" the hailing ship.
inline constexpr Phrasing kDefendLabel[] = {
    {"Defend a waypoint"}, {"Defend waypoint"}, {"Please defend a waypoint"}, {"Defend a designated waypoint"}};
inline constexpr Phrasing kAssistLabel[] = {{"Assist me"}, {"Help me"}, {"Assist %s"}, {"Move to %s to assist"}};

/// The level as a whole percentage of the maximum, the fraction dropped; 0 for a maximum of 0.
int wholePercent(double level, double maximum);

}  // namespace tarnholm::comms_detail
