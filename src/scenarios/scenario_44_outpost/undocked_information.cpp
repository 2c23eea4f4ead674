// "I need information" for a ship in flight: its orders, where it is, what the station offers
// docked ships, where goods are, the station's texts and its state; a ring station may also be
// asked to help defend.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kServices = "stationServices-comms";
constexpr std::string_view kTrade = "trade-comms";
constexpr std::size_t kKnownGoods = 10;
constexpr double kFarStation = 75000;

struct SecondaryLine {
  std::optional<bool> CommsData::*flag;
  std::string_view line;
};
constexpr SecondaryLine kSecondaryLines[] = {
    {&CommsData::jump_overcharge, "%s\nMay overcharge jump drive"},
    {&CommsData::probe_launch_repair, "%s\nMay repair probe launch system"},
    {&CommsData::hack_repair, "%s\nMay repair hacking system"},
    {&CommsData::scan_repair, "%s\nMay repair scanners"},
    {&CommsData::combat_maneuver_repair, "%s\nMay repair combat maneuver"},
    {&CommsData::self_destruct_repair, "%s\nMay repair self destruct system"},
};

bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

void OutpostDefence::undockedInformation(Entity comms_source, Entity comms_target) {
  setCommsMessage(_(kStation, "What kind of information do you need?"));
  const double measured = distance(comms_source, comms_target);
  addCommsReply(_("orders-comms", "What are my current orders?"),
                [this](Entity source, Entity target) { currentOrders(source, target, false); });
  if (measured > average_station_circle_distance) {
    addCommsReply(_(kStation, "Where am I?"), [this, measured](Entity source, Entity target) {
      const Vec2 ship = source.getPosition().value_or(Vec2{});
      const Vec2 station = target.getPosition().value_or(Vec2{});
      setCommsMessage(format(_(kStation, "Based on triangulation and signal strength, our communications software "
                                         "says you're on a bearing of %.1f from us at a distance of %.1f units"),
                             angleFromVectorNorth(ship.x, ship.y, station.x, station.y), measured / 1000));
      backToStation();
    });
  }
  addCommsReply(_(kStation, "Station services (ordnance restock, repair, upgrade)"),
                [this](Entity source, Entity target) { undockedServices(source, target); });
  const StationFields* fields = comms_target.get<StationFields>();
  if (std::ranges::find(circle_stations, comms_target) != circle_stations.end() &&
      !(fields && fields->help_requested)) {
    addCommsReply(_(kStation, "Could you help defend our stations with some ships?"), [this](Entity, Entity target) {
      setCommsMessage(_(kStation, "We are also experiencing attacks. However, we will do what we can to help."));
      target.getOrCreate<StationFields>()->help_requested = true;
      backToStation();
    });
  }
  addCommsReply(format(_(kStation, "Goods information at %s or near %s"), comms_target.getCallSign(),
                       comms_target.getCallSign()),
                [this](Entity source, Entity target) { goodsInformation(source, target); });
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  if (hasText(record.general) || hasText(record.history)) {
    addCommsReply(_(kStation, "Tell me more about your station"), [this](Entity, Entity target) { stationTexts(target); });
  }
  addCommsReply(_("stationAssist-comms", "Report status"), [this](Entity, Entity target) {
    setCommsMessage(statusText(target, false));
    backToStation();
  });
}

void OutpostDefence::undockedServices(Entity, Entity) {
  setCommsMessage(_(kStation, "We offer a variety of services when you dock with us."));
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this](Entity, Entity target) {
    const CommsData& record = *target.getOrCreate<CommsData>();
    setCommsMessage(ordnanceAvailability(*this, [&record](std::string_view type) {
      const auto found = record.weapon_available.find(type);
      return found != record.weapon_available.end() && found->second;
    }));
    backToStation();
  });
  addCommsReply(_(kServices, "Docking services status"), [this](Entity, Entity) {
    setCommsMessage(_(kServices, "Which docking service category do you want a status for?\n    Primary services:\n    "
                                 "    Charge battery, repair hull, replenish probes\n    Secondary systems repair:\n   "
                                 "     Scanners, hacking, probe launch, combat maneuver, self destruct\n    Upgrade "
                                 "ship systems:\n        Beam, missile, shield, hull, impulse, ftl, sensors"));
    addCommsReply(_(kServices, "Primary services"), [this](Entity, Entity target) {
      std::string text = format(_(kServices, "Station %s primary docking services status:"), target.getCallSign());
      const auto line = [&](bool offered, std::string_view yes, DockedService service) {
        text = offered ? format(_(kServices, yes), text)
                       : format(_(kServices, "%s\n%s"), text, failReason(target, service, false));
      };
      line(target.getRestocksScanProbes(), "%s\nReplenish scan probes.", DockedService::scan_probes);
      line(target.getRepairDocked(), "%s\nShip hull repair.", DockedService::hull_repair);
      line(target.getSharesEnergyWithDocked(), "%s\nRecharge ship energy stores.", DockedService::energy);
      setCommsMessage(text);
      backToStation();
    });
    addCommsReply(_(kServices, "Secondary systems repair"), [this](Entity, Entity target) {
      const CommsData& record = *target.getOrCreate<CommsData>();
      std::string text = format(_(kServices, "Station %s docking repair services status:"), target.getCallSign());
      for (const SecondaryLine& row : kSecondaryLines) {
        if ((record.*row.flag).value_or(false)) text = format(_(kServices, row.line), text);
      }
      setCommsMessage(text);
      backToStation();
    });
    addCommsReply(_("upgrade-comms", "Upgrade ship systems"),
                  [this](Entity source, Entity target) { upgradeListing(source, target); });
    backToStation();
  });
}

void OutpostDefence::goodsInformation(Entity, Entity comms_target) {
  setCommsMessage(_(kStation, "Always good to get some goods"));
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  const bool in_stock = std::ranges::any_of(record.goods, [](const auto& good) { return good.second.quantity > 0; });
  if (in_stock) {
    addCommsReply(_(kTrade, "What goods do you have available for sale or trade?"), [this](Entity, Entity target) {
      std::string text = format(_(kTrade, "Station %s:\nGoods or components available: quantity, cost in reputation"),
                                target.getCallSign());
      for (const auto& [good, stock] : target.getOrCreate<CommsData>()->goods) {
        text += format(_(kTrade, "\n   %14s: %2i, %3i"), good, stock.quantity, stock.cost);
      }
      setCommsMessage(text);
      backToStation();
    });
  }
  addCommsReply(_(kTrade, "Where can I find particular goods?"), [this](Entity source, Entity target) {
    StationFields& fields = *target.getOrCreate<StationFields>();
    if (!fields.goodsKnowledge) {
      fields.goodsKnowledge.emplace();
      std::size_t count = 0;
      for (const Entity station : station_list) {
        if (count >= kKnownGoods) break;
        if (!station.isValid() || station.isEnemy(source)) continue;
        const double chance = distance(station, target) > kFarStation ? 20 : 60;
        const CommsData* other = station.get<CommsData>();
        if (!other) continue;
        for (const auto& [good, stock] : other->goods) {
          const double roll = random(1, 100);
          if (roll > chance) continue;
          (*fields.goodsKnowledge)[good] = {station.getCallSign(), station.getSectorName(), stock.cost};
          if (++count >= kKnownGoods) break;
        }
      }
    }
    std::string text = _(kTrade, "Friendly stations often have food or medicine or both. Neutral stations may trade "
                                 "their goods for food, medicine or luxury.");
    for (const auto& [good, seen] : *fields.goodsKnowledge) {
      addCommsReply(good, [this, good = good, seen = seen](Entity, Entity) {
        setCommsMessage(format(_(kTrade, "Station %s in sector %s has %s for %i reputation"), seen.station,
                               seen.sector, good, seen.cost));
        backToStation();
      });
    }
    text += fields.goodsKnowledge->empty()
                ? _(kTrade, " Beyond that, I have no knowledge of specific stations")
                : _(kTrade, "\n\nWhat goods are you interested in?\nI've heard about these:");
    setCommsMessage(text);
    backToStation();
  });
}

}  // namespace tarnholm
