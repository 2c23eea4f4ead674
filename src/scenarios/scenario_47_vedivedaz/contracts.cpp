// The local delivery contracts among the trio of Independent stations: their entries, the goods
// the station characters ask for, the replies that accept and fulfil them, and the contract plot
// with its Dizede vengeance waves and the posting of the long range contract.
#include <algorithm>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_state.h"
#include "libs/trade_goods.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kContext = "contract-comms";

using Type = ContractEntry::Type;

// The trio station at `index`; an empty handle when placing it failed.
Entity trio(const std::vector<Entity>& stations, std::size_t index) {
  return index < stations.size() ? stations[index] : Entity();
}

// A good of `list` that the station's goods hold an entry for, whatever its quantity.
std::optional<std::string> heldGood(const CommsData& terms, const std::vector<std::string>& list) {
  for (const auto& [good, stock] : terms.goods) {
    if (std::ranges::find(list, good) != list.end()) return good;
  }
  return std::nullopt;
}

}  // namespace

std::string ZavareDuzaverod::stationMineralGood(std::optional<Entity> station) {
  if (!station || !station->isValid()) return "gold pressed latinum";
  if (!mission.mineralGoods) mission.mineralGoods = standardMineralGoods();
  CommsData& terms = *station->getOrCreate<CommsData>();
  if (const std::optional<std::string> held = heldGood(terms, *mission.mineralGoods)) return *held;
  const std::string good = pickFrom(*this, *mission.mineralGoods);
  const int quantity = scriptIrandom(5, 10);
  const int cost = scriptIrandom(25, 60);
  terms.goods[good] = {quantity, static_cast<double>(cost)};
  return good;
}

std::optional<std::string> ZavareDuzaverod::stationComponentGood(std::optional<Entity> station,
                                                                 std::optional<std::string_view> preferred_good) {
  if (efficient_battery_diagnostic) print("top of stationComponentGood");
  if (!station || !station->isValid()) return std::nullopt;
  if (efficient_battery_diagnostic) print(format("component station: %s", station->getCallSign()));
  if (!mission.componentGoods) mission.componentGoods = standardComponentGoods();
  CommsData& terms = *station->getOrCreate<CommsData>();
  if (const std::optional<std::string> held = heldGood(terms, *mission.componentGoods)) {
    if (efficient_battery_diagnostic) print("determined good from station: ", *held);
    return held;
  }
  std::string good;
  if (preferred_good) {
    good = *preferred_good;
  } else {
    good = pickFrom(*this, *mission.componentGoods);
    if (efficient_battery_diagnostic) print("No good passed to function, chosen good at random: ", good);
  }
  const int quantity = scriptIrandom(5, 10);
  const int cost = scriptIrandom(50, 80);
  terms.goods[good] = {quantity, static_cast<double>(cost)};
  if (efficient_battery_diagnostic) print("Good added to station: ", good);
  return good;
}

void ZavareDuzaverod::setInitialContractDetails() {
  const Entity one = trio(independent_station, 0);
  const Entity two = trio(independent_station, 1);
  const Entity three = trio(independent_station, 2);
  const std::string good1 = goodDesc(stationFieldsOf(two).characterGood.value_or("gold pressed latinum"));
  const std::string good2 = goodDesc(stationFieldsOf(three).characterGood.value_or("battery"));
  const auto entry = [](Type type, std::string prompt, std::string short_prompt, void (ZavareDuzaverod::*func)()) {
    return ContractEntry{.type = type, .prompt = std::move(prompt), .short_prompt = std::move(short_prompt), .func = func};
  };
  stationFieldsOf(one).contract["one_to_two"] =
      entry(Type::start,
            format(_(kContext, "Deliver three %s to %s. Upon delivery, they will increase your hull strength"), good1,
                   two.getCallSign()),
            format(_(kContext, "Three %s to %s"), good1, two.getCallSign()), &ZavareDuzaverod::start1to2delivery);
  stationFieldsOf(two).contract["one_to_two"] =
      entry(Type::fulfill,
            format(_(kContext, "Fulfill %s 3 %s %s contract"), one.getCallSign(), good1, two.getCallSign()),
            format(_(kContext, "Three %s from %s"), good1, one.getCallSign()), &ZavareDuzaverod::complete1to2delivery);
  stationFieldsOf(two).contract["two_to_three"] =
      entry(Type::start,
            format(_(kContext, "Deliver two %s to %s. Upon delivery, they will increase your shield strength"), good2,
                   three.getCallSign()),
            format(_(kContext, "Two %s to %s"), good2, three.getCallSign()), &ZavareDuzaverod::start2to3delivery);
  stationFieldsOf(three).contract["two_to_three"] =
      entry(Type::fulfill,
            format(_(kContext, "Fulfill %s 2 %s %s contract"), two.getCallSign(), good2, three.getCallSign()),
            format(_(kContext, "Two %s from %s"), good2, two.getCallSign()), &ZavareDuzaverod::complete2to3delivery);
}

// ---- the replies --------------------------------------------------------------------------------

void ZavareDuzaverod::start1to2delivery() {
  acceptDelivery(trio(independent_station, 0), trio(independent_station, 1), "one_to_two", 3);
}

void ZavareDuzaverod::start2to3delivery() {
  acceptDelivery(trio(independent_station, 1), trio(independent_station, 2), "two_to_three", 2);
}

void ZavareDuzaverod::acceptDelivery(Entity origin, Entity destination, std::string_view key, int units) {
  const Entity ship = comms_source();
  ContractEntry& entry = stationFieldsOf(origin).contract[std::string(key)];
  PlayerFields& fields = fieldsOf(ship);
  if (!destination.isValid()) {
    setCommsMessage(format(_(kContext, "This contract is no longer valid since the destination, %s, no longer exists. "
                                       "Sorry for the clerical error. Have a nice day"),
                           destination.getCallSign()));
    entry.accepted = true;
  } else if (fields.cargo < units) {
    setCommsMessage(format(units == 3 ? _(kContext, "Your available cargo space, %i, is insufficient for this "
                                                    "contract. You need at least 3")
                                      : _(kContext, "Your available cargo space, %i, is insufficient for this "
                                                    "contract. You need at least 2"),
                           fields.cargo));
  } else {
    const std::string good = stationFieldsOf(destination).characterGood.value_or("");
    fields.cargo -= units;
    fields.goods[good] += units;
    setCommsMessage(format(units == 3 ? _(kContext, "Cargo of three %s has been loaded onto your ship. Deliver to %s in %s")
                                      : _(kContext, "Cargo of two %s has been loaded onto your ship. Deliver to %s in %s"),
                           goodDesc(good), destination.getCallSign(), destination.getSectorName()));
    entry.accepted = true;
    contract_station.push_back(destination);
  }
  backToStation();
}

void ZavareDuzaverod::complete1to2delivery() { fulfilDelivery("one_to_two", 3); }

void ZavareDuzaverod::complete2to3delivery() { fulfilDelivery("two_to_three", 2); }

void ZavareDuzaverod::fulfilDelivery(std::string_view key, int units) {
  const Entity ship = comms_source();
  const Entity station = comms_target();
  const std::string good = stationFieldsOf(station).characterGood.value_or("");
  PlayerFields& fields = fieldsOf(ship);
  const auto held = fields.goods.find(good);
  if (held != fields.goods.end() && held->second >= units) {
    if (units == 3) {
      ship.setHullMax(ship.getHullMax() * 1.5);
      ship.setHull(ship.getHullMax());
    } else if (ship.getShieldCount() == 1) {
      ship.setShieldsMax({ship.getShieldMax(0) * 1.25});
    } else {
      ship.setShieldsMax({ship.getShieldMax(0) * 1.25, ship.getShieldMax(1) * 1.25});
    }
    held->second -= units;
    fields.cargo += units;
    stationFieldsOf(station).contract[std::string(key)].fulfilled = true;
    if (const auto here = std::ranges::find(contract_station, station); here != contract_station.end()) {
      contract_station.erase(here);
    }
    ship.addReputationPoints(50);
    setCommsMessage(format(units == 3 ? _(kContext, "Thanks for the %s, %s. We increased your hull strength by 50%%")
                                      : _(kContext, "Thanks for the %s, %s. We increased your shield strength by 25%%"),
                           goodDesc(good), ship.getCallSign()));
  } else {
    setCommsMessage(format(units == 3 ? _(kContext, "The terms of the contract require the delivery of three %s. "
                                                    "This has not been met")
                                      : _(kContext, "The terms of the contract require the delivery of two %s. "
                                                    "This has not been met"),
                           goodDesc(good)));
  }
  backToStation();
}

// ---- the contract plot --------------------------------------------------------------------------

void ZavareDuzaverod::contractTarget(double) {
  vengeanceWaves();
  harassDestinations();
  if (!transition_contract_message && transition_contract_delay) postLongRangeContract();
}

void ZavareDuzaverod::vengeanceWaves() {
  if (dizede_vengance_fleet_time) {
    if (getScenarioTime() > *dizede_vengance_fleet_time) dizede_vengance_fleet_time.reset();
    return;
  }
  dizede_vengance_danger = dizede_vengance_danger ? *dizede_vengance_danger + 0.5 : 2;
  if (std::ranges::any_of(independent_station, [](Entity s) { return s.isValid(); })) {
    const Vec2 point{evx, evy};
    const auto fleet = [&](Vec2 from, Vec2 to) {
      for (const Entity ship : spawnEnemies(from.x, from.y, *dizede_vengance_danger, "Dizede")) {
        ship.orderFlyTowards(to.x, to.y);
      }
    };
    const auto off = [](double angle, double length) { return vectorFromAngle(std::fmod(angle, 360), length); };
    // A fleet aimed at a station that is gone heads for the first station's place instead.
    const auto at = [this](std::size_t index) {
      const Entity station = trio(independent_station, index);
      return station.getPosition().value_or(Vec2{first_station_x, first_station_y});
    };
    fleet(point, {first_station_x, first_station_y});
    const Vec2 second = point + off(ev_angle + 90, 8000);
    fleet(second, second + off(ev_angle, 40000));
    const Vec2 third = point + off(ev_angle + 270, 8000);
    fleet(third, third + off(ev_angle, 40000));
    fleet(point + off(ev_angle + 270, 16000), at(1));
    fleet(point + off(ev_angle + 90, 16000), at(2));
  }
  dizede_vengance_fleet_time = getScenarioTime() + 650 - 100 * difficulty();
}

void ZavareDuzaverod::harassDestinations() {
  const std::vector<Entity> destinations = contract_station;
  for (const Entity station : destinations) {
    if (!station.isValid()) {
      if (!supply_depot_station) {
        globalMessage(_("msgMainscreen", "A contract destination station was destroyed"));
        victory("Dizede");
      }
      continue;
    }
    StationFields& fields = stationFieldsOf(station);
    const double now = getScenarioTime();
    if (!fields.delay_timer) {
      const double wait = random(5, 30);
      fields.delay_timer = now + wait;
    }
    if (now <= *fields.delay_timer) continue;
    if (!fields.harass_fleet) {
      const double roll = random(1, 100);
      if (roll < 80) {
        const Vec2 at = *station.getPosition();
        fields.harass_fleet = spawnEnemies(at.x, at.y, 2, "Dizede", 3000, 5000);
        for (const Entity ship : *fields.harass_fleet) {
          if (ship.isValid()) ship.orderFlyTowards(at.x, at.y);
        }
      } else {
        const double wait = random(5, 30);
        fields.delay_timer = now + wait;
      }
    } else if (std::ranges::none_of(*fields.harass_fleet, [](Entity s) { return s.isValid(); })) {
      const double wait = random(60, 200);
      fields.delay_timer = now + wait;
      fields.harass_fleet.reset();
    }
  }
}

void ZavareDuzaverod::postLongRangeContract() {
  const double now = getScenarioTime();
  bool post = now > *transition_contract_delay;
  if (!post) {
    PlayerFields& fields = fieldsOf(player);
    if (fields.captain_log.value_or(0) < 2 && transition_contract_delay_msg && now < *transition_contract_delay_msg) {
      const Entity two = trio(independent_station, 1);
      const Entity three = trio(independent_station, 2);
      if (first_station.isValid() && two.isValid() && three.isValid()) {
        player.addToShipLog(
            format(_("contract-shipLog",
                     "[Captain's Log] Why can't the Dizede just leave us alone? I don't understand what it is about "
                     "them that makes them want to prey on everyone.\nThe upgrades for %s are very nice. They "
                     "certainly came in handy. With the confidence of stations %s, %s and %s, I feel we will succeed "
                     "as the space entrepeneurs we want to be."),
                   player.getCallSign(), first_station.getCallSign(), two.getCallSign(), three.getCallSign()),
            "Green");
      }
      fields.captain_log = 2;
    }
    post = std::ranges::none_of(independent_station, [](Entity station) {
      if (!station.isValid()) return false;
      const StationFields* terms = station.get<StationFields>();
      return terms && std::ranges::any_of(terms->contract, [](const auto& entry) { return entry.second.open(); });
    });
  }
  if (!post) return;
  if (first_station.isValid()) {
    player.addToShipLog(format(_("contract-shipLog", "A rare long range contract has been posted at station %s"),
                               first_station.getCallSign()),
                        "Magenta");
  } else {
    globalMessage(_("msgMainscreen", "Mourning over the loss of the station has halted all business\nThe mission is over"));
    victory("Dizede");
  }
  transition_contract_message = true;
}

}  // namespace tarnholm
