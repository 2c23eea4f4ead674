// The docked resources menu: repair crew and coolant from the station's small stocks, which run
// out and come back after a while, and the trade in goods.
#include <cmath>

#include "host/format.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::recordOf;

constexpr std::string_view kExcuses[] = {
    "A possible repair recruit is awaiting final certification. They should be available in ",
    "There's one repair crew candidate completing their license application. They should be available in ",
    "One repair crew should be getting here from their medical checkout in "};

constexpr std::string_view kPackaging =
    "The coolant preparation facility is having difficulty packaging the coolant for transport. They say they "
    "should have it working in about %i seconds";

// "2 minutes and 5 seconds", "1 minute and 1 second", "0 seconds".
std::string durationText(const Environment& env, int remaining) {
  const int minutes = remaining / 60;
  const int seconds = remaining % 60;
  std::string text = format(env._("trade-comms", seconds == 1 ? "%i second" : "%i seconds"), seconds);
  if (minutes > 0) {
    text = format(env._("trade-comms", minutes == 1 ? "%i minute and %s" : "%i minutes and %s"), minutes, text);
  }
  return text;
}

}  // namespace

int RizuriRorurido::resourcePrice(bool friendly, bool below_start) {
  struct Band {
    int low;
    int high;
  };
  // By standing (friendly, neutral), then at or above the starting level and below it.
  constexpr Band kBands[2][2] = {{{45, 90}, {30, 60}}, {{60, 120}, {45, 90}}};
  const Band band = kBands[friendly ? 0 : 1][below_start ? 1 : 0];
  return irandom(band.low, band.high);
}

void RizuriRorurido::resourcesPage(Entity ship, Entity station) {
  const bool friendly = ship.isFriendly(station);
  setCommsMessage(_("station-comms", "Which of the following are you interested in?"));
  getRepairCrewFromStation(friendly);
  getCoolantFromStation(ship, friendly);
  if (recordOf(station).goods.empty()) return;
  addCommsReply(_("trade-comms", "Buy, sell, trade"), [this](Entity s, Entity t) { stationGoodsTrade(s, t); });
  if (!fieldsOf(ship).goods.empty()) {
    addCommsReply(_("trade-comms", "Jettison cargo"),
                  [this](Entity s, Entity) { jettisonCargo(s, &RizuriRorurido::commsStation); });
  }
  addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"), [this](Entity, Entity) {
    setCommsMessage(_("explainGoods-comms",
                      "Goods come from stations, freighters and other sources, under one-word names such as "
                      "dilithium, optic or warp. Some missions need particular goods, and the room for cargo "
                      "differs from ship to ship. You buy goods with reputation, or trade other goods for them: "
                      "stations mostly take food, medicine or luxury."));
    addBackReply(&RizuriRorurido::commsStation);
  });
}

void RizuriRorurido::getRepairCrewFromStation(bool friendly) {
  addCommsReply(_("trade-comms", "Recruit repair crew member"),
                [this, friendly](Entity s, Entity t) { recruitRepairCrew(s, t, friendly); });
}

void RizuriRorurido::getCoolantFromStation(Entity ship, bool friendly) {
  if (!fieldsOf(ship).crew.initialCoolant) return;
  addCommsReply(_("trade-comms", "Purchase Coolant"),
                [this, friendly](Entity s, Entity t) { purchaseCoolant(s, t, friendly); });
}

void RizuriRorurido::recruitRepairCrew(Entity ship, Entity station, bool friendly) {
  devour::StationDialogue& stock = *station.getOrCreate<devour::StationDialogue>();
  if (!stock.available_repair_crew) stock.available_repair_crew = irandom(0, 3);
  const double now = getScenarioTime();
  const auto startDelay = [&] {
    const int delay = irandom(10, 30);
    stock.crew_available_delay = now + delay;
    const int excuse = scriptIrandom(1, static_cast<int>(std::size(kExcuses)));
    stock.crew_available_delay_reason = _("trade-comms", kExcuses[static_cast<std::size_t>(excuse - 1)]);
    return delay;
  };
  if (*stock.available_repair_crew > 0) {
    if (now > stock.crew_available_delay) {
      if (random(1, 5) <= 3 - mission.difficultyLevel()) {
        const int price = resourcePrice(friendly, ship.getRepairCrewCount() < fieldsOf(ship).maxRepairCrew);
        setCommsMessage(_("trade-comms", "We have a repair crew candidate for you to consider"));
        addCommsReply(format(_("trade-comms", "Recruit repair crew member for %i reputation"), price),
                      [this, price](Entity s, Entity t) { hireRepairCrew(s, t, price); });
      } else {
        const int delay = startDelay();
        setCommsMessage(format(_("trade-comms", "%s %i seconds"), stock.crew_available_delay_reason, delay));
      }
    } else {
      const int remaining = static_cast<int>(std::floor(stock.crew_available_delay - now));
      setCommsMessage(remaining > 1
                          ? format(_("trade-comms", "%s %i seconds"), stock.crew_available_delay_reason, remaining)
                          : format(_("trade-comms", "%s a second"), stock.crew_available_delay_reason));
    }
  } else if (now > stock.new_repair_crew_delay) {
    stock.available_repair_crew = irandom(1, 3);
    const int delay = startDelay();
    setCommsMessage(
        format(_("trade-comms", "Several arrived on station earlier. %s %i seconds"), stock.crew_available_delay_reason,
               delay));
  } else {
    const int remaining = static_cast<int>(std::floor(stock.new_repair_crew_delay - now));
    setCommsMessage(format(_("trade-comms", "There are some repair crew recruits in route for %s. Travel time "
                                            "remaining is %s."),
                           station.getCallSign(), durationText(*this, remaining)));
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::hireRepairCrew(Entity ship, Entity station, int price) {
  if (!stillDocked(ship, station)) return;
  if (!ship.takeReputationPoints(price)) {
    setCommsMessage(_("needRep-comms", "Insufficient reputation"));
  } else {
    ship.setRepairCrewCount(ship.getRepairCrewCount() + 1);
    devour::StationDialogue& stock = *station.getOrCreate<devour::StationDialogue>();
    stock.available_repair_crew = stock.available_repair_crew.value_or(0) - 1;
    if (*stock.available_repair_crew <= 0) stock.new_repair_crew_delay = getScenarioTime() + random(200, 500);
    setCommsMessage(_("trade-comms", "Repair crew member hired"));
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::purchaseCoolant(Entity ship, Entity station, bool friendly) {
  devour::StationDialogue& stock = *station.getOrCreate<devour::StationDialogue>();
  if (!stock.coolant_inventory) stock.coolant_inventory = 2 * irandom(0, 3);
  const double now = getScenarioTime();
  if (*stock.coolant_inventory > 0) {
    if (now > stock.coolant_packaging_delay) {
      if (irandom(1, 5) <= 3 - mission.difficultyLevel()) {
        const devour::PlayerFields& fields = fieldsOf(ship);
        const int price = resourcePrice(friendly, ship.getMaxCoolant() < fields.crew.initialCoolant.value_or(0));
        setCommsMessage(_("trade-comms", "We've got some coolant available for you"));
        addCommsReply(format(_("trade-comms", "Purchase coolant for %i reputation"), price),
                      [this, price](Entity s, Entity t) { buyCoolant(s, t, price); });
      } else {
        const int delay = irandom(3, 20);
        stock.coolant_packaging_delay = now + delay;
        setCommsMessage(format(_("trade-comms", kPackaging), delay));
      }
    } else {
      const int remaining = static_cast<int>(std::floor(stock.coolant_packaging_delay - now));
      setCommsMessage(remaining > 1 ? format(_("trade-comms", kPackaging), remaining)
                                    : _("trade-comms",
                                        "The coolant preparation facility is having difficulty packaging the coolant "
                                        "for transportation. They say they should have it working in a second"));
    }
  } else if (now > stock.coolant_inventory_delay) {
    stock.coolant_inventory = 2 * irandom(1, 3);
    const int delay = irandom(3, 20);
    stock.coolant_packaging_delay = now + delay;
    setCommsMessage(format(_("trade-comms", "Our coolant production facility just made some, but it's not quite ready "
                                            "to be transported. The preparation facility says it should take about %i "
                                            "seconds"),
                           delay));
  } else {
    const int remaining = static_cast<int>(std::floor(stock.coolant_inventory_delay - now));
    setCommsMessage(format(_("trade-comms", "Our coolant production facility is making more right now. Coolant "
                                            "manufacturing time remaining is %s."),
                           durationText(*this, remaining)));
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::buyCoolant(Entity ship, Entity station, int price) {
  if (!stillDocked(ship, station)) return;
  if (!ship.takeReputationPoints(price)) {
    setCommsMessage(_("needRep-comms", "Insufficient reputation"));
  } else {
    ship.setMaxCoolant(ship.getMaxCoolant() + 2);
    devour::StationDialogue& stock = *station.getOrCreate<devour::StationDialogue>();
    stock.coolant_inventory = stock.coolant_inventory.value_or(0) - 2;
    if (*stock.coolant_inventory <= 0) stock.coolant_inventory_delay = getScenarioTime() + random(60, 300);
    setCommsMessage(_("trade-comms", "Additional coolant purchased"));
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::jettisonCargo(Entity ship, CommsEntry back) {
  const devour::PlayerFields& fields = fieldsOf(ship);
  setCommsMessage(format(_("trade-comms", "Available space: %i\nWhat would you like to jettison?"), fields.cargo));
  for (const auto& [good, count] : fields.goods) {
    if (count <= 0) continue;
    addCommsReply(goodName(good), [this, good = good, back](Entity s, Entity) {
      devour::PlayerFields& held = fieldsOf(s);
      --held.goods[good];
      ++held.cargo;
      setCommsMessage(format(_("trade-comms", "One %s jettisoned"), goodName(good)));
      addBackReply(back);
    });
  }
  addBackReply(back);
}

}  // namespace tarnholm
