// Overcharging a docked ship's jump drive or shields: more than a full charge, for reputation.
#include <cmath>
#include <string>
#include <vector>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"

namespace tarnholm {

namespace {

constexpr std::string_view kUpgrade = "upgrade-comms";
constexpr double kDefaultFullJumpCharge = 50000;
constexpr int kMaxSteps = 4;

// The ship's call sign, then the station's.
constexpr Phrasing kGeneral[] = {
    {"Some ship systems are designed to handle more than the standard amount of power."},
    {"You can overcharge some systems to make them more effective."},
    {"You can put additional power into some of the systems on %s."},
    {"%s can add power to some of the systems on %s.", {1, 0}},
};

constexpr Phrasing kJumpExplanation[] = {
    {"Overcharging your jump drive means you don't have to wait for the ship battery to recharge the jump drive for "
     "the next jump."},
    {"Putting extra power in your jump drive means you don't have to wait for the ship battery to recharge the jump "
     "drive for the next jump."},
    {"Adding power your jump drive means you don't have to wait for the ship battery to recharge the jump drive for "
     "the next jump."},
    {"If you add power your jump drive, you won't have to wait for the ship battery to recharge the jump drive for "
     "the next jump."},
};

// The price.
constexpr Phrasing kJumpReply[] = {
    {"Overcharge Jump Drive (%i rep)"},
    {"Add power to jump drive (%i rep)"},
    {"Spend %i reputation to overcharge jump drive"},
    {"Inject power into the jump drive (%i rep)"},
};

constexpr Phrasing kShieldExplanation[] = {
    {"Overcharging your shield makes it stronger."},
    {"Overcharging your shield makes it resist damage better."},
    {"Overcharging your shield makes it more effective."},
    {"Overcharging your shield makes it last longer."},
};

// The charge in thousands; the ship's call sign, the station's.
constexpr Phrasing kJumpDone[] = {
    {"Your jump drive has been overcharged to %ik"},
    {"%s now has a jump drive charge of %ik", {1, 0}},
    {"%s has overcharged the jump drive on %s to %ik", {2, 1, 0}},
};

struct ShieldTexts {
  /// The base price, then four times it.
  Phrasings range_reply;
  /// The base price.
  Phrasings single_reply;
  /// The ship's call sign.
  Phrasings question;
  /// The ship's call sign, then the station's.
  Phrasings done;
};

constexpr Phrasing kFrontRange[] = {
    {"Overcharge front shield (%i to %i rep)"},
    {"Boost front shield (%i to %i rep)"},
    {"Juice up front shield (%i to %i rep)"},
    {"Spend %i to %i rep to overcharge front shield"},
};
constexpr Phrasing kFrontSingle[] = {
    {"Overcharge front shield (%i rep)"},
    {"Boost front shield (%i rep)"},
    {"Juice up front shield (%i rep)"},
    {"Spend %i rep to overcharge front shield"},
};
constexpr Phrasing kFrontQuestion[] = {
    {"How much of an overcharge would you like on your front shields?"},
    {"What kind of an overcharge would you like on your front shields?"},
    {"How much of an overcharge would you like to apply to your front shields?"},
    {"How much overcharge should put into %s's front shields?"},
};
constexpr Phrasing kFrontDone[] = {
    {"Your front shield has been overcharged"},
    {"We overcharged your front shield"},
    {"%s now has an overcharged front shield"},
    {"%s has overcharged the front shield of %s", {1, 0}},
};
constexpr Phrasing kRearRange[] = {
    {"Overcharge rear shield (%i to %i rep)"},
    {"Boost rear shield (%i to %i rep)"},
    {"Juice up rear shield (%i to %i rep)"},
    {"Spend %i to %i rep to overcharge rear shield"},
};
constexpr Phrasing kRearSingle[] = {
    {"Overcharge rear shield (%i rep)"},
    {"Boost rear shield (%i rep)"},
    {"Juice up rear shield (%i rep)"},
    {"Spend %i rep to overcharge rear shield"},
};
constexpr Phrasing kRearQuestion[] = {
    {"How much of an overcharge would you like on your rear shields?"},
    {"What kind of an overcharge would you like on your rear shields?"},
    {"How much of an overcharge would you like to apply to your rear shields?"},
    {"How much overcharge should put into %s's rear shields?"},
};
constexpr Phrasing kRearDone[] = {
    {"Your rear shield has been overcharged"},
    {"We overcharged your rear shield"},
    {"%s now has an overcharged rear shield"},
    {"%s has overcharged the rear shield of %s", {1, 0}},
};

// By segment: 0 the front shield, 1 the rear one.
const ShieldTexts kShieldTexts[] = {
    {kFrontRange, kFrontSingle, kFrontQuestion, kFrontDone},
    {kRearRange, kRearSingle, kRearQuestion, kRearDone},
};

}  // namespace

double CommsLibrary::fullJumpCharge() const {
  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  return fields ? fields->max_jump_range.value_or(kDefaultFullJumpCharge) : kDefaultFullJumpCharge;
}

void CommsLibrary::overchargePage(OverchargeOffer offer) {
  const std::string ship_name = ship().getCallSign();
  std::string explanation = say(kUpgrade, kGeneral, {ship_name, station().getCallSign()});
  const auto explain = [&](const std::string& sentence) { explanation = format("%s %s", explanation, sentence); };
  const double f = friendliness();
  if (offer.jump) {
    explain(say(kUpgrade, kJumpExplanation));
    const int price = f > 66 ? 5 : 10;
    reply(say(kUpgrade, kJumpReply, {price}), [this, price] { overchargeJump(price); });
  }
  const bool friendly = stationCountsShipFriendly();
  const int base_price = friendly ? (f > 80 ? 5 : f > 70 ? 7 : 10) : (f > 90 ? 5 : f > 75 ? 7 : 10);
  if (offer.front) overchargeShield(0, base_price);
  if (offer.rear) overchargeShield(1, base_price);
  if (offer.front || offer.rear) explain(say(kUpgrade, kShieldExplanation));
  env_.setCommsMessage(explanation);
}

void CommsLibrary::overchargeJump(int price) {
  if (pay(price)) {
    const Entity ship = this->ship();
    const double charge = ship.getJumpDriveCharge() + fullJumpCharge();
    ship.setJumpDriveCharge(charge);
    env_.setCommsMessage(say(kUpgrade, kJumpDone,
                             {std::floor(charge / 1000), ship.getCallSign(), station().getCallSign()}));
  } else {
    env_.setCommsMessage(reputationRefusal());
  }
  backReply();
}

void CommsLibrary::overchargeShield(int segment, int base_price) {
  const ShieldTexts& texts = kShieldTexts[segment];
  const double points = ship().getReputationPoints().value_or(0.0);
  if (points <= 2 * base_price) {
    reply(say(kUpgrade, texts.single_reply, {base_price}),
          [this, segment, base_price] { buyOvercharge(segment, 1, base_price); });
    return;
  }
  reply(say(kUpgrade, texts.range_reply, {base_price, kMaxSteps * base_price}), [this, segment, base_price] {
    env_.setCommsMessage(say(kUpgrade, kShieldTexts[segment].question, {ship().getCallSign()}));
    const double now = ship().getReputationPoints().value_or(0.0);
    for (int steps = 1; steps <= kMaxSteps; ++steps) {
      if (steps * base_price > now) continue;
      reply(formatArgs(env_._(kUpgrade, "%i%% overcharge (%i rep)"), {5 * steps, steps * base_price}),
            [this, segment, steps, base_price] { buyOvercharge(segment, steps, base_price); });
    }
  });
}

void CommsLibrary::buyOvercharge(int segment, int steps, int base_price) {
  const Entity ship = this->ship();
  if (pay(steps * base_price)) {
    const double level = ship.getShieldMax(segment) * (1 + 5.0 * steps / 100);
    if (segment == 0 && ship.getShieldCount() == 1) {
      ship.setShields({level});
    } else if (segment == 0) {
      ship.setShields({level, ship.getShieldLevel(1)});
    } else {
      ship.setShields({ship.getShieldLevel(0), level});
    }
    env_.setCommsMessage(
        say(kUpgrade, kShieldTexts[segment].done, {ship.getCallSign(), station().getCallSign()}));
  } else {
    env_.setCommsMessage(reputationRefusal());
  }
  backReply();
}

}  // namespace tarnholm
