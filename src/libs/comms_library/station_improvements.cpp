// Station improvement missions: a station that lacks a docking service or a missile type names a
// reason and a good that would fix it; a docked crew that hands the good over restores the service
// for everyone and earns instant service or a discount there.
#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "libs/comms_data.h"
#include "libs/comms_library/fail_reasons.h"
#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/fail_reasons.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/station_fields.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "situationReport-comms";

const FailReason kProbeReasons[] = {
    {"Cannot replenish scan probes due to fabrication unit failure.",
     {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt", "optic", "filament", "sensor", "lifter",
      "software", "circuit", "battery"}},
    {"Parts shortage prevents scan probe replenishment.",
     {"optic", "filament", "shield", "impulse", "warp", "sensor", "lifter", "circuit", "battery", "communication"}},
    {"Station management has curtailed scan probe replenishment for cost cutting reasons.",
     {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt", "luxury"}},
};
const FailReason kHullReasons[] = {
    {"We're out of the necessary materials and supplies for hull repair.",
     {"nickel", "platinum", "dilithium", "tritanium", "cobalt", "lifter", "filament", "sensor", "circuit", "repulsor",
      "nanites", "shield"}},
    {"Hull repair automation unavailable while it is undergoing maintenance.",
     {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt", "optic", "filament", "sensor", "lifter",
      "software", "circuit", "android", "robotic", "nanites"}},
    {"All hull repair technicians quarantined to quarters due to illness.",
     {"medicine", "transporter", "sensor", "communication", "autodoc", "android", "nanites"}},
};
const FailReason kEnergyReasons[] = {
    {"A recent reactor failure has put us on auxiliary power, so we cannot recharge ships.",
     {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt", "optic", "filament", "sensor", "lifter",
      "software", "circuit", "battery"}},
    {"A damaged power coupling makes it too dangerous to recharge ships.",
     {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt", "optic", "filament", "sensor", "lifter",
      "circuit", "battery"}},
    {"An asteroid strike damaged our solar cells and we are short on power, so we can't recharge ships right now.",
     {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt", "optic", "filament", "sensor", "circuit",
      "battery"}},
};

constexpr std::string_view kMissileGoods[] = {"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt",
                                              "circuit", "filament"};

constexpr Phrasing kProbesLabels[] = {
    {"Restocking of docked ship's scan probes"},
    {"Replenishing of docked ship's scan probes"},
    {"Scan probe restocking of docked ships"},
};
constexpr Phrasing kHullLabels[] = {
    {"Repairing of docked ship's hull"},
    {"Hull repair of docked ships"},
    {"Mending of docked ship's hull"},
};
constexpr Phrasing kEnergyLabels[] = {
    {"Charging of docked ship's energy reserves"},
    {"Recharging of docked ship's batteries"},
    {"Energy recharge of docked ships"},
};
constexpr Phrasing kNukeLabels[] = {
    {"Replenishment of nuclear ordnance on docked ship"},
    {"Restocking of nukes"},
    {"Nuke replenishment"},
    {"Supply of nuclear missiles"},
};
constexpr Phrasing kEmpLabels[] = {
    {"Replenishment of EMP missiles on docked ship"},
    {"Restocking of EMPs"},
    {"EMP replenishment"},
    {"Supply of EMP missiles"},
};
constexpr Phrasing kHomingLabels[] = {
    {"Replenishment of homing missiles"},
    {"Restocking of homing missiles"},
    {"Homing missile replenishment"},
    {"Supply of homing missiles"},
};
constexpr Phrasing kHvliLabels[] = {
    {"Replenishment of High Velocity Lead Impactors"},
    {"Restocking of HVLIs"},
    {"HVLI replenishment"},
    {"Supply of HVLI missiles"},
};
constexpr Phrasing kMineLabels[] = {
    {"Replenishment of mines"},
    {"Restocking of mines"},
    {"Mine replenishment"},
    {"Supply of mines"},
};

/// One service a station may lack: how it is told, what restores it, and the delivering ship's
/// reward.
struct ImprovementKind {
  std::string_view kind;
  Phrasings labels;
  std::string_view delivered;
  std::optional<std::vector<Entity>> PlayerShipFields::*reward;
  /// The docking services only: the station's test and setter, and its reasons.
  bool (Entity::*provides)() const;
  Entity (Entity::*restore)(bool) const;
  std::optional<std::string> StationFields::*reason;
  std::span<const FailReason> reasons;
  /// The missile types only: whether the standing for the type becomes "neutral".
  bool opens_to_neutral;
};

const ImprovementKind kKinds[] = {
    {"restock_probes", kProbesLabels,
     "We can restock scan probes again! Come back any time to have your scan probes instantly restocked.",
     &PlayerShipFields::instant_probes, &Entity::getRestocksScanProbes, &Entity::setRestocksScanProbes,
     &StationFields::probe_fail_reason, kProbeReasons, false},
    {"hull", kHullLabels, "We can repair hulls again! Come back any time to have your hull instantly repaired.",
     &PlayerShipFields::instant_hull, &Entity::getRepairDocked, &Entity::setRepairDocked,
     &StationFields::repair_fail_reason, kHullReasons, false},
    {"energy", kEnergyLabels,
     "We can recharge again! Come back any time to have your batteries instantly recharged.",
     &PlayerShipFields::instant_energy, &Entity::getSharesEnergyWithDocked, &Entity::setSharesEnergyWithDocked,
     &StationFields::energy_fail_reason, kEnergyReasons, false},
    {"Nuke", kNukeLabels, "We can replenish nukes again! Come back any time to have your supply of nukes replenished.",
     &PlayerShipFields::nuke_discount, nullptr, nullptr, nullptr, {}, true},
    {"EMP", kEmpLabels, "We can replenish EMPs again! Come back any time to have your supply of EMPs replenished.",
     &PlayerShipFields::emp_discount, nullptr, nullptr, nullptr, {}, true},
    {"Homing", kHomingLabels,
     "We can replenish homing missiles again! Come back any time to have your supply of homing missiles "
     "replenished.",
     &PlayerShipFields::homing_discount, nullptr, nullptr, nullptr, {}, false},
    {"Mine", kMineLabels, "We can replenish mines again! Come back any time to have your supply of mines replenished.",
     &PlayerShipFields::mine_discount, nullptr, nullptr, nullptr, {}, true},
    {"HVLI", kHvliLabels,
     "We can replenish HVLIs again! Come back any time to have your supply of high velocity lead impactors "
     "replenished.",
     &PlayerShipFields::hvli_discount, nullptr, nullptr, nullptr, {}, false},
};

const ImprovementKind* findKind(std::string_view kind) {
  for (const ImprovementKind& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

struct OrdnanceLine {
  std::string_view type;
  std::string_view plural;
};

constexpr OrdnanceLine kOrdnance[] = {
    {"Nuke", "nukes"}, {"EMP", "EMPs"}, {"Homing", "homings"}, {"Mine", "mines"}, {"HVLI", "HVLIs"}};

struct ServiceLine {
  std::string_view kind;
  std::string_view nominal;
};

constexpr ServiceLine kServiceLines[] = {
    {"restock_probes", "%s\nReplenish scan probes: nominal."},
    {"hull", "%s\nRepair ship hull: nominal."},
    {"energy", "%s\nRecharge ship energy stores: nominal."},
};

// The station's call sign, twice where named twice.
constexpr Phrasing kNotDocked[] = {
    {"Can't do that when you're not docked"},
    {"You need to be docked to improve a service"},
    {"You can't improve a service on %s if you're not docked"},
    {"Dock with %s to improve a service on %s", {0, 0}},
};

// The ship's and the station's call signs.
constexpr Phrasing kImproveOne[] = {
    {"Would you like to improve this service?"},
    {"Do you want to improve this service?"},
    {"%s can help %s by improving this service:"},
    {"This service could use improving:"},
};
// The station's and the ship's call signs.
constexpr Phrasing kImproveMany[] = {
    {"What station service would you like to improve?"},
    {"Which service would you like to improve?"},
    {"Which of these services shall we improve?"},
    {"Pick a station service to improve"},
    {"Which %s service can %s help improve?"},
};

}  // namespace

std::string CommsLibrary::failReason(Entity station, std::string_view kind) {
  const ImprovementKind* k = findKind(kind);
  StationFields* fields = station.getOrCreate<StationFields>();
  if (!k || !k->reason || !fields) return {};
  if (!(fields->*k->reason)) {
    const FailReason& drawn = k->reasons[randomIndex(env_, k->reasons.size())];
    station.getOrCreate<StationFields>()->*k->reason = env_._(kContext, drawn.reason);
  }
  return *(station.getOrCreate<StationFields>()->*k->reason);
}

std::pair<std::string, std::vector<std::string>> CommsLibrary::catalogImprovements(std::string msg) {
  const Entity station = this->station();
  std::vector<std::string> improvements;
  for (const ServiceLine& line : kServiceLines) {
    if ((station.*findKind(line.kind)->provides)()) {
      msg = format(env_._(kContext, line.nominal), msg);
    } else {
      msg = format("%s\n%s", msg, failReason(station, line.kind));
      improvements.emplace_back(line.kind);
    }
  }
  if (config_.include_ordnance_in_status) {
    const CommsData* data = stationData();
    std::string ordnance = env_._(kContext, "Ordnance available:");
    bool any = false;
    for (const OrdnanceLine& line : kOrdnance) {
      if (data && entryOr(data->weapon_available, line.type, false)) {
        ordnance = format(env_._(kContext, any ? "%s, %s@%i rep" : "%s %s@%i rep"), ordnance,
                          env_._(kContext, line.plural), getWeaponCost(line.type));
        any = true;
      } else {
        improvements.emplace_back(line.type);
      }
    }
    msg = any ? format("%s\n%s.", msg, ordnance) : format(env_._(kContext, "%s\nNo ordnance available."), msg);
  }
  return {std::move(msg), std::move(improvements)};
}

std::vector<std::string> CommsLibrary::reasonGoods(std::string_view kind, const std::string& reason) {
  std::vector<std::string> goods;
  const ImprovementKind* k = findKind(kind);
  if (k && k->reason) {
    for (const FailReason& r : k->reasons) {
      if (env_._(kContext, r.reason) == reason) goods.assign(r.goods.begin(), r.goods.end());
    }
  } else {
    goods.assign(std::begin(kMissileGoods), std::end(kMissileGoods));
    if (kind == "Homing" || kind == "Nuke" || kind == "EMP") goods.emplace_back("sensor");
  }
  return goods;
}

std::vector<std::string> CommsLibrary::possibleImprovementGoods(std::string_view improvement, Entity station) {
  const ImprovementKind* kind = findKind(improvement);
  std::vector<std::string> goods =
      reasonGoods(improvement, kind && kind->reason ? failReason(station, improvement) : std::string());
  if (const CommsData* data = station.get<CommsData>()) {
    for (std::size_t i = 0; i < goods.size();) {
      if (data->goods.contains(goods[i])) {
        goods[i] = goods.back();
        goods.pop_back();
      } else {
        ++i;
      }
    }
  }
  return goods;
}

std::vector<Entity>& CommsLibrary::missionStations() {
  if (!improvement_mission_stations_) {
    std::vector<Entity> stations;
    for (const Entity object : env_.getAllObjects()) {
      if (object.isValid() && isObjectType(object, "SpaceStation")) stations.push_back(object);
    }
    improvement_mission_stations_ = std::move(stations);
  }
  return *improvement_mission_stations_;
}

void CommsLibrary::improveStationService(std::vector<std::string> improvements) {
  reply(env_._(kContext, "Improve station services"), [this, improvements] {
    const std::string ship_name = ship().getCallSign();
    const std::string station_name = station().getCallSign();
    env_.setCommsMessage(improvements.size() == 1 ? say(kContext, kImproveOne, {ship_name, station_name})
                                                  : say(kContext, kImproveMany, {station_name, ship_name}));
    if (missionStations().empty()) {
      env_.setCommsMessage("Resources unavailable for improvements");
    } else {
      for (const std::string& kind : improvements) {
        const ImprovementKind* k = findKind(kind);
        if (!k) {
          env_.print("Unable to show improvements. Improvement value:", kind);
          continue;
        }
        reply(say(kContext, k->labels), [this, kind] { improvementPage(kind); });
      }
    }
    backReply();
  });
}

std::string CommsLibrary::neededImprovementGood(const std::string& kind) {
  const Entity here = station();
  std::vector<std::string> candidates = possibleImprovementGoods(kind, here);
  if (candidates.empty()) return {};
  std::vector<Entity> pool;
  for (const Entity other : missionStations()) {
    if (other.isValid() && other != here && !other.isEnemy(ship())) pool.push_back(other);
  }
  std::vector<std::string> on_sale;
  for (const std::string& good : candidates) {
    for (const Entity other : pool) {
      const CommsData* data = other.get<CommsData>();
      if (data && entryOr(data->goods, good, GoodStock{}).quantity > 0) {
        on_sale.push_back(good);
        break;
      }
    }
  }
  if (!on_sale.empty()) return *tableSelectRandom(env_, on_sale);
  const std::string good = *tableSelectRandom(env_, candidates);
  env_.print("needed good selected from possible improvement goods:", good);
  // Put up for sale where the fewest goods are in stock.
  Entity seller;
  int fewest = 0;
  for (const Entity other : pool) {
    const CommsData* data = other.get<CommsData>();
    int in_stock = 0;
    if (data) in_stock = static_cast<int>(std::ranges::count_if(data->goods, [](const auto& g) { return g.second.quantity > 0; }));
    if (!seller.isValid() || in_stock < fewest) {
      seller = other;
      fewest = in_stock;
    }
  }
  if (seller.isValid()) {
    const int quantity = env_.irandom(5, 9);
    const int cost = env_.irandom(30, 90);
    if (CommsData* data = seller.getOrCreate<CommsData>()) data->goods.insert_or_assign(good, GoodStock{quantity, static_cast<double>(cost)});
    env_.print(good, "added to those goods offered by", seller.getCallSign());
  }
  return good;
}

void CommsLibrary::improvementPage(const std::string& kind) {
  const ImprovementKind* k = findKind(kind);
  if (!k) return;
  std::string good = entryOr(station().getOrCreate<StationFields>()->improvement_goods, kind, std::string());
  if (good.empty()) {
    good = neededImprovementGood(kind);
    if (!good.empty()) station().getOrCreate<StationFields>()->improvement_goods.insert_or_assign(kind, good);
  }
  if (good.empty()) {
    // Every good that could fix it is one the station has itself.
    env_.setCommsMessage(format(env_._(kContext, "%s cannot be improved with goods at this time."), say(kContext, k->labels)));
    backReply();
    return;
  }
  env_.setCommsMessage(format(
      env_._(kContext, "%s could be improved with %s. You may be able to get %s from stations or transports."),
      say(kContext, k->labels), good, good));
  const PlayerShipFields* fields = ship().get<PlayerShipFields>();
  if (fields && entryOr(fields->goods, good, 0) >= 1 && ship().isDocked(station())) {
    reply(format(env_._(kContext, "Provide %s to station %s"), good, station().getCallSign()),
          [this, kind, good] { deliverImprovement(kind, good); });
  }
  backReply();
}

void CommsLibrary::deliverImprovement(const std::string& kind, const std::string& good) {
  const Entity ship = this->ship();
  const Entity station = this->station();
  const ImprovementKind* k = findKind(kind);
  PlayerShipFields* fields = shipFields();
  if (!k || !fields) return;
  if (!ship.isDocked(station)) {
    const std::string name = station.getCallSign();
    env_.setCommsMessage(say(kContext, kNotDocked, {name}));
    backReply();
    return;
  }
  fields->goods.insert_or_assign(good, entryOr(fields->goods, good, 0) - 1);
  fields->cargo = fields->cargo.value_or(0) + 1;
  std::optional<std::vector<Entity>>& rewarded = fields->*k->reward;
  if (!rewarded) rewarded.emplace();
  rewarded->push_back(station);
  if (k->restore) {
    (station.*k->restore)(true);
  } else if (CommsData* data = stationData()) {
    data->weapon_available.insert_or_assign(std::string(kind), true);
    if (k->opens_to_neutral) data->weapons.insert_or_assign(std::string(kind), "neutral");
    data->max_weapon_refill_amount.insert_or_assign("neutral", 1.0);
  }
  const double raise = env_.random(3, 9);
  if (CommsData* data = stationData()) data->friendlyness = std::min(100.0, data->friendlyness.value_or(0) + raise);
  env_.setCommsMessage(env_._(kContext, k->delivered));
  backReply();
}

}  // namespace tarnholm

namespace tarnholm {

void CommsLibrary::initializeImprovementMissions() {
  Map<std::vector<std::string>> goods_by_kind;
  // A stand-in of the players' faction, for the enemy tests.
  const Entity players = env_.Artifact();
  const std::optional<std::string> faction = config_.player_faction ? config_.player_faction : ship().getFaction();
  if (faction) players.setFaction(*faction);
  std::vector<Entity> stations;
  for (const Entity s : config_.regionStations) {
    const std::string type = s.getTypeName().value_or("");
    const bool sized = type == "Small Station" || type == "Medium Station" || type == "Large Station" || type == "Huge Station";
    if (s.isValid() && !s.isEnemy(players) && sized) stations.push_back(s);
  }
  for (const Entity s : stations) {
    for (const ImprovementKind& kind : kKinds) {
      if (!kind.provides || (s.*kind.provides)() || s.getOrCreate<StationFields>()->*kind.reason) continue;
      goods_by_kind.insert_or_assign(std::string(kind.kind), reasonGoods(kind.kind, failReason(s, kind.kind)));
    }
  }
  for (const ImprovementKind& kind : kKinds) {
    if (!kind.provides) goods_by_kind.insert_or_assign(std::string(kind.kind), reasonGoods(kind.kind, {}));
  }
  // First pass: each kind takes a seller no other kind took, and a good of it that no other kind took.
  Map<MissionGood> chosen;
  std::set<Entity> picked;
  std::set<std::string> taken;
  for (auto& [kind, candidates] : goods_by_kind) {
    std::vector<Entity> sellers;
    for (const Entity s : stations) {
      const CommsData* data = s.get<CommsData>();
      const bool sells = data && std::ranges::any_of(candidates, [&](const std::string& g) { return data->goods.contains(g); });
      if (sells && !picked.contains(s)) sellers.push_back(s);
    }
    const std::optional<Entity> seller = tableSelectRandom(env_, sellers);
    if (!seller) continue;
    picked.insert(*seller);
    std::vector<std::string> sold;
    for (const std::string& g : candidates) {
      if (seller->get<CommsData>()->goods.contains(g)) sold.push_back(g);
    }
    const std::string good = *tableSelectRandom(env_, sold);
    if (taken.contains(good)) continue;
    taken.insert(good);
    chosen.insert_or_assign(kind, MissionGood{good, *seller});
    candidates = {good};
    seller->getOrCreate<StationFields>()->selected_mission_good = good;
  }
  // Second pass: the kinds still open take a good no other kind took, while there is one.
  for (const auto& [kind, candidates] : goods_by_kind) {
    if (candidates.size() <= 1) continue;
    std::vector<std::string> free;
    for (const std::string& g : candidates) {
      if (!taken.contains(g)) free.push_back(g);
    }
    const std::string good = free.empty() ? *tableSelectRandom(env_, candidates) : *tableSelectRandom(env_, free);
    taken.insert(good);
    chosen.insert_or_assign(kind, MissionGood{good, Entity()});
  }
  // Placing: a good without a seller goes on sale at the first station that sells no mission good.
  for (auto& [kind, mission] : chosen) {
    if (mission.station.isValid()) continue;
    for (const Entity s : stations) {
      if (s.isEnemy(players) || s.getOrCreate<StationFields>()->selected_mission_good) continue;
      const int quantity = env_.irandom(3, 8);
      const int cost = env_.irandom(40, 80);
      s.getOrCreate<CommsData>()->goods.insert_or_assign(mission.good, GoodStock{quantity, static_cast<double>(cost)});
      s.getOrCreate<StationFields>()->selected_mission_good = mission.good;
      mission.station = s;
      break;
    }
  }
  env_.print("Missions and goods final:");
  for (const auto& [kind, mission] : chosen) {
    env_.print("Mission:", kind, "Good:", mission.good, "Station:",
               mission.station.isValid() ? mission.station.getCallSign() : std::string("None"));
  }
  mission_goods_ = std::move(goods_by_kind);
  mission_good_ = std::move(chosen);
  players.destroy();
}

std::span<const FailReason> probeFailReasons() { return kProbeReasons; }
std::span<const FailReason> hullFailReasons() { return kHullReasons; }
std::span<const FailReason> energyFailReasons() { return kEnergyReasons; }

}  // namespace tarnholm
