// Repair crew and coolant bought at a docked station: a small stock per station, a random
// hold-up of some seconds before an offer, and new stock a while after the station sold out.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kTrade = "trade-comms";

constexpr std::string_view kCrewReasons[] = {
    "A possible repair recruit is awaiting final certification. They should be available in ",
    "There's one repair crew candidate completing their license application. They should be available in ",
    "One repair crew should be getting here from their medical checkout in ",
};

}  // namespace

/// What differs between hiring crew and buying coolant.
struct OutpostDefence::StockKind {
  StationFields::Stock StationFields::*stock;
  /// The units one purchase takes from the stock and one restock puts in per draw.
  int unit;
  bool whole_availability_draw;
  int hold_low;
  int hold_high;
  double restock_low;
  double restock_high;
  std::string_view offer;
  std::string_view buy;
  std::string_view bought;
  /// Whether the ship is at or above its level at set-up.
  bool (*at_level)(Entity p);
  /// Adds one purchase to the ship.
  void (*give)(Entity p);
};

namespace {

const OutpostDefence::StockKind& crewKind();
const OutpostDefence::StockKind& coolantKind();

}  // namespace

void OutpostDefence::getRepairCrewFromStation(Entity, Entity, std::string_view relationship) {
  addCommsReply(_(kTrade, "Recruit repair crew member"),
                [this, friendly = relationship == "friendly"](Entity source, Entity target) {
                  stockRequest(source, target, crewKind(), friendly);
                });
}

void OutpostDefence::getCoolantFromStation(Entity comms_source, Entity, std::string_view relationship) {
  if (!fieldsOf(comms_source).crew.initialCoolant) return;
  addCommsReply(_(kTrade, "Purchase Coolant"), [this, friendly = relationship == "friendly"](Entity source, Entity target) {
    stockRequest(source, target, coolantKind(), friendly);
  });
}

void OutpostDefence::stockRequest(Entity comms_source, Entity comms_target, const StockKind& kind, bool friendly) {
  StationFields::Stock& stock = (*comms_target.getOrCreate<StationFields>()).*kind.stock;
  const bool crew = &kind == &crewKind();
  if (!stock.available) {
    const int drawn = irandom(0, 3);
    stock.available = drawn * kind.unit;
  }
  const double now = getScenarioTime();
  const auto holdUp = [&] {
    const int seconds = irandom(kind.hold_low, kind.hold_high);
    stock.held_until = now + seconds;
    if (crew) stock.hold_reason = _(kTrade, pickFrom(*this, kCrewReasons));
    return seconds;
  };
  const auto holdText = [&](int seconds) {
    return crew ? format(_(kTrade, "%s %i seconds"), stock.hold_reason.value_or(""), seconds)
                : format(_(kTrade, "The coolant preparation facility is having difficulty packaging the coolant for "
                                   "transport. They say they should have it working in about %i seconds"),
                         seconds);
  };
  if (*stock.available > 0) {
    if (now > stock.held_until) {
      double roll = 0;
      if (kind.whole_availability_draw) {
        roll = irandom(1, 5);
      } else {
        roll = random(1, 5);
      }
      if (roll <= 3 - mission.difficultyLevel()) {
        const bool at_level = kind.at_level(comms_source);
        const int low = friendly ? (at_level ? 45 : 30) : (at_level ? 60 : 45);
        const int price = irandom(low, low * 2);
        setCommsMessage(_(kTrade, kind.offer));
        addCommsReply(format(_(kTrade, kind.buy), price), [this, &kind, price](Entity source, Entity target) {
          if (!source.isDocked(target)) {
            setCommsMessage(_("station-comms", "You need to stay docked for that action."));
            return;
          }
          StationFields::Stock& now_stock = (*target.getOrCreate<StationFields>()).*kind.stock;
          if (!source.takeReputationPoints(price)) {
            insufficientReputation();
          } else {
            kind.give(source);
            now_stock.available = now_stock.available.value_or(0) - kind.unit;
            if (*now_stock.available <= 0) {
              const double wait = random(kind.restock_low, kind.restock_high);
              now_stock.restock_at = getScenarioTime() + wait;
            }
            setCommsMessage(_(kTrade, kind.bought));
          }
          backToStation();
        });
      } else {
        setCommsMessage(holdText(holdUp()));
      }
    } else {
      const int left = static_cast<int>(std::floor(stock.held_until - now));
      if (left > 1) {
        setCommsMessage(holdText(left));
      } else {
        setCommsMessage(crew ? format(_(kTrade, "%s a second"), stock.hold_reason.value_or(""))
                             : _(kTrade, "The coolant preparation facility is having difficulty packaging the coolant "
                                         "for transportation. They say they should have it working in a second"));
      }
    }
  } else if (now > stock.restock_at) {
    const int drawn = irandom(1, 3);
    stock.available = drawn * kind.unit;
    const int seconds = holdUp();
    setCommsMessage(crew ? format(_(kTrade, "Several arrived on station earlier. %s %i seconds"),
                                  stock.hold_reason.value_or(""), seconds)
                         : format(_(kTrade, "Our coolant production facility just made some, but it's not quite ready "
                                            "to be transported. The preparation facility says it should take about %i "
                                            "seconds"),
                                  seconds));
  } else {
    const int remaining = static_cast<int>(std::floor(stock.restock_at - now));
    const int minutes = remaining / 60;
    const int seconds = remaining % 60;
    std::string wait = format(seconds == 1 ? _(kTrade, "%i second") : _(kTrade, "%i seconds"), seconds);
    if (minutes > 0) {
      wait = format(minutes == 1 ? _(kTrade, "%i minute and %s") : _(kTrade, "%i minutes and %s"), minutes, wait);
    }
    setCommsMessage(crew ? format(_(kTrade, "There are some repair crew recruits in route for %s. Travel time "
                                            "remaining is %s."),
                                  comms_target.getCallSign(), wait)
                         : format(_(kTrade, "Our coolant production facility is making more right now. Coolant "
                                            "manufacturing time remaining is %s."),
                                  wait));
  }
  backToStation();
}

namespace {

const OutpostDefence::StockKind& crewKind() {
  static const OutpostDefence::StockKind kind{
      .stock = &StationFields::repair_crew,
      .unit = 1,
      .whole_availability_draw = false,
      .hold_low = 10,
      .hold_high = 30,
      .restock_low = 200,
      .restock_high = 500,
      .offer = "We have a repair crew candidate for you to consider",
      .buy = "Recruit repair crew member for %i reputation",
      .bought = "Repair crew member hired",
      .at_level = [](Entity p) { return p.getRepairCrewCount() >= OutpostDefence::fieldsOf(p).maxRepairCrew; },
      .give = [](Entity p) { p.setRepairCrewCount(p.getRepairCrewCount() + 1); },
  };
  return kind;
}

const OutpostDefence::StockKind& coolantKind() {
  static const OutpostDefence::StockKind kind{
      .stock = &StationFields::coolant,
      .unit = 2,
      .whole_availability_draw = true,
      .hold_low = 3,
      .hold_high = 20,
      .restock_low = 60,
      .restock_high = 300,
      .offer = "We've got some coolant available for you",
      .buy = "Purchase coolant for %i reputation",
      .bought = "Additional coolant purchased",
      .at_level =
          [](Entity p) { return p.getMaxCoolant() >= OutpostDefence::fieldsOf(p).crew.initialCoolant.value_or(0); },
      .give = [](Entity p) { p.setMaxCoolant(p.getMaxCoolant() + 2); },
  };
  return kind;
}

}  // namespace

}  // namespace tarnholm
