// The present's second slot: Ghost ships against Turkey Surprise, hunters sent for Somerset, and
// the intruders' taunts.
#include "host/format.h"
#include "scenarios/scenario_62_whatThePellory/difficulty_rows.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

using pellory::From;

struct PairShip {
  std::string_view call_sign;
  std::string_view template_name;
};
struct AttackPair {
  PairShip first;
  PairShip second;
  From from;
};
constexpr AttackPair kTurkeyAttack[] = {
    {{"Crutch", "Piranha F12"}, {"Consumption", "Karnack"}, From::all},
    {{"Malnutrition", "Piranha F12"}, {"Rags", "Karnack"}, From::normal},
    {{"Plague", "Piranha F12.M"}, {"Limp", "Karnack"}, From::hard},
};

struct Hunter {
  std::string_view call_sign;
  Vec2 offset;
  From from;
};
constexpr Hunter kHunters[] = {
    {"Goose", {0, 0}, From::all},           {"Sucking Pig", {1000, 0}, From::normal},
    {"Mince Pie", {-1000, 0}, From::normal}, {"Plum Pudding", {0, 1000}, From::hard},
    {"Chestnut", {0, -1000}, From::hard},
};

constexpr std::string_view kIntruderColour = "85,107,47";

}  // namespace

void WhatThePellory::turkeyNemesis(double) {
  if (!passed(turkey_nemesis_time)) return;
  // Placed around the medical ship; with her gone there is nothing for them to attack.
  if (const std::optional<Vec2> turkey = friendTurkeySurprise.getPosition()) {
    for (const AttackPair& pair : kTurkeyAttack) {
      if (!pellory::brings(pair.from, difficulty)) continue;
      const double bearing = random(0, 360);
      const double near_reach = random(4000, 5000);
      turkeyList.push_back(enemyAt(pair.first.template_name, "Ghosts", pair.first.call_sign,
                                   *turkey + vectorFromAngle(bearing, near_reach))
                               .orderAttack(friendTurkeySurprise));
      const double far_reach = random(5000, 6000);
      turkeyList.push_back(enemyAt(pair.second.template_name, "Ghosts", pair.second.call_sign,
                                   *turkey + vectorFromAngle(bearing, far_reach))
                               .orderAttack(friendTurkeySurprise));
    }
  }
  present_hunters_time = getScenarioTime() + 30;
  install(plot2, &WhatThePellory::presentHunters, "presentHunters");
}

void WhatThePellory::presentHunters(double) {
  if (!passed(present_hunters_time)) return;
  const std::optional<Vec2> turkey = friendTurkeySurprise.getPosition();
  const std::optional<Vec2> somerset = stationSomerset.getPosition();
  if (turkey && somerset) {
    const Vec2 middle{(turkey->x + somerset->x) / 2, (turkey->y + somerset->y) / 2};
    for (const Hunter& hunter : kHunters) {
      if (!pellory::brings(hunter.from, difficulty)) continue;
      turkeyList.push_back(
          enemyAt("Gunship", "Ghosts", hunter.call_sign, middle + hunter.offset).orderAttack(stationSomerset));
    }
  }
  present_outrage_time = getScenarioTime() + 30;
  install(plot2, &WhatThePellory::presentOutrage, "presentOutrage");
}

void WhatThePellory::presentOutrage(double) {
  if (!passed(present_outrage_time)) return;
  storyLog(kIntruderColour, _("audio-shipLog",
                              "Where is this? Who dragged us here? We were minding our own business in our own "
                              "time, and now this!"));
  playClip("sa_62_Intruders1.ogg");
  present_intent_time = getScenarioTime() + 20;
  install(plot2, &WhatThePellory::presentIntent, "presentIntent");
}

void WhatThePellory::presentIntent(double) {
  if (!passed(present_intent_time)) return;
  storyLog(kIntruderColour, _("audio-shipLog",
                              "Quiet, all of you! We are here now, so we may as well make it count. Destroy "
                              "Somerset!"));
  playClip("sa_62_Intruders2.ogg");
  install(plot2, nullptr, "");
}

}  // namespace tarnholm
