// The dialogue of the pool stations: the entry with its defaults, the docked page, the ordnance
// restock and the status report.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/service_excuses.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/utils.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kDistractedRange = 20000;

struct OrdnancePhrasing {
  std::string_view type;
  std::string_view phrasings[3];
};
constexpr OrdnancePhrasing kRequests[] = {
    {"Homing",
     {"Do you have spare homing missiles for us?", "Do you have extra homing missiles?",
      "Please replenish our homing missiles."}},
    {"Nuke", {"Can you supply us with some nukes?", "We really need some nukes.", "Can you restock our nuclear missiles?"}},
    {"Mine", {"We could use some mines.", "How about mines?", "Got mines for us?"}},
    {"EMP", {"Please restock our EMP missiles.", "Got any EMPs?", "We need Electro-Magnetic Pulse missiles."}},
    {"HVLI", {"What about HVLI?", "Could you provide HVLI?", "We need High Velocity Lead Impactors."}},
};

struct StockedName {
  std::string_view type;
  std::string_view plural;
};
// The order in which the status report lists ordnance.
constexpr StockedName kReportOrder[] = {
    {"Nuke", "nukes"}, {"EMP", "EMPs"}, {"Homing", "homings"}, {"Mine", "mines"}, {"HVLI", "HVLIs"}};



template <class V>
V entryOf(const CommsData::Map<V>& map, std::string_view key, V fallback = V{}) {
  const auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

bool stocks(const CommsData& record, std::string_view type) { return entryOf(record.weapon_available, type, false); }

}  // namespace

void Escape::addBackReply(CommsEntry entry) {
  addCommsReply(_("Back"), [this, entry](Entity ship, Entity target) { (this->*entry)(ship, target); });
}

bool Escape::commsStation(Entity ship, Entity station) {
  if (!station.isValid() || !ship.isValid()) return false;
  CommsData& record = recordOf(station);
  // A station keeps the prices it holds: only those it lacks are drawn.
  const CommsData defaults = standardStationTerms(*this, {.draw_friendlyness = false, .kept = &record});
  mergeTables(record, defaults);
  return enterStation(*this, ship, station, {}, [&] { handleDockedState(ship, station); },
                      [&] { handleUndockedState(ship, station); });
}

bool Escape::isAllowedTo(Entity station, const std::optional<std::string>& state) const {
  return allowedTo(player, station, state);
}

std::string Escape::getFriendStatus(Entity station) const { return friendStatus(player, station); }

int Escape::getWeaponCost(Entity station, std::string_view weapon) const {
  return weaponCost(recordOf(station), player, station, weapon);
}

int Escape::getServiceCost(Entity station, std::string_view service) const {
  return serviceCost(recordOf(station), service);
}

void Escape::handleDockedState(Entity ship, Entity station) {
  setCommsMessage(dockedStationGreeting(*this, player, station, kDistractedRange));
  addCommsReply(_("stationAssist-comms", "Report status"),
                [this](Entity source, Entity target) { stationStatusReport(source, target); });
  const CommsData& record = recordOf(station);
  int capacity = 0;
  bool restockable = false;
  for (const OrdnancePhrasing& row : kRequests) {
    const int max = ship.getWeaponStorageMax(row.type);
    capacity += max;
    restockable = restockable || (max > 0 && stocks(record, row.type));
  }
  if (capacity > 0 && restockable) {
    addCommsReply(_("ammo-comms", "I need ordnance restocked"),
                  [this](Entity source, Entity target) { ordnancePage(source, target); });
  }
  relativesReplies(ship, station);
  if (!record.goods.empty()) {
    addCommsReply(_("trade-comms", "Buy, sell, trade"), [this](Entity source, Entity target) { tradePage(source, target); });
    if (!crewOf(ship).goods.empty()) {
      addCommsReply(_("trade-comms", "Jettison cargo"),
                    [this](Entity source, Entity) { jettisonPage(source, &Escape::commsStation); });
    }
    addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"), [this](Entity, Entity) {
      setCommsMessage(_("explainGoods-comms",
                        "Different types of cargo or goods may be obtained from stations, freighters or other "
                        "sources. They go by one word descriptions such as dilithium, optic, warp, etc. Certain "
                        "mission goals may require a particular type or types of cargo. Each player ship differs in "
                        "cargo carrying capacity. Goods may be obtained by spending reputation points or by trading "
                        "other types of cargo (typically food, medicine or luxury)"));
      addBackToStation();
    });
  }
}

void Escape::ordnancePage(Entity ship, Entity station) {
  setCommsMessage(_("ammo-comms", "What type of ordnance do you need?"));
  const CommsData& record = recordOf(station);
  for (const OrdnancePhrasing& row : kRequests) {
    if (ship.getWeaponStorageMax(row.type) <= 0 || !stocks(record, row.type)) continue;
    const std::string_view phrasing = pickFrom(*this, row.phrasings);
    const std::string_view type = row.type;
    addCommsReply(format(_("ammo-comms", "%s (%d rep each)"), _("ammo-comms", phrasing), getWeaponCost(station, type)),
                  [this, type](Entity source, Entity target) { handleWeaponRestock(source, target, type); });
  }
  addBackToStation();
}

void Escape::handleWeaponRestock(Entity, Entity station, std::string_view weapon) {
  if (!player.isDocked(station)) {
    setCommsMessage(_("station-comms", "You need to stay docked for that action."));
    return;
  }
  const CommsData& record = recordOf(station);
  if (!isAllowedTo(station, entryOf(record.weapons, weapon, std::string()))) {
    refuseOrdnance(*this, weapon);
    return;
  }
  const double refill = entryOf(record.max_weapon_refill_amount, getFriendStatus(station), 0.0);
  restockOrdnance(*this, player, weapon,
                  {.price = getWeaponCost(station, weapon),
                   .refill = refill,
                   .back = [this] { addBackToStation(); },
                   .one_when_short = true,
                   .short_context = "needRep-comms"});
}

std::string Escape::primaryServiceLines(Entity station) {
  StationFields& fields = recordOn<StationFields>(station);
  std::string text;
  const auto line = [&](bool given, std::string_view nominal, std::optional<std::string>& excuse,
                        DockedService service) {
    if (given) {
      text = format(_("stationServices-comms", nominal), text);
      return;
    }
    text = format("%s\n%s", text, keptServiceExcuse(*this, excuse, service));
  };
  line(station.getRestocksScanProbes(), "%s\nReplenish scan probes: nominal.", fields.probe_fail_reason,
       DockedService::scan_probes);
  line(station.getRepairDocked(), "%s\nRepair ship hull: nominal.", fields.repair_fail_reason,
       DockedService::hull_repair);
  line(station.getSharesEnergyWithDocked(), "%s\nRecharge ship energy stores: nominal.", fields.energy_fail_reason,
       DockedService::energy);
  return text;
}

void Escape::stationStatusReport(Entity, Entity station) {
  const double hull_max = station.getHullMax();
  const int hull = hull_max > 0 ? static_cast<int>(std::floor(station.getHull() / hull_max * 100)) : 0;
  std::string text = format(_("stationAssist-comms", "Hull:%s"), hull);
  const int segments = station.getShieldCount();
  const auto percent = [&](int n) {
    const double max = station.getShieldMax(n);
    return max > 0 ? static_cast<int>(std::floor(station.getShieldLevel(n) / max * 100)) : 0;
  };
  if (segments == 1) {
    text = format(_("stationAssist-comms", "%s\nShield:%s"), text, percent(0));
  } else {
    for (int n = 0; n < segments; ++n) text = format(_("stationAssist-comms", "%s\nShield %s:%s"), text, n, percent(n));
  }
  text += primaryServiceLines(station);
  const CommsData& record = recordOf(station);
  std::string ordnance = _("stationAssist-comms", "Ordnance available:");
  bool any = false;
  for (const StockedName& row : kReportOrder) {
    if (!stocks(record, row.type)) continue;
    ordnance = format(any ? _("stationAssist-comms", "%s, %s@%i rep") : _("stationAssist-comms", "%s %s@%i rep"),
                      ordnance, _("stationAssist-comms", row.plural), getWeaponCost(station, row.type));
    any = true;
  }
  text = any ? format("%s\n%s.", text, ordnance) : format(_("stationAssist-comms", "%s\nNo ordnance available."), text);
  setCommsMessage(text);
  addBackToStation();
}

}  // namespace tarnholm
