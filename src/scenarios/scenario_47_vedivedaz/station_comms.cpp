// The station dialogue: the entry with its default terms, the docked main page with its ordnance
// and information pages, the undocked page with its help, and the standing and prices that both
// read.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/fail_reasons.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/special_services.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_story.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "scenarios/scenario_47_vedivedaz/tables.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kAmmo = "ammo-comms";
constexpr std::string_view kServices = "stationServices-comms";
constexpr std::string_view kAssist = "stationAssist-comms";

// The missile types in the order the ordnance pages list them, with the two prompts of a restock.
struct OrdnancePrompt {
  std::string_view type;
  std::string_view first;
  std::string_view second;
};
constexpr OrdnancePrompt kOrdnance[] = {
    {"Nuke", "Can you supply us with some nukes? (", "We really need some nukes ("},
    {"EMP", "Please re-stock our EMP missiles. (", "Got any EMPs? ("},
    {"Homing", "Do you have spare homing missiles for us? (", "Do you have extra homing missiles? ("},
    {"Mine", "We could use some mines. (", "How about mines? ("},
    {"HVLI", "What about HVLI? (", "Could you provide HVLI? ("},
};

// The three kinds of reinforcements, all under the standing of `reinforcements`.
struct Reinforcement {
  std::string_view caption;
  std::string_view cost_key;
  std::string_view template_name;
};
constexpr Reinforcement kReinforcements[] = {
    {"Please send Adder MK5 reinforcements! (%d rep)", "reinforcements", "Adder MK5"},
    {"Please send Phobos T3 reinforcements! (%d rep)", "phobosReinforcements", "Phobos T3"},
    {"Please send Stalker Q7 reinforcements! (%d rep)", "stalkerReinforcements", "Stalker Q7"},
};

bool flagSet(const std::optional<bool>& flag) { return flag.value_or(false); }

}  // namespace

// ---- entry --------------------------------------------------------------------------------------

void ZavareDuzaverod::mergeDefaultTerms(Entity station) {
  mergeTables(*station.getOrCreate<CommsData>(),
              standardStationTerms(*this, {.script_draws = true, .dear_reinforcements = true}));
}

bool ZavareDuzaverod::commsStation(Entity comms_source, Entity comms_target) {
  mergeDefaultTerms(comms_target);
  setPlayer();
  return enterStation(
      *this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
      [&] { handleUndockedState(comms_source, comms_target); });
}

void ZavareDuzaverod::backToStation() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
}

// ---- standing and prices ------------------------------------------------------------------------

std::string ZavareDuzaverod::getFriendStatus(Entity ship, Entity station) const { return friendStatus(ship, station); }

bool ZavareDuzaverod::isAllowedTo(Entity ship, Entity station, std::optional<std::string_view> state) const {
  return allowedTo(ship, station, state);
}

int ZavareDuzaverod::getWeaponCost(Entity ship, Entity station, std::string_view weapon) const {
  return weaponCost(*station.get<CommsData>(), ship, station, weapon);
}

int ZavareDuzaverod::getServiceCost(Entity station, std::string_view service) const {
  return serviceCost(*station.get<CommsData>(), service);
}

void ZavareDuzaverod::setOptionalOrders() {
  optionalOrders = plot1_type == "optional" ? plot1_message.value_or("") : std::string();
}

void ZavareDuzaverod::setSecondaryOrders() { secondaryOrders.clear(); }

void ZavareDuzaverod::showOrders() {
  setOptionalOrders();
  setSecondaryOrders();
  setCommsMessage(primaryOrders + _("orders-comms", "\n") + secondaryOrders + optionalOrders);
  backToStation();
}

// ---- docked ---------------------------------------------------------------------------------------

void ZavareDuzaverod::handleDockedState(Entity ship, Entity station) {
  const CommsData& terms = *station.get<CommsData>();
  std::string greeting;
  if (!ship.isFriendly(station)) {
    greeting = _(kStation, "Welcome to our lovely station.");
  } else if (terms.friendlyness.value_or(0) > 66) {
    greeting = format(_(kStation, "Greetings %s!\nHow may we help you today?"), ship.getCallSign());
  } else if (terms.friendlyness.value_or(0) > 33) {
    greeting = _(kStation, "Good day, officer!\nWhat can we do for you today?");
  } else {
    greeting = _(kStation, "Hello, may I help you?");
  }
  if (station.areEnemiesInRange(20000)) {
    greeting += _(kStation, " Forgive us if we seem a little distracted. We are carefully monitoring the enemies nearby.");
  }
  setCommsMessage(greeting);
  int capacity = 0;
  bool stocked = false;
  for (const std::string_view type : scavenger_tables::missileTypes()) {
    const int most = ship.getWeaponStorageMax(type);
    capacity += most;
    const auto available = terms.weapon_available.find(type);
    if (most > 0 && available != terms.weapon_available.end() && available->second) stocked = true;
  }
  if (capacity > 0 && stocked) {
    addCommsReply(_(kAmmo, "I need ordnance restocked"), [this](Entity s, Entity t) { ordnancePage(s, t); });
  }
  addCommsReply(_(kStation, "I need information"), [this](Entity s, Entity t) { dockedInformation(s, t); });
  addDockedServices(ship, station);
  addLongDistanceContract(station);
  if (station == first_station) {
    addFirstStationReplies(ship);
    addResearchReplies(ship);
    addLongRangeContract();
  }
  addContractBrowser(station);
  addRepairCrewOffer(ship, station);
  if (!terms.goods.empty()) {
    addCommsReply(_("trade-comms", "Buy, sell, trade"), [this](Entity s, Entity t) { tradePage(s, t); });
  }
}

void ZavareDuzaverod::ordnancePage(Entity ship, Entity station) {
  setCommsMessage(_(kAmmo, "What type of ordnance?"));
  const CommsData& terms = *station.get<CommsData>();
  for (const OrdnancePrompt& ordnance : kOrdnance) {
    const auto available = terms.weapon_available.find(ordnance.type);
    if (ship.getWeaponStorageMax(ordnance.type) <= 0 || available == terms.weapon_available.end() ||
        !available->second) {
      continue;
    }
    const int pick = scriptIrandom(1, 10);
    const std::string_view prompt = pick <= 5 ? ordnance.first : ordnance.second;
    const std::string type(ordnance.type);
    addCommsReply(format(_(kAmmo, "%s%d rep each)"), _(kAmmo, prompt), getWeaponCost(ship, station, type)),
                  [this, type](Entity s, Entity t) { handleWeaponRestock(s, t, type); });
  }
}

void ZavareDuzaverod::handleWeaponRestock(Entity ship, Entity station, const std::string& weapon) {
  if (!mayRestock(*this, ship, station, weapon)) return;
  const CommsData& terms = *station.get<CommsData>();
  const auto refill = terms.max_weapon_refill_amount.find(getFriendStatus(ship, station));
  restockOrdnance(*this, ship, weapon,
                  {.price = getWeaponCost(ship, station, weapon),
                   .refill = refill != terms.max_weapon_refill_amount.end() ? refill->second : 0,
                   .back = [this] { backToStation(); },
                   .one_when_short = true});
}

void ZavareDuzaverod::dockedInformation(Entity ship, Entity station) {
  setCommsMessage(_(kStation, "What kind of information are you looking for?"));
  addCommsReply(_(kServices, "Docking services status"), [this](Entity, Entity t) {
    setCommsMessage(dockingServicesStatus(t));
    backToStation();
  });
  addStationStory(station);
  const StationFields& fields = stationFieldsOf(station);
  if (fields.character) {
    addCommsReply(format(_("characterInfo-comms", "Tell me about %s"), *fields.character), [this](Entity s, Entity t) {
      const StationFields& character = stationFieldsOf(t);
      setCommsMessage(character.characterDescription.value_or(""));
      if (character.characterFunction == CharacterFunction::addForwardBeam) addForwardBeam(s, t);
      if (character.characterFunction == CharacterFunction::efficientBatteries) efficientBatteries(s, t);
      backToStation();
    });
  }
  if (station.isFriendly(ship)) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity, Entity) { showOrders(); });
  }
  if (!station.get<CommsData>()->goods.empty()) {
    addCommsReply(_("trade-comms", "No tutorial covered goods or cargo. Explain"), [this](Entity, Entity) {
      setCommsMessage(_("trade-comms",
                        "Different types of cargo or goods may be obtained from stations, freighters or other "
                        "sources. They go by one word descriptions such as dilithium, optic, warp, etc. Certain "
                        "mission goals may require a particular type or types of cargo. Each player ship differs in "
                        "cargo carrying capacity. Goods may be obtained by spending reputation points or by trading "
                        "other types of cargo (typically food, medicine or luxury)"));
      backToStation();
    });
  }
}

void ZavareDuzaverod::addStationStory(Entity station) {
  if (!hasStationStory(*station.getOrCreate<CommsData>())) return;
  addCommsReply(_(kStation, "Tell me more about your station"), [this](Entity, Entity at) {
    stationStoryPage(*this, *at.getOrCreate<CommsData>(), {.gossip = {}, .back_on_page = true, .back = [this] { backToStation(); }});
  });
}

std::string ZavareDuzaverod::dockingServicesStatus(Entity station) {
  StationFields& fields = stationFieldsOf(station);
  const auto reason = [this](std::optional<std::string>& kept, std::span<const FailReason> reasons) {
    if (!kept) kept = _(kServices, pickFrom(*this, reasons).reason);
    return *kept;
  };
  std::string text = format(_(kServices, "Station %s docking services status:"), station.getCallSign());
  const auto line = [&](const std::string& next) { text = format(_(kServices, "%s\n%s"), text, next); };
  line(station.getRestocksScanProbes() ? _(kServices, "Replenish scan probes.")
                                       : reason(fields.probe_fail_reason, probeFailReasons()));
  line(station.getRepairDocked() ? _(kServices, "Ship hull repair.")
                                 : reason(fields.repair_fail_reason, hullFailReasons()));
  line(station.getSharesEnergyWithDocked() ? _(kServices, "Recharge ship energy stores.")
                                           : reason(fields.energy_fail_reason, energyFailReasons()));
  const CommsData& terms = *station.get<CommsData>();
  for (const SpecialService& service : specialServices()) {
    if (flagSet(terms.*service.flag)) line(_(kServices, service.line));
  }
  return text;
}

// ---- undocked -------------------------------------------------------------------------------------

void ZavareDuzaverod::handleUndockedState(Entity ship, Entity station) {
  if (stationCommsDiagnostic) print("handleUndockedState");
  std::string text = ship.isFriendly(station)
                         ? _(kStation, "Good day, officer.\nIf you need supplies, please dock with us first.")
                         : _(kStation, "Greetings.\nIf you want to do business, please dock with us first.");
  if (station.areEnemiesInRange(20000)) {
    text += _(kStation, "\nBe aware that if enemies in the area get much closer, we will be too busy to conduct "
                        "business with you.");
  }
  setCommsMessage(text);
  if (dizede_harassment_upgrade && fieldsOf(player).asteroid_search) addRavorContact();
  addCommsReply(_(kStation, "I need information"), [this](Entity s, Entity t) { undockedInformation(s, t); });
  const CommsData& terms = *station.get<CommsData>();
  const auto standing = [&](std::string_view service) -> std::optional<std::string_view> {
    const auto it = terms.services.find(service);
    if (it == terms.services.end()) return std::nullopt;
    return it->second;
  };
  const WaypointHelpDef help{
      .price = {}, .back = [this] { backToStation(); }, .ally_sent = "We have dispatched %s to assist at waypoint %d"};
  if (isAllowedTo(ship, station, standing("supplydrop"))) {
    addCommsReply(format(_(kAssist, "Can you send a supply drop? (%d rep)"), getServiceCost(station, "supplydrop")),
                  [this, help](Entity s, Entity) {
                    WaypointHelpDef def = help;
                    def.price = [this](Entity at) { return getServiceCost(at, "supplydrop"); };
                    supplyDropWaypoints(*this, s, def);
                  });
  }
  if (isAllowedTo(ship, station, standing("reinforcements"))) {
    for (const Reinforcement& kind : kReinforcements) {
      addCommsReply(format(_(kAssist, kind.caption), getServiceCost(station, kind.cost_key)),
                    [this, help, kind](Entity s, Entity) {
                      WaypointHelpDef def = help;
                      def.price = [this, kind](Entity at) { return getServiceCost(at, kind.cost_key); };
                      reinforcementWaypoints(*this, s, def, [this, kind](Entity at, Vec2 waypoint) {
                        const Vec2 from = at.getPosition().value_or(Vec2{});
                        const Entity ally = CpuShip()
                                                .setFactionId(*at.getFactionId())
                                                .setPosition(from.x, from.y)
                                                .setTemplate(kind.template_name);
                        ally.setScanned(true).orderDefendLocation(waypoint.x, waypoint.y);
                        giveShipComms(ally);
                        return ally;
                      });
                    });
    }
  }
}

void ZavareDuzaverod::undockedInformation(Entity ship, Entity station) {
  if (stationCommsDiagnostic) print("requesting information", stationFieldsOf(station).character.value_or(""));
  setCommsMessage(_(kStation, "What kind of information do you need?"));
  const StationFields& fields = stationFieldsOf(station);
  if (fields.character) {
    addCommsReply(format(_("characterInfo-comms", "Tell me about %s"), *fields.character), [this](Entity, Entity t) {
      setCommsMessage(stationFieldsOf(t).characterDescription.value_or(""));
      backToStation();
    });
  }
  if (ship.isFriendly(station)) {
    addCommsReply(_("orders-comms", "What are my current orders?"), [this](Entity, Entity) { showOrders(); });
  }
  addCommsReply(_(kAmmo, "What ordnance do you have available for restock?"), [this](Entity, Entity t) {
    const CommsData& terms = *t.get<CommsData>();
    std::string lines;
    int count = 0;
    for (const OrdnancePrompt& ordnance : kOrdnance) {
      const auto available = terms.weapon_available.find(ordnance.type);
      if (available == terms.weapon_available.end() || !available->second) continue;
      lines += "\n   " + std::string(ordnance.type);
      ++count;
    }
    if (count == 0) {
      setCommsMessage(_(kAmmo, "We have no ordnance available for restock"));
    } else {
      setCommsMessage(format(count == 1 ? _(kAmmo, "We have the following type of ordnance available for restock:%s")
                                        : _(kAmmo, "We have the following types of ordnance available for restock:%s"),
                             lines));
    }
    backToStation();
  });
  addCommsReply(_(kServices, "Docking services status"), [this](Entity, Entity t) {
    setCommsMessage(dockingServicesStatus(t));
    backToStation();
  });
  const CommsData& terms = *station.get<CommsData>();
  if (std::ranges::any_of(terms.goods, [](const auto& good) { return good.second.quantity > 0; })) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"), [this](Entity, Entity t) {
      std::string text = format(_("trade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
                                t.getCallSign());
      for (const auto& [good, stock] : t.get<CommsData>()->goods) {
        text = format(_("trade-comms", "%s\n   %14s: %2i, %3i"), text, goodDesc(good), stock.quantity,
                      static_cast<int>(stock.cost));
      }
      setCommsMessage(text);
      backToStation();
    });
  }
  addStationStory(station);
  addCommsReply(_(kAssist, "Report status"), [this](Entity, Entity t) {
    std::string text = format(_(kAssist, "Hull: %d%%\n"), static_cast<int>(std::floor(t.getHull() / t.getHullMax() * 100)));
    const int segments = t.getShieldCount();
    for (int i = 0; i < segments; ++i) {
      const double percent = std::floor(t.getShieldLevel(i) / t.getShieldMax(i) * 100);
      text += segments == 1 ? format(_(kAssist, "Shield: %d%%\n"), static_cast<int>(percent))
                            : format(_(kAssist, "Shield %s: %d%%\n"), i, static_cast<int>(percent));
    }
    setCommsMessage(text);
    backToStation();
  });
  backToStation();
}

}  // namespace tarnholm
