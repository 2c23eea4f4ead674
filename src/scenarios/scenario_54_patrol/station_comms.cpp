// The stations' comms entry, the docked menu and the pages that the undocked menu shares: orders,
// station information and where goods are to be found.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

constexpr std::array<std::string_view, 5> kOrdnanceOrder{"Nuke", "EMP", "Homing", "Mine", "HVLI"};

struct Prompts {
  std::string_view first;
  std::string_view second;
};
constexpr std::array<Prompts, 5> kOrdnancePrompts{{
    {"Can you supply us with some nukes? (", "We really need some nukes ("},
    {"Please re-stock our EMP missiles. (", "Got any EMPs? ("},
    {"Do you have spare homing missiles for us? (", "Do you have extra homing missiles? ("},
    {"We could use some mines. (", "How about mines? ("},
    {"What about HVLI? (", "Could you provide HVLI? ("},
}};

}  // namespace

int PatrolDuty::heldCount(Entity ship, std::string_view good) const {
  const patrol::PatrolShipFields& fields = fieldsOf(ship);
  if (!fields.goods) return 0;
  const auto entry = fields.goods->find(good);
  return entry == fields.goods->end() ? 0 : entry->second;
}

void PatrolDuty::giveGood(Entity ship, std::string_view good, int amount) {
  patrol::PatrolShipFields& fields = fieldsOf(ship);
  if (!fields.goods) fields.goods.emplace();
  (*fields.goods)[std::string(good)] += amount;
}

std::string PatrolDuty::getFriendStatus() const { return friendStatus(comms_source(), comms_target()); }

bool PatrolDuty::isAllowedTo(std::string_view state) const { return allowedTo(comms_source(), comms_target(), state); }

void PatrolDuty::backReply() {
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

void PatrolDuty::commsStation(Entity comms_source, Entity comms_target) {
  const Entity station = comms_target;
  const Entity ship = comms_source;
  CommsData& data = record(station);
  const CommsData defaults = standardStationTerms(*this, {.script_draws = true, .neutral_factor = 2.5});
  mergeTables(data, defaults);
  setPlayers();
  enterStation(*this, ship, station, {}, [&] { handleDockedState(ship, station); },
               [&] { handleUndockedState(ship, station); });
}

void PatrolDuty::handleDockedState(Entity comms_source, Entity comms_target) {
  const Entity ship = comms_source;
  const Entity station = comms_target;
  const CommsData& data = record(station);
  std::string greeting;
  if (ship.isFriendly(station)) {
    const double f = data.friendlyness.value_or(0);
    if (f > 66) {
      greeting = format(_("station-comms", "Greetings %s!\nHow may we help you today?"), ship.getCallSign());
    } else if (f > 33) {
      greeting = _("station-comms", "Good day, officer!\nWhat can we do for you today?");
    } else {
      greeting = _("station-comms", "Hello, may I help you?");
    }
  } else {
    greeting = _("station-comms", "Welcome to our lovely station.\n");
  }
  if (station.areEnemiesInRange(20000)) {
    greeting += _("station-comms",
                  "Forgive us if we seem a little distracted. We are carefully monitoring the enemies nearby.");
  }
  setCommsMessage(greeting);
  bool ordnance = false;
  for (const std::string_view missile : kOrdnanceOrder) {
    const auto available = data.weapon_available.find(missile);
    ordnance |= ship.getWeaponStorageMax(missile) > 0 && available != data.weapon_available.end() && available->second;
  }
  if (ordnance) addCommsReply(_("ammo-comms", "I need ordnance restocked"), [this] { ordnancePage(); });
  addCommsReply(_("station-comms", "I need information"), [this] { dockedInformation(); });
  addCommsReply(_("cartographyOffice-comms", "Visit cartography office"), [this] { cartographyOffice(); });
  if (!data.goods.empty()) {
    addCommsReply(_("trade-comms", "Buy, sell, trade"), [this] { tradePage(); });
    if (fieldsOf(ship).goods && !fieldsOf(ship).goods->empty()) {
      addCommsReply(_("trade-comms", "Jettison cargo"), [this, ship] { jettisonPage(ship, [this] { backReply(); }); });
    }
    addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"), [this] {
      setCommsMessage(_("explainGoods-comms",
                        "Goods are cargo, known by one-word names such as dilithium, optic or warp. You get them "
                        "from stations, from freighters or from other sources. Some mission goals need particular "
                        "goods. How much cargo a ship can carry depends on the ship. You buy goods with reputation, "
                        "or trade other cargo for them, typically food, medicine or luxury."));
      backReply();
    });
  }
  const bool upgrade_open = minerUpgrade || nabbitUpgrade || lisbonUpgrade || artAnchorUpgrade || addTubeUpgrade;
  if (station.getCallSign() == _("upgrade-comms", "Utopia Planitia") && upgrade_open) {
    addCommsReply(_("upgrade-comms", "Check maintenance bay for ship upgrade"), [this] { maintenanceBay(); });
  }
}

void PatrolDuty::ordnancePage() {
  const Entity ship = comms_source();
  const CommsData& data = record(comms_target());
  setCommsMessage(_("ammo-comms", "What type of ordnance?"));
  for (std::size_t i = 0; i < kOrdnanceOrder.size(); ++i) {
    const std::string_view missile = kOrdnanceOrder[i];
    const auto available = data.weapon_available.find(missile);
    if (ship.getWeaponStorageMax(missile) <= 0 || available == data.weapon_available.end() || !available->second) {
      continue;
    }
    const bool first = scriptIrandom(1, 10) <= 5;
    const std::string prompt = _("ammo-comms", first ? kOrdnancePrompts[i].first : kOrdnancePrompts[i].second);
    addCommsReply(format(_("ammo-comms", "%s%d rep each)"), prompt, getWeaponCost(missile)),
                  [this, missile] { handleWeaponRestock(missile); });
  }
}

void PatrolDuty::dockedInformation() {
  const Entity ship = comms_source();
  const Entity station = comms_target();
  const bool friendly = ship.isFriendly(station);
  setCommsMessage(format(_("station-comms", "What kind of information do you need, %s"), ship.getCallSign()));
  if (friendly) addCommsReply(_("orders-comms", "What are my current orders?"), [this] { ordersPage(); });
  if (scriptIrandom(1, 8) <= 6 - mission.difficultyLevel()) {
    const bool short_crew = ship.getRepairCrewCount() < fieldsOf(ship).maxRepairCrew;
    // Friends pay less, and anyone pays less to fill a crew that is short.
    const int low = (friendly ? 30 : 45) + (short_crew ? 0 : 15);
    const int high = (friendly ? 60 : 90) + (short_crew ? 0 : 30);
    const int price = scriptIrandom(low, high);
    addCommsReply(format(_("trade-comms", "Recruit repair crew member for %i reputation"), price),
                  [this, ship, price, friendly] {
                    if (!ship.takeReputationPoints(price)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                    } else {
                      ship.setRepairCrewCount(ship.getRepairCrewCount() + 1);
                      setCommsMessage(_("trade-comms", "Repair crew member hired"));
                    }
                    if (friendly) backReply();
                  });
  }
  const bool patrol_station =
      station == stationVelmora || station == stationUtopiaPlanitia || station == stationTesquith;
  if (friendly && patrol_station && !stationFieldsOf(station).telemetry) {
    const double roll = random(1, 10);
    if (roll <= 6 - mission.difficultyLevel()) {
      const int price = static_cast<int>(10 * mission.difficultyLevel());
      addCommsReply(format(_("defTelemetry-comms", "Establish defensive telemetry link (%i rep)"), price),
                    [this, ship, station, price] {
                      if (ship.takeReputationPoints(price)) {
                        stationFieldsOf(station).telemetry = true;
                        setCommsMessage(_("defTelemetry-comms",
                                          "Automated telemetry for shields and hull established.\nDamage summary "
                                          "should appear on Relay when damage taken"));
                      } else {
                        setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                      }
                      backReply();
                    });
    }
  }
  addStationInfoReply();
  addCommsReply(_("trade-comms", "Where can I find particular goods?"), [this] { goodsKnowledgePage(); });
  backReply();
}

void PatrolDuty::addStationInfoReply() {
  const CommsData& data = record(comms_target());
  if (data.general.value_or("").empty() && data.history.value_or("").empty()) return;
  addCommsReply(_("station-comms", "Tell me more about your station"), [this] {
    const CommsData& rec = record(comms_target());
    setCommsMessage(_("station-comms", "What would you like to know?"));
    addCommsReply(_("stationGeneralInfo-comms", "General information"), [this] {
      setCommsMessage(record(comms_target()).general.value_or(""));
      backReply();
    });
    if (rec.history) {
      addCommsReply(_("stationStory-comms", "Station history"), [this] {
        setCommsMessage(record(comms_target()).history.value_or(""));
        backReply();
      });
    }
  });
}

void PatrolDuty::setOptionalOrders() {
  optionalOrders.clear();
  std::string reminders;
  for (const std::optional<std::string>* reminder : {&plot2reminder, &plot3reminder, &plot4reminder, &plot8reminder}) {
    if (!*reminder) continue;
    if (!reminders.empty()) reminders += "\n";
    reminders += **reminder;
  }
  if (!reminders.empty()) optionalOrders = _("orders-comms", "\nOptional:\n") + reminders;
}

void PatrolDuty::ordersPage() {
  setOptionalOrders();
  std::string text = primaryOrders + secondaryOrders + optionalOrders;
  if (playWithTimeLimit) {
    text += format(_("orders-comms", "\n   %i Minutes remain in game"), static_cast<int>(gameTimeLimit / 60));
  } else if (patrolComplete) {
    text += _("orders-comms", "\nPatrol mission complete");
  } else {
    const patrol::PatrolShipFields& f = fieldsOf(comms_source());
    const int v = f.patrolLegVelmora;
    const int u = f.patrolLegUtopiaPlanitia;
    const int t = f.patrolLegTesquith;
    text += format(_("orders-comms", "\n   patrol is %.2f percent complete"), 100.0 * (v + u + t) / 3 / patrolGoal);
    if (!(v == u && u == t)) {
      if (t == v) {
        text += _("orders-comms", t > u ? "\n   Least patrolled station: Utopia Panitia"
                                        : "\n   Most patrolled station: Utopia Planitia");
      } else if (t == u) {
        text +=
            _("orders-comms", t > v ? "\n   Least patrolled station: Velmora" : "\n   Most patrolled station: Velmora");
      } else {
        text += _("orders-comms",
                  v > t ? "\n   Least patrolled station: Tesquith" : "\n   Most patrolled station: Tesquith");
      }
    }
  }
  setCommsMessage(text);
  backReply();
}

void PatrolDuty::goodsKnowledgePage() {
  const Entity station = comms_target();
  patrol::PatrolStationFields& fields = stationFieldsOf(station);
  const GoodsKnowledgeDef def{.back = [this] { backReply(); }, .by_name = true};
  if (!fields.goodsKnowledge) fields.goodsKnowledge = gatherGoodsKnowledge(*this, station, stationList, def);
  tarnholm::goodsKnowledgePage(*this, *fields.goodsKnowledge, def);
}

void PatrolDuty::tradePage() {
  const Entity ship = comms_source();
  const Entity station = comms_target();
  CommsData& data = record(station);
  patrol::PatrolShipFields& fields = fieldsOf(ship);
  std::string text =
      format(_("trade-comms", "Station %s:\nGoods or components available for sale: quantity, cost in reputation\n"),
             station.getCallSign());
  for (const auto& [good, stock] : data.goods) {
    text += format(_("trade-comms", "     %s: %i, %i\n"), good, stock.quantity, stock.cost);
  }
  if (data.buy && !data.buy->empty()) {
    text += _("trade-comms", "Goods or components station will buy: price in reputation\n");
    for (const auto& [good, price] : *data.buy) text += format(_("trade-comms", "     %s: %i\n"), good, price);
  }
  text += format(_("trade-comms", "Current cargo aboard %s:\n"), ship.getCallSign());
  if (fields.goods && !fields.goods->empty()) {
    for (const auto& [good, count] : *fields.goods) text += format(_("trade-comms", "     %s: %i\n"), good, count);
  } else {
    text += _("trade-comms", "     Empty\n");
  }
  const int reputation = static_cast<int>(ship.getReputationPoints().value_or(0));
  text +=
      format(_("trade-comms", "Available Space: %i, Available Reputation: %i\n"), fields.cargo.value_or(0), reputation);
  setCommsMessage(text);
  for (const auto& [name, stock] : data.goods) {
    const std::string good = name;
    addCommsReply(format(_("trade-comms", "Buy one %s for %i reputation"), good, stock.cost),
                  [this, ship, station, good] {
                    GoodStock& offer = record(station).goods[good];
                    patrol::PatrolShipFields& f = fieldsOf(ship);
                    std::string result =
                        format(_("trade-comms", "Type: %s, Quantity: %i, Rep: %i"), good, offer.quantity, offer.cost);
                    if (f.cargo.value_or(0) < 1) {
                      result += _("trade-comms", "\nInsufficient cargo space for purchase");
                    } else if (offer.cost > static_cast<int>(ship.getReputationPoints().value_or(0))) {
                      result += _("needRep-comms", "\nInsufficient reputation for purchase");
                    } else if (offer.quantity < 1) {
                      result += _("trade-comms", "\nInsufficient station inventory");
                    } else if (ship.takeReputationPoints(offer.cost)) {
                      f.cargo = f.cargo.value_or(0) - 1;
                      offer.quantity -= 1;
                      giveGood(ship, good, 1);
                      result += _("trade-comms", "\npurchased");
                    } else {
                      result += _("needRep-comms", "\nInsufficient reputation for purchase");
                    }
                    setCommsMessage(result);
                    backReply();
                  });
  }
  if (data.buy) {
    for (const auto& [name, price] : *data.buy) {
      if (heldCount(ship, name) <= 0) continue;
      const std::string good = name;
      const double paid = price;
      addCommsReply(format(_("trade-comms", "Sell one %s for %i reputation"), good, paid), [this, ship, good, paid] {
        giveGood(ship, good, -1);
        ship.addReputationPoints(paid);
        patrol::PatrolShipFields& f = fieldsOf(ship);
        f.cargo = f.cargo.value_or(0) + 1;
        setCommsMessage(format(_("trade-comms", "Type: %s,  Reputation price: %i"), good, paid) +
                        _("trade-comms", "\nOne sold"));
        backReply();
      });
    }
  }
  const TradeGoods trade = data.trade.value_or(TradeGoods{});
  for (const auto& [payment, accepted, label] : {std::tuple{"food", trade.food, "Trade food for %s"},
                                                 std::tuple{"medicine", trade.medicine, "Trade medicine for %s"},
                                                 std::tuple{"luxury", trade.luxury, "Trade luxury for %s"}}) {
    if (!accepted || heldCount(ship, payment) <= 0) continue;
    for (const auto& [name, stock] : data.goods) {
      const std::string good = name;
      const std::string paid_with = payment;
      addCommsReply(format(_("trade-comms", label), good), [this, ship, station, good, paid_with] {
        GoodStock& offer = record(station).goods[good];
        std::string result = format(_("trade-comms", "Type: %s,  Quantity: %i"), good, offer.quantity);
        if (offer.quantity < 1) {
          result += _("trade-comms", "\nInsufficient station inventory");
        } else {
          offer.quantity -= 1;
          giveGood(ship, good, 1);
          giveGood(ship, paid_with, -1);
          result += _("trade-comms", "\nTraded");
        }
        setCommsMessage(result);
        backReply();
      });
    }
  }
  backReply();
}

}  // namespace tarnholm
