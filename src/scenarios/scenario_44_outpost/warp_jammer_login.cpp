// Logging in to a nearby warp jammer through a station's network to shrink its range for a few
// minutes; the fee grows with how far apart the jammer's owner, the station and the ship stand.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr double kNearStation = 30000;

enum Relation { friendly = 0, enemy = 1, neutral = 2 };

Relation relation(Entity jammer, Entity other) {
  if (jammer.isFriendly(other)) return friendly;
  if (jammer.isEnemy(other)) return enemy;
  return neutral;
}

// By the jammer's relation to the station (rows) and to the ship (columns).
constexpr int kFees[3][3] = {{0, 10, 5}, {15, 100, 20}, {10, 25, 20}};
constexpr std::string_view kFeeLines[3][3] = {
    {"%s\n    WJ friendly to %s and WJ is friendly to %s = no reputation.",
     "%s\n    WJ friendly to %s and WJ is enemy to %s = 10 reputation.",
     "%s\n    WJ friendly to %s and WJ is neutral to %s = 5 reputation."},
    {"%s\n    WJ enemy to %s and WJ is friendly to %s = 15 reputation.",
     "%s\n    WJ enemy to %s and WJ is enemy to %s = 100 reputation.",
     "%s\n    WJ enemy to %s and WJ is neutral to %s = 20 reputation."},
    {"%s\n    WJ neutral to %s and WJ is friendly to %s = 10 reputation.",
     "%s\n    WJ neutral to %s and WJ is enemy to %s = 25 reputation.",
     "%s\n    WJ neutral to %s and WJ is neutral to %s = 20 reputation."},
};

struct RangeChoice {
  std::string_view reply;
  /// The range as a share of the normal one; none for the fixed 1000.
  std::optional<double> share;
  double seconds;
};
constexpr RangeChoice kRangeChoices[] = {
    {"Reduce range to 1 unit for 1 minute", std::nullopt, 60},
    {"Reduce range by 50% for 2 minutes", 0.5, 120},
    {"Reduce range by 25% for 3 minutes", 0.75, 180},
};

}  // namespace

std::vector<Entity> OutpostDefence::openWarpJammers(Entity comms_source, Entity comms_target) {
  for (int pass = 1;; ++pass) {
    if (pass > mission.max_repeat_loop) {
      print("repeated too many times when cleaning warp jammer list");
      break;
    }
    const auto gone = std::ranges::find_if(warp_jammer_list, [](Entity jammer) { return !jammer.isValid(); });
    if (gone == warp_jammer_list.end()) break;
    *gone = warp_jammer_list.back();
    warp_jammer_list.pop_back();
  }
  std::vector<Entity> open;
  if (const StationFields* own = comms_target.get<StationFields>()) {
    for (const Entity jammer : own->warp_jammer_list) {
      if (jammer.isValid()) open.push_back(jammer);
    }
  }
  for (const Entity jammer : warp_jammer_list) {
    if (!jammer.isValid() || std::ranges::find(open, jammer) != open.end()) continue;
    if (distance(jammer, comms_target) >= kNearStation) continue;
    if (jammer.isEnemy(comms_source) && jammer.isEnemy(comms_target)) continue;
    open.push_back(jammer);
  }
  return open;
}

void OutpostDefence::warpJammerList(Entity comms_source, Entity comms_target) {
  setCommsMessage(_(kStation, "Which one would you like to connect to?"));
  bool any_fee = false;
  for (const Entity jammer : openWarpJammers(comms_source, comms_target)) {
    const int fee = kFees[relation(jammer, comms_target)][relation(jammer, comms_source)];
    any_fee = any_fee || fee > 0;
    const std::string label =
        jammer.getCallSign() + " " + (fee > 0 ? format(_(kStation, "(%i reputation)"), fee) : std::string());
    addCommsReply(label, [this, jammer, fee](Entity source, Entity) {
      if (fee > 0 && !source.takeReputationPoints(fee)) {
        insufficientReputation();
        backToStation();
        return;
      }
      if (!jammer.isValid()) {
        setCommsMessage(_(kStation, "That warp jammer no longer answers."));
        backToStation();
        return;
      }
      setCommsMessage(format(_(kStation, "%s Automated warp jammer access menu"), jammer.getCallSign()));
      for (const RangeChoice& choice : kRangeChoices) {
        addCommsReply(_(kStation, choice.reply), [this, jammer, &choice](Entity, Entity) {
          if (jammer.isValid()) {
            WarpJammerFields& fields = *jammer.getOrCreate<WarpJammerFields>();
            jammer.setRange(choice.share ? fields.range * *choice.share : 1000);
            fields.reset_time = getScenarioTime() + choice.seconds;
          }
          setCommsMessage(_(kStation, "Acknowledged. Range adjusted. Reset timer engaged."));
          backToStation();
        });
      }
      backToStation();
    });
  }
  if (any_fee) {
    addCommsReply(_("station_comms", "Why do I have to pay reputation to log in to some of these warp jammers?"),
                  [this](Entity source, Entity target) {
                    setCommsMessage(format(_("station_comms", "It's complicated. It depends on the relationships "
                                                              "between the warp jammer owner, us, station %s and you, "
                                                              "%s. The farther apart the relationship, the more "
                                                              "reputation it costs to gain access. Do you want more "
                                                              "details?"),
                                           target.getCallSign(), source.getCallSign()));
                    addCommsReply(_(kStation, "Yes, please provide more details"), [this](Entity ship, Entity station) {
                      std::string text = _(kStation, "These are the cases and their reputation costs:");
                      for (const auto& row : kFeeLines) {
                        for (const std::string_view line : row) {
                          text = format(_(kStation, line), text, station.getCallSign(), ship.getCallSign());
                        }
                      }
                      setCommsMessage(text);
                      backToStation();
                    });
                    backToStation();
                  });
  }
  backToStation();
}

}  // namespace tarnholm
