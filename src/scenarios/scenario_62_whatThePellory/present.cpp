// The present: the raid at Bedlam, and the sick technician Tim carried to the medical ship Turkey
// Surprise within his time, healed there and brought home.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_62_whatThePellory/difficulty_rows.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

using pellory::From;

constexpr double kNearBedlam = 3000;
constexpr double kTransporterReach = 500;
constexpr double kTimsTime = 480;
constexpr double kTimsHalfTime = 240;
constexpr double kHealing = 50;

struct Raider {
  std::string_view call_sign;
  double nearest;
  double farthest;
  bool attacks;
  From from;
};
constexpr Raider kRaid[] = {
    {"Holly", 6000, 8000, true, From::all},       {"Wreath", 8000, 12000, false, From::normal},
    {"Bough", 12000, 20000, false, From::normal}, {"Troll", 20000, 25000, false, From::hard},
    {"Yuletide", 25000, 30000, false, From::hard},
};

constexpr std::string_view kTimDiesWithTurkey = "Tim dies with Turkey Surprise. %s disabled by a broken heart (engine failure)";

}  // namespace

void WhatThePellory::startChristmasPresent(double) {
  if (!player.isDocked(stationSomerset)) return;
  const std::string bedlam = stationBedlam.getSectorName();
  storyLog("Magenta", format(_("ordersAudio-shipLog",
                               "Our sensors showed nebulae forming and vanishing again, which cannot happen, so we have "
                               "started a level three diagnostic of the sensors. Just before it began they picked up "
                               "unusual readings near station Bedlam in sector %s. They are worth a look."),
                             bedlam));
  playClip("sa_62_London3.ogg");
  secondaryOrders = format(_("orders-comms", "Investigate unusual readings near Bedlam in %s"), bedlam);
  install(plot1, &WhatThePellory::arriveNearBedlam, "arriveNearBedlam");
}

void WhatThePellory::arriveNearBedlam(double) {
  if (distance(player, stationBedlam) >= kNearBedlam) return;
  storyLog("Yellow", _("ordersAudio-shipLog",
                       "[Ruv Cratchit] Merry Christmas, Mr. Scrooge, from all of us on station Bedlam! You could "
                       "brighten our holiday by decorating the skies with exploding alien ships. Failing that, your "
                       "own would do."));
  playClip("sa_62_RuvCratchit1.ogg");
  const Vec2 centre = playerAt();
  cratchitList.clear();
  for (const Raider& raider : kRaid) {
    if (!pellory::brings(raider.from, difficulty)) continue;
    const double angle = random(0, 300);
    const double reach = random(raider.nearest, raider.farthest);
    const Entity ship = enemyAt("Phobos T3", "Ghosts", raider.call_sign, centre + vectorFromAngle(angle, reach));
    if (raider.attacks) {
      ship.orderAttack(player);
    } else {
      ship.orderRoaming();
    }
    cratchitList.push_back(ship);
  }
  secondaryOrders = _("orders-comms", "Destroy marauding enemies");
  install(plot1, &WhatThePellory::destroyCratchitFleet, "destroyCratchitFleet");
}

void WhatThePellory::destroyCratchitFleet(double) {
  if (countValid(cratchitList) > 0) return;
  if (!stationBedlam.isValid()) {
    declare(_("msgMainscreen",
              "Tim perished with station Bedlam. The grieving engineers of %s neglected their maintenance and the "
              "engines failed"),
            "Ghosts");
    return;
  }
  player.addReputationPoints(50);
  storyLog("Yellow", _("ordersAudio-shipLog",
                       "[Ruv Cratchit] Thank you! But there is trouble: Tim, our young maintenance technician, has "
                       "fallen seriously ill. We can neither diagnose nor treat him here. The medical ship Turkey "
                       "Surprise should be able to. Please dock with Bedlam and carry Tim to her."));
  playClip("sa_62_RuvCratchit2.ogg");
  const double angle = random(90, 180);
  const double reach = random(20000, 30000);
  const Vec2 at = stationBedlam.getPosition().value_or(Vec2{}) + vectorFromAngle(angle, reach);
  friendTurkeySurprise = CpuShip()
                             .setTemplate("Equipment Freighter 3")
                             .setFaction("Diver Uvud")
                             .setCallSign("Turkey Surprise")
                             .setPosition(at.x, at.y)
                             .orderDock(stationSomerset)
                             .setScannedByFaction("Diver Uvud", true);
  secondaryOrders = _("orders-comms", "Take Tim from Bedlam to Turkey Surprise");
  timAboard = false;
  turkey_nemesis_time = getScenarioTime() + 30;
  install(plot2, &WhatThePellory::turkeyNemesis, "turkeyNemesis");
  tim_life_time = getScenarioTime() + kTimsTime;
  tim_half_life_time = getScenarioTime() + kTimsHalfTime;
  install(plot1, &WhatThePellory::timIll, "timIll");
}

void WhatThePellory::timIll(double) {
  const auto secondsLeft = [this] { return static_cast<int>(std::floor(tim_life_time - getScenarioTime())); };
  const bool remind = passed(tim_half_life_time) && !halfMsg;
  if (!timAboard) {
    if (player.isDocked(stationBedlam)) {
      timAboard = true;
      const int minutes = static_cast<int>(std::floor((tim_life_time - getScenarioTime()) / 60));
      std::string text;
      if (minutes > 1) {
        text = format(_("shipLog",
                        "[Ruv Cratchit] Tim is aboard %s. Hurry to Turkey Surprise! The doctors give him about %i "
                        "minutes to live."),
                      player.getCallSign(), minutes);
      } else if (minutes == 1) {
        text = format(_("shipLog",
                        "[Ruv Cratchit] Tim is aboard %s. Hurry to Turkey Surprise! The doctors give him about a "
                        "minute to live."),
                      player.getCallSign());
      } else {
        text = format(_("shipLog",
                        "[Ruv Cratchit] Tim is aboard %s. Hurry to Turkey Surprise! The doctors give him about %i "
                        "seconds to live."),
                      player.getCallSign(), secondsLeft());
      }
      storyLog("Yellow", text);
    }
    if (remind) {
      storyLog("Yellow", format(_("shipLog", "[Ruv Cratchit] Please hurry! Tim has less than %i seconds to live."),
                                secondsLeft()));
      halfMsg = "sent";
    }
  } else {
    if (remind) {
      storyLog("Magenta",
               format(_("shipLog", "[Sick Bay] Tim has less than %i seconds to live."), secondsLeft()));
      halfMsg = "sent";
    }
    if (!friendTurkeySurprise.isValid()) {
      declare(_("msgMainscreen", kTimDiesWithTurkey), "Ghosts");
    } else if (distance(player, friendTurkeySurprise) < kTransporterReach) {
      if (player.getShieldsActive()) {
        if (!shieldsOnMsg) {
          storyLog("Cyan", _("audio-shipLog",
                             "[Turkey Surprise] We cannot transport anyone through your shields. Please lower them."));
          playClip("sa_62_Turkey1.ogg");
          shieldsOnMsg = "sent";
        }
      } else {
        storyLog("Cyan", _("ordersAudio-shipLog",
                           "[Turkey Surprise] Tim is aboard. Our doctors are examining him now."));
        playClip("sa_62_Turkey3.ogg");
        secondaryOrders = _("orders-comms", "Protect Turkey Surprise");
        tim_heal_time = getScenarioTime() + kHealing;
        install(plot1, &WhatThePellory::timHeal, "timHeal");
        // His time stops counting at the handover.
        return;
      }
    }
  }
  if (passed(tim_life_time)) declare(_("msgMainscreen", "Tim dies. %s disabled by a broken heart (engine failure)"), "Ghosts");
}

void WhatThePellory::timHeal(double) {
  if (passed(tim_heal_time)) {
    storyLog("Yellow", _("ordersAudio-shipLog",
                         "[Ruv Cratchit] Turkey Surprise tells us that Tim is fine and fit for duty. We need him here "
                         "for critical repairs. Please bring him home."));
    playClip("sa_62_RuvCratchit3.ogg");
    timAboard = false;
    secondaryOrders = _("orders-comms", "Return Tim to Bedlam");
    install(plot1, &WhatThePellory::returnTim, "returnTim");
  }
  if (!friendTurkeySurprise.isValid()) declare(_("msgMainscreen", kTimDiesWithTurkey), "Ghosts");
}

void WhatThePellory::returnTim(double) {
  if (!timAboard) {
    if (!friendTurkeySurprise.isValid()) {
      declare(_("msgMainscreen", kTimDiesWithTurkey), "Ghosts");
    } else if (distance(player, friendTurkeySurprise) < kTransporterReach) {
      if (!player.getShieldsActive()) {
        storyLog("Magenta", _("shipLog",
                              "[Transporter Room] Tim is aboard. Bedlam is waiting for him to get to work on "
                              "repairs."));
        timAboard = true;
      } else if (!shieldsOnMsg) {
        storyLog("Cyan", _("audio-shipLog",
                           "[Turkey Surprise] We cannot transport anyone through your shields. Please lower them."));
        playClip("sa_62_Turkey2.ogg");
        shieldsOnMsg = "sent";
      }
    }
    return;
  }
  if (!player.isDocked(stationBedlam)) return;
  storyLog("Yellow", _("ordersAudio-shipLog",
                       "[Ruv Cratchit] I am so glad Tim is better; his work here is critical. Somerset is looking "
                       "for you, by the way."));
  playClip("sa_62_RuvCratchit4.ogg");
  secondaryOrders = _("orders-comms", "Dock with Somerset");
  install(plot1, &WhatThePellory::endChristmasPast, "endChristmasPast");
}

void WhatThePellory::endChristmasPast(double) {
  for (const Entity ship : turkeyList) {
    if (ship.isValid()) ship.destroy();
  }
  if (friendTurkeySurprise.isValid()) friendTurkeySurprise.destroy();
  removeGMFunction(GMChristmasFuture);
  install(plot1, &WhatThePellory::startChristmasFuture, "startChristmasFuture");
}

}  // namespace tarnholm
